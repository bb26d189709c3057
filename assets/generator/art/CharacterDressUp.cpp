// The dress-up's character: her body (under the garments), her blank face, and each
// part the scene lays over the face at its own place. Where each part sits is in
// FaceParts.h.
#include "FaceParts.h"

#include <functional>
#include <vector>

namespace assetgen::art {
namespace {

using namespace face;

// Layer points of the face (the scene's own places).
constexpr double kHeadX = 360, kHeadY = 892, kHeadHalfWidth = 78, kCrown = 978, kChin = 808;
// The eyes' midpoint is 358, not kHeadX's 360, so the nose at 358 follows the eyes rather than the
// head. Index 0 is the eye at the smaller x, which is what side 0 means in the loops below.
constexpr double kEyeY = 895, kEyeX[2] = {332, 384};
// Eyes in screen units (the layer is stretched 1.1 x 0.85).
constexpr double kEyeW = 35, kEyeH = 28;
constexpr double kBodyX = 364;

// A place is a box on the layer: centre x, centre y, width and height, with y growing upward. This
// one runs from 788 to 1008, which leaves room for the chin at 808 and the crown at 978.
const Place kFace{360, 898, 200, 220};
const Place kBody{370, 510, 300, 640};
const Place kEyeBack{358, 895, 120, 36};
const Place kLids{357, 895, 130, 40};
const Place kLashes{358, 898, 130, 30};
// The box spans y 892 to 912. Half an eye is 14 screen units, or about 16.5 layer units at 0.85,
// so the upper lid's edge at about 911.5 only just fits inside.
const Place kShadow{359, 902, 130, 20};
const Place kLips{355, 853, 40, 16};
const Place kBlush{359, 867, 110, 24};

// The order is the layering: the ears go first so that the head covers their inner edges, and the
// brows and nose go on top of the skin.
void drawFace(const Art& a) {
    cairo_t* cr = a.cr;
    const double line = 2.2;
    for (int side = 0; side < 2; ++side) {
        double x = kHeadX + (side ? 1 : -1) * (kHeadHalfWidth + 1);
        at(cr, kFace, x, 876, [&] { ear(cr, 28, side == 0, line); });
    }
    at(cr, kFace, kHeadX, kHeadY, [&] {
        // Inside at() sizes are screen units, so layer distances are multiplied by the stretch.
        // Upward that is (978 - 892) * 0.85 = 73.1 and downward (892 - 808) * 0.85 = 71.4.
        headPath(cr, kHeadHalfWidth * kStudio.x, (kCrown - kHeadY) * kStudio.y, (kHeadY - kChin) * kStudio.y);
        skinFill(cr, line);
    });
    // No brow layer here: the brows belong to the face (the fringe may cover them).
    for (int side = 0; side < 2; ++side)
        at(cr, kFace, kEyeX[side], kEyeY + 24,
           [&] { brow(cr, kEyeW * 0.8, 3.2, dark(hairBrown(), 0.1), Mood::Normal, side == 1); });
    at(cr, kFace, 358, 873, [&] { nose(cr, 11, 1.4); });
}

// Skin comes first, then the neck's shadow, then the vest and the shorts over it. Points are layer
// points turned into picture points by X and Y, while bare sizes such as limb widths are passed as
// they stand.
void drawBody(const Art& a) {
    cairo_t* cr = a.cr;
    const Place& p = kBody;
    auto X = [&](double v) { return p.x(v); };
    auto Y = [&](double v) { return p.y(v); };
    const double line = 2.2;
    auto torso = [&] {
        // The outline goes down her left-hand side of the picture and back up the other with the
        // same offsets in reverse order and the opposite sign. A point moved on one side needs its
        // twin moved too, or the torso turns lopsided.
        cairo_move_to(cr, X(kBodyX - 20), Y(758));
        cairo_curve_to(cr, X(kBodyX - 50), Y(756), X(kBodyX - 66), Y(752), X(kBodyX - 66), Y(730));
        cairo_curve_to(cr, X(kBodyX - 62), Y(690), X(kBodyX - 40), Y(670), X(kBodyX - 40), Y(640));
        cairo_curve_to(cr, X(kBodyX - 42), Y(620), X(kBodyX - 58), Y(612), X(kBodyX - 56), Y(590));
        cairo_line_to(cr, X(kBodyX + 56), Y(590));
        cairo_curve_to(cr, X(kBodyX + 58), Y(612), X(kBodyX + 42), Y(620), X(kBodyX + 40), Y(640));
        cairo_curve_to(cr, X(kBodyX + 40), Y(670), X(kBodyX + 62), Y(690), X(kBodyX + 66), Y(730));
        cairo_curve_to(cr, X(kBodyX + 66), Y(752), X(kBodyX + 50), Y(756), X(kBodyX + 20), Y(758));
        cairo_close_path(cr);
    };
    std::vector<std::function<void()>> shapes;
    for (int s : {-1, 1}) {
        // These lambdas run after the loop has ended, so they copy s; a reference to it would
        // dangle. The copied X and Y still refer to kBody, which outlives them.
        shapes.push_back([=] { limbPath(cr, X(kBodyX + s * 54), Y(736), X(kBodyX + s * 90), Y(574), 26, 17); });
        shapes.push_back([=] { ellipse(cr, X(kBodyX + s * 92), Y(562), 10, 13); });
        // The leg starts at 610, above the torso's lower edge at 590, so the two overlap and no
        // gap opens at the hip.
        shapes.push_back([=] { limbPath(cr, X(kBodyX + s * 26), Y(610), X(kBodyX + s * 27), Y(248), 42, 22); });
        shapes.push_back([=] { ellipse(cr, X(kBodyX + s * 32), Y(234), 18, 12); });
    }
    // Y flips the axis, so the neck's top is Y(830) and Y(742) - Y(830) is a positive height. 830
    // is also the box's top edge (510 + 640 / 2), so a longer neck needs a taller box.
    shapes.push_back([=] { roundedRect(cr, X(kBodyX - 16), Y(830), 32, Y(742) - Y(830), 4); });
    shapes.push_back(torso);
    skinSilhouette(cr, shapes, line, 0, a.h);
    // The chin's shadow on the neck.
    softShadow(cr, X(kBodyX), Y(804), 22, 10, 0.18);
    // A plain vest and shorts under the garments.
    const Colour vest = rgb(0xFFF0F4), trim = rgb(0xF6C6D8);
    cairo_new_path(cr);
    cairo_move_to(cr, X(kBodyX - 40), Y(738));
    // The neckline's control points lie at 722, but the curve itself dips only three quarters of
    // the way: 738 - 0.75 * 16 = 726 in the middle.
    cairo_curve_to(cr, X(kBodyX - 20), Y(722), X(kBodyX + 20), Y(722), X(kBodyX + 40), Y(738));
    cairo_curve_to(cr, X(kBodyX + 46), Y(700), X(kBodyX + 38), Y(670), X(kBodyX + 40), Y(636));
    cairo_line_to(cr, X(kBodyX - 40), Y(636));
    cairo_curve_to(cr, X(kBodyX - 38), Y(670), X(kBodyX - 46), Y(700), X(kBodyX - 40), Y(738));
    cairo_close_path(cr);
    fillSoft(cr, vest, 1.6);
    for (int s : {-1, 1}) {
        cairo_move_to(cr, X(kBodyX + s * 38), Y(737));
        cairo_line_to(cr, X(kBodyX + s * 46), Y(752));
        strokeLine(cr, trim, 4);
    }
    cairo_new_path(cr);
    // The waist at 642 overlaps the vest's hem at 636, and is a unit wider on each side, so no
    // skin shows between them.
    cairo_move_to(cr, X(kBodyX - 41), Y(642));
    cairo_line_to(cr, X(kBodyX + 41), Y(642));
    cairo_curve_to(cr, X(kBodyX + 50), Y(620), X(kBodyX + 56), Y(600), X(kBodyX + 54), Y(566));
    cairo_line_to(cr, X(kBodyX + 6), Y(566));
    // The point at 584 between the two corners at 566 is the notch that parts the legs of the
    // shorts.
    cairo_line_to(cr, X(kBodyX), Y(584));
    cairo_line_to(cr, X(kBodyX - 6), Y(566));
    cairo_line_to(cr, X(kBodyX - 54), Y(566));
    cairo_curve_to(cr, X(kBodyX - 56), Y(600), X(kBodyX - 50), Y(620), X(kBodyX - 41), Y(642));
    cairo_close_path(cr);
    fillSoft(cr, trim, 1.6);
}

void drawEyeWhites(const Art& a) {
    for (double x : kEyeX)
        at(a.cr, kEyeBack, x, kEyeY, [&] { eyeWhite(a.cr, kEyeW, kEyeH, 1.1); });
}

void drawIris(const Art& a) {
    // The iris is placed by the middle of its own picture, not by an eye position, so one drawing
    // has no left or right.
    Local l(a.cr, a.w / 2, a.h / 2, kStudio);
    iris(a.cr, 8.8, irisColour(a.num()));
}

// The open lids show nothing: the lashes and shadow are their own pictures.
void drawOpenLids(const Art&) {}

void drawClosedLids(const Art& a) {
    for (int side = 0; side < 2; ++side)
        at(a.cr, kLids, kEyeX[side], kEyeY, [&] { closedEye(a.cr, kEyeW, kEyeH, true, side == 1, 1.4); });
}

void drawLashes(const Art& a) {
    const int n = a.num();
    for (int side = 0; side < 2; ++side)
        at(a.cr, kLashes, kEyeX[side], kEyeY, [&] {
            // The box's top edge measured from the eye's centre, negative because y points down
            // here: -(898 + 15 - 895) * 0.85 + 0.8 = -14.5. It tells lashes() how high it may go
            // before the picture would cut the tips.
            double ceiling = -(kLashes.cy + kLashes.h / 2 - kEyeY) * kStudio.y + 0.8;
            lashes(a.cr, kEyeW, kEyeH, lashStyle(n), lashColour(n), side == 1, ceiling);
        });
}

// The shadow's box covers only the top of the eye: the colour lies along the lid's
// edge and blooms at the outer corner.
void drawShadow(const Art& a) {
    const int n = a.num();
    for (int side = 0; side < 2; ++side)
        at(a.cr, kShadow, kEyeX[side], kEyeY, [&] {
            cairo_t* cr = a.cr;
            const Colour c = shadowColour(n);
            // The clip keeps the gradient to a slightly enlarged eye shape. It has to be undone
            // before the glow, which spreads beyond the eye's outer corner and would otherwise be
            // cut off.
            cairo_save(cr);
            eyePath(cr, kEyeW * 1.06, kEyeH * 1.06);
            cairo_clip(cr);
            paintWith(
                cr, linearGradient(0, -kEyeH * 0.55, 0, -kEyeH * 0.05, {{0, withAlpha(c, 0.9)}, {1, withAlpha(c, 0)}}));
            cairo_restore(cr);
            // Side 0 is the left eye in the picture, so its outer corner points to negative x.
            double outer = side == 1 ? 1 : -1;
            glow(cr, outer * kEyeW * 0.5, -kEyeH * 0.12, kEyeH * 0.35, withAlpha(c, 0.75));
            // Numbers 1, 4, 7 and so on get a gleam. The makeup close-up picks its shimmer by the
            // same test, so a change here should be made there too.
            if (n % 3 == 1) shine(cr, 0, -kEyeH * 0.4, kEyeW * 0.2, kEyeH * 0.06, 0.6);
        });
}

void drawLips(const Art& a) {
    Local l(a.cr, a.w / 2, a.h / 2 + 0.5, kStudio);
    lips(a.cr, 38, 12.5, lipColour(a.num()), Mood::Normal);
}

void drawBlush(const Art& a) {
    const int n = a.num();
    // The spots stand 42 to either side of 359, at 317 and 401, which centres the pair in the
    // kBlush box.
    for (int side = 0; side < 2; ++side)
        at(a.cr, kBlush, kHeadX - 1 + (side ? 42 : -42), 867,
           [&] { blush(a.cr, 10, blushColour(n), blushShape(n), side == 0); });
}

// Registration is a side effect of initialising this constant. It stands last because constants in
// one source file are initialised in order, so the places above are ready first. A %d name serves
// a numbered set, and the drawing function reads its number through a.num().
const bool registered = registerFamily("character-dressup", {
                                                                {"DressUp_character_body.png", drawBody},
                                                                {"DressUp_character_face.png", drawFace},
                                                                {"DressUp_eye-back.png", drawEyeWhites},
                                                                {"DressUp_eye_blink1.png", drawOpenLids},
                                                                {"DressUp_eye_blink2.png", drawClosedLids},
                                                                {"DressUp_eye_color_ (%d).png", drawIris},
                                                                {"DressUp_eye_lash_ (%d).png", drawLashes},
                                                                {"DressUp_eye_shadow_ (%d).png", drawShadow},
                                                                {"DressUp_lips_ (%d).png", drawLips},
                                                                {"DressUp_blush_ (%d).png", drawBlush},
                                                            });

} // namespace
} // namespace assetgen::art
