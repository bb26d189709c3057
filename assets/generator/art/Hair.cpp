// Hairstyles of the dress-up and the makeup, and the salon's strands.
//
// A hairstyle is two pictures that the studio lays at one place above the face: the
// mass ("Hair_%d", "makeup_hair_%d": the crown, the hair beside the face and its
// length, the face cut out under its hairline) and the front ("Hair_Cut_%d",
// "makeup_haircut_%d": the fringe's lower edge and the locks beside the cheeks). The
// front's box starts at the brows, so its fringe runs on from the mass's hairline.
// Number n is style (n - 1) % 5 in colour (n - 1) / 5, the same in both parts and both
// scenes (they share the choice), so matching numbers make one hairdo.
#include <algorithm>
#include <array>
#include <cmath>

#include "Style.h"
#include "Wardrobe.h"

namespace assetgen::art {
namespace {

using wardrobe::ShapeFn;

// Where the face lies in a hair picture, from the scenes' own positions (layer units):
// the face's centre and radii, and the hair sprite's place.
struct Placement {
    double spriteX, spriteY, faceX, faceY, faceRx, faceRy;
};
constexpr Placement kDressUp{358, 885, 360, 892, 78, 85};
constexpr Placement kMakeup{387, 635, 388, 665, 176, 233};

// Face units: u across (-1..1 the face's width), v down (-1 the top of the head, 1 the
// chin), mapped into the picture.
struct Head {
    double fx, fy, rx, ry, w, h;
    Head(const Placement& p, double w_, double h_)
        : fx(w_ / 2 + (p.faceX - p.spriteX)), fy(h_ / 2 - (p.faceY - p.spriteY)), rx(p.faceRx), ry(p.faceRy), w(w_),
          h(h_) {}
    double x(double u) const { return fx + u * rx; }
    double y(double v) const { return fy + v * ry; }
    double u(double px) const { return (px - fx) / rx; }
    double v(double py) const { return (py - fy) / ry; }
    // Line widths follow the face's size, so both scenes look alike.
    double k() const { return ry / 110.0; }
    // The widest the hair may go beside the face, and its top and bottom.
    double outer() const { return std::min({1.38, u(w) - 0.05, -u(0) - 0.05}); }
    double top() const { return std::max(-1.2, v(0) + 0.03); }
    double bottom() const { return std::min(1.5, v(h) - 0.04); }
    void move(cairo_t* cr, double uu, double vv) const { cairo_move_to(cr, x(uu), y(vv)); }
    void line(cairo_t* cr, double uu, double vv) const { cairo_line_to(cr, x(uu), y(vv)); }
    void curve(cairo_t* cr, double u1, double v1, double u2, double v2, double u3, double v3) const {
        cairo_curve_to(cr, x(u1), y(v1), x(u2), y(v2), x(u3), y(v3));
    }
};

// Natural shades first, then a few fairy-tale ones; five styles in each.
const unsigned kHairColours[10] = {0x7A4A2E, 0xF2C462, 0xC9662F, 0x3F3346, 0xB98149,
                                   0xF494C0, 0xA88CE3, 0xEFE4C6, 0x5FB6DA, 0xE0575A};

Colour hairColour(int n) { return rgb(kHairColours[((n - 1) / 5) % 10]); }
int hairStyle(int n) { return (n - 1) % 5; }
// Ties, clips and bows: a bright colour that stands apart from the hair.
Colour accentColour(int n) { return variantColour(n * 3 + 1, 0.7, 0.62); }

// Shaded in face units, so the mass and the front meet in one tone.
cairo_pattern_t* hairFill(const Head& hd, Colour c) {
    return wardrobe::verticalPattern(hd.y(-1.2), hd.y(1.6), light(c, 0.3), c, dark(c, 0.18));
}
Colour hairLine(Colour c) { return dark(c, 0.42); }

// Streaks along the hair's flow and the glossy band across the crown.
void strands(cairo_t* cr, const Head& hd, Colour c, const std::vector<std::array<double, 8>>& curves) {
    wardrobe::onTop(cr, [&] {
        for (const auto& q : curves) {
            hd.move(cr, q[0], q[1]);
            hd.curve(cr, q[2], q[3], q[4], q[5], q[6], q[7]);
            strokeLine(cr, withAlpha(hairLine(c), 0.45), 1.6 * hd.k());
        }
    });
}

void crownShine(cairo_t* cr, const Head& hd, double v0) {
    wardrobe::onTop(cr, [&] {
        hd.move(cr, -0.62, v0 + 0.2);
        hd.curve(cr, -0.35, v0 - 0.02, 0.35, v0 - 0.02, 0.62, v0 + 0.2);
        strokeLine(cr, withAlpha(rgb(0xFFFFFF), 0.32), 0.1 * hd.ry);
    });
}

// --- the mass ----------------------------------------------------------------

// The cap over the head: from the top down both sides to `vEnd`.
ShapeFn cap(const Head& hd, double vEnd, double bulge = 0) {
    return [&hd, vEnd, bulge](cairo_t* cr) {
        const double o = hd.outer() - bulge, t = hd.top();
        cairo_new_sub_path(cr);
        hd.move(cr, -o, vEnd);
        hd.curve(cr, -o - 0.02, -0.35, -0.75, t, 0, t);
        hd.curve(cr, 0.75, t, o + 0.02, -0.35, o, vEnd);
        hd.line(cr, 0, vEnd);
        cairo_close_path(cr);
    };
}

// A length of hair down one side (`side` -1 left, 1 right) to `vBot`, its inner edge
// `inner` below the chin; `wave` ripples the outer edge, `tips` the ends.
ShapeFn fall(const Head& hd, int side, double vBot, double inner, double wave, int tips) {
    return [&hd, side, vBot, inner, wave, tips](cairo_t* cr) {
        const double s = side, o = hd.outer();
        cairo_new_sub_path(cr);
        hd.move(cr, s * o, -0.2);
        const int bumps = 4;
        double vPrev = -0.2;
        for (int i = 1; i <= bumps; ++i) {
            const double vv = -0.2 + (vBot - 0.12 + 0.2) * i / bumps, out = (i % 2 ? wave : -wave * 0.4);
            hd.curve(cr, s * (o + out), vPrev + (vv - vPrev) * 0.3, s * (o + out), vPrev + (vv - vPrev) * 0.7,
                     s * (o - 0.01 * i), vv);
            vPrev = vv;
        }
        // The ends: pointed tips or round curls from the outside in.
        const double uOut = o - 0.04, uIn = inner, span = (uOut - uIn) / tips;
        for (int i = 0; i < tips; ++i) {
            const double a = uOut - span * i, b = a - span;
            const double vTip = vBot - (i % 2) * 0.05;
            if (wave > 0.04)
                hd.curve(cr, s * a, vTip + 0.1, s * b, vTip + 0.1, s * b, vBot - 0.1);
            else {
                hd.line(cr, s * (a - span * 0.5), vTip);
                hd.line(cr, s * b, vBot - 0.1);
            }
        }
        hd.line(cr, s * inner, 0.95);
        hd.curve(cr, s * (inner - 0.05), 0.5, s * 0.8, 0.1, s * 0.8, -0.2);
        cairo_close_path(cr);
    };
}

// A bob's side: to the jaw, curling in under it.
ShapeFn bobSide(const Head& hd, int side) {
    return [&hd, side](cairo_t* cr) {
        const double s = side, o = hd.outer();
        const double end = std::min(0.92, hd.bottom());
        cairo_new_sub_path(cr);
        hd.move(cr, s * o, -0.25);
        hd.curve(cr, s * (o + 0.04), 0.2, s * (o + 0.02), end - 0.1, s * (o - 0.12), end);
        hd.curve(cr, s * (o - 0.3), end + 0.06, s * 0.72, end, s * 0.62, end - 0.08);
        hd.line(cr, s * 0.7, -0.25);
        cairo_close_path(cr);
    };
}

// A bunch hanging from a tie beside the head.
ShapeFn bunch(const Head& hd, int side, double tieV) {
    return [&hd, side, tieV](cairo_t* cr) {
        const double s = side, o = hd.outer(), c = o - 0.2, vb = hd.bottom() - 0.02;
        cairo_new_sub_path(cr);
        hd.move(cr, s * (c - 0.05), tieV);
        hd.curve(cr, s * (o + 0.25), tieV + 0.05, s * (o + 0.1), vb - 0.35, s * (c + 0.12), vb);
        hd.curve(cr, s * (c + 0.02), vb - 0.12, s * (c - 0.1), vb + 0.02, s * (c - 0.2), vb - 0.1);
        hd.curve(cr, s * (c - 0.42), vb - 0.45, s * (c - 0.3), tieV + 0.1, s * (c - 0.05), tieV);
        cairo_close_path(cr);
    };
}

void tie(cairo_t* cr, const Head& hd, double u, double v, Colour c) {
    ellipse(cr, hd.x(u), hd.y(v), 0.1 * hd.rx, 0.07 * hd.ry);
    fillSoft(cr, c, 1.4 * hd.k());
    shine(cr, hd.x(u) - 0.03 * hd.rx, hd.y(v) - 0.025 * hd.ry, 0.05 * hd.rx, 0.02 * hd.ry, 0.6);
}

// A plait down one side: overlapping rounds, a tie and a tuft.
void braid(cairo_t* cr, const Head& hd, int side, Colour c, Colour accent) {
    const double s = side, o = hd.outer(), u0 = o - 0.14, vb = hd.bottom() - 0.1;
    const double w = 0.13, step = 0.17;
    std::vector<ShapeFn> parts;
    const int count = std::max(2, int((vb - 0.2 - 0.15) / step));
    for (int i = 0; i <= count; ++i) {
        const double vv = 0.15 + i * step, uu = s * (u0 - 0.02 * i);
        parts.push_back([&hd, uu, vv, w](cairo_t* cr2) { ellipse(cr2, hd.x(uu), hd.y(vv), w * hd.rx, 0.1 * hd.ry); });
    }
    const double vEnd = 0.15 + count * step + 0.08;
    const double ue = s * (u0 - 0.02 * count);
    parts.push_back([&hd, ue, vEnd](cairo_t* cr2) {
        cairo_new_sub_path(cr2);
        hd.move(cr2, ue - 0.06, vEnd);
        hd.curve(cr2, ue - 0.12, vEnd + 0.12, ue - 0.05, vEnd + 0.18, ue, vEnd + 0.2);
        hd.curve(cr2, ue + 0.05, vEnd + 0.18, ue + 0.12, vEnd + 0.12, ue + 0.06, vEnd);
        cairo_close_path(cr2);
    });
    cairo_pattern_t* fill = hairFill(hd, c);
    wardrobe::fillUnion(cr, parts, fill, hairLine(c), 1.5 * hd.k());
    cairo_pattern_destroy(fill);
    // The crossing lines of the plait.
    for (int i = 0; i <= count; ++i) {
        const double vv = 0.15 + i * step, uu = s * (u0 - 0.02 * i);
        hd.move(cr, uu - w * 0.7, vv - 0.05);
        hd.curve(cr, uu - w * 0.2, vv + 0.02, uu + w * 0.2, vv + 0.02, uu + w * 0.7, vv - 0.05);
        strokeLine(cr, withAlpha(hairLine(c), 0.6), 1.4 * hd.k());
    }
    tie(cr, hd, ue, vEnd, accent);
}

// The mass. The face under its hairline is cut out; the hairline dips at the temples.
void drawMass(const Art& a, const Placement& place) {
    cairo_t* cr = a.cr;
    const Head hd(place, a.w, a.h);
    const int n = a.num(), style = hairStyle(n);
    const Colour c = hairColour(n), accent = accentColour(n);
    const double ow = 1.8 * hd.k(), vb = hd.bottom();

    std::vector<ShapeFn> shapes;
    switch (style) {
    case 0: // long and straight
        shapes = {cap(hd, 0.2), fall(hd, -1, vb, 0.6, 0.0, 4), fall(hd, 1, vb, 0.6, 0.0, 4)};
        break;
    case 1: // a bob at the jaw
        shapes = {cap(hd, 0.1), bobSide(hd, -1), bobSide(hd, 1)};
        break;
    case 2: // long waves
        shapes = {cap(hd, 0.2), fall(hd, -1, vb - 0.1, 0.5, 0.1, 3), fall(hd, 1, vb - 0.1, 0.5, 0.1, 3)};
        break;
    default: // bunches and plaits hang in front: only the cap here
        shapes = {cap(hd, 0.25, 0.03)};
        break;
    }
    cairo_pattern_t* fill = hairFill(hd, c);
    wardrobe::fillUnion(cr, shapes, fill, hairLine(c), ow);
    cairo_pattern_destroy(fill);

    // The face below the hairline shows through, and the ears, tucked out of the hair,
    // so the earrings show.
    auto faceOval = [&] {
        ellipse(cr, hd.fx, hd.fy, hd.rx * 0.99, hd.ry * 0.99);
        for (int side : {-1, 1})
            ellipse(cr, hd.x(side * 1.0), hd.y(0.34), 0.12 * hd.rx, 0.3 * hd.ry);
    };
    auto belowHairline = [&] {
        hd.move(cr, -1.4, 2.0);
        hd.line(cr, -1.4, -0.05);
        hd.curve(cr, -1.0, -0.1, -0.8, -0.45, 0, -0.42);
        hd.curve(cr, 0.8, -0.45, 1.0, -0.1, 1.4, -0.05);
        hd.line(cr, 1.4, 2.0);
        cairo_close_path(cr);
    };
    cairo_save(cr);
    faceOval();
    cairo_clip(cr);
    belowHairline();
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
    // Its edge gets the outline too, where it lies on hair.
    wardrobe::onTop(cr, [&] {
        cairo_save(cr);
        faceOval();
        cairo_clip(cr);
        belowHairline();
        strokeLine(cr, hairLine(c), ow * 2);
        cairo_restore(cr);
        cairo_save(cr);
        belowHairline();
        cairo_clip(cr);
        faceOval();
        strokeLine(cr, hairLine(c), ow * 2);
        cairo_restore(cr);
    });

    strands(cr, hd, c,
            {{-0.25, hd.top() + 0.3, -0.6, -0.85, -0.85, -0.6, -1.05, -0.15},
             {0.25, hd.top() + 0.3, 0.6, -0.85, 0.85, -0.6, 1.05, -0.15},
             {-0.1, hd.top() + 0.32, -0.25, -0.75, -0.35, -0.6, -0.42, -0.46},
             {0.1, hd.top() + 0.32, 0.25, -0.75, 0.35, -0.6, 0.42, -0.46}});
    if (style == 0 || style == 2)
        strands(
            cr, hd, c,
            {{-1.15, 0.1, -1.15, 0.5, -1.1, 0.9, -1.0, vb - 0.15}, {1.15, 0.1, 1.15, 0.5, 1.1, 0.9, 1.0, vb - 0.15}});
    crownShine(cr, hd, hd.top() + 0.18);

    // The straight style has a parting and, every other colour, an alice band; the
    // waves wear a flower.
    const bool dressed = ((n - 1) / 5) % 2 == 1;
    if (style == 0) {
        wardrobe::onTop(cr, [&] {
            hd.move(cr, -0.3, hd.top() + 0.12);
            hd.curve(cr, -0.32, -0.85, -0.36, -0.6, -0.4, -0.42);
            strokeLine(cr, withAlpha(hairLine(c), 0.5), 1.8 * hd.k());
            if (!dressed) return;
            auto band = [&] {
                hd.move(cr, -1.1, -0.3);
                hd.curve(cr, -0.95, -1.05, 0.95, -1.05, 1.1, -0.3);
            };
            band();
            strokeLine(cr, dark(accent, 0.35), 0.1 * hd.ry);
            band();
            strokeLine(cr, accent, 0.075 * hd.ry);
        });
    } else if (style == 2) {
        const double x = hd.x(-0.56), y = hd.y(-0.84), r = 0.1 * hd.rx;
        for (int k = 0; k < 5; ++k) {
            const double ang = k * 2 * M_PI / 5 - M_PI / 2;
            ellipse(cr, x + std::cos(ang) * r * 1.2, y + std::sin(ang) * r * 1.2, r, r);
            fillSoft(cr, accent, 1.2 * hd.k());
        }
        ellipse(cr, x, y, r * 0.7, r * 0.7);
        fillSoft(cr, rgb(palette::kLemon), 1.2 * hd.k());
    }

    if (style == 3) {
        for (int side : {-1, 1}) {
            std::vector<ShapeFn> b = {bunch(hd, side, 0.2)};
            cairo_pattern_t* f = hairFill(hd, c);
            wardrobe::fillUnion(cr, b, f, hairLine(c), ow);
            cairo_pattern_destroy(f);
            const double o = hd.outer();
            strands(
                cr, hd, c,
                {{side * (o - 0.2), 0.3, side * (o - 0.05), 0.6, side * (o - 0.1), 0.9, side * (o - 0.16), vb - 0.1}});
            tie(cr, hd, side * (o - 0.2), 0.2, accent);
        }
    } else if (style == 4) {
        for (int side : {-1, 1})
            braid(cr, hd, side, c, accent);
    }
}

// --- the front ---------------------------------------------------------------------

// The fringe: from above the box down to its lower edge, which each style shapes.
ShapeFn fringe(const Head& hd, int style) {
    return [&hd, style](cairo_t* cr) {
        const double top = hd.v(0) - 0.3;
        cairo_new_sub_path(cr);
        hd.move(cr, -1.02, top);
        hd.line(cr, 1.02, top);
        switch (style) {
        case 0: // blunt, with a few soft notches
            hd.line(cr, 1.0, -0.3);
            for (int i = 0; i < 6; ++i) {
                const double a = 0.95 - i * 0.317, b = a - 0.317;
                hd.curve(cr, a - 0.1, -0.28, a - 0.15, -0.3, (a + b) / 2, -0.34);
                hd.curve(cr, (a + b) / 2 - 0.05, -0.3, b + 0.1, -0.28, b, -0.31);
            }
            hd.line(cr, -1.0, -0.3);
            break;
        case 1: // swept to one side
            hd.line(cr, 1.0, -0.5);
            hd.curve(cr, 0.5, -0.52, 0.0, -0.45, -0.45, -0.32);
            hd.curve(cr, -0.7, -0.25, -0.9, -0.15, -1.0, -0.05);
            break;
        case 2: // parted in the middle, curtains to the temples
            hd.line(cr, 1.0, -0.1);
            hd.curve(cr, 0.9, -0.35, 0.4, -0.45, 0.05, -0.56);
            hd.line(cr, -0.05, -0.56);
            hd.curve(cr, -0.4, -0.45, -0.9, -0.35, -1.0, -0.1);
            break;
        case 3: // wispy points
            hd.line(cr, 1.0, -0.28);
            for (int i = 0; i < 4; ++i) {
                const double a = 0.95 - i * 0.475, b = a - 0.475;
                hd.curve(cr, a - 0.05, -0.36, (a + b) / 2 + 0.06, -0.3, (a + b) / 2, -0.22);
                hd.curve(cr, (a + b) / 2 - 0.06, -0.34, b + 0.05, -0.46, b, -0.44);
            }
            hd.line(cr, -1.0, -0.28);
            break;
        default: // short and rounded
            hd.line(cr, 1.0, -0.42);
            hd.curve(cr, 0.6, -0.36, 0.2, -0.36, 0, -0.38);
            hd.curve(cr, -0.2, -0.36, -0.6, -0.36, -1.0, -0.42);
            break;
        }
        cairo_close_path(cr);
    };
}

// A lock beside the cheek, tapering to its tip at `vEnd`.
ShapeFn lock(const Head& hd, int side, double vEnd, double curl) {
    return [&hd, side, vEnd, curl](cairo_t* cr) {
        const double s = side, top = hd.v(0) - 0.3;
        cairo_new_sub_path(cr);
        hd.move(cr, s * 1.08, top);
        hd.curve(cr, s * 1.1, -0.1, s * (1.04 + curl), vEnd - 0.3, s * (0.9 + curl), vEnd);
        hd.curve(cr, s * (0.86 - curl), vEnd - 0.25, s * 0.78, -0.15, s * 0.72, top);
        cairo_close_path(cr);
    };
}

void drawFront(const Art& a, const Placement& place) {
    cairo_t* cr = a.cr;
    const Head hd(place, a.w, a.h);
    const int n = a.num(), style = hairStyle(n);
    const Colour c = hairColour(n), accent = accentColour(n);
    const double ow = 1.8 * hd.k();

    cairo_push_group(cr);
    std::vector<ShapeFn> shapes = {fringe(hd, style)};
    // Each style's side locks, the viewer's left first: how far down each reaches and
    // how it curls.
    static const double kLocks[4][2][2] = {
        {{0.12, 0.0}, {0.12, 0.0}}, {{0.32, 0.04}, {0.02, 0.0}}, {{0.3, 0.0}, {0.3, 0.0}}, {{0.2, 0.06}, {0.2, 0.06}}};
    if (style >= 0 && style < 4)
        for (int s = 0; s < 2; ++s)
            shapes.push_back(lock(hd, s ? 1 : -1, kLocks[style][s][0], kLocks[style][s][1]));
    cairo_pattern_t* fill = hairFill(hd, c);
    wardrobe::fillUnion(cr, shapes, fill, hairLine(c), ow);
    cairo_pattern_destroy(fill);
    strands(cr, hd, c,
            {{-0.5, hd.v(0) - 0.1, -0.52, -0.45, -0.55, -0.4, -0.58, -0.33},
             {0.0, hd.v(0) - 0.1, 0.0, -0.45, 0.0, -0.4, 0.02, -0.35},
             {0.5, hd.v(0) - 0.1, 0.52, -0.45, 0.55, -0.4, 0.58, -0.33},
             {-0.92, hd.v(0), -0.95, -0.2, -0.93, 0.0, -0.9, 0.08},
             {0.92, hd.v(0), 0.95, -0.2, 0.93, 0.0, 0.9, 0.08}});
    if (style == 4) wardrobe::bow(cr, hd.x(0.55), hd.y(-0.36), 0.42 * hd.rx, accent, 1.4 * hd.k());
    if (style == 1) {
        ellipse(cr, hd.x(0.7), hd.y(-0.34), 0.09 * hd.rx, 0.05 * hd.ry);
        fillSoft(cr, accent, 1.2 * hd.k());
        star(cr, hd.x(0.7), hd.y(-0.34), 0.11 * hd.rx, 0.05 * hd.rx, 5);
        fillSoft(cr, rgb(palette::kLemon), 1.2 * hd.k());
    }
    cairo_pop_group_to_source(cr);
    // The top edge fades, so a front of another colour blends into the mass under it.
    // It ends above the mass's hairline, so no face shows through it.
    cairo_pattern_t* fade =
        linearGradient(0, 0, 0, std::max(0.05 * hd.ry, hd.y(-0.42)), {{0, {0, 0, 0, 0}}, {1, {0, 0, 0, 1}}});
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
}

void drawDressUpMass(const Art& a) { drawMass(a, kDressUp); }
void drawDressUpFront(const Art& a) { drawFront(a, kDressUp); }
void drawMakeupMass(const Art& a) { drawMass(a, kMakeup); }
void drawMakeupFront(const Art& a) { drawFront(a, kMakeup); }

// --- thumbnails: a little head wearing the part ---------------------------------------

void miniFace(cairo_t* cr, double cx, double cy, double rx, double ry) {
    ellipse(cr, cx, cy, rx, ry);
    fillSoft(cr, rgb(palette::kSkin), std::max(1.0, rx / 30));
    for (int s : {-1, 1}) {
        ellipse(cr, cx + s * rx * 0.32, cy + ry * 0.05, rx * 0.08, ry * 0.1);
        fillFlat(cr, rgb(palette::kLine), 0);
        ellipse(cr, cx + s * rx * 0.5, cy + ry * 0.35, rx * 0.15, ry * 0.08);
        fillFlat(cr, rgb(palette::kCheek, 0.6), 0);
    }
    cairo_arc(cr, cx, cy + ry * 0.3, rx * 0.22, 0.2 * M_PI, 0.8 * M_PI);
    strokeLine(cr, rgb(palette::kLine), std::max(1.0, rx / 25));
}

// Hairdo n on a little head, the part's picture (w x h) laid as the dress-up lays it.
void headWith(const Art& a, int n, double x, double y, double bw, double bh, bool mass, bool front, double massAlpha) {
    const Head hd(kDressUp, 280, 320);
    const double k = std::min(bw / 280, bh / 320);
    const double ox = x + bw / 2 - 140 * k, oy = y + bh / 2 - 160 * k;
    cairo_t* cr = a.cr;
    miniFace(cr, ox + hd.fx * k, oy + hd.fy * k, hd.rx * k, hd.ry * k);
    if (mass) {
        cairo_push_group(cr);
        drawFitted(a, drawDressUpMass, 280, 320, {n}, ox, oy, 280 * k, 320 * k, /*ownLayer=*/true);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, massAlpha);
    }
    // The front's box has the mass's centre.
    if (front)
        drawFitted(a, drawDressUpFront, 240, 140, {n}, ox + 20 * k, oy + 90 * k, 240 * k, 140 * k, /*ownLayer=*/true);
}

void drawThumb(const Art& a, bool front) {
    const int n = a.num();
    wardrobe::thumbCard(a, mix(rgb(palette::kPink), hairColour(n), 0.25));
    if (!front) {
        headWith(a, n, a.w * 0.07, a.h * 0.07, a.w * 0.86, a.h * 0.86, true, false, 1.0);
        return;
    }
    // The front, closer, over a pale shadow of the matching mass, inside the card.
    cairo_t* cr = a.cr;
    const double m = a.side() * 0.05 + outlineWidth(a);
    cairo_save(cr);
    roundedRect(cr, m, m, a.w - 2 * m, a.h - 2 * m, a.side() * 0.17);
    cairo_clip(cr);
    const double k = a.w * 0.8 / 172, bw = 280 * k, bh = 320 * k;
    headWith(a, n, a.w / 2 - bw / 2, a.h * 0.62 - bh / 2 + 5 * k, bw, bh, true, true, 0.35);
    cairo_restore(cr);
}

void drawThumbMass(const Art& a) { drawThumb(a, false); }
void drawThumbFront(const Art& a) { drawThumb(a, true); }

// --- the salon's strands ---------------------------------------------------------------
// One strand, root at the bottom (the scene's anchor is 5 % up), tip at the top, hanging
// wherever its rotation turns it. Pale and neutral: the scene tints it with the hair
// colour and each dye, which multiply these tones.

enum class Wave { Straight, Curl, Soft };

void drawStrand(const Art& a, Wave wave, int frame) {
    cairo_t* cr = a.cr;
    const double w = a.w, h = a.h, root = h * 0.95, tip = h * 0.02;
    const int segments = 90;
    // The centre line and half width along the strand, t = 0 at the root.
    auto centre = [&](double t) {
        const double phase = frame == 2 ? 0.9 : 0.0;
        switch (wave) {
        case Wave::Curl:
            return w / 2 + std::sin(t * 6 * M_PI + phase) * w * 0.22 * std::min(1.0, t * 4);
        case Wave::Soft:
            return w / 2 + std::sin(t * 3 * M_PI + phase) * w * 0.16 * std::min(1.0, t * 3);
        default:
            // The second frame bends in the blower's wind.
            return w / 2 + (frame == 2 ? w * 0.18 * t * t : std::sin(t * M_PI) * w * 0.04 * t);
        }
    };
    auto half = [&](double t) { return w * 0.3 * (1 - t) + w * 0.02; };
    auto yAt = [&](double t) { return root + (tip - root) * t; };
    auto outline = [&] {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, centre(0) - half(0), yAt(0));
        for (int i = 1; i <= segments; ++i) {
            const double t = double(i) / segments;
            cairo_line_to(cr, centre(t) - half(t), yAt(t));
        }
        for (int i = segments; i >= 0; --i) {
            const double t = double(i) / segments;
            cairo_line_to(cr, centre(t) + half(t), yAt(t));
        }
        // A rounded root.
        cairo_curve_to(cr, centre(0) + half(0), h * 0.995, centre(0) - half(0), h * 0.995, centre(0) - half(0), yAt(0));
        cairo_close_path(cr);
    };
    outline();
    fillWith(
        cr,
        linearGradient(
            0, 0, w, 0,
            {{0.0, {0.80, 0.78, 0.76}}, {0.4, {1.0, 1.0, 1.0}}, {0.6, {0.97, 0.96, 0.95}}, {1.0, {0.78, 0.76, 0.74}}}),
        true);
    strokeLine(cr, rgb(0xA8A29C), 1.2);
    // A few hairs along it, and a light streak.
    wardrobe::onTop(cr, [&] {
        for (double off : {-0.45, 0.0, 0.45}) {
            cairo_move_to(cr, centre(0.02) + off * half(0.02), yAt(0.02));
            for (int i = 1; i <= segments; ++i) {
                const double t = double(i) / segments * 0.95;
                cairo_line_to(cr, centre(t) + off * half(t), yAt(t));
            }
            strokeLine(cr, rgb(0xB9B3AD, 0.7), 0.9);
        }
        cairo_move_to(cr, centre(0.05) - 0.2 * half(0.05), yAt(0.05));
        for (int i = 1; i <= segments; ++i) {
            const double t = 0.05 + double(i) / segments * 0.7;
            cairo_line_to(cr, centre(t) - 0.2 * half(t), yAt(t));
        }
        strokeLine(cr, rgb(0xFFFFFF, 0.8), 1.6);
    });
}

void drawStraightStrand(const Art& a) { drawStrand(a, Wave::Straight, a.num()); }
void drawCurlStrand(const Art& a) { drawStrand(a, Wave::Curl, a.num()); }
void drawSoftCurlStrand(const Art& a) { drawStrand(a, Wave::Soft, a.num()); }

const bool registered = registerFamily("hair", {
                                                   {"Hair_%d.png", drawDressUpMass},
                                                   {"Hair_Cut_%d.png", drawDressUpFront},
                                                   {"makeup_hair_%d.png", drawMakeupMass},
                                                   {"makeup_haircut_%d.png", drawMakeupFront},
                                                   {"Thumb_Hair%d.png", drawThumbMass},
                                                   {"Thumb_Hair_cut%d.png", drawThumbFront},
                                                   {"Straight_Hair_%d.png", drawStraightStrand},
                                                   {"Curl_Hair_%d.png", drawCurlStrand},
                                                   {"Soft_Curl_Hair_%d.png", drawSoftCurlStrand},
                                               });

} // namespace

void wardrobe::hairIcon(const Art& a, int n, double x, double y, double w, double h) {
    headWith(a, n, x, y, w, h, true, true, 1.0);
}

} // namespace assetgen::art
