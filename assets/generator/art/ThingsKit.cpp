/*
 * Draws panel cards and metal fills with the shared style functions, and hashes a seed and index
 * into repeatable fractions.
 */
#include "ThingsKit.h"

#include <algorithm>
#include <cmath>

namespace assetgen::art::things {

void card(const Art& a, Colour c, double inset, double radius) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a);
    softShadow(cr, a.w / 2, a.h - inset - o, a.w / 2 - inset, inset + o, 0.15);
    // The card stops `o` short of the lower inset, leaving room for the shadow.
    roundedRect(cr, inset, inset, a.w - 2 * inset, a.h - 2 * inset - o, radius);
    fillSoft(cr, c, o * 0.7);
    shine(cr, a.w / 2, inset + (a.h - 2 * inset) * 0.12, (a.w - 2 * inset) * 0.4, (a.h - 2 * inset) * 0.08, 0.35);
}

void fillMetal(cairo_t* cr, double outline) {
    const Colour edge = rgb(0x98A4B3);
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    fillWith(cr, linearGradient(x0, 0, x1, 0, {{0, edge}, {0.38, {0.97, 0.98, 1}}, {1, edge}}), true);
    strokeLine(cr, dark(edge, 0.3), outline);
}

double hash01(unsigned seed, int i) {
    // Unsigned arithmetic wraps on overflow, which keeps the result repeatable.
    unsigned x = seed * 2654435761u ^ unsigned(i) * 40503u;
    x ^= x >> 15;
    x *= 2246822519u;
    x ^= x >> 13;
    x *= 3266489917u;
    x ^= x >> 16;
    // The low 24 bits over 2^24 stay just below 1.
    return (x & 0xFFFFFF) / double(0x1000000);
}

} // namespace assetgen::art::things
