#pragma once
// Helpers shared by the wardrobe's families (hair, garments, the studio's panels).
#include <functional>
#include <vector>

#include "Style.h"

namespace assetgen::art::wardrobe {

// One piece of a union of shapes: appends a closed sub-path.
using ShapeFn = std::function<void(cairo_t*)>;

// Fills the union of the shapes with `fill` and gives it one outline of `outline`
// width in `line` around the outside only: every shape is stroked twice as wide, then
// all are filled over the inner halves of those strokes.
void fillUnion(cairo_t* cr, const std::vector<ShapeFn>& shapes, cairo_pattern_t* fill, Colour line, double outline);

// A vertical gradient from `top` to `bottom` between y0 and y1 (caller destroys it).
cairo_pattern_t* verticalPattern(double y0, double y1, Colour top, Colour mid, Colour bottom);

// Runs `draw` with the ATOP operator, so that what it paints lands only where the
// picture already has colour (stripes on a dress, strands on hair).
void onTop(cairo_t* cr, const std::function<void()>& draw);

// The thumbnail card under a choice: a soft rounded tile in a pale tint of `tint`.
void thumbCard(const Art& a, Colour tint);

// Repeats a small motif over the current clip: `motif(x, y, i)` at every cell of a
// grid `step` apart, odd rows shifted by half a step.
void scatter(double x0, double y0, double x1, double y1, double step,
             const std::function<void(double, double, int)>& motif);

// A bow of ribbon centred at (cx, cy), `size` wide.
void bow(cairo_t* cr, double cx, double cy, double size, Colour c, double outline);

} // namespace assetgen::art::wardrobe

namespace assetgen::art::wardrobe {

// Icons for the studio's buttons, drawn by the families that draw the real thing:
// hairdo `n` on a little head, and garment `n` of a kind, fitted into the box.
void hairIcon(const Art& a, int n, double x, double y, double w, double h);
enum class Garment { Top, Bottom, Dress, Shoes, Wings };
void garmentIcon(const Art& a, Garment g, int n, double x, double y, double w, double h);

} // namespace assetgen::art::wardrobe
