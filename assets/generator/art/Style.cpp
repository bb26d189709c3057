/*
 * Turns colours, shapes, gradients, emoji files and text into cairo calls on the context passed
 * in. The shape functions add to the context's current path, and a fill or stroke function then
 * uses that path up, so a drawing alternates between the two. Gradients are built as patterns and
 * handed to fillWith or paintWith, which also release them. Apart from the cairo context nothing
 * is kept between calls, so whatever line style or source one call sets stays in force for the
 * next.
 */
#include "Style.h"

#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <sys/stat.h>

namespace assetgen::art {

// Each pair of hex digits becomes one component: 0xF58FB7 gives 245, 143 and 183 over 255, about
// 0.96, 0.56 and 0.72. Bits above the lowest 24 are ignored, so alpha has to come as the second
// argument.
Colour rgb(unsigned hex, double alpha) {
    return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
}

// t is not clamped: a value outside 0..1 runs past a or b and can leave the 0..1 range.
Colour mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Colour light(Colour c, double t) { return mix(c, {1, 1, 1, c.a}, t); }
// The target is a warm near-black rather than pure black, and it carries c's own alpha, so mixing
// leaves the transparency as it was.
Colour dark(Colour c, double t) { return mix(c, {0.12, 0.06, 0.1, c.a}, t); }
Colour withAlpha(Colour c, double a) { return {c.r, c.g, c.b, a}; }

Colour hsl(double hue, double s, double l, double alpha) {
    // fmod keeps the sign of its input, so one pass would leave a negative hue negative. Adding
    // 360 and wrapping again mends that: -30 becomes 330, then 0.917 of a turn.
    hue = std::fmod(std::fmod(hue, 360.0) + 360.0, 360.0) / 360.0;
    // One ramp serves all three components, read a third of a turn apart: up from p to q, flat at
    // q, down again, flat at p. For hue 0, s 1, l 0.5, q is 1 and p is 0, so red reads 1 while
    // green and blue read 0.
    auto channel = [&](double t) {
        t = t - std::floor(t);
        double q = l < 0.5 ? l * (1 + s) : l + s - l * s, p = 2 * l - q;
        if (t < 1.0 / 6) return p + (q - p) * 6 * t;
        if (t < 0.5) return q;
        if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
        return p;
    };
    return {channel(hue + 1.0 / 3), channel(hue), channel(hue - 1.0 / 3), alpha};
}

// The hue passes 360 from n = 2 on and hsl wraps it: n = 1 gives 330, n = 2 gives 107.5, n = 3
// gives 245.
Colour variantColour(int n, double saturation, double lightness) {
    // Starting at pink, which suits most of the game's things.
    return hsl(330 + 137.508 * (n - 1), saturation, lightness);
}

Colour manifestColour(const Art& a) {
    return {a.picture->r / 255.0, a.picture->g / 255.0, a.picture->b / 255.0, a.picture->a / 255.0};
}

void source(cairo_t* cr, Colour c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// A side of 90 gives 3 pixels. Sides under 36 stay at 1.2 so the line remains visible, and sides
// over 150 stay at 5.
double outlineWidth(const Art& a) { return std::clamp(a.side() / 30.0, 1.2, 5.0); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius over half the shorter side would make the corner arcs overlap. With w 40, h 20 and
    // r 50 it becomes 10, a pill shape; a negative one becomes 0, square corners.
    r = std::max(0.0, std::min({r, w / 2, h / 2}));
    // Without a new sub-path, cairo_arc would draw a line from the last current point to the first
    // corner.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // Scaling by zero would put the cairo context into an error state, after which it ignores
    // further drawing.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    // The path survives the restore but the scale does not, so a later stroke has the same width
    // all round.
    cairo_restore(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    // Tips and notches alternate: five points make ten corners 36 degrees apart, even ones at
    // `outer` and odd ones at `inner`. Since y grows downward, -90 degrees points up.
    polygon(cr, points * 2, [&](int i) {
        double ang = (rotation + i * 180.0 / points) * M_PI / 180.0;
        double r = i % 2 ? inner : outer;
        return std::pair{cx + r * std::cos(ang), cy + r * std::sin(ang)};
    });
}

void heart(cairo_t* cr, double cx, double cy, double size) {
    double s = size / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.25, cy + s * 0.05, cx - s * 0.95, cy - s * 0.95, cx, cy - s * 0.4);
    cairo_curve_to(cr, cx + s * 0.95, cy - s * 0.95, cx + s * 1.25, cy + s * 0.05, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

void drop(cairo_t* cr, double cx, double cy, double w, double h) {
    // `by` is the height where the round bottom begins. For a 40 x 60 drop r is 20, so the point
    // is at cy - 30, the arc's centre at cy + 10 and its lowest point at cy + 30.
    double rx = w / 2, top = cy - h / 2, r = std::min(rx, h / 2);
    double by = cy + h / 2 - r;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, top);
    cairo_curve_to(cr, cx + rx * 0.35, top + (by - top) * 0.45, cx + rx, by - r * 0.35, cx + rx, by);
    // With y growing downward, 0 to pi runs from the right side through the bottom to the left
    // side, where the mirrored curve takes over.
    cairo_arc(cr, cx, by, rx, 0, M_PI);
    cairo_curve_to(cr, cx - rx, by - r * 0.35, cx - rx * 0.35, top + (by - top) * 0.45, cx, top);
    cairo_close_path(cr);
}

namespace {

// The outline of a filled shape: a darker shade of its fill, nearly opaque even on a
// translucent fill.
Colour softOutline(Colour base) { return withAlpha(dark(base, 0.38), std::max(base.a, 0.85)); }

// Returns the same pattern it was given, so ownership passes straight through to the caller of the
// gradient function.
cairo_pattern_t* withStops(cairo_pattern_t* g, std::initializer_list<Stop> stops) {
    for (const Stop& s : stops)
        cairo_pattern_add_color_stop_rgba(g, s.offset, s.colour.r, s.colour.g, s.colour.b, s.colour.a);
    return g;
}

} // namespace

cairo_pattern_t* linearGradient(double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
    return withStops(cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

cairo_pattern_t* radialGradient(double x0, double y0, double r0, double x1, double y1, double r1,
                                std::initializer_list<Stop> stops) {
    return withStops(cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1), stops);
}

void fillWith(cairo_t* cr, cairo_pattern_t* g, bool keepPath) {
    cairo_set_source(cr, g);
    if (keepPath)
        cairo_fill_preserve(cr);
    else
        cairo_fill(cr);
    // The context holds its own reference to its source, so this drops only ours. The caller must
    // not use `g` after the call.
    cairo_pattern_destroy(g);
}

void paintWith(cairo_t* cr, cairo_pattern_t* g) {
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

void fillSoft(cairo_t* cr, Colour base, double outline) {
    double x0, y0, x1, y1;
    // The extents have to be read while the path is still there; they stretch the gradient over
    // exactly this shape, whatever its size.
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    fillWith(cr,
             linearGradient(
                 0, y0, 0, y1,
                 {{0, withAlpha(light(base, 0.4), base.a)}, {0.55, base}, {1, withAlpha(dark(base, 0.08), base.a)}}),
             true);
    // The path was kept by fillWith for this call, which uses it up whether or not there is an
    // outline.
    strokeOrClear(cr, softOutline(base), outline);
}

void fillFlat(cairo_t* cr, Colour base, double outline) {
    source(cr, base);
    cairo_fill_preserve(cr);
    strokeOrClear(cr, softOutline(base), outline);
}

// Width, round joins and round caps remain set on the context afterwards, so code that calls
// cairo_stroke directly must set what it needs.
void strokeLine(cairo_t* cr, Colour colour, double width) {
    source(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Clearing matters at width 0: a path left behind would be filled again together with the next
// shape.
void strokeOrClear(cairo_t* cr, Colour colour, double width) {
    if (width > 0)
        strokeLine(cr, colour, width);
    else
        cairo_new_path(cr);
}

namespace {

// An ellipse filled from `c` at the centre fading to transparent at its rim.
void fadedEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Colour c) {
    if (rx <= 0 || ry <= 0) return;
    // Drawing a unit circle under a stretched matrix makes the fade follow the ellipse. Both the
    // gradient and the fill must come before the restore, which takes the stretch away. The
    // current path should be empty on entry, or it is filled too.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    fillWith(cr, radialGradient(0, 0, 0, 0, 0, 1, {{0, c}, {1, withAlpha(c, 0)}}));
    cairo_restore(cr);
}

} // namespace

void shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    fadedEllipse(cr, cx, cy, rx, ry, {1, 1, 1, alpha});
}

void softShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    fadedEllipse(cr, cx, cy, rx, ry, {0.25, 0.12, 0.2, alpha});
}

void verticalGradient(cairo_t* cr, double x, double y, double w, double h, Colour top, Colour bottom) {
    cairo_rectangle(cr, x, y, w, h);
    fillWith(cr, linearGradient(0, y, 0, y + h, {{0, top}, {1, bottom}}));
}

void glow(cairo_t* cr, double cx, double cy, double r, Colour inner) {
    if (r <= 0) return;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fillWith(cr, radialGradient(cx, cy, 0, cx, cy, r, {{0, inner}, {1, withAlpha(inner, 0)}}));
}

void drawFitted(const Art& a, DrawFn fn, double w, double h, std::vector<int> numbers, double x, double y, double bw,
                double bh, bool ownLayer) {
    if (w <= 0 || h <= 0 || bw <= 0 || bh <= 0) return;
    // The smaller ratio keeps the whole picture inside the box: 200 x 100 into 50 x 50 gives k =
    // 0.25, a 50 x 25 picture moved down by 12.5.
    const double k = std::min(bw / w, bh / h);
    cairo_t* cr = a.cr;
    cairo_save(cr);
    if (ownLayer) cairo_push_group(cr);
    cairo_translate(cr, x + (bw - w * k) / 2, y + (bh - h * k) / 2);
    cairo_scale(cr, k, k);
    // The copy shares the cairo context, so `fn` draws on the same surface but sees its own size
    // and numbers; the caller's `a` is unchanged.
    Art inner = a;
    inner.w = w;
    inner.h = h;
    inner.n = std::move(numbers);
    fn(inner);
    if (ownLayer) {
        // Popping the group also undoes the translate and scale made since the push, so the
        // finished layer is painted in place without being scaled twice.
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
    }
    cairo_restore(cr);
}

bool emoji(cairo_t* cr, const std::string& code, double x, double y, double w, double h) {
    if (emojiFolder().empty() || w <= 0 || h <= 0) return false;
    std::string file = emojiFolder() + "/" + code + ".svg";
    struct stat st {};
    // A missing file or a folder of that name ends here, before librsvg is asked to load anything.
    if (stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    GError* err = nullptr;
    RsvgHandle* svg = rsvg_handle_new_from_file(file.c_str(), &err);
    if (!svg) {
        if (err) g_error_free(err);
        return false;
    }
    // The emoji pictures are square; fit the square into the box, centred.
    double side = std::min(w, h);
    // A 120 x 80 box gives a side of 80, moved right by 20.
    RsvgRectangle box{x + (w - side) / 2, y + (h - side) / 2, side, side};
    bool ok = rsvg_handle_render_document(svg, cr, &box, &err);
    if (err) g_error_free(err);
    g_object_unref(svg);
    return ok;
}

void label(cairo_t* cr, const std::string& text, double cx, double cy, double size, double maxWidth, Colour fill,
           Colour outlineColour, double outline) {
    // Pango shapes every script (Arabic joins, Devanagari clusters) and falls back
    // from the display face to Noto for the scripts it lacks.
    cairo_save(cr);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Comfortaa, Noto Sans, Noto Sans CJK JP Bold");
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    // An absolute size is in device units, so the font resolution does not alter it. Pango counts
    // in fractions of PANGO_SCALE, hence the factor.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, text.c_str(), -1);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    double scale = 1;
    // The ink box covers the marks themselves, and the outline adds its width on both sides: ink
    // 180 with outline 10 is 200, so a maxWidth of 100 gives scale 0.5. Zero or less means no
    // limit, and text without ink is left unscaled.
    if (maxWidth > 0 && ink.width + outline * 2 > maxWidth && ink.width > 0) scale = maxWidth / (ink.width + outline * 2);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    // Moves the middle of the ink, not of the line box, onto (cx, cy), so letters without
    // descenders still look centred.
    cairo_translate(cr, -(ink.x + ink.width / 2.0), -(ink.y + ink.height / 2.0));
    pango_cairo_layout_path(cr, layout);
    if (outline > 0) {
        source(cr, outlineColour);
        // The fill covers the inner half of the stroke, hence the doubling; dividing by scale
        // cancels the shrinking. An outline of 4 at scale 0.5 is set as 16, lands as 8 and shows 4
        // outside the letters.
        cairo_set_line_width(cr, outline * 2 / scale);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    source(cr, fill);
    cairo_fill(cr);
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_restore(cr);
}

} // namespace assetgen::art
