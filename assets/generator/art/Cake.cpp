// The cake decoration: four cakes of two tiers on a plate, and what goes on them (pearl
// garlands, icings, sprinkles, fruit, a teddy topper), each with its thumbnail for the
// choice popups, the side buttons, the popup, the table and the bakery behind.
//
// The game lays the cake's layers over one another at fixed places, so every layer is
// drawn in the screen's design units (x right, Y down from the top of the 1024-high
// screen) and shifted into its own picture; the tiers are the same for every cake.
#include <cmath>

#include "Buttons.h"
#include "ThingsKit.h"

namespace assetgen::art {
namespace {
using namespace things;

constexpr double kLine = 2.5; // outline width in design units
constexpr double kCx = 400;

struct Tier {
    double rx, ry, base, top; // half width, rim half height, rim centres' Y (base lower)
};
constexpr Tier kBottom{150, 20, 646, 566};
constexpr Tier kTop{100, 14, 566, 504};

// Makes the design point (x, Y down) land where the game draws the picture whose centre
// the game puts at (cx, cyUp) (its own y up).
void toDesign(const Art& a, double cx, double cyUp) { cairo_translate(a.cr, a.w / 2 - cx, a.h / 2 - (1024 - cyUp)); }

// Maps the design box onto the picture box x, y, w, h (aspect kept, centred).
void fitDesign(cairo_t* cr, double dx, double dy, double dw, double dh, double x, double y, double w, double h) {
    double s = std::min(w / dw, h / dh);
    cairo_translate(cr, x + (w - dw * s) / 2, y + (h - dh * s) / 2);
    cairo_scale(cr, s, s);
    cairo_translate(cr, -dx, -dy);
}

// A point on a tier's rim at angle t (0 right, pi left, through the front).
double rimX(const Tier& t, double a) { return kCx + t.rx * std::cos(a); }
double rimY(double centre, const Tier& t, double a) { return centre + t.ry * std::sin(a); }

struct CakeLook {
    Colour bottom, top, band;
    int texture; // 0 plain, 1 a band, 2 layers showing, 3 dots
};
CakeLook cakeLook(int d) {
    switch ((d - 1) % 4) {
    case 0: return {rgb(0xF7A8C4), rgb(0xF9BCD2), rgb(0xFFFFFF), 3};
    case 1: return {rgb(0x9A5F3E), rgb(0xA96C48), rgb(0x6E3F27), 1};
    case 2: return {rgb(0xF6DFB2), rgb(0xF8E6C2), rgb(0xFFF8EC), 2};
    default: return {rgb(0x9FDCC8), rgb(0xC6B3EE), rgb(0xFFFFFF), 0};
    }
}

// The round side of a tier lit from the left, then its top.
void tierBody(cairo_t* cr, const Tier& t, Colour c, const CakeLook& look) {
    cairo_new_path(cr);
    cairo_move_to(cr, kCx - t.rx, t.top);
    cairo_line_to(cr, kCx - t.rx, t.base);
    cairo_save(cr);
    cairo_translate(cr, kCx, t.base);
    cairo_scale(cr, t.rx, t.ry);
    cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
    cairo_restore(cr);
    cairo_line_to(cr, kCx + t.rx, t.top);
    cairo_close_path(cr);
    Colour e = withAlpha(dark(c, 0.12), 1);
    fillWith(cr, linearGradient(kCx - t.rx, 0, kCx + t.rx, 0, {{0, e}, {0.32, withAlpha(light(c, 0.25), 1)}, {1, e}}),
             true);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    if (look.texture == 1) {
        // A chocolate band round the middle.
        cairo_new_path(cr);
        double y = (t.top + t.base) / 2;
        cairo_rectangle(cr, kCx - t.rx, y - 6, 2 * t.rx, 12 + t.ry);
        source(cr, withAlpha(look.band, 0.85));
        cairo_fill(cr);
    } else if (look.texture == 2) {
        // A naked cake: cream between the sponge layers.
        for (int i = 1; i <= 2; ++i) {
            double y = t.top + (t.base - t.top) * i / 3;
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_translate(cr, kCx, y);
            cairo_scale(cr, t.rx, t.ry);
            cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
            cairo_restore(cr);
            strokeLine(cr, look.band, 7);
        }
    } else if (look.texture == 3) {
        for (int i = 0; i < 14; ++i) {
            double a = M_PI * (0.08 + 0.84 * hash01(71, i));
            double y = t.top + t.ry * std::sin(a) + 12 + (t.base - t.top - 20) * hash01(72, i);
            ellipse(cr, rimX(t, a), y, 4.5, 4);
            fillFlat(cr, withAlpha(look.band, 0.9), 0);
        }
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, kCx - t.rx, t.top);
    cairo_line_to(cr, kCx - t.rx, t.base);
    cairo_save(cr);
    cairo_translate(cr, kCx, t.base);
    cairo_scale(cr, t.rx, t.ry);
    cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
    cairo_restore(cr);
    cairo_line_to(cr, kCx + t.rx, t.top);
    strokeLine(cr, dark(c, 0.35), kLine);
    ellipse(cr, kCx, t.top, t.rx, t.ry);
    fillSoft(cr, light(c, 0.18), kLine);
    shine(cr, kCx - t.rx * 0.35, t.top - t.ry * 0.1, t.rx * 0.35, t.ry * 0.4, 0.35);
}

// Three candles standing on the top tier, their flames lit.
void candles(cairo_t* cr, int d) {
    const double xs[] = {kCx - 34, kCx, kCx + 34}, bases[] = {503, 510, 503};
    for (int i = 0; i < 3; ++i) {
        Colour c = variantColour(d * 3 + i, 0.6, 0.7);
        double x = xs[i], base = bases[i], top = base - 34;
        roundedRect(cr, x - 4, top, 8, base - top, 2);
        fillSoft(cr, c, 1.4);
        for (int s = 0; s < 3; ++s) {
            cairo_move_to(cr, x - 4, top + 8 + s * 9);
            cairo_line_to(cr, x + 4, top + 4 + s * 9);
            strokeLine(cr, rgb(palette::kWhite, 0.85), 2);
        }
        glow(cr, x, top - 9, 11, rgb(0xFFE9A0, 0.6));
        drop(cr, x, top - 8, 8, 14);
        fillSoft(cr, rgb(0xFFB347), 1);
        drop(cr, x, top - 6, 4, 8);
        fillFlat(cr, rgb(0xFFF3B0), 0);
    }
}

void cakeBody(cairo_t* cr, int d) {
    CakeLook look = cakeLook(d);
    tierBody(cr, kBottom, look.bottom, look);
    tierBody(cr, kTop, look.top, look);
    candles(cr, d);
}

void pearl(cairo_t* cr, double x, double y, double r, Colour c) {
    ellipse(cr, x, y, r, r);
    fillSoft(cr, c, std::max(0.8, r * 0.22));
    shine(cr, x - r * 0.3, y - r * 0.35, r * 0.45, r * 0.35, 0.8);
}

// Pearl swags hanging from a tier's rim across its front.
void swags(cairo_t* cr, const Tier& t, int count, double depth, double r, Colour a, Colour b, int pendant) {
    const double t0 = M_PI * 0.06, t1 = M_PI * 0.94;
    for (int s = 0; s < count; ++s) {
        double from = t0 + (t1 - t0) * s / count, to = t0 + (t1 - t0) * (s + 1) / count;
        double x0 = rimX(t, from), x1 = rimX(t, to);
        int pearls = std::max(4, int(std::fabs(x1 - x0) / (r * 2.1)) + 2);
        for (int i = 0; i <= pearls; ++i) {
            double u = double(i) / pearls, ang = from + (to - from) * u;
            double y = rimY(t.top, t, ang) + 6 + depth * std::sin(M_PI * u);
            pearl(cr, rimX(t, ang), y, r, i % 2 ? b : a);
        }
        double mid = (from + to) / 2, px = rimX(t, mid), py = rimY(t.top, t, mid) + 6 + depth;
        if (pendant == 1) {
            drop(cr, px, py + r * 2.4, r * 1.8, r * 3.2);
            fillSoft(cr, b, 1.2);
        } else if (pendant == 2) {
            heart(cr, px, py + r * 2.2, r * 3.2);
            fillSoft(cr, b, 1.2);
        }
        pearl(cr, rimX(t, to), rimY(t.top, t, to) + 6, r * 1.35, b);
    }
}

void garland(cairo_t* cr, int k) {
    switch (k) {
    case 1: swags(cr, kBottom, 5, 22, 4.2, rgb(0xFBF7F0), rgb(0xFBF7F0), 0); break;
    case 2: swags(cr, kBottom, 4, 30, 4.5, rgb(0xF58FB7), rgb(0xFFD3E4), 0); break;
    case 3: swags(cr, kBottom, 6, 18, 4, rgb(palette::kGold), rgb(palette::kGold), 1); break;
    case 4: swags(cr, kTop, 4, 16, 3.6, rgb(0xFBF7F0), rgb(0xFBF7F0), 0); break;
    case 5: swags(cr, kTop, 3, 20, 3.8, rgb(palette::kLilac), rgb(0xE7DCFA), 1); break;
    case 6: swags(cr, kTop, 5, 14, 3.4, rgb(palette::kGold), rgb(0xFFF1B8), 0); break;
    case 7: swags(cr, kBottom, 3, 34, 4.6, rgb(0x7EB6F0), rgb(0xD4E8FB), 1); break;
    case 8: swags(cr, kBottom, 5, 24, 4.2, rgb(0xF58FB7), rgb(0xFBF7F0), 0); break;
    default: swags(cr, kBottom, 4, 26, 4.2, rgb(0xE0455A), rgb(0xE0455A), 2); break;
    }
}

// Glaze over a tier's top, dripping down its front. `wholeTop` covers the top surface
// too (nothing stands on the top tier); otherwise only the front band is glazed, below
// the tier that stands on it.
void glaze(cairo_t* cr, const Tier& t, Colour c, bool wholeTop, int seed) {
    const int steps = 48;
    cairo_new_path(cr);
    if (wholeTop) {
        cairo_save(cr);
        cairo_translate(cr, kCx, t.top);
        cairo_scale(cr, t.rx + 1.5, t.ry + 1.5);
        cairo_arc_negative(cr, 0, 0, 1, 0, M_PI);
        cairo_restore(cr);
    } else {
        for (int i = steps; i >= 0; --i) {
            double ang = M_PI * i / steps;
            double x = kCx + (t.rx + 1.5) * std::cos(ang), y = t.top + t.ry * std::sin(ang) - 4;
            if (i == steps)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
    }
    // The drip edge, left to right along the front.
    for (int i = 0; i <= steps; ++i) {
        double ang = M_PI - M_PI * i / steps;
        double x = kCx + (t.rx + 1.5) * std::cos(ang);
        double len = 5 + 16 * std::pow(std::fabs(std::sin(i * 0.55 + seed)), 3) * std::sin(ang);
        cairo_line_to(cr, x, t.top + t.ry * std::sin(ang) + len);
    }
    cairo_close_path(cr);
    fillSoft(cr, c, kLine);
    shine(cr, kCx - t.rx * 0.4, t.top + t.ry * 0.6, t.rx * 0.25, 3.5, 0.55);
}

// Cream shells piped along a rim (the base of a tier or the front of its top).
void shells(cairo_t* cr, const Tier& t, double centre, double r, Colour c, int style) {
    int count = int(M_PI * t.rx / (r * 1.5));
    for (int i = 0; i <= count; ++i) {
        double ang = M_PI * i / count, x = rimX(t, ang), y = rimY(centre, t, ang);
        if (style == 0) {
            ellipse(cr, x, y, r, r * 0.8);
            fillSoft(cr, c, 1.4);
            shine(cr, x - r * 0.3, y - r * 0.3, r * 0.4, r * 0.25, 0.6);
        } else {
            star(cr, x, y, r * 1.1, r * 0.6, 6, -90 + i * 15);
            fillSoft(cr, c, 1.4);
        }
    }
}

void lowerIcing(cairo_t* cr, int k) {
    switch (k) {
    case 1: glaze(cr, kBottom, rgb(0xFFFBF4), false, 1); break;
    case 2: glaze(cr, kBottom, rgb(0x7A4128), false, 2); break;
    case 3: glaze(cr, kBottom, rgb(0xF06A92), false, 3); break;
    case 4:
        shells(cr, kBottom, kBottom.base, 7, rgb(0xFFFBF4), 0);
        shells(cr, kTop, kTop.base, 5.5, rgb(0xFFFBF4), 0);
        break;
    case 5:
        shells(cr, kBottom, kBottom.base, 7, rgb(0xF58FB7), 1);
        shells(cr, kTop, kTop.base, 5.5, rgb(0xF58FB7), 1);
        break;
    default:
        shells(cr, kBottom, kBottom.base, 7, rgb(0x8ED9A8), 1);
        shells(cr, kTop, kTop.base, 5.5, rgb(palette::kLemon), 0);
        break;
    }
}

void rosettes(cairo_t* cr, Colour c, Colour dot, bool leaves) {
    const int count = 7;
    for (int i = 0; i < count; ++i) {
        double ang = M_PI * (0.15 + 0.7 * i / (count - 1)), x = rimX(kTop, ang), y = rimY(kTop.top, kTop, ang) + 2;
        if (leaves) {
            for (int s = -1; s <= 1; s += 2) {
                ellipse(cr, x + s * 7, y + 2, 6, 3);
                fillSoft(cr, rgb(0x4CAF63), 1.2);
            }
        }
        ellipse(cr, x, y, 8, 6.5);
        fillSoft(cr, c, 1.4);
        cairo_arc(cr, x, y, 4, 0, 1.6 * M_PI);
        strokeLine(cr, dark(c, 0.18), 1.4);
        ellipse(cr, x, y - 2, 2.4, 2.4);
        fillSoft(cr, dot, 0.8);
    }
}

// Things scattered on the bottom tier's front: hearts, stars or sprinkles.
void scatter(cairo_t* cr, int kind) {
    for (int i = 0; i < 16; ++i) {
        double ang = M_PI * (0.25 + 0.5 * (i + hash01(81 + kind, i) * 0.8) / 16.0);
        double x = rimX(kBottom, ang);
        double y = rimY(kBottom.top, kBottom, ang) + 14 + 34 * hash01(84 + kind, i);
        Colour c = variantColour(i + kind * 3, 0.7, 0.64);
        if (kind == 0) {
            heart(cr, x, y, 15);
            fillSoft(cr, i % 2 ? rgb(0xE0455A) : rgb(0xF58FB7), 1.2);
        } else if (kind == 1) {
            star(cr, x, y, 9.5, 4.2, 5, -90 + i * 11);
            fillSoft(cr, i % 3 ? rgb(palette::kGold) : rgb(palette::kWhite), 1.2);
        } else {
            double turn = hash01(87, i) * M_PI;
            cairo_move_to(cr, x - 5 * std::cos(turn), y - 5 * std::sin(turn));
            cairo_line_to(cr, x + 5 * std::cos(turn), y + 5 * std::sin(turn));
            strokeLine(cr, c, 4.2);
        }
    }
}

void upperIcing(cairo_t* cr, int k) {
    switch (k) {
    case 1: glaze(cr, kTop, rgb(0xFFFBF4), true, 4); break;
    case 2: glaze(cr, kTop, rgb(0x7A4128), true, 5); break;
    case 3: glaze(cr, kTop, rgb(0xB79AE8), true, 6); break;
    case 4: rosettes(cr, rgb(0xF58FB7), rgb(0xFFFFFF), false); break;
    case 5: rosettes(cr, rgb(0xFFFBF4), rgb(0xE0455A), false); break;
    case 6: rosettes(cr, rgb(0xFFFBF4), rgb(0xE0455A), true); break;
    case 7: rosettes(cr, rgb(palette::kLemon), rgb(0xF29A45), false); break;
    case 8: scatter(cr, 0); break;
    case 9: scatter(cr, 1); break;
    default: scatter(cr, 2); break;
    }
}

struct PlateLook {
    Colour face, rim;
    int pattern; // 0 plain, 1 dots, 2 scallops, 3 stripes, 4 glass, 5 wood
};
PlateLook plateLook(int k) {
    switch ((k - 1) % 10) {
    case 0: return {rgb(0xFFFFFF), rgb(palette::kGold), 0};
    case 1: return {rgb(0xFFD3E4), rgb(0xF58FB7), 2};
    case 2: return {rgb(0xCFE6FA), rgb(0x7EB6F0), 1};
    case 3: return {rgb(0xCFF2E2), rgb(0xFFFFFF), 0};
    case 4: return {rgb(0xFBE3A0), rgb(0xE8B33A), 3};
    case 5: return {rgb(0xE7DCFA), rgb(0xFFFFFF), 2};
    case 6: return {rgb(0xDDF3FB, 0.75), rgb(0xB5E3F4, 0.9), 4};
    case 7: return {rgb(0xFFFFFF), rgb(0xE0455A), 1};
    case 8: return {rgb(0xD9A877), rgb(0xB9825A), 5};
    default: return {rgb(0xE6EAEF), rgb(palette::kSilver), 3};
    }
}

void plate(cairo_t* cr, int k) {
    PlateLook p = plateLook(k);
    const double cx = 391, cy = 642, rx = 230, ry = 30, thick = 7;
    softShadow(cr, cx, cy + thick + 2, rx * 1.02, ry * 0.6, 0.2);
    ellipse(cr, cx, cy + thick, rx, ry);
    fillFlat(cr, dark(p.rim, 0.12), kLine);
    ellipse(cr, cx, cy, rx, ry);
    fillSoft(cr, p.rim, kLine);
    ellipse(cr, cx, cy, rx * 0.86, ry * 0.8);
    fillSoft(cr, p.face, 0);
    cairo_save(cr);
    ellipse(cr, cx, cy, rx, ry);
    cairo_clip(cr);
    switch (p.pattern) {
    case 1:
        for (int i = 0; i < 22; ++i) {
            double ang = 2 * M_PI * i / 22;
            ellipse(cr, cx + rx * 0.93 * std::cos(ang), cy + ry * 0.9 * std::sin(ang), 4, 2.4);
            fillFlat(cr, rgb(palette::kWhite), 0);
        }
        break;
    case 2:
        for (int i = 0; i < 26; ++i) {
            double ang = 2 * M_PI * i / 26;
            ellipse(cr, cx + rx * std::cos(ang), cy + ry * std::sin(ang), 9, 4.5);
            fillFlat(cr, light(p.rim, 0.3), 0);
        }
        break;
    case 3:
        for (int i = -6; i <= 6; ++i) {
            cairo_move_to(cr, cx + i * 36, cy - ry);
            cairo_line_to(cr, cx + i * 36 - 10, cy + ry);
            strokeLine(cr, withAlpha(p.rim, 0.6), 6);
        }
        break;
    case 4:
        shine(cr, cx - rx * 0.4, cy - ry * 0.3, rx * 0.3, ry * 0.3, 0.8);
        break;
    case 5:
        for (int i = 1; i < 4; ++i) {
            ellipse(cr, cx, cy, rx * 0.25 * i, ry * 0.25 * i);
            strokeLine(cr, withAlpha(dark(p.face, 0.2), 0.6), 1.6);
        }
        break;
    default:
        break;
    }
    cairo_restore(cr);
    shine(cr, cx - rx * 0.45, cy - ry * 0.45, rx * 0.22, ry * 0.2, 0.55);
}

// --- pictures of the cake's layers ------------------------------------------------

void drawCakeLevel(const Art& a) {
    toDesign(a, 400, 440);
    cakeBody(a.cr, a.num());
}

// Where the game centres a picture (its own y up).
struct Centre {
    double x, yUp;
};

// Design k of a layer, where the game puts it: designs `first` to `last` at `inside`,
// the others at `outside`.
void drawDesignAt(const Art& a, void (*draw)(cairo_t*, int), int first, int last, Centre inside, Centre outside) {
    const int k = a.num(1);
    const Centre& c = k >= first && k <= last ? inside : outside;
    toDesign(a, c.x, c.yUp);
    draw(a.cr, k);
}

void drawGarland(const Art& a) { drawDesignAt(a, garland, 4, 6, {401, 440}, {400, 446}); }
// Icing designs 4 to 6 go on the garland's layer.
void drawLowerIcing(const Art& a) { drawDesignAt(a, lowerIcing, 0, 3, {400, 458}, {400, 446}); }
void drawUpperIcing(const Art& a) { drawDesignAt(a, upperIcing, 0, 3, {398, 444}, {400, 438}); }
void drawBigPlate(const Art& a) {
    toDesign(a, 391, 440);
    plate(a.cr, a.num());
}

// --- toppers and fruit ---------------------------------------------------------------

const unsigned kFur[] = {0xB9825A, 0xE2B270, 0xF3E3CC, 0xF5B5C8, 0xB8B8C4, 0xC9A48A};
const unsigned kFurCount = 6;

void drawTeddy(const Art& a) {
    cairo_t* cr = a.cr;
    const int k = a.num();
    const double s = a.w / 150.0; // drawn on a 150 x 200 grid
    cairo_save(cr);
    cairo_scale(cr, s, a.h / 200.0);
    Colour fur = rgb(kFur[(k - 1) % kFurCount]), snout = light(fur, 0.55);
    Colour balloon = variantColour(k + 2, 0.7, 0.62);
    const double o = 2.4;
    // The balloon it floats by, on a string to its raised paw.
    cairo_move_to(cr, 104, 112);
    cairo_curve_to(cr, 112, 90, 96, 76, 104, 64);
    strokeLine(cr, rgb(0x9A8A90), 1.6);
    int shape = (k - 1) / kFurCount;
    if (shape == 0) {
        ellipse(cr, 104, 36, 27, 31);
        fillSoft(cr, balloon, o);
        cairo_move_to(cr, 100, 70);
        cairo_line_to(cr, 108, 70);
        cairo_line_to(cr, 104, 64);
        cairo_close_path(cr);
        fillFlat(cr, balloon, 1.2);
    } else {
        heart(cr, 104, 38, 62);
        fillSoft(cr, balloon, o);
    }
    shine(cr, 94, 24, 8, 11, 0.7);
    // A furry round part with a paler pad on it (feet, tummy, ears).
    auto padded = [&](double x, double y, double rx, double ry, double px, double py, double prx, double pry) {
        ellipse(cr, x, y, rx, ry);
        fillSoft(cr, fur, o);
        ellipse(cr, px, py, prx, pry);
        fillFlat(cr, snout, 0);
    };
    // Legs, body, arms.
    for (int side = -1; side <= 1; side += 2)
        padded(62 + side * 20, 184, 16, 12, 62 + side * 22, 186, 8, 6);
    padded(62, 158, 32, 30, 62, 164, 19, 18);
    ellipse(cr, 34, 150, 10, 16);
    fillSoft(cr, fur, o);
    cairo_save(cr);
    cairo_translate(cr, 96, 126);
    cairo_rotate(cr, -0.7);
    ellipse(cr, 0, 0, 10, 17);
    fillSoft(cr, fur, o);
    cairo_restore(cr);
    // Head.
    for (int side = -1; side <= 1; side += 2)
        padded(62 + side * 26, 82, 12, 12, 62 + side * 26, 82, 6, 6);
    ellipse(cr, 62, 106, 34, 30);
    fillSoft(cr, fur, o);
    ellipse(cr, 62, 116, 14, 11);
    fillSoft(cr, snout, 1.4);
    ellipse(cr, 62, 111, 5, 3.6);
    fillFlat(cr, rgb(palette::kLine), 0);
    cairo_move_to(cr, 62, 114);
    cairo_line_to(cr, 62, 119);
    cairo_arc_negative(cr, 58, 119, 4, 0, M_PI * 0.2);
    cairo_move_to(cr, 62, 119);
    cairo_arc(cr, 66, 119, 4, M_PI, M_PI * 0.8);
    strokeLine(cr, rgb(palette::kLine), 1.4);
    for (int side = -1; side <= 1; side += 2) {
        ellipse(cr, 62 + side * 13, 101, 3.6, 4.2);
        fillFlat(cr, rgb(palette::kLine), 0);
        ellipse(cr, 62 + side * 13 - 1, 99.5, 1.2, 1.2);
        fillFlat(cr, rgb(palette::kWhite), 0);
        ellipse(cr, 62 + side * 22, 114, 5, 3);
        fillFlat(cr, rgb(palette::kCheek, 0.6), 0);
    }
    // A bow at the neck, in the balloon's colour.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 62, 134);
        cairo_line_to(cr, 62 + side * 14, 127);
        cairo_line_to(cr, 62 + side * 14, 141);
        cairo_close_path(cr);
        fillSoft(cr, balloon, 1.4);
    }
    ellipse(cr, 62, 134, 4, 4);
    fillSoft(cr, balloon, 1.2);
    cairo_restore(cr);
}

// Fruit on a dollop of cream: three of one kind from the emoji set.
const char* const kFruit[] = {"1f353", "1f352", "1f95d", "1f347", "1f34a", "1fad0", "1f349", "1f351",
                              "1f34b", "1f34d", "1f34e", "1f34c", "1f350", "1f96d", "1f348"};

void drawFruit(const Art& a) {
    cairo_t* cr = a.cr;
    const char* code = kFruit[(a.num() - 1) % 15];
    double u = a.w / 180.0, v = a.h / 150.0;
    softShadow(cr, 90 * u, 134 * v, 76 * u, 12 * v, 0.2);
    // The cream.
    for (int i = 0; i < 5; ++i) {
        ellipse(cr, (34 + 28 * i) * u, (124 - (i % 2) * 4) * v, 26 * u, 15 * v);
        fillSoft(cr, rgb(0xFFFBF4), 2 * u);
    }
    ellipse(cr, 90 * u, 118 * v, 70 * u, 14 * v);
    fillFlat(cr, rgb(0xFFFBF4), 0);
    emoji(cr, code, 8 * u, 36 * v, 82 * u, 82 * v);
    emoji(cr, code, 90 * u, 36 * v, 82 * u, 82 * v);
    emoji(cr, code, 42 * u, 22 * v, 96 * u, 96 * v);
}

// --- the screen, its popups and buttons -------------------------------------------------

void drawBackground(const Art& a) {
    cairo_t* cr = a.cr;
    verticalGradient(cr, 0, 0, a.w, a.h, rgb(0xFFE6EE), rgb(0xFFF3E3));
    for (int i = 0; i < 12; ++i) {
        cairo_rectangle(cr, a.w * i / 12.0, 0, a.w / 24.0, a.h * 0.7);
        source(cr, rgb(0xFFFFFF, 0.35));
        cairo_fill(cr);
    }
    // Bunting across the top.
    cairo_move_to(cr, 0, a.h * 0.1);
    cairo_curve_to(cr, a.w * 0.3, a.h * 0.16, a.w * 0.7, a.h * 0.16, a.w, a.h * 0.1);
    strokeLine(cr, rgb(0xC9A0A8), 2);
    for (int i = 0; i < 11; ++i) {
        double t = (i + 0.5) / 11, x = a.w * t, y = a.h * (0.1 + 0.06 * 4 * t * (1 - t) * 0.75);
        cairo_move_to(cr, x - 22, y);
        cairo_line_to(cr, x + 22, y);
        cairo_line_to(cr, x, y + 46);
        cairo_close_path(cr);
        fillSoft(cr, variantColour(i + 1, 0.6, 0.72), 2);
    }
    // The counter the plate stands on, its top level with the plate, its front below.
    verticalGradient(cr, 0, a.h * 0.575, a.w, a.h * 0.13, rgb(0xF8E2C4), rgb(0xEFCDA4));
    verticalGradient(cr, 0, a.h * 0.57, a.w, a.h * 0.01, rgb(0xFFFFFF, 0.9), rgb(0xF8E2C4));
    verticalGradient(cr, 0, a.h * 0.705, a.w, a.h * 0.295, rgb(0xF6B7C9), rgb(0xE99AB2));
}

// The cloth hanging down the counter's front, its hem scalloped.
void drawTable(const Art& a) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a);
    const int scallops = 10;
    cairo_move_to(cr, o, a.h * 0.1);
    cairo_line_to(cr, a.w - o, a.h * 0.1);
    cairo_line_to(cr, a.w - o, a.h * 0.82);
    for (int i = 0; i < scallops; ++i) {
        double x0 = a.w - o - (a.w - 2 * o) * i / scallops, x1 = a.w - o - (a.w - 2 * o) * (i + 1) / scallops;
        cairo_curve_to(cr, x0, a.h * 0.99, x1, a.h * 0.99, x1, a.h * 0.82);
    }
    cairo_close_path(cr);
    fillSoft(cr, rgb(0xF6B7C9), o);
    // A checked cloth: soft white squares.
    cairo_save(cr);
    cairo_rectangle(cr, o * 2, a.h * 0.1 + o, a.w - 4 * o, a.h * 0.72);
    cairo_clip(cr);
    double cell = a.h / 6;
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col * cell < a.w; ++col)
            if ((row + col) % 2 == 0) {
                cairo_rectangle(cr, col * cell, a.h * 0.1 + row * cell, cell, cell);
                source(cr, rgb(0xFFFFFF, 0.45));
                cairo_fill(cr);
            }
    cairo_restore(cr);
    shine(cr, a.w / 2, a.h * 0.2, a.w * 0.4, a.h * 0.06, 0.4);
}

