#pragma once
// A surface's recorded draws. The scene walk records them in drawing order, deciding
// everything that depends on shared state (caches, kept samples, tinted copies); then
// the workers replay the whole list, each over its own band of rows. Each pixel sees
// the same draws in the same order, and every draw's sampling is anchored to the draw,
// not to the band, so any split into bands gives the same pixels.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <pixman.h>

#include "engine/Geometry.h"

namespace eng {
namespace render {

// A counted reference to a pixman image. pixman counts without atomics: only the
// recording thread may copy or drop one.
class ImageRef {
public:
    ImageRef() = default;
    explicit ImageRef(pixman_image_t* img) : m_img(img ? pixman_image_ref(img) : nullptr) {}
    ImageRef(const ImageRef& o) : m_img(o.m_img ? pixman_image_ref(o.m_img) : nullptr) {}
    ImageRef(ImageRef&& o) noexcept : m_img(o.m_img) { o.m_img = nullptr; }
    ImageRef& operator=(ImageRef o) noexcept {
        std::swap(m_img, o.m_img);
        return *this;
    }
    ~ImageRef() {
        if (m_img) pixman_image_unref(m_img);
    }
    pixman_image_t* get() const { return m_img; }

private:
    pixman_image_t* m_img = nullptr;
};

// A picture pixman reads: pixels (shared, read only) or a solid colour or a shade.
struct Layer {
    enum class Kind : uint8_t { None, Bits, Solid, Shade };
    Kind kind = Kind::None;
    pixman_format_code_t format = PIXMAN_a8r8g8b8;
    const void* bits = nullptr;
    int w = 0, h = 0, stride = 0; // stride in bytes
    bool transformed = false;
    pixman_transform_t transform{};
    pixman_filter_t filter = PIXMAN_FILTER_NEAREST;
    pixman_repeat_t repeat = PIXMAN_REPEAT_NONE;
    pixman_color_t colour{};
    bool componentAlpha = false;
    // A shade: black, its alpha linear in x from (x0, a0) to (x1, a1).
    float x0 = 0, x1 = 0, a0 = 0, a1 = 0;
    // The recording thread's own image of the bits: the worker on that thread draws
    // with it rather than make one of its own.
    ImageRef image;
    // Each row's first and last pixel that is not 0, or a superset (see PixelView).
    std::shared_ptr<const std::vector<int16_t>> extents;
};

// Samples a picture keeps of its last draw (see drawPicture), in bands of rows.
struct SampledPicture {
    // What the samples depend on.
    uint64_t texture = 0;
    uint32_t tint = 0;
    float m[6] = {};
    int surfaceW = 0, surfaceH = 0;
    // Samples are taken on the second draw in a row with the same key, so a picture
    // that turns every frame never pays for them.
    bool sampled = false;
    bool tooLarge = false;
    struct Band {
        int32_t x, y, w, h;
        size_t at; // first pixel in `pixels`
    };
    // The mapping and box corner the samples were taken through.
    pixman_transform_t transform{};
    int32_t anchorX = 0, anchorY = 0;
    std::vector<uint32_t> pixels;
    std::vector<Band> bands;
    bool matches(uint64_t tex, uint32_t tintKey, const AffineTransform& t, int sw, int sh) const {
        return texture == tex && tint == tintKey && m[0] == t.a && m[1] == t.b && m[2] == t.c && m[3] == t.d &&
               m[4] == t.tx && m[5] == t.ty && surfaceW == sw && surfaceH == sh;
    }
};

// One recorded draw: `op` of `src` through `mask` over `box` (inside the clip), both
// layers' pixel (0, 0) at the destination pixel (anchorX, anchorY).
struct Step {
    enum class Kind : uint8_t { Composite, Triangles };
    Kind kind = Kind::Composite;
    pixman_op_t op = PIXMAN_OP_OVER;
    pixman_box32_t box{};
    int32_t anchorX = 0, anchorY = 0;
    Layer src, mask;
    // A turned picture: only the pixels the quad (its corners, grown by a source pixel)
    // can reach in each row are drawn; the others would sample transparency.
    bool covered = false;
    Vec2 quad[4];
    // Drawn from (and, with `takeSamples`, first into) kept samples.
    SampledPicture* samples = nullptr;
    bool takeSamples = false;
    // Triangles: [first, first + count) of the list's triangles, filled with src.
    uint32_t first = 0, count = 0;
    // An estimate of the work, to share the rows fairly.
    float cost = 0;
    // Whatever owns the pixels the step reads, until it is drawn.
    std::shared_ptr<const void> keep, keep2, keep3;
};

// The x range (pixel edges) the convex polygon `q` covers within rows [y0, y1]; false
// when it misses the band.
bool spanInBand(const Vec2 (&q)[4], float y0, float y1, float& xMin, float& xMax);
// The columns [x0, x1) of [left, right) a turned picture's grown quad can reach in rows
// [y0, y1): its span, grown by a pixel more for rounding.
bool coveredColumns(const Vec2 (&q)[4], int32_t y0, int32_t y1, int32_t left, int32_t right, int32_t& x0, int32_t& x1);

struct DrawList {
    std::vector<Step> steps;
    std::vector<pixman_triangle_t> triangles;
    // Replays every step onto `pixels` (w x h, premultiplied a8r8g8b8 in pixman's
    // terms) on up to `workers` workers, then forgets the steps.
    void replay(uint32_t* pixels, int w, int h, int workers);
};

} // namespace render
} // namespace eng
