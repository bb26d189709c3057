// The spa's character: her head and shoulders in a bathrobe, the open and closed eyes,
// the lips, and what the treatments take away (dirt, dots, dark circles, pimples, brow
// hairs) or put on (the three masks), each at its place on the face. Where each part
// sits is in FaceParts.h.
#include <cmath>
#include <string>

#include "FaceParts.h"

namespace assetgen::art {
namespace {

using namespace face;

constexpr double kHeadX = 381, kHeadY = 650, kHeadHalfWidth = 188, kCrown = 851, kChin = 450;
constexpr double kEyeY = 704, kEyeX[2] = {268, 500};
// Eyes in screen units (the layer is stretched 1.1 x 0.85).
constexpr double kEyeW = 80, kEyeH = 49;

const Place kBody{380, 543, 440, 620};
const Place kOpenEyes{378, 703, 360, 60};
const Place kClosedEyes{381, 689, 360, 50};
const Place kDirt{373, 634, 400, 520};
const Place kDots{369, 647, 380, 500};
const Place kMask{375, 642, 380, 480};

void drawCharacter(const Art& a) {
    cairo_t* cr = a.cr;
    const Place& p = kBody;
    auto X = [&](double v) { return p.x(v); };
    auto Y = [&](double v) { return p.y(v); };
    const double line = 3;
    skinSilhouette(cr,
                   {[&] { neckPath(cr, p, kHeadX, 52, 480, 300); },
                    [&] {
                        cairo_move_to(cr, X(kHeadX - 60), Y(350));
                        cairo_curve_to(cr, X(kHeadX - 150), Y(345), X(kHeadX - 214), Y(320), X(kHeadX - 218), Y(240));
                        cairo_line_to(cr, X(kHeadX + 218), Y(240));
                        cairo_curve_to(cr, X(kHeadX + 214), Y(320), X(kHeadX + 150), Y(345), X(kHeadX + 60), Y(350));
                        cairo_close_path(cr);
                    }},
                   line, Y(480), Y(240));
    softShadow(cr, X(kHeadX), Y(446), 72, 22, 0.2);
    // The bathrobe: two fluffy lapels crossing below the neck.
    const Colour robe = rgb(0xBDEBE0);
    for (int s : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, X(kHeadX + s * 200), Y(345));
        cairo_curve_to(cr, X(kHeadX + s * 120), Y(350), X(kHeadX + s * 70), Y(340), X(kHeadX + s * 30), Y(300));
        cairo_line_to(cr, X(kHeadX - s * 40), Y(234));
        cairo_line_to(cr, X(kHeadX + s * 219), Y(234));
        cairo_line_to(cr, X(kHeadX + s * 219), Y(300));
        cairo_close_path(cr);
        fillSoft(cr, robe, line);
        cairo_move_to(cr, X(kHeadX + s * 190), Y(336));
        cairo_curve_to(cr, X(kHeadX + s * 110), Y(340), X(kHeadX + s * 60), Y(322), X(kHeadX + s * 22), Y(282));
        strokeLine(cr, rgb(palette::kWhite, 0.85), 10);
    }
    for (int side = 0; side < 2; ++side)
        at(cr, p, kHeadX + (side ? 1 : -1) * (kHeadHalfWidth + 2), 676, [&] { ear(cr, 62, side == 0, line); });
    at(cr, p, kHeadX, kHeadY, [&] {
        headPath(cr, kHeadHalfWidth * kStudio.x, (kCrown - kHeadY) * kStudio.y, (kHeadY - kChin) * kStudio.y);
        skinFill(cr, line);
    });
    for (int side = 0; side < 2; ++side) {
        double s = side ? 1 : -1;
        at(cr, p, kEyeX[side] + s * 10, 618, [&] { cheek(cr, 40, 0.4); });
        // Neat brows above the stray hairs the tweezers take.
        at(cr, p, kEyeX[side] - s * 12 + s * 4, 792,
           [&] { brow(cr, kEyeW * 0.95, 6, dark(hairBrown(), 0.1), Mood::Normal, side == 1); });
    }
    at(cr, p, kHeadX, 668, [&] { nose(cr, 26, 2.4); });
}

void drawOpenEyes(const Art& a) {
    for (int side = 0; side < 2; ++side)
        at(a.cr, kOpenEyes, kEyeX[side], kEyeY, [&] {
            cairo_t* cr = a.cr;
            eyeWhite(cr, kEyeW, kEyeH, 2.2);
            cairo_save(cr);
            eyePath(cr, kEyeW, kEyeH);
            cairo_clip(cr);
            cairo_translate(cr, 0, 2);
            iris(cr, 20, naturalIris());
            cairo_restore(cr);
            double ceiling = -(kOpenEyes.cy + kOpenEyes.h / 2 - kEyeY) * kStudio.y + 0.8;
            lashes(cr, kEyeW, kEyeH, lashStyle(1), rgb(0x2A1A1E), side == 1, ceiling);
        });
}

void drawClosedEyes(const Art& a) {
    for (int side = 0; side < 2; ++side)
        at(a.cr, kClosedEyes, kEyeX[side], kEyeY, [&] { closedEye(a.cr, kEyeW, kEyeH, false, side == 1, 2.6); });
}

// The irises stand where the game's face-sized pictures are centred (mid-face), so
// here they show nothing: the open eyes carry their irises.
void drawHiddenIris(const Art&) {}

void drawLips(const Art& a) {
    Local l(a.cr, a.w / 2, a.h / 2, kStudio);
    lips(a.cr, 66, 21, naturalLips(), Mood::Normal);
}

// Places on the face as layer points: forehead, cheeks, nose and chin, clear of the
// eyes and the mouth.
struct Spot {
    double x, y, r;
};
const Spot kDirtSpots[] = {{330, 812, 34}, {430, 818, 30}, {381, 760, 22}, {232, 640, 36},
                           {530, 650, 34}, {290, 560, 30}, {470, 556, 32}, {381, 520, 26},
                           {340, 470, 24}, {425, 478, 22}, {330, 640, 14}, {440, 636, 14}};
const Spot kDotSpots[] = {{381, 668, 4}, {372, 652, 3},   {391, 646, 3.5}, {368, 632, 3}, {394, 630, 3},
                          {300, 620, 3}, {318, 600, 3.5}, {282, 596, 3},   {300, 578, 3}, {262, 612, 2.5},
                          {462, 620, 3}, {446, 600, 3.5}, {482, 598, 3},   {462, 578, 3}, {500, 612, 2.5},
                          {360, 800, 3}, {400, 806, 3},   {381, 786, 2.5}, {372, 520, 3}, {394, 512, 3}};

void drawDirt(const Art& a) {
    cairo_t* cr = a.cr;
    const Colour mud = rgb(0xA07A50);
    int i = 0;
    for (const Spot& s : kDirtSpots) {
        at(cr, kDirt, s.x, s.y, [&] {
            // A blotch of three overlapping soft blobs, turned by its number.
            for (int k = 0; k < 3; ++k) {
                double ang = (i * 47 + k * 120) * M_PI / 180;
                glow(cr, std::cos(ang) * s.r * 0.4, std::sin(ang) * s.r * 0.3, s.r * (0.8 - 0.12 * k),
                     withAlpha(mud, 0.32));
            }
        });
        ++i;
    }
}

void drawDots(const Art& a) {
    for (const Spot& s : kDotSpots)
        at(a.cr, kDots, s.x, s.y, [&] {
            ellipse(a.cr, 0, 0, s.r, s.r);
            fillFlat(a.cr, rgb(0x6A4A50, 0.55), 0);
        });
}

// A dark circle under an eye: a soft crescent along the box's top edge.
void drawDarkCircle(const Art& a) {
    cairo_t* cr = a.cr;
    Local l(cr, a.w / 2, 2, kStudio);
    const double w = a.w * kStudio.x * 0.82;
    cairo_new_path(cr);
    cairo_move_to(cr, -w / 2, 0);
    cairo_curve_to(cr, -w * 0.3, 12, w * 0.3, 12, w / 2, 0);
    cairo_curve_to(cr, w * 0.3, 30, -w * 0.3, 30, -w / 2, 0);
    cairo_close_path(cr);
    fillWith(cr, linearGradient(0, 4, 0, 26, {{0, {0.42, 0.3, 0.48, 0.6}}, {1, {0.42, 0.3, 0.48, 0.1}}}));
}

void drawPimple(const Art& a) {
    cairo_t* cr = a.cr;
    Local l(cr, a.w / 2, a.h / 2, kStudio);
    const double r = a.w * 0.42;
    const Colour red = a.num(0, 0) == 0 ? rgb(0xE0605A) : rgb(0xEE7A66);
    glow(cr, 0, 0, r, withAlpha(red, 0.6));
    ellipse(cr, 0, 0, r * 0.55, r * 0.55);
    fillSoft(cr, red, 1);
    ellipse(cr, -r * 0.08, -r * 0.1, r * 0.22, r * 0.22);
    fillFlat(cr, rgb(0xFFF2D8), 0);
}

// A mask of cream over the face in its kit's colour, the eyes and the mouth left free.
void drawMask(const Art& a) {
    static const unsigned colours[3] = {0x6A9AE8, 0x6CC878, 0xEE8AC0};
    // "..._01.png" to "..._03.png": the kit's number is the name's last digit.
    const std::string& name = a.name();
    const int kit = name.size() > 5 ? (name[name.size() - 5] - '1' + 3) % 3 : 0;
    const Colour c = rgb(colours[kit]);
    cairo_t* cr = a.cr;
    cairo_push_group(cr);
    at(cr, kMask, kHeadX, kHeadY, [&] {
        headPath(cr, (kHeadHalfWidth - 12) * kStudio.x, (kCrown - 40 - kHeadY) * kStudio.y,
                 (kHeadY - kChin - 14) * kStudio.y);
        fillSoft(cr, withAlpha(c, 0.92), 0);
        // A creamy texture: small lighter swirls.
        for (int i = 0; i < 14; ++i) {
            double ang = i * 2.4, rr = 40 + 12 * (i % 6);
            ellipse(cr, std::cos(ang) * rr * 1.6, std::sin(ang) * rr * 1.2, 9, 6);
            fillFlat(cr, withAlpha(light(c, 0.45), 0.6), 0);
        }
        shine(cr, -60, -110, 60, 20, 0.35);
    });
    for (double x : kEyeX)
        at(cr, kMask, x, kEyeY, [&] { cutEye(cr, kEyeW, kEyeH, 8); });
    at(cr, kMask, 381, 608, [&] {
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        ellipse(cr, 0, 0, 44, 19);
        cairo_fill(cr);
        cairo_restore(cr);
    });
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// One brow hair, leaning away from the nose.
void hair(const Art& a, bool leftBrow) {
    cairo_t* cr = a.cr;
    double lean = leftBrow ? -1 : 1;
    cairo_new_path(cr);
    cairo_move_to(cr, a.w / 2 - lean * 1.2 - 1.3, a.h - 1);
    cairo_curve_to(cr, a.w / 2 - lean * 0.6, a.h * 0.6, a.w / 2 + lean * 1.5, a.h * 0.3, a.w / 2 + lean * 2.6, 1);
    cairo_curve_to(cr, a.w / 2 + lean * 1.2, a.h * 0.35, a.w / 2 + lean * 0.4, a.h * 0.6, a.w / 2 - lean * 1.2 + 1.3,
                   a.h - 1);
    cairo_close_path(cr);
    fillFlat(cr, rgb(0x4A3022), 0);
}
void drawLeftHair(const Art& a) { hair(a, true); }
void drawRightHair(const Art& a) { hair(a, false); }
// The plucked hair, falling away from the tweezers.
void drawLooseHair(const Art& a) { hair(a, false); }

const bool registered = registerFamily("character-spa", {
                                                            {"phase7_Character.png", drawCharacter},
                                                            {"eye-lash.png", drawOpenEyes},
                                                            {"eye-animation.png", drawClosedEyes},
                                                            {"phase7_EyeColor.png", drawHiddenIris},
                                                            {"phase7_LIPS.png", drawLips},
                                                            {"phase7_Dirty Face_Mask.png", drawDirt},
                                                            {"phase7_Dots Face_Mask.png", drawDots},
                                                            {"phase7_Eyebalckage_Left.png", drawDarkCircle},
                                                            {"phase7_Eyebalckage_Right.png", drawDarkCircle},
                                                            {"phase7_Pimpal_%d.png", drawPimple},
                                                            {"phase7_Face Mask_01.png", drawMask},
                                                            {"phase7_Face Mask_02.png", drawMask},
                                                            {"phase7_Face Mask_03.png", drawMask},
                                                            {"phase7_eyeBrow Hair_left_down_%d.png", drawLeftHair},
                                                            {"phase7_EyeBrow Hair_left_up_%d.png", drawLeftHair},
                                                            {"phase7_EyeBrow Hair_right_down_%d.png", drawRightHair},
                                                            {"phase7_EyeBrowHair_right_up_%d.png", drawRightHair},
                                                            {"single-part.png", drawLooseHair},
                                                        });

} // namespace
} // namespace assetgen::art
