/*
 * Turns one manifest row into straight-alpha RGBA pixels, and such pixels into PNG bytes. A
 * picture takes one of two ways: a matching family rule draws it through Cairo, or it is painted
 * here pixel by pixel from a signed distance to the shape's edge. Text comes last, blended over
 * the finished shape with FreeType glyphs. The painters expect a canvas already sized and cleared
 * to transparent, because they skip the pixels they don't cover.
 */
#include "Picture.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <csetjmp>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include "LineArt.h"
#include "art/Art.h"

namespace assetgen {
namespace {

constexpr float kBorder = 2.0f;
// The frame shape's outline: the 2-px dark border plus 4 px of the colour.
constexpr float kFrameWidth = 6.0f;

// Used on distances, this gives antialiasing: a ramp one pixel wide around an edge.
float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Signed distance of the pixel centre to the shape's edge, positive inside.
float insideDistance(Shape shape, float px, float py, float w, float h) {
    // Frame and Border share the default case with Rect, the distance to the nearest side. The
    // hollow middle is cut out later by fillShape.
    switch (shape) {
    case Shape::Circle: {
        float a = w / 2, b = h / 2, dx = px - a, dy = py - b;
        // An ellipse has no simple exact distance, so its equation is divided by the length of its
        // gradient. The result is exact on the edge and drifts further in: in a 100x100 box the
        // pixel at (90, 50) gives f = -0.36 and g = 0.032, so 11.25 where the true distance is 10.
        // Only the few pixels near the edge matter to the callers.
        float f = (dx * dx) / (a * a) + (dy * dy) / (b * b) - 1;
        float gx = 2 * dx / (a * a), gy = 2 * dy / (b * b);
        float g = std::sqrt(gx * gx + gy * gy);
        // The gradient vanishes at the centre, where the division would blow up. The smaller half
        // axis is the true distance there.
        if (g < 1e-6f) return std::min(a, b);
        return -f / g;
    }
    case Shape::Round: {
        // The corner radius is a fifth of the smaller side, but at least 2. The box is shrunk by r
        // and the distance to it reduced by r again, which rounds the corners: a 100x50 picture
        // gets r = 10.
        float r = std::max(2.0f, std::min(w, h) / 5);
        float qx = std::fabs(px - w / 2) - (w / 2 - r), qy = std::fabs(py - h / 2) - (h / 2 - r);
        float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        float d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
        return -d;
    }
    case Shape::Leaf: {
        // Two circles through the leaf's tips at the box's left and right middles; the
        // leaf is where they overlap.
        if (w <= h) return insideDistance(Shape::Circle, px, py, w, h);
        // c is how far each circle's centre lies above or below the middle, r the radius that
        // reaches both tips. For 100x50, c = 7500 / 200 = 37.5 and r = 62.5. A box no wider than
        // high would make c zero or negative, hence the ellipse above.
        float c = (w * w - h * h) / (4 * h), r = c + h / 2;
        float dx = px - w / 2, up = py - (h / 2 - c), down = py - (h / 2 + c);
        return std::min(r - std::sqrt(dx * dx + down * down), r - std::sqrt(dx * dx + up * up));
    }
    default:
        return std::min(std::min(px, w - px), std::min(py, h - py));
    }
}

uint8_t darker(uint8_t v) { return uint8_t(v * 0.55f); }

// Source-over for straight alpha: the colours are weighted by their alphas and divided by the
// resulting alpha. On a fully transparent pixel the old colour has no weight, so the new colour
// arrives unmixed; an opaque pixel stays opaque.
void blendPixel(uint8_t* p, uint8_t r, uint8_t g, uint8_t b, float sa) {
    float da = p[3] / 255.0f;
    float oa = sa + da * (1 - sa);
    if (oa <= 0) return;
    auto mix = [&](uint8_t s, uint8_t d) { return uint8_t(std::lround((s * sa + d * da * (1 - sa)) / oa)); };
    p[0] = mix(r, p[0]);
    p[1] = mix(g, p[1]);
    p[2] = mix(b, p[2]);
    p[3] = uint8_t(std::lround(oa * 255));
}

// Decodes UTF-8 into code points; a bad byte stands for itself.
std::vector<uint32_t> codePoints(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many bytes follow. ASCII, a stray continuation byte and a
        // sequence cut off by the end of the string are passed on as single values.
        size_t extra = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : 0;
        if (extra == 0 || i + extra >= s.size()) {
            out.push_back(c);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte. For the bytes c3 a9, extra is 1, the
        // mask 0x1f leaves 3, and (3 << 6) | 0x29 gives 0xe9.
        uint32_t cp = c & (0x3fu >> extra);
        for (size_t k = 1; k <= extra; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3fu);
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

// The number a line drawing is picked by: the last run of digits in the name (1 when none).
int lastNumber(const std::string& name) {
    int value = 1;
    for (size_t i = 0; i < name.size();) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) {
            ++i;
            continue;
        }
        // Each run replaces the one before, so "Leaf_2_15.png" gives 15. The cap at 1000000 in
        // every step keeps a long run of digits from overflowing.
        long v = 0;
        for (; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i)
            v = std::min(v * 10 + (name[i] - '0'), 1000000L);
        value = int(v);
    }
    return value;
}

// White with alpha 1 inside half the radius, easing to 0 at the rim: stamped one unit
// apart it paints a soft-edged line, and the game's tint gives it its colour.
void drawSoftStamp(Canvas& c, const PictureSpec& pic) {
    const float cx = c.width / 2.0f, cy = c.height / 2.0f, rx = c.width / 2.0f, ry = c.height / 2.0f;
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            // Scaling by each half side turns the rim into t = 1 for any box, so a picture that
            // isn't square gets an elliptical stamp.
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            float t = std::sqrt(dx * dx + dy * dy);
            // Smoothstep over the outer half of the radius: t = 0.75 gives k = 0.5 and alpha 0.5.
            // Both ends of the ramp are flat, so no ring shows where the fade starts. The colour
            // is the row's own and stays constant; only alpha varies.
            float k = clamp01((t - 0.5f) / 0.5f);
            float alpha = 1 - k * k * (3 - 2 * k);
            if (alpha <= 0) continue;
            uint8_t* p = &c.rgba[(size_t(y) * size_t(c.width) + size_t(x)) * 4];
            p[0] = pic.r;
            p[1] = pic.g;
            p[2] = pic.b;
            p[3] = uint8_t(std::lround(255 * alpha * (pic.a / 255.0f)));
        }
    }
}

