/*
 * Drawing helpers that paint straight onto a cairo context and keep no state between calls. The
 * shape helpers build a path, then fill or stroke it, so later calls cover earlier ones. Others
 * take a callback and decide only where, or with which operator, it paints.
 */
#include "Wardrobe.h"

#include <algorithm>
#include <cmath>

namespace assetgen::art::wardrobe {

void fillUnion(cairo_t* cr, const std::vector<ShapeFn>& shapes, cairo_pattern_t* fill, Colour line, double outline) {
    if (outline > 0) {
        for (const ShapeFn& s : shapes) {
            s(cr);
            strokeLine(cr, line, outline * 2);
        }
    }
    for (const ShapeFn& s : shapes) {
        s(cr);
        cairo_set_source(cr, fill);
        cairo_fill(cr);
    }
}

cairo_pattern_t* verticalPattern(double y0, double y1, Colour top, Colour mid, Colour bottom) {
    return linearGradient(0, y0, 0, y1, {{0, top}, {0.45, mid}, {1, bottom}});
}

void onTop(cairo_t* cr, const std::function<void()>& draw) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    draw();
    // Restoring brings back the caller's operator and undoes other graphics state that draw
    // changed.
    cairo_restore(cr);
}

void thumbCard(const Art& a, Colour tint) {
    const double m = a.side() * 0.05, ow = outlineWidth(a);
    roundedRect(a.cr, m, m, a.w - 2 * m, a.h - 2 * m, a.side() * 0.2);
    fillSoft(a.cr, light(tint, 0.72), ow);
    shine(a.cr, a.w * 0.5, a.h * 0.18, a.w * 0.36, a.h * 0.1, 0.4);
}

void scatter(double x0, double y0, double x1, double y1, double step,
             const std::function<void(double, double, int)>& motif) {
    int i = 0, row = 0;
    // With step 10, rows lie 8.7 apart and shift by 5, so diagonal neighbours are about 10 apart,
    // like those within a row. Step must be above zero or the loops never end.
    for (double y = y0; y <= y1 + step; y += step * 0.87, ++row) {
        const double shift = (row % 2) ? step / 2 : 0;
        for (double x = x0 - shift; x <= x1 + step; x += step)
            motif(x, y, i++);
    }
}

void bow(cairo_t* cr, double cx, double cy, double size, Colour c, double outline) {
    const double s = size / 2;
    for (int side : {-1, 1}) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, cx, cy);
        cairo_curve_to(cr, cx + side * s * 0.5, cy - s * 0.9, cx + side * s * 1.05, cy - s * 0.6, cx + side * s, cy);
        cairo_curve_to(cr, cx + side * s * 1.05, cy + s * 0.6, cx + side * s * 0.5, cy + s * 0.9, cx, cy);
        cairo_close_path(cr);
        fillSoft(cr, c, outline);
    }
    // The knot comes last to cover the point where both loops meet.
    ellipse(cr, cx, cy, s * 0.28, s * 0.32);
    fillSoft(cr, light(c, 0.15), outline);
}

} // namespace assetgen::art::wardrobe
