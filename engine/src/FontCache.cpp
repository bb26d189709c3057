/*
 * Turns font names into FreeType faces, measures text with them and draws it into coverage
 * bitmaps. A request goes from faceFor, which opens or recalls the face, through setSize to
 * splitLines and the glyph loops. The faces and the FreeType library live in the single Library
 * behind lib(), without a lock. A face keeps the size set last, so measure sets it on every call
 * and renderText relies on that. When no face can be used, measureText falls back to an estimate.
 */
#include "FontCache.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace eng {
namespace font {
namespace {

struct FaceEntry {
    FT_Face face = nullptr;
    std::string file;
};

struct Library {
    FT_Library ft = nullptr;
    bool tried = false;
    bool fontconfigUp = false;
    std::map<std::string, FaceEntry> faces; // by requested font name; a null face is remembered too
    ~Library() {
        reset();
        // Hand fontconfig's caches back too, so leak checkers see a clean exit.
        if (fontconfigUp) FcFini();
    }
    // Faces go before the library, because FT_Done_FreeType destroys the faces it still owns and
    // closing them afterwards would touch freed memory. Clearing tried lets the next faceFor start
    // FreeType again, even after a failed start.
    void reset() {
        for (auto& [name, e] : faces)
            if (e.face) FT_Done_Face(e.face);
        faces.clear();
        if (ft) FT_Done_FreeType(ft);
        ft = nullptr;
        tried = false;
    }
};

Library& lib() {
    static Library l;
    return l;
}

// Fontconfig answers with the closest font it has, so a name that is not installed usually still
// yields some file. Empty means that no match was found.
std::string fontconfigFile(const std::string& name) {
    if (!FcInit()) return {};
    lib().fontconfigUp = true;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
    if (!pat) return {};
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    FcPatternDestroy(pat);
    std::string file;
    if (match) {
        FcChar8* f = nullptr;
        // f points into match, so the string is copied before the pattern is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &f) == FcResultMatch && f) file = reinterpret_cast<const char*>(f);
        FcPatternDestroy(match);
    }
    return file;
}

// The returned face belongs to the cache: callers must not free it, and it is valid only until
// clearFaces.
FT_Face faceFor(const std::string& name) {
    Library& l = lib();
    if (!l.ft && !l.tried) {
        l.tried = true;
        if (FT_Init_FreeType(&l.ft) != 0) {
            l.ft = nullptr;
            engLog("Label: FreeType could not start; text is measured by estimate and not drawn");
        }
    }
    if (!l.ft) return nullptr;
    auto it = l.faces.find(name);
    if (it != l.faces.end()) return it->second.face;
    FaceEntry e;
    // A font file of the asset pack wins over a system font of that name.
    std::string path;
    if (name.size() > 4 && (name.ends_with(".ttf") || name.ends_with(".otf"))) {
        path = FileUtils::getInstance()->fullPathForFilename(name);
    }
    if (path.empty()) path = fontconfigFile(name);
    if (!path.empty() && FT_New_Face(l.ft, path.c_str(), 0, &e.face) != 0) e.face = nullptr;
    if (!e.face) engLog("Label: no font found for \"%s\"; text is measured by estimate and not drawn", name.c_str());
    e.file = path;
    // Failures are stored as well, so a missing font is searched for and logged once per name, not
    // on every measurement.
    l.faces[name] = e;
    return e.face;
}

std::vector<std::vector<uint32_t>> splitLines(const std::string& s) {
    // Starting with one line means that empty text has one line and "a\n" has two, the second
    // empty.
    std::vector<std::vector<uint32_t>> lines(1);
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t extra = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : 0;
        uint32_t cp = c;
        if (extra > 0 && i + extra < s.size()) {
            // The mask keeps the payload bits of the lead byte. For "é" (C3 A9) extra is 1 and the
            // mask 1F: C3 gives 3, then 3 * 64 + 0x29 = 233, which is U+00E9.
            cp = c & (0x3fu >> extra);
            for (size_t k = 1; k <= extra; ++k)
                cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3fu);
            i += extra + 1;
        } else {
            // Also taken for a stray continuation byte or a sequence cut off by the end of the
            // text: the byte itself becomes the code point.
            ++i;
        }
        if (cp == '\n') {
            lines.emplace_back();
        } else if (cp != '\r') {
            lines.back().push_back(cp);
        }
    }
    return lines;
}

// Measuring and drawing share these flags, so the advances summed in lineWidth match the pen steps
// in renderText.
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