float segmentDistance(float px, float py, const LinePoint& a, const LinePoint& b) {
    float vx = b.x - a.x, vy = b.y - a.y, wx = px - a.x, wy = py - a.y;
    float len2 = vx * vx + vy * vy;
    // The projection is clamped to the segment, which gives lines round ends. Two equal points
    // have no direction; t = 0 then measures to the point itself and avoids dividing by zero.
    float t = len2 > 0 ? clamp01((wx * vx + wy * vy) / len2) : 0;
    float dx = wx - vx * t, dy = wy - vy * t;
    return std::sqrt(dx * dx + dy * dy);
}

// The picture's colour in `outline`, rimmed a shade darker; a frame keeps only its
// outer kFrameWidth pixels.
void fillShape(Canvas& c, const PictureSpec& pic, Shape outline, bool frame) {
    const float w = float(c.width), h = float(c.height);
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            float d = insideDistance(outline, x + 0.5f, y + 0.5f, w, h);
            // A pixel centre exactly on the edge is half covered; half a pixel further in it is
            // full, half a pixel out it is empty.
            float cover = clamp01(d + 0.5f);
            // The inner edge of a frame fades the same way, from full at d = 5.5 to nothing at d =
            // 6.5.
            if (frame) cover *= clamp01(kFrameWidth + 0.5f - d);
            if (cover <= 0) continue;
            // 1 in the dark rim up to d = 1.5, 0 from d = 2.5 on, and a blend of both colours
            // between.
            float edge = clamp01(kBorder + 0.5f - d);
            uint8_t* p = &c.rgba[(size_t(y) * size_t(c.width) + size_t(x)) * 4];
            p[0] = uint8_t(std::lround(pic.r + (darker(pic.r) - pic.r) * edge));
            p[1] = uint8_t(std::lround(pic.g + (darker(pic.g) - pic.g) * edge));
            p[2] = uint8_t(std::lround(pic.b + (darker(pic.b) - pic.b) * edge));
            // The border stays opaque so that translucent pictures still show their outline.
            float alpha = (pic.a / 255.0f) * (1 - edge) + edge;
            p[3] = uint8_t(std::lround(255 * cover * alpha));
        }
    }
}