void drawPopup(const Art& a) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a);
    double r = a.side() * 0.09;
    roundedRect(cr, o, o, a.w - 2 * o, a.h - 2 * o, r);
    fillSoft(cr, rgb(0xF7A8C4), o);
    roundedRect(cr, o * 4, o * 4, a.w - 8 * o, a.h - 8 * o, r * 0.8);
    fillSoft(cr, rgb(0xFFF7EC), 0);
    // Dotted icing round the inside.
    cairo_save(cr);
    roundedRect(cr, o * 7, o * 7, a.w - 14 * o, a.h - 14 * o, r * 0.7);
    double dash[] = {0.1, o * 3};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    source(cr, rgb(0xF7A8C4));
    cairo_set_line_width(cr, o * 1.4);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawClose(const Art& a) { drawRimmedButton(a, rgb(0xE05A5A), Icon::Close); }

// A card behind a thumbnail so each choice reads as one button.
void thumbCard(const Art& a) { card(a, rgb(0xFFFCF6), 2, a.side() * 0.16); }

// The cake (design region around it) fitted into a thumbnail's card.
void cakeThumb(const Art& a, double dx0, double dx1, double dy0, double dy1) {
    cairo_save(a.cr);
    // A close view stays inside the card.
    roundedRect(a.cr, a.w * 0.05, a.h * 0.05, a.w * 0.9, a.h * 0.86, a.side() * 0.12);
    cairo_clip(a.cr);
    fitDesign(a.cr, dx0, dy0, dx1 - dx0, dy1 - dy0, a.w * 0.07, a.h * 0.08, a.w * 0.86, a.h * 0.84);
}

