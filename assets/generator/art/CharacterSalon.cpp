// The salon's character: her head (the strands are rooted on it) and shoulders under a
// salon cape, the eyes cut out above the eye whites, and the brows and lips of each
// mood. Where each part sits is in FaceParts.h.
#include <cstdlib>

#include "FaceParts.h"

namespace assetgen::art {
namespace {

using namespace face;

// The crown at 802 lies about 3 units below the top of kBody (405.23 + 400 = 805.23), so there is
// hardly any room to raise it.
constexpr double kHeadX = 384, kHeadY = 585, kHeadHalfWidth = 170, kCrown = 802, kChin = 352;
// The fractions are kept so that holes, whites and lashes, which are separate pictures, meet
// exactly. Rounding them in one place only would shift that part against the others.
constexpr double kEyeY = 555.87, kEyeX[2] = {290.26, 478.93};
constexpr double kEyeW = 66, kEyeH = 44;

// The salon lays its pictures out unstretched.
const Place kBody{384, 405.23, 380, 800, kPlain};
// kPlain means that one layer unit is one screen unit, so the sizes in this scene are used without
// the kStudio factors the other characters need.
const Place kEyeWhites{384.05, 555.87, 260, 60, kPlain};
const Place kBrows{388.05, 593.91, 260, 30, kPlain};
const Place kLashes{382.11, 559.98, 280, 40, kPlain};
// The blinking lids stand far off screen; their pictures still line up with the eyes
// as if they stood at x 384.
const Place kLids{384, 547, 260, 60, kPlain};

// Shared by the brows of each mood, so that only their shape changes when the mood does.
const Colour kBrowColour = rgb(0x6B4A2E);

// Neck, cape and collar come first, then ears, head and features. There are no brows or lips here,
// because they change with the mood and have pictures of their own.
void drawBody(const Art& a) {
    cairo_t* cr = a.cr;
    const Place& p = kBody;
    auto X = [&](double v) { return p.x(v); };
    auto Y = [&](double v) { return p.y(v); };
    const double line = 3;
    // Both ends of the neck are hidden later: the upper one at 420 by the head, whose chin is at
    // 352, and the lower one at 250 by the cape, which starts at 300.
    skinSilhouette(cr, {[&] { neckPath(cr, p, kHeadX, 46, 420, 250); }}, line, Y(420), Y(250));
    softShadow(cr, X(kHeadX), Y(362), 60, 18, 0.2);
    // The cape: from the collar out over the shoulders to the picture's foot.
    const Colour cape = rgb(0xB9A4EC);
    cairo_new_path(cr);
    // The cape is symmetric about kHeadX, and its points come back in reverse order on the second
    // side. At 190 its foot reaches exactly to the box's sides (380 / 2), so a wider cape would be
    // cut.
    cairo_move_to(cr, X(kHeadX - 58), Y(300));
    cairo_curve_to(cr, X(kHeadX - 150), Y(290), X(kHeadX - 186), Y(250), X(kHeadX - 188), Y(180));
    cairo_line_to(cr, X(kHeadX - 190), Y(6));
    cairo_line_to(cr, X(kHeadX + 190), Y(6));
    cairo_line_to(cr, X(kHeadX + 188), Y(180));
    cairo_curve_to(cr, X(kHeadX + 186), Y(250), X(kHeadX + 150), Y(290), X(kHeadX + 58), Y(300));
    cairo_close_path(cr);
    fillSoft(cr, cape, line);
    for (int i = -2; i <= 2; ++i) {
        // Skipping 0 leaves the front of the cape plain below the snap.
        if (i == 0) continue;
        // The outer folds start lower because the shoulders slope: 270 - 14 = 256 for the inner
        // pair, 242 for the outer. Each fold also spreads on its way down, the inner ones from 52
        // to 70.
        cairo_move_to(cr, X(kHeadX + i * 52), Y(270 - std::abs(i) * 14));
        cairo_curve_to(cr, X(kHeadX + i * 60), Y(180), X(kHeadX + i * 66), Y(100), X(kHeadX + i * 70), Y(10));
        strokeLine(cr, withAlpha(dark(cape, 0.2), 0.6), 3);
    }
    // The collar band and its snap.
    cairo_new_path(cr);
    // An open curve, stroked wide instead of filled, makes the band and covers the cape's upper
    // edge. Its middle lies at 318 - 0.75 * 32 = 294, which is why the snap sits at 296.
    cairo_move_to(cr, X(kHeadX - 62), Y(318));
    cairo_curve_to(cr, X(kHeadX - 30), Y(286), X(kHeadX + 30), Y(286), X(kHeadX + 62), Y(318));
    strokeLine(cr, rgb(palette::kWhite), 16);
    ellipse(cr, X(kHeadX), Y(296), 8, 8);
    fillSoft(cr, rgb(palette::kPink), 1.5);
    // The ears go under the head, at 212 and 556, so that its outline closes over their inner
    // edges.
    for (int side = 0; side < 2; ++side)
        at(cr, p, kHeadX + (side ? 1 : -1) * (kHeadHalfWidth + 2), 528, [&] { ear(cr, 60, side == 0, line); });
    at(cr, p, kHeadX, kHeadY, [&] {
        // With no stretch, the plain differences are the sizes: 802 - 585 = 217 up to the crown
        // and 585 - 352 = 233 down to the chin.
        headPath(cr, kHeadHalfWidth, kCrown - kHeadY, kHeadY - kChin);
        skinFill(cr, line);
    });
    for (int side = 0; side < 2; ++side) {
        // The cheeks are shifted 26 outward from the eyes, to about 264 and 505. They are painted
        // before the holes are cut, so no colour can be left inside an eye.
        at(cr, p, kEyeX[side] + (side ? 26 : -26), 492, [&] { cheek(cr, 34, 0.4); });
        at(cr, p, kEyeX[side], kEyeY, [&] {
            // Cut first, rim second; the other way round the cut would remove the rim's inner
            // part.
            cutEye(cr, kEyeW, kEyeH, -1);
            eyeRim(cr, kEyeW, kEyeH, 2.4);
        });
    }
    at(cr, p, kHeadX, 478, [&] { nose(cr, 24, 2.2); });
}

void drawEyeWhites(const Art& a) {
    // The whites are 68 by 46 against an eye of 66 by 44, so they reach under the rim and leave no
    // gap at the hole.
    for (double x : kEyeX)
        at(a.cr, kEyeWhites, x, kEyeY, [&] { eyeWhite(a.cr, kEyeW + 2, kEyeH + 2, 0); });
}

void drawIris(const Art& a) {
    // Placed by the centre of its own picture; the eye positions play no part here.
    Local l(a.cr, a.w / 2, a.h / 2, kPlain);
    iris(a.cr, 18, naturalIris());
}

void drawLashes(const Art& a) {
    for (int side = 0; side < 2; ++side)
        at(a.cr, kLashes, kEyeX[side], kEyeY, [&] {
            // The room above the eye's centre up to the picture's edge: -(559.98 + 20 - 555.87) +
            // 0.8 = -23.31. The other characters multiply by kStudio.y here, which kPlain makes
            // needless.
            double ceiling = -(kLashes.cy + kLashes.h / 2 - kEyeY) + 0.8;
            lashes(a.cr, kEyeW, kEyeH, lashStyle(1), rgb(0x2A1A1E), side == 1, ceiling);
        });
}

// Brow positions and size are the same for each mood, so swapping one picture for another changes
// the expression without a jump.
void drawBrows(const Art& a, Mood mood) {
    for (int side = 0; side < 2; ++side)
        at(a.cr, kBrows, kEyeX[side], 592, [&] { brow(a.cr, 54, 7, kBrowColour, mood, side == 1); });
}
void drawBrowsNormal(const Art& a) { drawBrows(a, Mood::Normal); }
void drawBrowsHappy(const Art& a) { drawBrows(a, Mood::Happy); }
void drawBrowsAngry(const Art& a) { drawBrows(a, Mood::Angry); }
void drawBrowsSad(const Art& a) { drawBrows(a, Mood::Sad); }

// A happy mouth is narrower and taller, 66 by 30 instead of 70 by 24. Sad has brows only, so this
// is called with the other three moods.
void drawLips(const Art& a, Mood mood) {
    Local l(a.cr, a.w / 2, a.h / 2, kPlain);
    if (mood == Mood::Happy)
        lips(a.cr, 66, 30, naturalLips(), mood);
    else
        lips(a.cr, 70, 24, naturalLips(), mood);
}
void drawLipsNormal(const Art& a) { drawLips(a, Mood::Normal); }
void drawLipsHappy(const Art& a) { drawLips(a, Mood::Happy); }
void drawLipsAngry(const Art& a) { drawLips(a, Mood::Angry); }

// The eyes lie 8.87 above the middle of kLids, since 555.87 is measured against the box's 547, so
// the lids are drawn off-centre on purpose.
void drawClosedLids(const Art& a) {
    for (int side = 0; side < 2; ++side)
        at(a.cr, kLids, kEyeX[side], kEyeY, [&] { closedEye(a.cr, kEyeW, kEyeH, true, side == 1, 2.2); });
}
// The open frame of the blink shows nothing.
void drawOpenLids(const Art&) {}

// The comb's and brush's touch point: it stays behind the background.
void drawDot(const Art& a) {
    // The radii are 40% of the picture's sides, which leaves a tenth free at each edge.
    ellipse(a.cr, a.w / 2, a.h / 2, a.w * 0.4, a.h * 0.4);
    fillSoft(a.cr, rgb(0x3A3040), 0);
}

// Animation1 is the closed frame and Animation2 the empty open one, the opposite of the dress-up's
// blink1 and blink2, so the two tables can't be copied from one another.
const bool registered = registerFamily("character-salon", {
                                                              {"Character_Body.png", drawBody},
                                                              {"Character_EyeWhitePart.png", drawEyeWhites},
                                                              {"Character_EyeLance.png", drawIris},
                                                              {"Character_eyelash.png", drawLashes},
                                                              {"Character_EyeAnimation1.png", drawClosedLids},
                                                              {"Character_EyeAnimation2.png", drawOpenLids},
                                                              {"Eyebrow_Normal.png", drawBrowsNormal},
                                                              {"Eyebrow_Happy.png", drawBrowsHappy},
                                                              {"Eyebrow_Angry.png", drawBrowsAngry},
                                                              {"Eyebrow_Sad.png", drawBrowsSad},
                                                              {"Lips_Normal.png", drawLipsNormal},
                                                              {"Lips_Happy.png", drawLipsHappy},
                                                              {"Lips_Angry.png", drawLipsAngry},
                                                              {"Black_Dot.png", drawDot},
                                                          });

} // namespace
} // namespace assetgen::art