// The drawing's dark lines over the card: each segment touches only the pixels of its
// own box, and a pixel keeps the strongest cover of the segments near it.
void drawLineArt(Canvas& c, const PictureSpec& pic) {
    const float w = float(c.width), h = float(c.height);
    if (pic.a > 0) fillShape(c, pic, Shape::Round, false);
    // The unit box fitted into the picture, centred, with a margin.
    const float margin = std::max(8.0f, std::min(w, h) * 0.08f);
    // The side of the square that the unit coordinates are scaled to. A 100x100 picture has a
    // margin of 8 and a side of 84; at 16x16 the margins use up everything and only the card
    // remains.
    const float side = std::min(w, h) - 2 * margin;
    if (side <= 0) return;
    const float ox = (w - side) / 2, oy = (h - side) / 2;
    const float half = std::max(1.0f, std::min(w, h) / 130.0f);
    // Cover is gathered for the whole drawing and blended once at the end. Blending segment by
    // segment would darken the joints, where neighbours overlap.
    std::vector<float> cover(size_t(c.width) * size_t(c.height), 0.0f);
    for (const LineStroke& s : lineDrawing(lastNumber(pic.name))) {
        const size_t n = s.points.size();
        // A closed stroke of n points has n segments, the last one running back to the first point
        // through the modulo; an open one has n - 1. Adding to i instead of subtracting from n
        // keeps an empty stroke from wrapping around.
        for (size_t i = 0; i + (s.closed ? 0 : 1) < n; ++i) {
            LinePoint a{ox + s.points[i].x * side, oy + s.points[i].y * side};
            LinePoint b{ox + s.points[(i + 1) % n].x * side, oy + s.points[(i + 1) % n].y * side};
            // The box is widened by half the line plus one pixel for the soft edge, then clipped
            // to the canvas, so the cover index below stays in range.
            int x0 = std::max(0, int(std::floor(std::min(a.x, b.x) - half - 1)));
            int x1 = std::min(c.width - 1, int(std::ceil(std::max(a.x, b.x) + half + 1)));
            int y0 = std::max(0, int(std::floor(std::min(a.y, b.y) - half - 1)));
            int y1 = std::min(c.height - 1, int(std::ceil(std::max(a.y, b.y) + half + 1)));
            for (int y = y0; y <= y1; ++y) {
                for (int x = x0; x <= x1; ++x) {
                    float k = clamp01(half + 0.5f - segmentDistance(x + 0.5f, y + 0.5f, a, b));
                    float& cv = cover[size_t(y) * size_t(c.width) + size_t(x)];
                    cv = std::max(cv, k);
                }
            }
        }
    }
    for (size_t i = 0; i < cover.size(); ++i) {
        if (cover[i] <= 0) continue;
        blendPixel(&c.rgba[i * 4], 40, 40, 48, cover[i]);
    }
}

// Runs the family's drawing on a Cairo surface and takes its pixels back as straight
// RGBA. Cairo's pixels are premultiplied, native-endian ARGB words.
void drawWithCairo(Canvas& c, const PictureSpec& pic, const art::Rule& rule, const std::vector<int>& numbers) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, c.width, c.height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    art::Art a;
    a.cr = cr;
    a.w = c.width;
    a.h = c.height;
    a.picture = &pic;
    a.n = numbers;
    rule.draw(a);
    cairo_destroy(cr);
    // Cairo may hold back drawing; the flush has to come before the pixels are read directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < c.height; ++y) {
        // Rows are found by Cairo's stride, which may be larger than the width times 4.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        uint8_t* out = &c.rgba[size_t(y) * size_t(c.width) * 4];
        for (int x = 0; x < c.width; ++x) {
            uint32_t px = row[x];
            uint32_t alpha = px >> 24;
            // Transparent pixels keep the canvas's zeros, and the division below never sees alpha
            // 0.
            if (alpha == 0) continue;
            // Undoes the premultiplication with rounding: a stored 64 at alpha 128 gives (16320 +
            // 64) / 128 = 128. The cap keeps a value above its alpha from wrapping in the byte.
            auto un = [alpha](uint32_t v) { return uint8_t(std::min<uint32_t>(255, (v * 255 + alpha / 2) / alpha)); };
            out[x * 4 + 0] = un((px >> 16) & 0xff);
            out[x * 4 + 1] = un((px >> 8) & 0xff);
            out[x * 4 + 2] = un(px & 0xff);
            out[x * 4 + 3] = uint8_t(alpha);
        }
    }
    cairo_surface_destroy(surface);
}

} // namespace

