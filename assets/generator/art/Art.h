#pragma once
// The pack's drawn pictures. Each family of pictures (the character, hair, garments,
// tools, ...) lives in its own source file of this folder with a table of name patterns
// and the functions that draw them with Cairo; the table registers itself when the
// generator starts. Pictures no rule names keep the manifest's plain shape.
#include <cairo.h>

#include <string>
#include <vector>

#include "../Manifest.h"

namespace assetgen::art {

// What a drawing function gets: a Cairo context on a transparent surface of the
// picture's size (pixels, origin top left, y down), the picture's row of the manifest,
// and the numbers that the pattern's "%d"s matched, in order.
struct Art {
    cairo_t* cr = nullptr;
    double w = 0, h = 0;
    const PictureSpec* picture = nullptr;
    std::vector<int> n;

    const std::string& name() const { return picture->name; }
    // The i-th matched number, or `fallback` when the pattern has fewer.
    int num(size_t i = 0, int fallback = 1) const { return i < n.size() ? n[i] : fallback; }
    // The smaller side, the usual yardstick for outline widths and margins.
    double side() const { return w < h ? w : h; }
};

using DrawFn = void (*)(const Art&);

// `pattern` is a picture name as the manifest writes it: "%d" matches a run of digits.
// A rule with no function keeps the manifest's shape on purpose (the real overlays:
// outlines that lie above other pictures).
struct Rule {
    const char* pattern;
    DrawFn draw;
};

// Adds a family's rules; returns true so a family can register from a static:
//   const bool registered = registerFamily("hair", {{"Hair_%d.png", drawHair}, ...});
bool registerFamily(const char* family, std::vector<Rule> rules);

// The rule whose pattern matches `name`, with the matched numbers; null when none does.
// More than one match is a mistake in the tables: `clash` then names the two patterns.
const Rule* findRule(const std::string& name, std::vector<int>& numbers, std::string& clash);

// True when `name` matches `pattern` ("%d" = one or more digits); fills `numbers`.
bool matchPattern(const char* pattern, const std::string& name, std::vector<int>& numbers);

// Folder of the emoji pictures (SVG files named by code point, "1f353.svg"); set once
// before drawing starts.
void setEmojiFolder(const std::string& dir);
const std::string& emojiFolder();

} // namespace assetgen::art