void drawCakeChoice(const Art& a) {
    thumbCard(a);
    cakeThumb(a, 190, 592, 448, 690);
    plate(a.cr, 1);
    cakeBody(a.cr, a.num());
    cairo_restore(a.cr);
}
// A choice of garland or icing on a cake it shows up on (the pale pearls on the
// chocolate cake, the icings on the vanilla one), seen closer where it is small.
void decoratedChoice(const Art& a, void (*decorate)(cairo_t*, int), int cake, double dx0, double dx1, double dy0,
                     double dy1) {
    thumbCard(a);
    cakeThumb(a, dx0, dx1, dy0, dy1);
    cakeBody(a.cr, cake);
    decorate(a.cr, a.num());
    cairo_restore(a.cr);
}
void drawGarlandChoice(const Art& a) { decoratedChoice(a, garland, 2, 244, 556, 452, 672); }
void drawLowerChoice(const Art& a) { decoratedChoice(a, lowerIcing, 3, 244, 556, 452, 672); }
void drawUpperChoice(const Art& a) {
    const int k = a.num();
    if (k <= 3)
        decoratedChoice(a, upperIcing, 3, 244, 556, 452, 672);
    else if (k <= 7) // rosettes round the top tier
        decoratedChoice(a, upperIcing, 3, 290, 510, 452, 590);
    else // things scattered on the lower tier
        decoratedChoice(a, upperIcing, 3, 260, 540, 540, 672);
}
void drawPlateChoice(const Art& a) {
    thumbCard(a);
    cairo_save(a.cr);
    fitDesign(a.cr, 156, 606, 470, 88, a.w * 0.06, a.h * 0.12, a.w * 0.88, a.h * 0.76);
    plate(a.cr, a.num());
    cairo_restore(a.cr);
}
void drawToppingChoice(const Art& a) {
    thumbCard(a);
    drawFitted(a, drawFruit, 180, 150, {a.num()}, a.w * 0.08, a.h * 0.06, a.w * 0.84, a.h * 0.88);
}
void drawTopperChoice(const Art& a) {
    thumbCard(a);
    drawFitted(a, drawTeddy, 150, 200, {a.num()}, a.w * 0.08, a.h * 0.06, a.w * 0.84, a.h * 0.88);
}