Canvas drawPicture(const PictureSpec& pic, TextPrinter* text, bool boxes, DrawReport* report) {
    Canvas c;
    c.width = pic.width;
    c.height = pic.height;
    c.rgba.assign(size_t(c.width) * size_t(c.height) * 4, 0);
    DrawReport local;
    DrawReport& rep = report ? *report : local;
    // The caller's report is reset first, so one object can serve many pictures without an old
    // clash staying behind.
    rep = DrawReport{};
    // Only these shapes are looked up among the drawing rules; the others are always painted from
    // the manifest.
    const bool content = pic.shape == Shape::Rect || pic.shape == Shape::Round || pic.shape == Shape::Circle ||
                         pic.shape == Shape::Frame;
    if (content && !boxes) {
        std::vector<int> numbers;
        const art::Rule* rule = art::findRule(pic.name, numbers, rep.clash);
        // A rule without a function falls through to the plain shape and leaves `how` at Shape, so
        // it gets no name and isn't counted as still to draw.
        if (rule && rule->draw) {
            drawWithCairo(c, pic, *rule, numbers);
            rep.how = Drawn::Art;
            return c;
        }
        // No family draws it: the labelled box shows what is left to draw.
        if (!rule) rep.how = Drawn::Box;
    } else if (content) {
        rep.how = Drawn::Box;
    }
    // Outside the boxes mode only a picture still waiting for its drawing carries its
    // name: the kept overlays and the colouring book's leaves keep just their shape.
    if (!boxes && rep.how != Drawn::Box) text = nullptr;
    if (pic.shape == Shape::None) return c;
    if (pic.shape == Shape::Soft) {
        drawSoftStamp(c, pic);
        return c;
    }
    if (pic.shape == Shape::LineArt) {
        drawLineArt(c, pic);
        return c;
    }
    const bool frame = pic.shape == Shape::Frame || pic.shape == Shape::Border;
    fillShape(c, pic, frame ? Shape::Rect : pic.shape, frame);
    if (text && text->ok() && pic.shape != Shape::Border) {
        uint8_t tr = 255, tg = 255, tb = 255;
        // Weighted brightness of the fill, with green counting most. A bright or mostly
        // transparent fill takes dark text, the rest white; a frame has no fill behind its name
        // and uses its own darker colour.
        float lum = 0.299f * pic.r + 0.587f * pic.g + 0.114f * pic.b;
        if (pic.shape == Shape::Frame) {
            tr = darker(pic.r);
            tg = darker(pic.g);
            tb = darker(pic.b);
        } else if (lum > 140 || pic.a < 128) {
            tr = tg = tb = 30;
        }
        // Round and pointed shapes are narrower than their box, so they need more room: a circle
        // of 70x70 gets 5 + 10 = 15 pixels on each side.
        int margin = int(kBorder) + 3 +
                     (pic.shape == Shape::Circle || pic.shape == Shape::Leaf ? std::min(c.width, c.height) / 7 : 0);
        text->printCentred(c, pic.name, tr, tg, tb, margin);
    }
    return c;
}

// Any step that fails ends the constructor early with m_face still null, which ok() reports. The
// library handle is stored at once so that the destructor can release it even then.
TextPrinter::TextPrinter() {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) return;
    m_library = lib;
    if (!FcInit()) return;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>("Liberation Sans"));
    if (!pat) return;
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    FcPatternDestroy(pat);
    if (!match) return;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
        // The file name belongs to `match`, so it is copied before the pattern is destroyed.
        m_file = reinterpret_cast<const char*>(file);
    }
    FcPatternDestroy(match);
    FT_Face face = nullptr;
    if (!m_file.empty() && FT_New_Face(lib, m_file.c_str(), 0, &face) == 0) m_face = face;
}

TextPrinter::~TextPrinter() {
    // The face goes first, because closing the library would also release the faces opened from
    // it.
    if (m_face) FT_Done_Face(static_cast<FT_Face>(m_face));
    if (m_library) FT_Done_FreeType(static_cast<FT_Library>(m_library));
}

// Width of the line in pixels. Advances come in 1/64 pixel and the sum is rounded up: 130 units
// give 3 pixels. Needs a loaded face, which printCentred checks. Glyphs that fail to load are left
// out here and in drawLine alike, so both agree on the width.
int TextPrinter::measure(const std::string& s, int px) {
    FT_Face face = static_cast<FT_Face>(m_face);
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(px));
    long adv = 0;
    for (uint32_t cp : codePoints(s)) {
        if (FT_Load_Char(face, cp, FT_LOAD_DEFAULT) != 0) continue;
        adv += face->glyph->advance.x;
    }
    return int((adv + 63) / 64);
}

