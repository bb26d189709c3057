#pragma once
// The pack's one drawing style: soft outlines a shade darker than the fill, fills lit
// gently from the top, bright but not garish colours. Every family draws with these,
// so the screens look like one game.
#include <cairo.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Art.h"

namespace assetgen::art {

// Straight (not premultiplied) colour, components 0..1.
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
};

Colour rgb(unsigned hex, double alpha = 1); // 0xRRGGBB
Colour mix(Colour a, Colour b, double t);   // t = 0 gives a, 1 gives b (alpha too)
Colour light(Colour c, double t = 0.35);    // toward white
Colour dark(Colour c, double t = 0.35);     // toward black
Colour withAlpha(Colour c, double a);
Colour hsl(double hueDegrees, double saturation, double lightness, double alpha = 1);
// The n-th colour of a friendly sequence (hues a golden angle apart), for numbered
// variants that must each look their own.
Colour variantColour(int n, double saturation = 0.62, double lightness = 0.62);
// The manifest's colour of the picture, for families that keep it as their base.
Colour manifestColour(const Art& a);

// Common colours of the game's look.
namespace palette {
constexpr unsigned kSkin = 0xF9D2B6, kSkinShade = 0xE8B295, kCheek = 0xF4A0A8, kLine = 0x5A3A3A;
constexpr unsigned kPink = 0xF58FB7, kRose = 0xE0567F, kLilac = 0xB79AE8, kSky = 0x8FD3F4, kMint = 0x8EDDBE;
constexpr unsigned kLemon = 0xFFE27A, kPeach = 0xFFB38A, kCream = 0xFFF4E0, kWhite = 0xFFFFFF;
constexpr unsigned kGold = 0xF5C542, kSilver = 0xCCD3DC, kWood = 0xB9825A, kLeaf = 0x5DBB63;
} // namespace palette

void source(cairo_t* cr, Colour c);

// The standard soft outline width for a picture of this size, in pixels.
double outlineWidth(const Art& a);

// --- paths: each appends a closed sub-path to the current path -------------------
// Through `corners` points in order; point(i) gives the i-th as an {x, y} pair.
template <class F> void polygon(cairo_t* cr, int corners, F point) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < corners; ++i) {
        const auto [x, y] = point(i);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A star of `points` tips, the first pointing at `rotationDegrees` (-90 = up).
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotationDegrees = -90);
// A heart whose box is `size` wide, centred on (cx, cy).
void heart(cairo_t* cr, double cx, double cy, double size);
// A drop pointing up, in the box w x h centred on (cx, cy).
void drop(cairo_t* cr, double cx, double cy, double w, double h);

// --- gradients ------------------------------------------------------------------
// One colour stop: where it lies along the gradient (0..1) and its colour.
struct Stop {
    double offset;
    Colour colour;
};
// A gradient from (x0, y0) to (x1, y1) through `stops`; the caller destroys it.
cairo_pattern_t* linearGradient(double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
// A gradient from the circle (x0, y0, r0) out to the circle (x1, y1, r1); the caller
// destroys it.
cairo_pattern_t* radialGradient(double x0, double y0, double r0, double x1, double y1, double r1,
                                std::initializer_list<Stop> stops);
// Fills the current path with `g` and destroys it; `keepPath` leaves the path for an
// outline.
void fillWith(cairo_t* cr, cairo_pattern_t* g, bool keepPath = false);
// Paints `g` over the whole clip and destroys it.
void paintWith(cairo_t* cr, cairo_pattern_t* g);

// --- fills: each uses and clears the current path ---------------------------------
// Lit from the top: a vertical gradient from a lighter `base` to `base` over the
// path's extents, then a soft outline (darker shade, round joins) when width > 0.
void fillSoft(cairo_t* cr, Colour base, double outline);
// One flat colour and the soft outline.
void fillFlat(cairo_t* cr, Colour base, double outline);
// Only the outline, in `colour`.
void strokeLine(cairo_t* cr, Colour colour, double width);
// The same when width > 0; else the path is only cleared.
void strokeOrClear(cairo_t* cr, Colour colour, double width);

// --- touches ------------------------------------------------------------------
// A translucent white highlight (a gloss) in the given ellipse.
void shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.45);
// A soft shadow: an ellipse fading out to its rim.
void softShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.22);
// A vertical gradient over the rectangle (no outline).
void verticalGradient(cairo_t* cr, double x, double y, double w, double h, Colour top, Colour bottom);
// A radial glow from `inner` at the centre to transparent at radius r.
void glow(cairo_t* cr, double cx, double cy, double r, Colour inner);

// --- pictures in pictures -----------------------------------------------------
// Runs `fn` as if for a picture of w x h whose "%d"s matched `numbers`, fitted (aspect
// kept, centred) into the box x, y, bw, bh of `a`'s surface: thumbnails, button icons.
// `ownLayer` draws it on a layer of its own first, for drawings that paint over their
// own colour only (ATOP) and must not reach what lies under them.
void drawFitted(const Art& a, DrawFn fn, double w, double h, std::vector<int> numbers, double x, double y, double bw,
                double bh, bool ownLayer = false);

// --- outside pictures ---------------------------------------------------------
// Draws the emoji picture named by its code points ("1f353", "1f1eb-1f1f7") fitted into
// the box, keeping its aspect. False (and nothing drawn) when the pack has no such file.
bool emoji(cairo_t* cr, const std::string& code, double x, double y, double w, double h);

// Text in the game's rounded display face, centred on (cx, cy), `size` pixels high,
// shrunk to fit `maxWidth`; filled, with an outline of `outline` width around it
// (none when 0). Used only where a picture is itself words (titles, languages).
void label(cairo_t* cr, const std::string& utf8, double cx, double cy, double size, double maxWidth, Colour fill,
           Colour outlineColour, double outline);

} // namespace assetgen::art