// The side buttons, one per step: garland, lower icing, upper icing, fruit, topper, plate.
void drawSideButton(const Art& a) {
    const int step = a.num();
    const Colour faces[] = {rgb(0xF58FB7), rgb(0x8ED9C4), rgb(0xB79AE8), rgb(0xFFB38A), rgb(0x8FC8F4), rgb(0xF5C542)};
    double face = drawRimmedButton(a, faces[(step - 1) % 6]);
    cairo_t* cr = a.cr;
    double cx = a.w / 2, cy = a.h / 2, box = face * 1.8;
    switch (step) {
    case 1:
        for (int i = 0; i < 12; ++i) {
            double ang = 2 * M_PI * i / 12;
            pearl(cr, cx + face * 0.55 * std::cos(ang), cy + face * 0.55 * std::sin(ang), face * 0.16,
                  rgb(0xFBF7F0));
        }
        break;
    case 2:
    case 3:
        // The vanilla cake with pink drips on its lower tier, or chocolate glaze on top.
        cairo_save(cr);
        fitDesign(cr, 244, 452, 312, 220, cx - box / 2, cy - box / 2, box, box);
        cakeBody(cr, 3);
        if (step == 2)
            lowerIcing(cr, 3);
        else
            upperIcing(cr, 2);
        cairo_restore(cr);
        break;
    case 4:
        emoji(cr, "1f353", cx - box / 2, cy - box / 2, box, box);
        break;
    case 5:
        drawFitted(a, drawTeddy, 150, 200, {1}, cx - box / 2, cy - box / 2, box, box);
        break;
    default:
        // The plate seen from higher up, so it reads as round.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, box / 480, box / 480 * 3);
        cairo_translate(cr, -391, -646);
        plate(cr, 1);
        cairo_restore(cr);
        break;
    }
}