bool setSize(FT_Face face, float px) {
    if (!(px > 0) || px > 4096) return false;
    // FreeType takes sizes in 1/64 point, and at 72 dpi a point is a pixel: 12.5 px is passed as
    // 800.
    return FT_Set_Char_Size(face, 0, FT_F26Dot6(std::lround(px * 64)), 72, 72) == 0;
}

float lineWidth(FT_Face face, const std::vector<uint32_t>& line) {
    long adv = 0;
    for (uint32_t cp : line) {
        // A glyph that fails to load adds no width; renderText skips it the same way.
        if (FT_Load_Char(face, cp, kLoadFlags) != 0) continue;
        adv += face->glyph->advance.x;
    }
    return float(adv) / 64.0f;
}

} // namespace

bool hasFace(const std::string& fontName) { return faceFor(fontName) != nullptr; }

bool measure(const std::string& text, const std::string& fontName, float pixelSize, TextMetrics& out) {
    out = TextMetrics();
    FT_Face face = faceFor(fontName);
    if (!face || !setSize(face, pixelSize)) return false;
    out.lineHeight = float(face->size->metrics.height) / 64.0f;
    out.ascent = float(face->size->metrics.ascender) / 64.0f;
    for (const auto& line : splitLines(text)) {
        float w = lineWidth(face, line);
        out.lineWidths.push_back(w);
        out.width = std::max(out.width, w);
    }
    return true;
}

bool renderText(const std::string& text, const std::string& fontName, float pixelSize, TextAlignment align,
                TextBitmap& out) {
    out = TextBitmap();
    TextMetrics m;
    if (!measure(text, fontName, pixelSize, m)) return false;
    // measure has just set the pixel size on this same cached face, so it is not set again.
    FT_Face face = faceFor(fontName);
    out.width = std::max(1, int(std::ceil(m.width)));
    out.height = std::max(1, int(std::ceil(m.height())));
    // Rounds up to a multiple of 4: width 13 gives 16, and 16 stays 16.
    out.stride = (out.width + 3) & ~3;
    out.coverage.assign(size_t(out.stride) * size_t(out.height), 0);
    auto lines = splitLines(text);
    for (size_t li = 0; li < lines.size(); ++li) {
        float free = m.width - m.lineWidths[li];
        float x = align == TextAlignment::Left ? 0 : align == TextAlignment::Center ? free / 2 : free;
        float baseline = m.ascent + m.lineHeight * float(li);
        long pen = std::lround(x * 64);
        for (uint32_t cp : lines[li]) {
            if (FT_Load_Char(face, cp, kLoadFlags | FT_LOAD_RENDER) != 0) continue;
            FT_GlyphSlot g = face->glyph;
            const FT_Bitmap& bm = g->bitmap;
            int gx = int(pen >> 6) + g->bitmap_left;
            // bitmap_top counts upwards from the baseline while rows count downwards, hence the
            // subtraction.
            int gy = int(std::lround(baseline)) - g->bitmap_top;
            int pitch = bm.pitch < 0 ? -bm.pitch : bm.pitch;
            for (unsigned row = 0; row < bm.rows; ++row) {
                int y = gy + int(row);
                // Glyphs may reach beyond their advance or the line height; the parts outside the
                // bitmap are cut off.
                if (y < 0 || y >= out.height) continue;
                for (unsigned col = 0; col < bm.width; ++col) {
                    int xx = gx + int(col);
                    if (xx < 0 || xx >= out.width) continue;
                    uint8_t& d = out.coverage[size_t(y) * size_t(out.stride) + size_t(xx)];
                    // Overlapping glyphs add their coverage, capped so the byte cannot wrap: 200 +
                    // 100 gives 255.
                    d = uint8_t(std::min(255, d + bm.buffer[row * unsigned(pitch) + col]));
                }
            }
            pen += g->advance.x;
        }
    }
    return true;
}

void clearFaces() { lib().reset(); }

} // namespace font

Size measureText(const std::string& text, const std::string& font, float fontSize) {
    font::TextMetrics m;
    if (font::measure(text, font, fontSize, m)) return Size(m.width, m.height());
    // No face: an estimate of an average sans-serif, so layouts still get a size.
    size_t longest = 0, cur = 0, lines = 1;
    for (char c : text) {
        if (c == '\n') {
            ++lines;
            cur = 0;
        } else if ((static_cast<unsigned char>(c) & 0xc0) != 0x80) {
            // UTF-8 continuation bytes are not counted, so "é" is one character. "ab\nabcd" at
            // size 20 has a longest line of 4 and is estimated as 48 x 40.
            longest = std::max(longest, ++cur);
        }
    }
    return Size(0.6f * fontSize * float(longest), fontSize * float(lines));
}

} // namespace eng
