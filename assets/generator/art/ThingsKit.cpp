#include "ThingsKit.h"

#include <algorithm>
#include <cmath>

namespace assetgen::art::things {

void card(const Art& a, Colour c, double inset, double radius) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a);
    softShadow(cr, a.w / 2, a.h - inset - o, a.w / 2 - inset, inset + o, 0.15);
    roundedRect(cr, inset, inset, a.w - 2 * inset, a.h - 2 * inset - o, radius);
    fillSoft(cr, c, o * 0.7);
    shine(cr, a.w / 2, inset + (a.h - 2 * inset) * 0.12, (a.w - 2 * inset) * 0.4, (a.h - 2 * inset) * 0.08, 0.35);
}

void cross(cairo_t* cr, double cx, double cy, double size, Colour edge) {
    double d = size / 2;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, cx - d, cy - d);
        cairo_line_to(cr, cx + d, cy + d);
        cairo_move_to(cr, cx + d, cy - d);
        cairo_line_to(cr, cx - d, cy + d);
        source(cr, pass == 0 ? edge : rgb(palette::kWhite));
        cairo_set_line_width(cr, size * (pass == 0 ? 0.34 : 0.22));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void bin(cairo_t* cr, double cx, double cy, double size, Colour body, Colour edge) {
    double w = size * 0.62, h = size * 0.66, top = cy - size * 0.3;
    double o = std::max(1.0, size * 0.05);
    // Body narrowing to the foot.
    cairo_move_to(cr, cx - w / 2, top + size * 0.12);
    cairo_line_to(cr, cx + w / 2, top + size * 0.12);
    cairo_line_to(cr, cx + w * 0.4, top + size * 0.12 + h);
    cairo_line_to(cr, cx - w * 0.4, top + size * 0.12 + h);
    cairo_close_path(cr);
    source(cr, body);
    cairo_fill_preserve(cr);
    strokeLine(cr, edge, o);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, cx + i * w * 0.22, top + size * 0.24);
        cairo_line_to(cr, cx + i * w * 0.18, top + size * 0.02 + h);
        strokeLine(cr, edge, o);
    }
    // Lid and handle.
    roundedRect(cr, cx - w * 0.62, top, w * 1.24, size * 0.1, size * 0.04);
    source(cr, body);
    cairo_fill_preserve(cr);
    strokeLine(cr, edge, o);
    roundedRect(cr, cx - w * 0.18, top - size * 0.08, w * 0.36, size * 0.09, size * 0.03);
    strokeLine(cr, edge, o);
}

void fillMetal(cairo_t* cr, double outline) {
    const Colour edge = rgb(0x98A4B3);
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    fillWith(cr, linearGradient(x0, 0, x1, 0, {{0, edge}, {0.38, {0.97, 0.98, 1}}, {1, edge}}), true);
    strokeLine(cr, dark(edge, 0.3), outline);
}

double hash01(unsigned seed, int i) {
    unsigned x = seed * 2654435761u ^ unsigned(i) * 40503u;
    x ^= x >> 15;
    x *= 2246822519u;
    x ^= x >> 13;
    x *= 3266489917u;
    x ^= x >> 16;
    return (x & 0xFFFFFF) / double(0x1000000);
}

} // namespace assetgen::art::things