const bool registered = registerFamily("cake", {
                                                   {"Phase_6_Cake_level_%d.png", drawCakeLevel},
                                                   {"cake%d_MotiMala_%d.png", drawGarland},
                                                   {"cake%d_pastaLower_%d.png", drawLowerIcing},
                                                   {"cake%d_pastaUpper_%d.png", drawUpperIcing},
                                                   {"cack_BigPlate_ 0%d.png", drawBigPlate},
                                                   {"cack_teddy_big_%d.png", drawTeddy},
                                                   {"cack_fruit_big_%d.png", drawFruit},
                                                   {"Phase_6_Background.png", drawBackground},
                                                   {"Phase_6_Panel.png", drawTable},
                                                   {"Phase_6_Popup.png", drawPopup},
                                                   {"Phase_6_Close-Button.png", drawClose},
                                                   {"Phase_6_Cake_%d.png", drawCakeChoice},
                                                   {"Phase_6_D1_Lcing_%d.png", drawGarlandChoice},
                                                   {"Phase_6_D2_Lcing_%d.png", drawLowerChoice},
                                                   {"Phase_6_D3_Lcing_%d.png", drawUpperChoice},
                                                   {"Phase_6_Plate_%d.png", drawPlateChoice},
                                                   {"Phase_6_Topping_%d.png", drawToppingChoice},
                                                   {"Phase_6_Topper_%d.png", drawTopperChoice},
                                                   {"Phase_6_Button_%d.png", drawSideButton},
                                               });
} // namespace
} // namespace assetgen::art
