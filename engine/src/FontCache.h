#pragma once
// Fonts for labels: system fonts found through fontconfig, opened once with FreeType
// and laid out without hinting, so the measured size scales linearly with the size.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Label.h"

namespace eng {
namespace font {

// Lines of text at a size in pixels (one design unit per pixel at size 1:1).
struct TextMetrics {
    std::vector<float> lineWidths;
    float width = 0, lineHeight = 0, ascent = 0;
    float height() const { return lineHeight * float(lineWidths.size()); }
};

// An 8-bit coverage bitmap of laid-out text, rows top to bottom; stride is a multiple of 4.
struct TextBitmap {
    int width = 0, height = 0, stride = 0;
    std::vector<uint8_t> coverage;
};

// True when a face was found for `fontName` ("Arial" matches the system's metric twin).
bool hasFace(const std::string& fontName);
// Measures `text` ('\n' breaks lines) at `pixelSize`; false when no face exists.
bool measure(const std::string& text, const std::string& fontName, float pixelSize, TextMetrics& out);
// Renders `text` at `pixelSize` into `out`, the lines aligned within the widest one.
bool renderText(const std::string& text, const std::string& fontName, float pixelSize, TextAlignment align,
                TextBitmap& out);
// Drops every opened face (tests; a fresh process state).
void clearFaces();

} // namespace font
} // namespace eng
