#pragma once
// The asset manifest: tab-separated rows `name width height shape colour [ranges]`.
// Rows of later files (and later rows) override earlier ones for the same name.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "PackFiles.h"

namespace assetgen {

// Border: a frame without the name (an overlay lying over a painting).
// Soft: a round stamp whose alpha falls off smoothly to the edge (no border, no name).
// Leaf: a pointed leaf lying across the box. LineArt: a colouring-book line drawing,
// picked by the last number in the file name, over a rounded card of the colour (none
// when the colour is fully transparent).
enum class Shape { Rect, Round, Circle, Frame, None, Soft, Leaf, LineArt, Border };

struct PictureSpec {
    std::string name;
    int width = 0, height = 0;
    Shape shape = Shape::Rect;
    uint8_t r = 0, g = 0, b = 0, a = 255;
    std::string origin; // "file:line" of the row that defined it, for messages
};

// Largest picture side the generator accepts, in pixels.
constexpr int kMaxSide = 4096;
// Most names one row may expand to.
constexpr long kMaxExpansion = 20000;

// Parses one manifest text. Good rows are merged into `out` (keyed by name, later
// rows win); each bad row adds one message "file:line: reason" to `errors`.
void parseManifest(const std::string& text, const std::string& fileName, std::map<std::string, PictureSpec>& out,
                   std::vector<std::string>& errors);

// Expands every "%d" of `pattern` with the ranges ("A-B", one per "%d", comma
// separated). False with a reason when the ranges don't match the pattern.
bool expandName(const std::string& pattern, const std::string& ranges, std::vector<std::string>& names,
                std::string& error);

} // namespace assetgen
