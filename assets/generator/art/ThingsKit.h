#pragma once
// Small drawing pieces shared by the salon's and spa's tools and the tree and cake
// decorations: cards and round buttons for the panels, the close cross and the bin,
// and drawing one picture scaled into another's box (thumbnails, button icons).
#include "Style.h"

namespace assetgen::art::things {

// A soft rounded card filling the box inset by `inset`, with a gentle top light.
void card(const Art& a, Colour c, double inset, double radius);

// A white cross in a box `size` wide centred on (cx, cy), with a soft darker edge.
void cross(cairo_t* cr, double cx, double cy, double size, Colour edge);
// A little bin (lid, body, ribs) in a box `size` wide centred on (cx, cy).
void bin(cairo_t* cr, double cx, double cy, double size, Colour body, Colour edge);

// Fills the current path as polished metal shaded across like a cylinder, with its
// outline; uses and clears the path.
void fillMetal(cairo_t* cr, double outline);

// A value in [0, 1) from a name and a number: the same on every run.
double hash01(unsigned seed, int i);

} // namespace assetgen::art::things
