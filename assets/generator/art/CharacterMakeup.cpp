// The makeup's character, a close-up: her head and shoulders with the eyes cut out
// (the eye whites lie under her), and each makeup layer at its place on the face.
// Where each part sits is in FaceParts.h.
#include <functional>
#include <vector>

#include "FaceParts.h"

namespace assetgen::art {
namespace {

using namespace face;

// The crown at 898 is only 2 units below the top edge of kBody (520 + 760 / 2 = 900), so raising
// it means enlarging that box.
constexpr double kHeadX = 388, kHeadY = 665, kHeadHalfWidth = 176, kCrown = 898, kChin = 432;
// The eyes' midpoint is 386.5, a little left of kHeadX. The whites, the lashes, the shadow and the
// holes in the head use these same points, and they line up only because of that.
constexpr double kEyeY = 684, kEyeX[2] = {273, 500};
// Eyes in screen units (the layer is stretched 1.1 x 0.85).
constexpr double kEyeW = 76, kEyeH = 49;

const Place kBody{388, 520, 420, 760};
const Place kEyeBack{388, 684, 300, 60};
const Place kLashes{387, 701, 330, 40};
// The box spans 698 to 728, wholly above the eye's centre at 684, so it holds just the lid's upper
// part and the skin above it.
const Place kShadow{388, 713, 330, 30};
const Place kLips{385, 504, 80, 30};
const Place kBlush{386, 544, 300, 40};

// Painted from back to front: neck and shoulders, top, ears, head, then the features. The neck
// begins at 500, above the chin at 432, so the head has to come later to hide its upper end.
void drawCharacter(const Art& a) {
    cairo_t* cr = a.cr;
    const Place& p = kBody;
    auto X = [&](double v) { return p.x(v); };
    auto Y = [&](double v) { return p.y(v); };
    const double line = 3;
    // Neck and shoulders, then a soft top.
    skinSilhouette(cr,
                   {[&] { neckPath(cr, p, kHeadX, 50, 500, 300); },
                    [&] {
                        // The shoulders start at 352 while the neck runs on down to 300, which
                        // gives a generous overlap where they join.
                        cairo_move_to(cr, X(kHeadX - 60), Y(352));
                        cairo_curve_to(cr, X(kHeadX - 150), Y(345), X(kHeadX - 200), Y(320), X(kHeadX - 206), Y(250));
                        cairo_line_to(cr, X(kHeadX - 206), Y(140));
                        cairo_line_to(cr, X(kHeadX + 206), Y(140));
                        cairo_line_to(cr, X(kHeadX + 206), Y(250));
                        cairo_curve_to(cr, X(kHeadX + 200), Y(320), X(kHeadX + 150), Y(345), X(kHeadX + 60), Y(352));
                        cairo_close_path(cr);
                    }},
                   line, Y(500), Y(140));
    // The shadow is centred 14 above the chin, so the head later covers its upper part and the
    // rest falls on the neck.
    softShadow(cr, X(kHeadX), Y(446), 70, 22, 0.2);
    const Colour top = rgb(0xF7A8C8);
    cairo_new_path(cr);
    // The sides at 208 lie just outside the shoulders' 206 so that no skin shows beside the cloth,
    // and the foot at 138 is 2 below the picture's edge, which keeps the lower outline out of
    // sight.
    cairo_move_to(cr, X(kHeadX - 150), Y(338));
    cairo_curve_to(cr, X(kHeadX - 100), Y(280), X(kHeadX + 100), Y(280), X(kHeadX + 150), Y(338));
    cairo_curve_to(cr, X(kHeadX + 190), Y(322), X(kHeadX + 208), Y(290), X(kHeadX + 208), Y(250));
    cairo_line_to(cr, X(kHeadX + 208), Y(138));
    cairo_line_to(cr, X(kHeadX - 208), Y(138));
    cairo_line_to(cr, X(kHeadX - 208), Y(250));
    cairo_curve_to(cr, X(kHeadX - 208), Y(290), X(kHeadX - 190), Y(322), X(kHeadX - 150), Y(338));
    cairo_close_path(cr);
    fillSoft(cr, top, line);
    // The trim repeats the neckline's curve 12 units lower, for its ends and its control points
    // alike, so it stays an even distance from the edge. If the neckline changes, this has to
    // change with it.
    cairo_move_to(cr, X(kHeadX - 146), Y(326));
    cairo_curve_to(cr, X(kHeadX - 100), Y(268), X(kHeadX + 100), Y(268), X(kHeadX + 146), Y(326));
    strokeLine(cr, rgb(palette::kWhite, 0.9), 7);
    // Five hearts 60 apart, centred on kHeadX; those with an odd index sit 18 higher.
    for (int i = 0; i < 5; ++i) {
        heart(cr, X(kHeadX - 120 + 60 * i), Y(200 + 18 * (i % 2)), 20);
        fillFlat(cr, rgb(palette::kWhite, 0.7), 0);
    }
    // Ears, head, brows, nose.
    for (int side = 0; side < 2; ++side) {
        // The ears' centres fall at 210 and 566, 2 units outside the head's sides, so the head
        // painted next overlaps their inner halves.
        double x = kHeadX + (side ? 1 : -1) * (kHeadHalfWidth + 2);
        at(cr, p, x, 622, [&] { ear(cr, 62, side == 0, line); });
    }
    at(cr, p, kHeadX, kHeadY, [&] {
        // Layer distances become screen units through kStudio: (898 - 665) * 0.85 = 198.05 up to
        // the crown and (665 - 432) * 0.85 = 198.05 down to the chin.
        headPath(cr, kHeadHalfWidth * kStudio.x, (kCrown - kHeadY) * kStudio.y, (kHeadY - kChin) * kStudio.y);
        skinFill(cr, line);
    });
    for (int side = 0; side < 2; ++side) {
        at(cr, p, kEyeX[side], kEyeY + 60,
           [&] { brow(cr, kEyeW * 0.8, 6.5, dark(hairBrown(), 0.1), Mood::Normal, side == 1); });
        // The order matters: the hole can only be cut once the skin is there, and the rim comes
        // after it because the cut would take away whatever part of the rim lay inside.
        at(cr, p, kEyeX[side], kEyeY, [&] {
            crease(cr, kEyeW, kEyeH * 1.15, 2);
            cutEye(cr, kEyeW, kEyeH, -1);
            eyeRim(cr, kEyeW, kEyeH, 2.4);
        });
    }
    at(cr, p, kHeadX, 590, [&] { nose(cr, 34, 3); });
}

void drawEyeWhites(const Art& a) {
    // The whites are 2 units larger than the eye size given to cutEye, so no gap shows around the
    // hole. At 51 units, or 51 / 0.85 = 60 on the layer, they already use the full height of the
    // box.
    for (double x : kEyeX)
        at(a.cr, kEyeBack, x, kEyeY, [&] { eyeWhite(a.cr, kEyeW + 2, kEyeH + 2, 0); });
}

// The shared drawing takes its colour as an argument. The two wrappers below give it the Art-only
// signature that the table at the end needs.
void drawIris(cairo_t* cr, const Art& a, Colour c) {
    Local l(cr, a.w / 2, a.h / 2, kStudio);
    iris(cr, 20.5, c);
}
void drawChosenIris(const Art& a) { drawIris(a.cr, a, irisColour(a.num())); }
void drawNaturalIris(const Art& a) { drawIris(a.cr, a, naturalIris()); }

void drawLashes(const Art& a, const LashStyle& s, Colour c) {
    for (int side = 0; side < 2; ++side)
        at(a.cr, kLashes, kEyeX[side], kEyeY, [&] {
            // How far the lashes may rise above the eye's centre before the picture ends: -(701 +
            // 20 - 684) * 0.85 + 1 = -30.45. Moving or resizing kLashes adjusts it by itself.
            double ceiling = -(kLashes.cy + kLashes.h / 2 - kEyeY) * kStudio.y + 1;
            lashes(a.cr, kEyeW, kEyeH, s, c, side == 1, ceiling);
        });
}
// One number chooses both the style and the colour, so the two can't be picked apart.
void drawChosenLashes(const Art& a) { drawLashes(a, lashStyle(a.num()), lashColour(a.num())); }
void drawNaturalLashes(const Art& a) { drawLashes(a, naturalLashes(), rgb(0x3A2228)); }

void drawShadow(const Art& a, Colour c, bool shimmer) {
    for (double x : kEyeX)
        at(a.cr, kShadow, x, kEyeY, [&] { lidShadow(a.cr, kEyeW, kEyeH, 12, c, shimmer); });
}
// Numbers that leave 1 when divided by 3 shimmer, the same rule as in the dress-up, so a shadow
// keeps its character on both screens.
void drawChosenShadow(const Art& a) { drawShadow(a, shadowColour(a.num()), a.num() % 3 == 1); }
// Before any is chosen the lids only have a touch of warmth.
void drawNaturalShadow(const Art& a) { drawShadow(a, withAlpha(rgb(palette::kSkinShade), 0.45), false); }

void drawLips(const Art& a, Colour c) {
    // The lips are placed by their own picture's centre, moved 1 pixel down.
    Local l(a.cr, a.w / 2, a.h / 2 + 1, kStudio);
    lips(a.cr, 72, 22, c, Mood::Normal);
}
void drawChosenLips(const Art& a) { drawLips(a, lipColour(a.num())); }
void drawNaturalLips(const Art& a) { drawLips(a, naturalLips()); }

void drawBlush(const Art& a, Colour c, BlushShape shape) {
    // The spots at 276 and 496 are centred on 386, the middle of kBlush, and not on the eyes;
    // moving the box alone would shift them inside the picture.
    for (int side = 0; side < 2; ++side)
        at(a.cr, kBlush, side ? 496 : 276, 544, [&] { blush(a.cr, 16.5, c, shape, side == 0); });
}
void drawChosenBlush(const Art& a) { drawBlush(a, blushColour(a.num()), blushShape(a.num())); }
void drawNaturalBlush(const Art& a) { drawBlush(a, withAlpha(rgb(palette::kCheek), 0.6), BlushShape::Oval); }

// A name without a number is the look before a choice is made, and its %d partner is the chosen
// one. The body and the eye whites have no such pair.
const bool registered = registerFamily("character-makeup", {
                                                               {"Makeup_Character.png", drawCharacter},
                                                               {"Makeup_character_back_eye.png", drawEyeWhites},
                                                               {"Makeup_eye_color.png", drawNaturalIris},
                                                               {"Makeup_eyecolor_%d.png", drawChosenIris},
                                                               {"Makeup_character_eye_lash.png", drawNaturalLashes},
                                                               {"Makeup_eye_lash_%d.png", drawChosenLashes},
                                                               {"Makeup_eye_shadow.png", drawNaturalShadow},
                                                               {"Makeup_eye_shadow_%d.png", drawChosenShadow},
                                                               {"Makeup_lips.png", drawNaturalLips},
                                                               {"Makeup_lips_%d.png", drawChosenLips},
                                                               {"Makeup_blush.png", drawNaturalBlush},
                                                               {"Makeup_blush_%d.png", drawChosenBlush},
                                                           });

} // namespace
} // namespace assetgen::art