void TextPrinter::drawLine(Canvas& c, const std::string& s, int px, int x, int baseline, uint8_t r, uint8_t g,
                           uint8_t b) {
    FT_Face face = static_cast<FT_Face>(m_face);
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(px));
    // The pen stays in 1/64 pixel so that rounding doesn't add up along the line.
    long pen = long(x) * 64;
    for (uint32_t cp : codePoints(s)) {
        if (FT_Load_Char(face, cp, FT_LOAD_RENDER) != 0) continue;
        FT_GlyphSlot gs = face->glyph;
        const FT_Bitmap& bm = gs->bitmap;
        // bitmap_top counts upwards from the baseline while canvas rows run downwards, hence the
        // subtraction.
        int gx = int(pen / 64) + gs->bitmap_left, gy = baseline - gs->bitmap_top;
        for (unsigned row = 0; row < bm.rows; ++row) {
            for (unsigned col = 0; col < bm.width; ++col) {
                int X = gx + int(col), Y = gy + int(row);
                // Glyphs may reach past the canvas; their outside pixels are dropped one by one.
                if (X < 0 || Y < 0 || X >= c.width || Y >= c.height) continue;
                uint8_t cov = bm.buffer[row * unsigned(bm.pitch < 0 ? -bm.pitch : bm.pitch) + col];
                if (cov == 0) continue;
                blendPixel(&c.rgba[(size_t(Y) * size_t(c.width) + size_t(X)) * 4], r, g, b, cov / 255.0f);
            }
        }
        pen += gs->advance.x;
    }
}

void TextPrinter::printCentred(Canvas& c, const std::string& text, uint8_t r, uint8_t g, uint8_t b, int margin) {
    if (!m_face) return;
    const int availW = c.width - 2 * margin, availH = c.height - 2 * margin;
    if (availW <= 0 || availH <= 0) return;
    // Split candidates: after the separator nearest the middle.
    std::vector<std::string> two;
    {
        size_t best = std::string::npos;
        // The first and last characters are left out, so neither half is empty. "Hair_long_12" has
        // its middle at 6 and separators at 4 and 9; 4 is nearer and gives "Hair_" and "long_12".
        // On a tie the earlier one stays.
        for (size_t i = 1; i + 1 < text.size(); ++i) {
            char ch = text[i];
            if (ch == ' ' || ch == '_' || ch == '-' || ch == '.') {
                if (best == std::string::npos ||
                    std::labs(long(i) - long(text.size() / 2)) < std::labs(long(best) - long(text.size() / 2)))
                    best = i;
            }
        }
        if (best != std::string::npos) {
            two.push_back(text.substr(0, best + 1));
            two.push_back(text.substr(best + 1));
        }
    }
    // At each size one line is tried before two, and only then the next smaller size. Two lines at
    // 14 px therefore win over one line at 13 px.
    for (int px = 14; px >= 7; --px) {
        int lineH = px + px / 4;
        if (lineH <= availH && measure(text, px) <= availW) {
            int w = measure(text, px);
            // Text sits on its baseline, so centring it means going below the middle by about a
            // third of the size: 4 pixels at 14 px.
            int baseline = c.height / 2 + px * 7 / 20;
            drawLine(c, text, px, (c.width - w) / 2, baseline, r, g, b);
            return;
        }
        if (!two.empty() && 2 * lineH <= availH && measure(two[0], px) <= availW && measure(two[1], px) <= availW) {
            int top = c.height / 2 - lineH;
            for (int k = 0; k < 2; ++k) {
                int w = measure(two[size_t(k)], px);
                drawLine(c, two[size_t(k)], px, (c.width - w) / 2, top + lineH * k + px, r, g, b);
            }
            return;
        }
    }
}

namespace {
struct PngSink {
    std::vector<uint8_t>* out;
};
// libpng hands over the file in pieces of varying length; they are appended in order.
void pngWrite(png_structp png, png_bytep data, png_size_t len) {
    auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
    sink->out->insert(sink->out->end(), data, data + len);
}
void pngFlush(png_structp) {}
} // namespace

bool encodePng(const Canvas& c, std::vector<uint8_t>& out) {
    out.clear();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // `sink` and `rows` are built before setjmp, so a jump back from a libpng error doesn't skip
    // their construction and they are still destroyed on return.
    PngSink sink{&out};
    std::vector<png_bytep> rows(size_t(c.height));
    // With no error handler given, libpng reports an error by jumping back here, and setjmp then
    // returns non-zero. `out` may already hold part of a file in that case, so it is only valid
    // when the result is true.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &sink, pngWrite, pngFlush);
    png_set_IHDR(png, info, png_uint_32(c.width), png_uint_32(c.height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    // libpng wants non-const row pointers, though writing only reads them. They point into the
    // canvas, so no pixels are copied.
    for (int y = 0; y < c.height; ++y)
        rows[size_t(y)] = const_cast<png_bytep>(&c.rgba[size_t(y) * size_t(c.width) * 4]);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace assetgen
