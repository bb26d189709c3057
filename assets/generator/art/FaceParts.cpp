/*
 * Draws the parts of a face with cairo and looks up the numbered make-up colours and styles. The
 * eye, nose, lip, brow and blush functions draw around the current origin with y pointing down, so
 * a caller translates to the part's centre first. Functions named as paths only build an outline
 * for a later fill, stroke or clip. Brows, lashes and lid lines share one helper that turns a
 * cubic into a tapered outline. Lopsided parts are laid out for one side and mirrored by a
 * negative x scale. portraitFace assembles the pieces from back to front.
 */
#include "FaceParts.h"

#include <algorithm>
#include <cmath>

namespace assetgen::art::face {
namespace {

// Maps a choice counted from 1 onto a table index from 0 to 9, so the lookups below stay inside
// their ten entries. Choice 1 gives 0, 10 gives 9 and 11 starts again at 0. The added 10 matters
// because % keeps the sign in C++: choice 0 gives -1, then 9.
int wrap10(int n) { return ((n - 1) % 10 + 10) % 10; }

struct Pt {
    double x, y;
};

// Evaluates the cubic at t, from a at 0 to d at 1; b and c only pull the curve towards them.
Pt bezier(Pt a, Pt b, Pt c, Pt d, double t) {
    double u = 1 - t;
    return {u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
            u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y};
}

// The eye's upper edge as a cubic, left corner to right corner.
void eyeTop(double w, double h, Pt out[4]) {
    out[0] = {-w / 2, 0.06 * h};
    // The control points lie higher than the curve gets: at the middle y is (2 * 0.06 - 6 * 0.68)
    // / 8 of h, about -0.495h. Together with the lower edge in eyePath this makes an open eye
    // about h tall.
    out[1] = {-0.46 * w, -0.68 * h};
    out[2] = {0.46 * w, -0.68 * h};
    out[3] = {w / 2, 0.06 * h};
}

// A stroke along a cubic whose width goes from w0 to w1 (and back to w0 * end at the
// tip), filled: brows and lashes taper where a pen would lift.
void taperedCurve(cairo_t* cr, const Pt c[4], double w0, double wMid, double w1) {
    const int steps = 28;
    // One point per side for each sample, both ends included, so 29 each for 28 steps.
    Pt left[steps + 1], right[steps + 1];
    for (int i = 0; i <= steps; ++i) {
        double t = double(i) / steps;
        Pt p = bezier(c[0], c[1], c[2], c[3], t);
        // The direction comes from two samples just before and after t. Clamping to 0 and 1 makes
        // the difference one-sided at the ends instead of running off the curve.
        Pt q = bezier(c[0], c[1], c[2], c[3], std::min(1.0, t + 0.01));
        Pt r = bezier(c[0], c[1], c[2], c[3], std::max(0.0, t - 0.01));
        double dx = q.x - r.x, dy = q.y - r.y, len = std::hypot(dx, dy);
        // Samples that coincide give no direction; dividing by 1 leaves a zero normal, so the
        // outline pinches to the curve there instead of becoming NaN.
        if (len <= 0) len = 1;
        double nx = -dy / len, ny = dx / len;
        // The width runs straight from w0 to wMid over the first half and from wMid to w1 over the
        // second. With 1, 3 and 2 it is 2 at t = 0.25, 3 at 0.5 and 2.5 at 0.75. Half goes to each
        // side of the curve.
        double wt = t < 0.5 ? w0 + (wMid - w0) * (t / 0.5) : wMid + (w1 - wMid) * ((t - 0.5) / 0.5);
        left[i] = {p.x + nx * wt / 2, p.y + ny * wt / 2};
        right[i] = {p.x - nx * wt / 2, p.y - ny * wt / 2};
    }
    // Starts a new piece without dropping a path already there, so a caller must have painted the
    // previous outline or both get filled together. Painting is left to the caller.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, left[0].x, left[0].y);
    for (int i = 1; i <= steps; ++i)
        cairo_line_to(cr, left[i].x, left[i].y);
    // Back along the other side in reverse, so the outline runs round the stroke without crossing
    // itself.
    for (int i = steps; i >= 0; --i)
        cairo_line_to(cr, right[i].x, right[i].y);
    cairo_close_path(cr);
}

Colour skin() { return rgb(palette::kSkin); }
Colour skinLine() { return mix(rgb(palette::kSkinShade), rgb(palette::kLine), 0.35); }

} // namespace

// Opens a drawing space at x, y that lasts as long as the object. Dividing by the stretch means
// that with s.x = 2 a shape 10 wide covers 5, and is 10 wide again once it is stretched by 2.
// Neither factor may be zero. The rotation is in degrees and is set last, so points are turned
// first and squeezed afterwards.
Local::Local(cairo_t* cr, double x, double y, Stretch s, double rotation) : cr_(cr) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1 / s.x, 1 / s.y);
    if (rotation != 0) cairo_rotate(cr, rotation * M_PI / 180);
}

