#pragma once
// Small drawing pieces shared by the salon's and spa's tools and the tree and cake
// decorations: the panels' cards, polished metal, and steady pseudo-random numbers.
#include "Style.h"

namespace assetgen::art::things {

// A soft rounded card filling the box inset by `inset`, with a gentle top light.
void card(const Art& a, Colour c, double inset, double radius);

// Fills the current path as polished metal shaded across like a cylinder, with its
// outline; uses and clears the path.
void fillMetal(cairo_t* cr, double outline);

// A value in [0, 1) from a name and a number: the same on every run.
double hash01(unsigned seed, int i);

} // namespace assetgen::art::things