// Pairs with the constructor's save, so these objects must end in the reverse order of their
// making, as nested scopes do, and the context must outlive them.
Local::~Local() { cairo_restore(cr_); }

// --- colours ------------------------------------------------------------------

Colour lipColour(int n) {
    static const unsigned c[10] = {0xE8617F, 0xF07A62, 0xD93A4A, 0xA8325E, 0xF59AC0,
                                   0xF2A283, 0x8E4A8A, 0xE0409A, 0xC47A6A, 0xB07AD8};
    return rgb(c[wrap10(n)]);
}

Colour blushColour(int n) {
    static const unsigned c[10] = {0xF58FA4, 0xF9A07E, 0xF07A7A, 0xE08AD0, 0xF6A7C0,
                                   0xF28C5E, 0xD67AB0, 0xF58A9A, 0xFF9AC8, 0xC890F0};
    return rgb(c[wrap10(n)]);
}

Colour shadowColour(int n) {
    static const unsigned c[10] = {0xB79AE8, 0x7FBFF0, 0x7ED8B0, 0xF0C040, 0xF585B0,
                                   0xFFA070, 0x4CBABA, 0x9060D0, 0xB07A4A, 0xD8C0E8};
    return rgb(c[wrap10(n)]);
}

Colour irisColour(int n) {
    // The first is her own brown: the dress-up shows choice 1 before any is made.
    static const unsigned c[10] = {0x8A5A3A, 0x4FAE5A, 0x4A8FD8, 0xA8903A, 0x9A6AD8,
                                   0x7C8EA0, 0x2FA0A8, 0xD88A2A, 0xE070A8, 0x2A4A9A};
    return rgb(c[wrap10(n)]);
}

Colour lashColour(int n) {
    static const unsigned c[10] = {0x2A1A1E, 0x4A2A1A, 0x2A1A1E, 0x1E2A5A, 0x2A1A1E,
                                   0x5A2A6A, 0x2A1A1E, 0x1E4A5A, 0x3A1A1E, 0x6A2A4A};
    return rgb(c[wrap10(n)]);
}

Colour naturalLips() { return rgb(0xE98A90); }
Colour naturalIris() { return irisColour(1); }
Colour hairBrown() { return rgb(0x8A5530); }

// The numbers are relative to the eye: lashes multiplies both length and liner by the eye's
// height, so a style fits an eye of any size.
LashStyle lashStyle(int n) {
    static const LashStyle s[10] = {
        {4, 0.32, 0.5, false, 0.10}, {5, 0.42, 0.7, true, 0.12}, {3, 0.55, 0.9, false, 0.11},
        {6, 0.36, 0.4, true, 0.14},  {4, 0.62, 0.8, true, 0.10}, {7, 0.30, 0.6, false, 0.12},
        {5, 0.50, 1.0, true, 0.16},  {3, 0.40, 0.3, true, 0.13}, {6, 0.58, 0.7, false, 0.11},
        {8, 0.46, 0.9, true, 0.15},
    };
    return s[wrap10(n)];
}

LashStyle naturalLashes() { return {3, 0.26, 0.5, false, 0.09}; }

// Shapes repeat within the ten choices, for example 1 and 6 are both round; only the colour from
// blushColour sets such choices apart.
BlushShape blushShape(int n) {
    static const BlushShape s[10] = {BlushShape::Round, BlushShape::Oval,  BlushShape::Heart,    BlushShape::Sweep,
                                     BlushShape::Star,  BlushShape::Round, BlushShape::Freckles, BlushShape::Heart,
                                     BlushShape::Oval,  BlushShape::Star};
    return s[wrap10(n)];
}

// --- the head -------------------------------------------------------------------

void headPath(cairo_t* cr, double hw, double top, double bottom) {
    const int steps = 240;
    polygon(cr, steps, [&](int i) {
        double t = 2 * M_PI * i / steps, c = std::cos(t), s = std::sin(t);
        // A negative sine is the upper half, a plain half ellipse. The lower half's width factor
        // is 1 where the sine is 0, so the two join without a step.
        if (s < 0) return std::pair{c * hw, s * top};
        // Fuller cheeks, a softer and narrower chin.
        return std::pair{c * hw * (1 - 0.2 * s * s) * (1 + 0.06 * s), s * bottom};
    });
}

// Paints the path that is current on entry. Its extents are read first so that the light-to-shade
// gradient spans exactly this shape, whatever its size or position.
void skinFill(cairo_t* cr, double line) {
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    Colour a = light(skin(), 0.3), b = skin(), c = mix(skin(), rgb(palette::kSkinShade), 0.35);
    fillWith(cr, linearGradient(0, y0, 0, y1, {{0, withAlpha(a, 1)}, {0.5, withAlpha(b, 1)}, {1, withAlpha(c, 1)}}),
             true);
    strokeOrClear(cr, skinLine(), line);
}

void ear(cairo_t* cr, double h, bool left, double line) {
    cairo_save(cr);
    // The outline below is the right-hand ear, bulging towards +x; flipping x turns it into the
    // left one.
    if (left) cairo_scale(cr, -1, 1);
    double w = 0.62 * h;
    cairo_new_path(cr);
    cairo_move_to(cr, -w * 0.3, -h * 0.45);
    cairo_curve_to(cr, w * 0.7, -h * 0.62, w * 0.75, h * 0.2, w * 0.1, h * 0.5);
    cairo_curve_to(cr, -w * 0.2, h * 0.62, -w * 0.45, h * 0.2, -w * 0.45, 0);
    cairo_close_path(cr);
    skinFill(cr, line);
    cairo_move_to(cr, -w * 0.05, -h * 0.25);
    cairo_curve_to(cr, w * 0.35, -h * 0.3, w * 0.38, h * 0.12, w * 0.05, h * 0.25);
    strokeLine(cr, withAlpha(rgb(palette::kSkinShade), 0.9), line * 0.9);
    cairo_restore(cr);
}

void nose(cairo_t* cr, double size, double line) {
    softShadow(cr, 0, size * 0.1, size * 0.45, size * 0.35, 0.08);
    cairo_new_path(cr);
    cairo_move_to(cr, -size * 0.28, size * 0.1);
    cairo_curve_to(cr, -size * 0.12, size * 0.34, size * 0.12, size * 0.34, size * 0.28, size * 0.1);
    strokeLine(cr, withAlpha(skinLine(), 0.8), line);
    shine(cr, -size * 0.05, -size * 0.12, size * 0.14, size * 0.11, 0.55);
}

void cheek(cairo_t* cr, double r, double alpha) { glow(cr, 0, 0, r, withAlpha(rgb(palette::kCheek), alpha)); }

void neckPath(cairo_t* cr, const Place& p, double x, double hw, double top, double bottom) {
    // The height is the difference of two mapped positions, so it follows the picture's placement;
    // the corner radius stays 10.
    roundedRect(cr, p.x(x - hw), p.y(top), 2 * hw, p.y(bottom) - p.y(top), 10);
}

// --- eyes -----------------------------------------------------------------------

void eyePath(cairo_t* cr, double w, double h) {
    Pt t[4];
    eyeTop(w, h, t);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, t[0].x, t[0].y);
    cairo_curve_to(cr, t[1].x, t[1].y, t[2].x, t[2].y, t[3].x, t[3].y);
    // The lower edge returns from the right corner to the left and mirrors the upper one closely:
    // its middle reaches about 0.495h below the origin.
    cairo_curve_to(cr, 0.44 * w, 0.64 * h, -0.44 * w, 0.64 * h, t[0].x, t[0].y);
    cairo_close_path(cr);
}

void eyeWhite(cairo_t* cr, double w, double h, double line) {
    eyePath(cr, w, h);
    fillWith(cr,
             linearGradient(0, -h / 2, 0, h / 2, {{0, {0.86, 0.88, 0.95}}, {0.45, {1, 1, 1}}, {1, {0.98, 0.97, 0.98}}}),
             true);
    strokeOrClear(cr, withAlpha(rgb(palette::kLine), 0.55), line);
}

void cutEye(cairo_t* cr, double w, double h, double grow) {
    cairo_save(cr);
    // Clearing erases to transparency instead of painting, so whatever lies behind the picture
    // shows through the eye. The operator is part of the saved state, and without the restore
    // later drawing would erase too.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    // Growing by twice the margin moves each corner out by it once: a width of 40 with grow 2
    // becomes 44, from -22 to 22.
    eyePath(cr, w + 2 * grow, h + 2 * grow);
    cairo_fill(cr);
    cairo_restore(cr);
}

void eyeRim(cairo_t* cr, double w, double h, double line) {
    eyePath(cr, w, h);
    strokeLine(cr, withAlpha(rgb(palette::kLine), 0.75), line);
}

// Painted in layers around the origin: the shaded disc, the pupil, then a large highlight at the
// upper left and a small one at the lower right. The highlights must come last, since they overlap
// the pupil. They are not mirrored, so both eyes catch the light from the same side.
void iris(cairo_t* cr, double r, Colour c) {
    ellipse(cr, 0, 0, r, r);
    fillWith(
        cr,
        radialGradient(0, r * 0.35, 0, 0, 0, r,
                       {{0, withAlpha(light(c, 0.35), 1)}, {0.75, withAlpha(c, 1)}, {1, withAlpha(dark(c, 0.25), 1)}}),
        true);
    // The floor keeps the ring visible on small eyes: a radius of 5 would give 0.5 and gets 0.8,
    // while 20 gives 2.
    strokeLine(cr, dark(c, 0.45), std::max(0.8, r * 0.1));
    ellipse(cr, 0, 0, r * 0.46, r * 0.46);
    source(cr, rgb(0x2A1E2E));
    cairo_fill(cr);
    ellipse(cr, -r * 0.36, -r * 0.36, r * 0.27, r * 0.27);
    source(cr, rgb(palette::kWhite, 0.95));
    cairo_fill(cr);
    ellipse(cr, r * 0.34, r * 0.3, r * 0.12, r * 0.12);
    source(cr, rgb(palette::kWhite, 0.85));
    cairo_fill(cr);
}

// Lays everything out with the outer corner at +x and flips the picture for the other eye. The
// ceiling is a y in the eye's own coordinates that the lash tips may not pass.
void lashes(cairo_t* cr, double w, double h, const LashStyle& s, Colour c, bool outerRight, double ceiling) {
    cairo_save(cr);
    if (!outerRight) cairo_scale(cr, -1, 1);
    Pt t[4];
    eyeTop(w, h, t);
    // The lash line: thickest over the middle, fading at the inner corner.
    Pt line[4] = {t[0], t[1], t[2], {t[3].x + w * 0.04, t[3].y - h * 0.04}};
    taperedCurve(cr, line, s.liner * h * 0.35, s.liner * h, s.liner * h * 1.2);
    // Set once for the whole function: taperedCurve only builds paths, so the lashes and the wing
    // are filled with this colour too.
    source(cr, c);
    cairo_fill(cr);
    for (int i = 0; i < s.count; ++i) {
        // Spread over the outer two thirds, longer toward the outer corner.
        double u = s.count == 1 ? 0.8 : 0.38 + 0.6 * double(i) / (s.count - 1);
        Pt p = bezier(t[0], t[1], t[2], t[3], u);
        Pt q = bezier(t[0], t[1], t[2], t[3], std::min(1.0, u + 0.02));
        double dx = q.x - p.x, dy = q.y - p.y, len = std::hypot(dx, dy);
        if (len <= 0) len = 1;
        double nx = dy / len, ny = -dx / len; // outward (up)
        // The factor grows from 0.89 at u = 0.38 to 1.19 at 0.98.
        double l = s.length * h * (0.7 + 0.5 * u);
        double sweep = 0.35 + 0.45 * u; // lean toward the outer corner
        // Shorter where the picture's edge is near; none where there is no room.
        double room = (p.y - ceiling) / (-ny * 0.9);
        if (ny < 0 && room < l) {
            // Under three tenths of its length a lash would be a stub, so it is left out. This
            // also drops those whose root is already above the ceiling, where the room is
            // negative.
            if (room < l * 0.3) continue;
            l = room;
        }
        Pt a = p;
        Pt tip = {p.x + (nx + sweep) * l * 0.8, p.y + ny * l * 0.9};
        Pt c1 = {p.x + nx * l * 0.5, p.y + ny * l * 0.5};
        // The last control point is pulled back and down from the tip in proportion to the curl,
        // so the lash leaves the lid along the normal and bends near its end.
        Pt c2 = {tip.x - s.curl * l * 0.25, tip.y + s.curl * l * 0.35};
        Pt lash[4] = {a, c1, c2, tip};
        taperedCurve(cr, lash, s.liner * h * 0.9, s.liner * h * 0.55, 0.2);
        cairo_fill(cr);
    }
    if (s.wing) {
        // Starts a little inside the outer corner so that the wing overlaps the lash line and
        // leaves no gap.
        Pt a = {t[3].x - w * 0.06, t[3].y - h * 0.02};
        Pt wing[4] = {
            a, {a.x + w * 0.08, a.y - h * 0.05}, {a.x + w * 0.14, a.y - h * 0.14}, {a.x + w * 0.2, a.y - h * 0.3}};
        taperedCurve(cr, wing, s.liner * h * 1.3, s.liner * h * 0.9, 0.3);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// With lid set, skin is painted over an open eye first; without it only the lash line, lashes and
// no crease are drawn, for a place that is already skin.
void closedEye(cairo_t* cr, double w, double h, bool lid, bool outerRight, double line) {
    cairo_save(cr);
    if (!outerRight) cairo_scale(cr, -1, 1);
    if (lid) {
        // Flat skin: a gradient of its own would ring the lid against the face's.
        eyePath(cr, w * 1.08, h * 1.1);
        fillFlat(cr, skin(), 0);
        cairo_new_path(cr);
        cairo_move_to(cr, -w * 0.45, -h * 0.1);
        cairo_curve_to(cr, -w * 0.3, -h * 0.5, w * 0.3, -h * 0.5, w * 0.45, -h * 0.1);
        strokeLine(cr, withAlpha(rgb(palette::kSkinShade), 0.45), line * 0.7);
    }
    // The closed line sags below the centre: its middle lies at (2 * 0.02 + 6 * 0.42) / 8 of h, or
    // 0.32h.
    Pt lidLine[4] = {{-w / 2, h * 0.02}, {-w * 0.3, h * 0.42}, {w * 0.3, h * 0.42}, {w / 2, h * 0.02}};
    taperedCurve(cr, lidLine, line * 0.5, line * 1.5, line * 1.2);
    source(cr, rgb(0x3A2228));
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        double u = 0.55 + 0.17 * i;
        Pt p = bezier(lidLine[0], lidLine[1], lidLine[2], lidLine[3], u);
        Pt lash[4] = {p,
                      {p.x + w * 0.03, p.y + h * 0.12},
                      {p.x + w * 0.07, p.y + h * 0.2},
                      {p.x + w * (0.06 + 0.04 * i), p.y + h * 0.28}};
        taperedCurve(cr, lash, line * 0.9, line * 0.6, 0.2);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Fills the area between the upper lid and a dome above it. The lower side uses the same control
// points as eyeTop, so the colour follows the lid, and depth raises the dome: with h = 20 and
// depth 10 its top is at -13.6 - 13.3 = -26.9.
void lidShadow(cairo_t* cr, double w, double h, double depth, Colour c, bool shimmer) {
    Pt t[4];
    eyeTop(w, h, t);
    cairo_new_path(cr);
    cairo_move_to(cr, t[0].x - w * 0.03, t[0].y - h * 0.02);
    cairo_curve_to(cr, t[1].x, t[1].y, t[2].x, t[2].y, t[3].x + w * 0.05, t[3].y - h * 0.04);
    cairo_curve_to(cr, w * 0.52, -h * 0.2 - depth * 0.4, w * 0.46, -h * 0.68 - depth * 1.33, 0,
                   -h * 0.68 - depth * 1.33);
    cairo_curve_to(cr, -w * 0.46, -h * 0.68 - depth * 1.33, -w * 0.5, -h * 0.2 - depth * 0.3, t[0].x - w * 0.03,
                   t[0].y - h * 0.02);
    cairo_close_path(cr);
    fillWith(cr,
             linearGradient(0, -h * 0.3, 0, -h * 0.5 - depth,
                            {{0, withAlpha(c, 0.9 * c.a)}, {0.6, withAlpha(c, 0.65 * c.a)}, {1, withAlpha(c, 0.05)}}));
    if (shimmer) {
        for (int i = 0; i < 7; ++i) {
            // The remainder runs 0, 3, 2, 1, 0, 3, 2, which scatters the dots in height without
            // randomness, so the same input draws the same picture.
            double x = -w * 0.36 + w * 0.12 * i, y = -h * 0.5 - depth * (0.3 + 0.25 * ((i * 3) % 4) / 3.0);
            ellipse(cr, x, y, std::max(0.6, h * 0.035), std::max(0.6, h * 0.035));
            source(cr, rgb(palette::kWhite, 0.8));
            cairo_fill(cr);
        }
    }
}

void crease(cairo_t* cr, double w, double h, double line) {
    cairo_new_path(cr);
    cairo_move_to(cr, -w * 0.3, -h * 0.62);
    cairo_curve_to(cr, -w * 0.12, -h * 0.8, w * 0.16, -h * 0.8, w * 0.36, -h * 0.6);
    strokeLine(cr, withAlpha(rgb(palette::kSkinShade), 0.9), line);
}

// Happy has a mouth of its own and returns early. Angry and Sad share one closed shape, so only
// the brows tell them apart.
void lips(cairo_t* cr, double w, double h, Colour c, Mood mood) {
    const double x = w / 2;
    if (mood == Mood::Happy) {
        // An open smile: a dark mouth, a row of teeth and a tongue.
        cairo_new_path(cr);
        cairo_move_to(cr, -x, -h * 0.3);
        cairo_curve_to(cr, -x * 0.4, -h * 0.12, x * 0.4, -h * 0.12, x, -h * 0.3);
        cairo_curve_to(cr, x * 0.8, h * 0.65, -x * 0.8, h * 0.65, -x, -h * 0.3);
        cairo_close_path(cr);
        source(cr, rgb(0x9A3448));
        cairo_fill_preserve(cr);
        cairo_save(cr);
        // Keeps the tongue and teeth inside the mouth: the tongue's ellipse reaches 0.8h down, but
        // the mouth ends near 0.41h.
        cairo_clip_preserve(cr);
        ellipse(cr, 0, h * 0.5, x * 0.5, h * 0.3);
        source(cr, rgb(0xF07890));
        cairo_fill(cr);
        roundedRect(cr, -x * 0.7, -h * 0.4, x * 1.4, h * 0.3, h * 0.1);
        source(cr, rgb(palette::kWhite));
        cairo_fill(cr);
        cairo_restore(cr);
        strokeLine(cr, c, std::max(1.0, h * 0.14));
        return;
    }
    // Closed lips; the corners turn up in a smile and down when cross or sad.
    double corner = mood == Mood::Normal ? -h * 0.1 : h * 0.3;
    double scaleW = mood == Mood::Normal ? 1.0 : 0.82;
    const double xx = x * scaleW;
    cairo_new_path(cr);
    cairo_move_to(cr, -xx, corner);
    cairo_curve_to(cr, -xx * 0.7, -h * 0.2, -xx * 0.4, -h * 0.5, -xx * 0.18, -h * 0.45);
    cairo_curve_to(cr, -xx * 0.08, -h * 0.42, -xx * 0.03, -h * 0.32, 0, -h * 0.3);
    cairo_curve_to(cr, xx * 0.03, -h * 0.32, xx * 0.08, -h * 0.42, xx * 0.18, -h * 0.45);
    cairo_curve_to(cr, xx * 0.4, -h * 0.5, xx * 0.7, -h * 0.2, xx, corner);
    cairo_curve_to(cr, xx * 0.7, h * 0.55, -xx * 0.7, h * 0.55, -xx, corner);
    cairo_close_path(cr);
    fillSoft(cr, c, std::max(0.8, h * 0.07));
    // The parting line bends against its corners. Normally they sit at -0.1h and its middle near
    // 0.065h, a smile; otherwise they drop to 0.3h and the middle rises to about -0.03h.
    double mid = mood == Mood::Normal ? h * 0.06 : -h * 0.2;
    cairo_new_path(cr);
    cairo_move_to(cr, -xx * 0.96, corner);
    cairo_curve_to(cr, -xx * 0.4, mid + h * 0.06, xx * 0.4, mid + h * 0.06, xx * 0.96, corner);
    strokeLine(cr, dark(c, 0.42), std::max(0.8, h * 0.08));
    shine(cr, xx * 0.12, h * 0.24, xx * 0.28, h * 0.11, 0.55);
}

void brow(cairo_t* cr, double w, double thickness, Colour c, Mood mood, bool outerRight) {
    cairo_save(cr);
    if (!outerRight) cairo_scale(cr, -1, 1);
    // Inner end at -w/2, outer end at +w/2; y down.
    double inner = 0, outer = 0.1 * w, arch = -0.2 * w;
    switch (mood) {
    case Mood::Normal:
        break;
    case Mood::Happy:
        inner = -0.06 * w;
        outer = 0.02 * w;
        arch = -0.32 * w;
        break;
    case Mood::Angry:
        inner = 0.16 * w;
        outer = -0.12 * w;
        arch = -0.04 * w;
        break;
    case Mood::Sad:
        inner = -0.16 * w;
        outer = 0.16 * w;
        arch = -0.1 * w;
        break;
    }
    Pt b[4] = {{-w / 2, inner}, {-w * 0.2, inner + arch}, {w * 0.2, outer + arch}, {w / 2, outer}};
    // Full at the inner end and thinning to about a third at the outer.
    taperedCurve(cr, b, thickness * 1.1, thickness, thickness * 0.35);
    fillFlat(cr, c, 0);
    cairo_restore(cr);
}

void blush(cairo_t* cr, double r, Colour c, BlushShape shape, bool left) {
    cairo_save(cr);
    // Matters for the lopsided shapes: the sweep's tilt, the freckles and the heart's highlight
    // are mirrored between the cheeks.
    if (left) cairo_scale(cr, -1, 1);
    switch (shape) {
    case BlushShape::Round:
        glow(cr, 0, 0, r, withAlpha(c, 0.6));
        break;
    case BlushShape::Oval:
        cairo_save(cr);
        cairo_scale(cr, 1.35, 0.7);
        glow(cr, 0, 0, r, withAlpha(c, 0.62));
        cairo_restore(cr);
        break;
    case BlushShape::Sweep:
        cairo_save(cr);
        // About 26 degrees, raising the +x end. The rotation comes before the scale so that the
        // glow is stretched along the tilted axis and not along the picture's.
        cairo_rotate(cr, -0.45);
        cairo_scale(cr, 1.5, 0.55);
        glow(cr, 0, 0, r, withAlpha(c, 0.7));
        cairo_restore(cr);
        break;
    case BlushShape::Heart:
        glow(cr, 0, 0, r, withAlpha(c, 0.3));
        heart(cr, 0, 0, r * 1.35);
        fillFlat(cr, withAlpha(c, 0.75), 0);
        shine(cr, -r * 0.18, -r * 0.15, r * 0.12, r * 0.08, 0.5);
        break;
    case BlushShape::Star:
        glow(cr, 0, 0, r, withAlpha(c, 0.3));
        star(cr, 0, 0, r * 0.75, r * 0.33, 5);
        fillFlat(cr, withAlpha(c, 0.8), 0);
        break;
    case BlushShape::Freckles:
        glow(cr, 0, 0, r, withAlpha(c, 0.45));
        for (int i = 0; i < 5; ++i) {
            static const double fx[5] = {-0.4, -0.1, 0.22, -0.25, 0.1}, fy[5] = {-0.15, -0.3, -0.12, 0.15, 0.12};
            ellipse(cr, fx[i] * r, fy[i] * r, r * 0.06, r * 0.06);
            source(cr, withAlpha(dark(c, 0.45), 0.8));
            cairo_fill(cr);
        }
        break;
    }
    cairo_restore(cr);
}

// Builds a limb with round ends, w0 wide at the start and w1 at the end. No length means no
// direction, and then nothing is added to the path.
void limbPath(cairo_t* cr, double x0, double y0, double x1, double y1, double w0, double w1) {
    double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    if (len <= 0) return;
    double a = std::atan2(dy, dx);
    cairo_new_sub_path(cr);
    // Half a circle round the far end, then half round the near one; cairo joins the arcs with a
    // straight side and closing adds the other. For a limb pointing right, the first arc runs from
    // above x1 round the tip to below it.
    cairo_arc(cr, x1, y1, w1 / 2, a - M_PI / 2, a + M_PI / 2);
    cairo_arc(cr, x0, y0, w0 / 2, a + M_PI / 2, a + 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Draws overlapping shapes as one body. Each function is called twice, so it must only add a path,
// and the same one both times.
void skinSilhouette(cairo_t* cr, const std::vector<std::function<void()>>& shapes, double line, double y0, double y1) {
    for (const auto& s : shapes) {
        cairo_new_path(cr);
        s();
        // All outlines come before any fill, so the fills hide the lines where shapes overlap.
        // They also cover each stroke's inner half, hence the doubled width: a line of 2 is
        // stroked 4 wide and 2 stay visible.
        strokeLine(cr, skinLine(), line * 2);
    }
    // One gradient serves all the shapes, so the shading runs on across the joins.
    cairo_pattern_t* g = linearGradient(
        0, y0, 0, y1,
        {{0, withAlpha(light(skin(), 0.25), 1)}, {1, withAlpha(mix(skin(), rgb(palette::kSkinShade), 0.3), 1)}});
    for (const auto& s : shapes) {
        cairo_new_path(cr);
        s();
        cairo_set_source(cr, g);
        cairo_fill(cr);
    }
    // Releases the reference from its creation; cairo holds its own while the pattern is the
    // source.
    cairo_pattern_destroy(g);
}

void portraitFace(cairo_t* cr, const Portrait& p) {
    // The ears go first, since the head's fill has to cover their inner edges.
    for (bool left : {true, false}) {
        cairo_save(cr);
        cairo_translate(cr, (left ? -1 : 1) * p.halfWidth * 0.98, p.eyeY + p.eyeH * 0.5);
        ear(cr, p.eyeH * 1.4, left, p.line);
        cairo_restore(cr);
    }
    headPath(cr, p.halfWidth, p.top, p.bottom);
    skinFill(cr, p.line);
    for (bool left : {true, false}) {
        double sx = left ? -1 : 1;
        cairo_save(cr);
        cairo_translate(cr, sx * p.eyeX * 1.2, p.eyeY + p.eyeH * 1.25);
        cheek(cr, p.eyeW * 0.55);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, sx * p.eyeX, p.eyeY);
        eyeWhite(cr, p.eyeW, p.eyeH, p.line * 0.6);
        cairo_save(cr);
        eyePath(cr, p.eyeW, p.eyeH);
        // The clip trims the iris to the eye's opening and is dropped by the restore, before the
        // lashes, which have to reach outside it.
        cairo_clip(cr);
        cairo_translate(cr, 0, p.eyeH * 0.05);
        iris(cr, p.eyeH * 0.4, p.irisColour);
        cairo_restore(cr);
        lashes(cr, p.eyeW, p.eyeH, naturalLashes(), rgb(0x2A1A1E), !left);
        // Added to the eye's own translation, so the brow sits 0.95 of an eye height above the
        // eye's centre.
        cairo_translate(cr, 0, -p.eyeH * 0.95);
        brow(cr, p.eyeW * 0.85, p.eyeH * 0.13, dark(hairBrown(), 0.1), Mood::Happy, !left);
        cairo_restore(cr);
    }
    cairo_save(cr);
    // Halfway between eyes and mouth, then a little lower: eyes at -10, mouth at 40 and an eye
    // height of 20 give 15 + 2 = 17.
    cairo_translate(cr, 0, (p.eyeY + p.mouthY) * 0.5 + p.eyeH * 0.1);
    nose(cr, p.eyeW * 0.4, p.line * 0.8);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, p.mouthY);
    lips(cr, p.mouthW, p.mouthH, p.lipColour, Mood::Happy);
    cairo_restore(cr);
}

} // namespace assetgen::art::face
