// The pixman side of the renderer: surfaces, texture images, compositing of
// transformed pictures with tint, opacity and blend function, polygon fills.
#include "RenderCanvas.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "DrawList.h"
#include "PixelSpans.h"
#include "RenderWorkers.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"

namespace eng {
namespace render {
namespace {

bool finite(const AffineTransform& t) {
    return std::isfinite(t.a) && std::isfinite(t.b) && std::isfinite(t.c) && std::isfinite(t.d) &&
           std::isfinite(t.tx) && std::isfinite(t.ty);
}

// Pixel bounding box of the transformed rect (0,0,w,h), clipped to `clip`; false when
// empty. With `centres`, a pixel counts when its centre lies inside (GL's rule, exact
// for axis-aligned rects); otherwise every pixel the rect touches counts.
bool pixelBox(const AffineTransform& m, float w, float h, const pixman_box32_t& clip, bool centres,
              pixman_box32_t& out) {
    Vec2 p[4] = {m.apply(Vec2(0, 0)), m.apply(Vec2(w, 0)), m.apply(Vec2(0, h)), m.apply(Vec2(w, h))};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    if (!(x1 > float(clip.x1)) || !(x0 < float(clip.x2)) || !(y1 > float(clip.y1)) || !(y0 < float(clip.y2)))
        return false;
    auto lo = [&](float v) { return int32_t(centres ? std::ceil(v - 0.5f) : std::floor(v)); };
    auto hi = [&](float v) { return int32_t(centres ? std::ceil(v - 0.5f) : std::ceil(v)); };
    out.x1 = std::max(clip.x1, lo(x0));
    out.y1 = std::max(clip.y1, lo(y0));
    out.x2 = std::min(clip.x2, hi(x1));
    out.y2 = std::min(clip.y2, hi(y1));
    return out.x2 > out.x1 && out.y2 > out.y1;
}

// The transform that maps box-local destination pixels (the composite starts at the
// box's corner) back to source pixels, set on `layer`; nearest sampling when the
// mapping is a whole-pixel shift, where bilinear would give the same pixels slower.
// With `padEdges` the picture's edge pixels extend beyond it, as GL's clamp-to-edge
// sampling does; only right for axis-aligned draws, whose box is the quad itself.
bool inverseFor(const AffineTransform& srcToPixels, const pixman_box32_t& box, bool padEdges, Layer& layer) {
    AffineTransform inv;
    if (!srcToPixels.invert(inv)) return false;
    AffineTransform shift;
    shift.tx = float(box.x1);
    shift.ty = float(box.y1);
    AffineTransform m = inv.concat(shift);
    if (!finite(m)) return false;
    pixman_f_transform ft;
    ft.m[0][0] = m.a;
    ft.m[0][1] = m.c;
    ft.m[0][2] = m.tx;
    ft.m[1][0] = m.b;
    ft.m[1][1] = m.d;
    ft.m[1][2] = m.ty;
    ft.m[2][0] = 0;
    ft.m[2][1] = 0;
    ft.m[2][2] = 1;
    if (!pixman_transform_from_pixman_f_transform(&layer.transform, &ft)) return false;
    layer.transformed = true;
    bool shiftOnly =
        m.a == 1 && m.d == 1 && m.b == 0 && m.c == 0 && m.tx == std::floor(m.tx) && m.ty == std::floor(m.ty);
    layer.filter = shiftOnly ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR;
    layer.repeat = padEdges ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE;
    return true;
}

// The pixels of a pixman bits image, as a layer that draws them untransformed.
Layer layerOf(pixman_image_t* img) {
    Layer l;
    l.kind = Layer::Kind::Bits;
    l.format = pixman_image_get_format(img);
    l.bits = pixman_image_get_data(img);
    l.w = pixman_image_get_width(img);
    l.h = pixman_image_get_height(img);
    l.stride = pixman_image_get_stride(img);
    l.image = ImageRef(img);
    return l;
}

Layer solidLayer(const pixman_color_t& c, bool componentAlpha = false) {
    Layer l;
    l.kind = Layer::Kind::Solid;
    l.colour = c;
    l.componentAlpha = componentAlpha;
    return l;
}

// Sutherland-Hodgman clip of a convex polygon against a box.
std::vector<Vec2> clipToBox(const std::vector<Vec2>& in, float x0, float y0, float x1, float y1) {
    std::vector<Vec2> poly = in, next;
    auto pass = [&](auto inside, auto cross) {
        next.clear();
        for (size_t i = 0; i < poly.size(); ++i) {
            const Vec2& a = poly[i];
            const Vec2& b = poly[(i + 1) % poly.size()];
            bool ia = inside(a), ib = inside(b);
            if (ia) next.push_back(a);
            if (ia != ib) next.push_back(cross(a, b));
        }
        poly.swap(next);
    };
    auto lerpX = [](const Vec2& a, const Vec2& b, float x) {
        float t = (x - a.x) / (b.x - a.x);
        return Vec2(x, a.y + (b.y - a.y) * t);
    };
    auto lerpY = [](const Vec2& a, const Vec2& b, float y) {
        float t = (y - a.y) / (b.y - a.y);
        return Vec2(a.x + (b.x - a.x) * t, y);
    };
    pass([&](const Vec2& p) { return p.x >= x0; }, [&](const Vec2& a, const Vec2& b) { return lerpX(a, b, x0); });
    if (poly.empty()) return poly;
    pass([&](const Vec2& p) { return p.x <= x1; }, [&](const Vec2& a, const Vec2& b) { return lerpX(a, b, x1); });
    if (poly.empty()) return poly;
    pass([&](const Vec2& p) { return p.y >= y0; }, [&](const Vec2& a, const Vec2& b) { return lerpY(a, b, y0); });
    if (poly.empty()) return poly;
    pass([&](const Vec2& p) { return p.y <= y1; }, [&](const Vec2& a, const Vec2& b) { return lerpY(a, b, y1); });
    return poly;
}

pixman_point_fixed_t fixedPoint(const Vec2& p) {
    return pixman_point_fixed_t{pixman_double_to_fixed(p.x), pixman_double_to_fixed(p.y)};
}

// The fan about the first vertex (a star-shaped polygon), each triangle clipped to the
// box (one pixel beyond it, so edges keep their antialiasing) and re-fanned.
std::vector<pixman_triangle_t> trianglesFor(const std::vector<Vec2>& fan, const pixman_box32_t& box) {
    std::vector<pixman_triangle_t> tris;
    if (fan.size() < 3) return tris;
    float x0 = float(box.x1) - 1, y0 = float(box.y1) - 1, x1 = float(box.x2) + 1, y1 = float(box.y2) + 1;
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        std::vector<Vec2> tri = {fan[0], fan[i], fan[i + 1]};
        bool ok = true;
        for (const Vec2& p : tri)
            ok = ok && std::isfinite(p.x) && std::isfinite(p.y);
        if (!ok) continue;
        std::vector<Vec2> c = clipToBox(tri, x0, y0, x1, y1);
        for (size_t k = 1; k + 1 < c.size(); ++k)
            tris.push_back(pixman_triangle_t{fixedPoint(c[0]), fixedPoint(c[k]), fixedPoint(c[k + 1])});
    }
    return tris;
}

struct TintedCopy {
    uint32_t key = 0;
    uint64_t lastUse = 0;
    // Shared with the draws recorded from it, which may outlive the copy's place here.
    std::shared_ptr<std::vector<uint8_t>> pixels;
    pixman_image_t* image = nullptr;
};

// What the renderer keeps on a texture: its pixman image and its tinted or mirrored
// copies, the ones in use.
struct TextureData {
    // Tells one texture's pictures from another's for as long as the program runs.
    uint64_t serial = 0;
    const uint8_t* pixels = nullptr;
    int w = 0, h = 0;
    pixman_image_t* image = nullptr;
    std::vector<TintedCopy> tinted;
    // Where each row's pixels lie, made on the first draw that can use it; true of the
    // picture's unmirrored tinted copies too (a tint keeps a pixel of 0 at 0).
    std::shared_ptr<const std::vector<int16_t>> extents;
    ~TextureData() {
        if (image) pixman_image_unref(image);
        for (TintedCopy& t : tinted)
            if (t.image) pixman_image_unref(t.image);
    }
};

// Copies per texture: each strand of the salon may wear its own dye, so a texture can
// be drawn in hundreds of tints in one frame; the byte budget keeps large pictures to
// a few copies.
constexpr size_t kMinCopies = 4, kMaxCopies = 512;
constexpr size_t kCopyBytesBudget = size_t(24) << 20;

// Which way a copy is mirrored, so that the draw maps it with positive scales (pixman's
// fast scaled paths take no mirrored mapping).
struct Mirror {
    bool x = false, y = false;
    bool any() const { return x || y; }
};

// Copies `src` (w x h) into `dst`, mirrored as asked and with its rgb multiplied by the
// tint. Whole pixels move, so the copy is exact.
void tintInto(pixman_image_t* src, int w, int h, const Tint& tint, Mirror mirror, pixman_image_t* dst) {
    // SRC with a component-alpha mask multiplies each channel: rgb by the tint, alpha by 1.
    pixman_image_t* mask = nullptr;
    if (!tint.isWhite()) {
        pixman_color_t c = pixmanColour(tint.r / 255.0f, tint.g / 255.0f, tint.b / 255.0f, 1.0f);
        mask = pixman_image_create_solid_fill(&c);
        pixman_image_set_component_alpha(mask, 1);
    }
    if (mirror.any()) {
        pixman_transform t;
        pixman_transform_init_identity(&t);
        if (mirror.x) {
            t.matrix[0][0] = -pixman_fixed_1;
            t.matrix[0][2] = pixman_int_to_fixed(w);
        }
        if (mirror.y) {
            t.matrix[1][1] = -pixman_fixed_1;
            t.matrix[1][2] = pixman_int_to_fixed(h);
        }
        pixman_image_set_transform(src, &t);
    } else {
        pixman_image_set_transform(src, nullptr);
    }
    pixman_image_set_filter(src, PIXMAN_FILTER_NEAREST, nullptr, 0);
    pixman_image_set_repeat(src, PIXMAN_REPEAT_NONE);
    pixman_image_composite32(PIXMAN_OP_SRC, src, mask, dst, 0, 0, 0, 0, 0, 0, w, h);
    if (mask) pixman_image_unref(mask);
}

// Operators for which a transparent source pixel leaves the destination as it is, so
// skipping pixels the picture cannot reach changes nothing.
bool leavesDestOutsideSource(pixman_op_t op) {
    return op == PIXMAN_OP_OVER || op == PIXMAN_OP_ADD || op == PIXMAN_OP_OUT_REVERSE;
}

// A turned picture covers a fraction of its bounding box (a thin strand at 45 degrees,
// a seventh), and pixman samples every pixel of the box it is given. So the box is
// composited in bands of rows, each only as wide as the picture (grown by a source
// pixel for bilinear's reach, and a pixel more for rounding) within them. The source
// transform stays anchored at the box's corner, so every pixel drawn samples exactly as
// it would in one composite of the whole box; the pixels left out would have sampled
// transparency, which `op` must leave alone.
template <class F>
void forEachCoveredBand(const AffineTransform& srcToPixels, float w, float h, const pixman_box32_t& box, F&& band) {
    const Vec2 q[4] = {srcToPixels.apply(Vec2(-1, -1)), srcToPixels.apply(Vec2(w + 1, -1)),
                       srcToPixels.apply(Vec2(w + 1, h + 1)), srcToPixels.apply(Vec2(-1, h + 1))};
    constexpr int kBandRows = 8;
    for (int32_t y = box.y1; y < box.y2; y += kBandRows) {
        const int32_t yEnd = std::min(box.y2, y + kBandRows);
        float xMin, xMax;
        if (!spanInBand(q, float(y), float(yEnd), xMin, xMax)) continue;
        const int32_t x0 = std::max(box.x1, int32_t(std::floor(std::max(xMin, float(box.x1) - 2))) - 1);
        const int32_t x1 = std::min(box.x2, int32_t(std::ceil(std::min(xMax, float(box.x2) + 2))) + 1);
        if (x1 <= x0) continue;
        band(x0, y, x1 - x0, yEnd - y);
    }
}

// Above this many pixels a picture is drawn straight (a turned full-screen picture
// would hold megabytes for little gain).
constexpr size_t kMaxSampledPixels = size_t(1) << 20;

// Plans the samples: the same bands and the same mapping, anchored at the same box
// corner, as a straight composite over the whole surface would use. The workers take
// them when they replay the draw.
bool planSamples(SampledPicture& sp, const Layer& source, float w, float h, const AffineTransform& toPixels) {
    pixman_box32_t box;
    const pixman_box32_t whole{0, 0, sp.surfaceW, sp.surfaceH};
    if (!pixelBox(toPixels, w, h, whole, false, box)) return false;
    size_t total = 0;
    forEachCoveredBand(toPixels, w, h, box,
                       [&](int32_t, int32_t, int32_t bw, int32_t bh) { total += size_t(bw) * size_t(bh); });
    if (total > kMaxSampledPixels) {
        sp.tooLarge = true;
        return false;
    }
    Layer mapped = source;
    if (!inverseFor(toPixels, box, false, mapped)) return false;
    sp.transform = mapped.transform;
    sp.anchorX = box.x1;
    sp.anchorY = box.y1;
    sp.pixels.assign(total, 0);
    size_t at = 0;
    forEachCoveredBand(toPixels, w, h, box, [&](int32_t x, int32_t y, int32_t bw, int32_t bh) {
        sp.bands.push_back(SampledPicture::Band{x, y, bw, bh, at});
        at += size_t(bw) * size_t(bh);
    });
    sp.sampled = true;
    return true;
}

// The kept samples in `slot` to draw from, planning them when the key held there
// repeats (`fresh` then says the workers take them first); null when the picture must
// be drawn straight.
std::shared_ptr<SampledPicture> samplesFor(std::shared_ptr<void>& slot, uint64_t texture, uint32_t tintKey,
                                           const Layer& source, const Surface& dst, const AffineTransform& toPixels,
                                           float w, float h, bool& fresh) {
    fresh = false;
    auto sp = std::static_pointer_cast<SampledPicture>(slot);
    if (!sp || !sp->matches(texture, tintKey, toPixels, dst.width(), dst.height())) {
        auto next = std::make_shared<SampledPicture>();
        next->texture = texture;
        next->tint = tintKey;
        next->m[0] = toPixels.a;
        next->m[1] = toPixels.b;
        next->m[2] = toPixels.c;
        next->m[3] = toPixels.d;
        next->m[4] = toPixels.tx;
        next->m[5] = toPixels.ty;
        next->surfaceW = dst.width();
        next->surfaceH = dst.height();
        slot = next;
        return nullptr;
    }
    if (sp->tooLarge) return nullptr;
    if (!sp->sampled) {
        if (!planSamples(*sp, source, w, h, toPixels)) return nullptr;
        fresh = true;
    }
    return sp;
}

// Rough work of a step in pixels drawn, weighed by what each costs, to share the rows.
float areaOf(const pixman_box32_t& b) { return float(b.x2 - b.x1) * float(b.y2 - b.y1); }
constexpr float kStepCost = 200;

} // namespace

pixman_color_t pixmanColour(float r, float g, float b, float a) {
    auto c = [](float v) { return uint16_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 65535.0f)); };
    // Red and blue swap: see kPixelFormat.
    return pixman_color_t{c(b), c(g), c(r), c(a)};
}

namespace {

// Lists of surfaces gone, kept for their capacity: a brush stroke makes a surface for
// every stamp.
std::vector<std::unique_ptr<DrawList>>& spareLists() {
    thread_local std::vector<std::unique_ptr<DrawList>> spare;
    return spare;
}

} // namespace

Surface::Surface(uint8_t* pixels, int w, int h) : m_pixels(reinterpret_cast<uint32_t*>(pixels)), m_w(w), m_h(h) {
    auto& spare = spareLists();
    if (spare.empty()) {
        m_list = std::make_unique<DrawList>();
    } else {
        m_list = std::move(spare.back());
        spare.pop_back();
    }
    setClip(pixman_box32_t{0, 0, w, h});
}

Surface::~Surface() {
    flush();
    auto& spare = spareLists();
    if (spare.size() < 4) spare.push_back(std::move(m_list));
}

void Surface::flush() { m_list->replay(m_pixels, m_w, m_h, workerCount()); }

void Surface::setClip(const pixman_box32_t& box) {
    m_clip.x1 = std::clamp(box.x1, 0, m_w);
    m_clip.y1 = std::clamp(box.y1, 0, m_h);
    m_clip.x2 = std::clamp(box.x2, m_clip.x1, m_w);
    m_clip.y2 = std::clamp(box.y2, m_clip.y1, m_h);
}

pixman_op_t pixmanOperatorFor(const BlendFunc& f) {
    using F = BlendFactor;
    struct Row {
        F src, dst;
        pixman_op_t op;
    };
    // Pictures are premultiplied, so GL's (SRC_ALPHA, ...) pairs, meant for straight
    // alpha, take the same operator as their premultiplied twins.
    static const Row kTable[] = {
        {F::One, F::OneMinusSrcAlpha, PIXMAN_OP_OVER},
        {F::SrcAlpha, F::OneMinusSrcAlpha, PIXMAN_OP_OVER},
        {F::SrcAlpha, F::One, PIXMAN_OP_ADD},
        {F::One, F::One, PIXMAN_OP_ADD},
        {F::Zero, F::OneMinusSrcAlpha, PIXMAN_OP_OUT_REVERSE},
        {F::Zero, F::One, PIXMAN_OP_DST},
        {F::One, F::Zero, PIXMAN_OP_SRC},
        {F::SrcAlpha, F::Zero, PIXMAN_OP_SRC},
        {F::Zero, F::Zero, PIXMAN_OP_CLEAR},
        {F::Zero, F::SrcAlpha, PIXMAN_OP_IN_REVERSE},
        {F::DstAlpha, F::Zero, PIXMAN_OP_IN},
        {F::OneMinusDstAlpha, F::Zero, PIXMAN_OP_OUT},
        {F::DstAlpha, F::OneMinusSrcAlpha, PIXMAN_OP_ATOP},
        {F::OneMinusDstAlpha, F::SrcAlpha, PIXMAN_OP_ATOP_REVERSE},
        {F::OneMinusDstAlpha, F::OneMinusSrcAlpha, PIXMAN_OP_XOR},
        {F::OneMinusDstAlpha, F::One, PIXMAN_OP_OVER_REVERSE},
        {F::DstColor, F::Zero, PIXMAN_OP_MULTIPLY},
        {F::Zero, F::SrcColor, PIXMAN_OP_MULTIPLY},
        {F::DstColor, F::OneMinusSrcAlpha, PIXMAN_OP_MULTIPLY},
        {F::One, F::OneMinusSrcColor, PIXMAN_OP_SCREEN},
        {F::OneMinusDstColor, F::One, PIXMAN_OP_SCREEN},
    };
    for (const Row& r : kTable)
        if (r.src == f.src && r.dst == f.dst) return r.op;
    return PIXMAN_OP_OVER;
}

pixman_image_t* textureImage(Texture2D* tex) {
    if (!tex) return nullptr;
    const std::vector<uint8_t>& px = tex->premultipliedPixels();
    int w = tex->getPixelsWide(), h = tex->getPixelsHigh();
    if (w <= 0 || h <= 0 || px.size() < size_t(w) * size_t(h) * 4) return nullptr;
    auto* data = static_cast<TextureData*>(tex->rendererData.get());
    if (!data || data->pixels != px.data() || data->w != w || data->h != h) {
        static uint64_t serials = 0;
        auto fresh = std::make_shared<TextureData>();
        fresh->serial = ++serials;
        fresh->pixels = px.data();
        fresh->w = w;
        fresh->h = h;
        // pixman only reads source pixels; the cast is for its C interface.
        fresh->image = pixman_image_create_bits(kPixelFormat, w, h,
                                                reinterpret_cast<uint32_t*>(const_cast<uint8_t*>(px.data())), w * 4);
        tex->rendererData = fresh;
        data = fresh.get();
    }
    return data->image;
}

// A tinted and/or mirrored copy of a texture, kept on the texture for the tints in use;
// the least recently used one goes when the texture's budget is full.
static pixman_image_t* tintedTextureImage(Texture2D* tex, const Tint& tint, Mirror mirror,
                                          std::shared_ptr<const void>& keep) {
    pixman_image_t* plain = textureImage(tex);
    if (!plain) return nullptr;
    auto* data = static_cast<TextureData*>(tex->rendererData.get());
    // Only which copy is reused depends on this count, never what is drawn.
    static uint64_t useCount = 0;
    ++useCount;
    const uint32_t key = (uint32_t(mirror.x) << 25) | (uint32_t(mirror.y) << 24) | (uint32_t(tint.r) << 16) |
                         (uint32_t(tint.g) << 8) | tint.b;
    for (TintedCopy& c : data->tinted) {
        if (c.key == key) {
            c.lastUse = useCount;
            keep = c.pixels;
            return c.image;
        }
    }
    const size_t bytes = size_t(data->w) * size_t(data->h) * 4;
    const size_t limit = std::clamp(kCopyBytesBudget / std::max<size_t>(bytes, 1), kMinCopies, kMaxCopies);
    if (data->tinted.size() >= limit) {
        auto oldest = std::min_element(data->tinted.begin(), data->tinted.end(),
                                       [](const TintedCopy& a, const TintedCopy& b) { return a.lastUse < b.lastUse; });
        if (oldest->image) pixman_image_unref(oldest->image);
        data->tinted.erase(oldest);
    }
    TintedCopy copy;
    copy.key = key;
    copy.lastUse = useCount;
    copy.pixels = std::make_shared<std::vector<uint8_t>>(bytes, 0);
    copy.image = pixman_image_create_bits(kPixelFormat, data->w, data->h,
                                          reinterpret_cast<uint32_t*>(copy.pixels->data()), data->w * 4);
    if (!copy.image) return nullptr;
    tintInto(plain, data->w, data->h, tint, mirror, copy.image);
    keep = copy.pixels;
    data->tinted.push_back(std::move(copy));
    return data->tinted.back().image;
}

void drawImage(Surface& dst, pixman_image_t* src, int srcW, int srcH, const AffineTransform& srcToPixels,
               const Tint& tint, const BlendFunc& blend, std::shared_ptr<const void> keep) {
    drawPicture(dst, nullptr, src, srcW, srcH, srcToPixels, tint, blend, nullptr, nullptr, std::move(keep));
}

void drawPicture(Surface& dst, Texture2D* tex, pixman_image_t* src, int srcW, int srcH,
                 const AffineTransform& srcToPixels, const Tint& tint, const BlendFunc& blend,
                 const std::vector<Vec2>* clipFan) {
    drawPicture(dst, tex, src, srcW, srcH, srcToPixels, tint, blend, clipFan, nullptr);
}

void drawPicture(Surface& dst, Texture2D* tex, pixman_image_t* src, int srcW, int srcH,
                 const AffineTransform& srcToPixels, const Tint& tint, const BlendFunc& blend,
                 const std::vector<Vec2>* clipFan, std::shared_ptr<void>* slot, std::shared_ptr<const void> keep) {
    if (!src || srcW <= 0 || srcH <= 0 || tint.opacity == 0 || !finite(srcToPixels)) return;
    pixman_op_t op = pixmanOperatorFor(blend);
    if (op == PIXMAN_OP_DST) return;
    // Axis-aligned pictures get hard edges like GL's; turned ones soft, antialiased ones.
    const bool axisAligned = std::fabs(srcToPixels.b) < 1e-6f && std::fabs(srcToPixels.c) < 1e-6f;
    pixman_box32_t box;
    if (!pixelBox(srcToPixels, float(srcW), float(srcH), dst.clip(), axisAligned, box)) return;
    float det = srcToPixels.a * srcToPixels.d - srcToPixels.b * srcToPixels.c;
    if (std::fabs(det) < 1e-10f) return;
    if (std::fabs(srcToPixels.tx) > 1e7f || std::fabs(srcToPixels.ty) > 1e7f) {
        // Still on screen, but pixman's fixed point could not hold the mapping.
        return;
    }
    const int bw = box.x2 - box.x1, bh = box.y2 - box.y1;
    const bool erase = op == PIXMAN_OP_OUT_REVERSE || op == PIXMAN_OP_CLEAR;
    const bool tinted = !tint.isWhite() && !erase;

    // Additive drawing multiplies the tint in through a component-alpha mask, exactly;
    // other operators need a tinted copy of the picture.
    bool componentTint = tinted && op == PIXMAN_OP_ADD && !clipFan;
    // An axis-aligned picture drawn mirrored (a sprite turned by 180 degrees, a flipped
    // one) is drawn from a mirrored copy: pixman's scaled fast paths take only positive
    // scales, and its general path costs several times as much per pixel.
    Mirror mirror;
    if (axisAligned) {
        mirror.x = srcToPixels.a < 0;
        mirror.y = srcToPixels.d < 0;
    }
    AffineTransform toPixels = srcToPixels;
    if (mirror.any()) {
        AffineTransform unmirror;
        unmirror.a = mirror.x ? -1.0f : 1.0f;
        unmirror.tx = mirror.x ? float(srcW) : 0.0f;
        unmirror.d = mirror.y ? -1.0f : 1.0f;
        unmirror.ty = mirror.y ? float(srcH) : 0.0f;
        toPixels = srcToPixels.concat(unmirror);
    }
    const Tint copyTint = tinted && !componentTint ? tint : Tint{};
    const bool ownPicture = tex && src == textureImage(tex);
    // Built in place in the list; a draw that comes to nothing is taken back.
    std::vector<Step>& steps = dst.list().steps;
    Step& step = steps.emplace_back();
    struct TakeBack {
        std::vector<Step>& steps;
        bool kept = false;
        ~TakeBack() {
            if (!kept) steps.pop_back();
        }
    } takeBack{steps};
    step.op = op;
    step.box = box;
    step.anchorX = box.x1;
    step.anchorY = box.y1;
    step.keep = std::move(keep);
    pixman_image_t* source = src;
    if (!copyTint.isWhite() || mirror.any()) {
        if (ownPicture) {
            source = tintedTextureImage(tex, copyTint, mirror, step.keep);
            if (!source) return;
        } else {
            // A copy for this draw alone (render textures, pictures of no texture).
            auto pixels = std::make_shared<std::vector<uint8_t>>(size_t(srcW) * size_t(srcH) * 4, 0);
            pixman_image_t* copy = pixman_image_create_bits(kPixelFormat, srcW, srcH,
                                                            reinterpret_cast<uint32_t*>(pixels->data()), srcW * 4);
            if (!copy) return;
            tintInto(src, srcW, srcH, copyTint, mirror, copy);
            step.src = layerOf(copy);
            pixman_image_unref(copy);
            step.keep2 = std::move(pixels);
            source = nullptr;
        }
    }
    if (source) step.src = layerOf(source);
    if (ownPicture && !mirror.any()) {
        auto* data = static_cast<TextureData*>(tex->rendererData.get());
        if (!data->extents)
            data->extents = std::make_shared<const std::vector<int16_t>>(
                rowExtents(reinterpret_cast<const uint32_t*>(data->pixels), data->w, data->h, data->w));
        step.src.extents = data->extents;
    }
    // A turned picture samples from the corner of its box on the whole surface, as its
    // kept samples do, so that a clip (a scroll view's) cuts it without moving a pixel.
    const bool covered = !axisAligned && !clipFan && leavesDestOutsideSource(op);
    pixman_box32_t anchor = box;
    if (covered) {
        const pixman_box32_t whole{0, 0, dst.width(), dst.height()};
        if (!pixelBox(toPixels, float(srcW), float(srcH), whole, false, anchor)) return;
        step.anchorX = anchor.x1;
        step.anchorY = anchor.y1;
    }
    if (!inverseFor(toPixels, anchor, axisAligned, step.src)) return;

    const float o = tint.opacity / 255.0f;
    if (clipFan) {
        std::vector<pixman_triangle_t> tris = trianglesFor(*clipFan, box);
        if (tris.empty()) return;
        int stride = (bw + 3) & ~3;
        auto maskPixels = std::make_shared<std::vector<uint8_t>>(size_t(stride) * size_t(bh), 0);
        pixman_image_t* mask =
            pixman_image_create_bits(PIXMAN_a8, bw, bh, reinterpret_cast<uint32_t*>(maskPixels->data()), stride);
        if (!mask) return;
        pixman_add_triangles(mask, -box.x1, -box.y1, int(tris.size()), tris.data());
        if (tint.opacity < 255) {
            pixman_color_t c = pixmanColour(0, 0, 0, o);
            pixman_image_t* solid = pixman_image_create_solid_fill(&c);
            pixman_image_composite32(PIXMAN_OP_IN, solid, nullptr, mask, 0, 0, 0, 0, 0, 0, bw, bh);
            pixman_image_unref(solid);
        }
        step.mask = layerOf(mask);
        pixman_image_unref(mask);
        step.keep3 = std::move(maskPixels);
    } else if (componentTint) {
        step.mask = solidLayer(pixmanColour(tint.r / 255.0f * o, tint.g / 255.0f * o, tint.b / 255.0f * o, o), true);
    } else if (tint.opacity < 255) {
        step.mask = solidLayer(pixmanColour(0, 0, 0, o));
    }
    const float quadArea = std::fabs(det) * float(srcW + 2) * float(srcH + 2);
    if (covered) {
        step.covered = true;
        const Vec2 q[4] = {toPixels.apply(Vec2(-1, -1)), toPixels.apply(Vec2(float(srcW) + 1, -1)),
                           toPixels.apply(Vec2(float(srcW) + 1, float(srcH) + 1)),
                           toPixels.apply(Vec2(-1, float(srcH) + 1))};
        std::copy(q, q + 4, step.quad);
        step.cost = kStepCost + std::min(quadArea, areaOf(box)) * 3;
        // Only a texture's own picture (or its tinted copy) has a key to keep samples by.
        const bool keyed = slot && ownPicture && !step.keep2;
        if (keyed) {
            const uint32_t tintKey = (uint32_t(copyTint.r) << 16) | (uint32_t(copyTint.g) << 8) | copyTint.b;
            bool fresh = false;
            std::shared_ptr<SampledPicture> sp =
                samplesFor(*slot, static_cast<TextureData*>(tex->rendererData.get())->serial, tintKey, step.src, dst,
                           toPixels, float(srcW), float(srcH), fresh);
            if (sp) {
                step.samples = sp.get();
                step.takeSamples = fresh;
                step.cost = kStepCost + std::min(quadArea, areaOf(box)) * (fresh ? 3.0f : 0.7f);
                step.keep2 = std::move(sp);
            }
        }
    } else {
        const bool scaled = step.src.filter == PIXMAN_FILTER_BILINEAR;
        step.cost = kStepCost + areaOf(box) * (scaled ? 2.0f : 0.6f);
    }
    takeBack.kept = true;
}

void drawCoverage(Surface& dst, pixman_image_t* mask, int maskW, int maskH, const AffineTransform& maskToPixels,
                  float r, float g, float b, float a, std::shared_ptr<const void> keep) {
    if (!mask || maskW <= 0 || maskH <= 0 || !(a > 0) || !finite(maskToPixels)) return;
    pixman_box32_t box;
    if (!pixelBox(maskToPixels, float(maskW), float(maskH), dst.clip(), false, box)) return;
    Step step;
    step.box = box;
    step.anchorX = box.x1;
    step.anchorY = box.y1;
    step.mask = layerOf(mask);
    if (!inverseFor(maskToPixels, box, false, step.mask)) return;
    // Text is always sampled smoothly, even where the mapping is a whole-pixel shift.
    step.mask.filter = PIXMAN_FILTER_BILINEAR;
    step.src = solidLayer(pixmanColour(r, g, b, a));
    step.cost = kStepCost + areaOf(box);
    step.keep = std::move(keep);
    dst.list().steps.push_back(std::move(step));
}

void fillBox(Surface& dst, pixman_op_t op, const pixman_color_t& colour, const pixman_box32_t& box) {
    const pixman_box32_t& c = dst.clip();
    pixman_box32_t b{std::max(box.x1, c.x1), std::max(box.y1, c.y1), std::min(box.x2, c.x2), std::min(box.y2, c.y2)};
    if (b.x2 <= b.x1 || b.y2 <= b.y1) return;
    Step step;
    step.op = op;
    step.box = b;
    step.src = solidLayer(colour);
    step.cost = kStepCost + areaOf(b) * 0.3f;
    dst.list().steps.push_back(std::move(step));
}

void fillHorizontalShade(Surface& dst, const pixman_box32_t& box, float from, float to, float alphaFrom,
                         float alphaTo) {
    const pixman_box32_t& c = dst.clip();
    pixman_box32_t b{std::max(box.x1, c.x1), std::max(box.y1, c.y1), std::min(box.x2, c.x2), std::min(box.y2, c.y2)};
    if (b.x2 <= b.x1 || b.y2 <= b.y1) return;
    Step step;
    step.box = b;
    step.src.kind = Layer::Kind::Shade;
    step.src.x0 = from;
    step.src.x1 = to;
    step.src.a0 = alphaFrom;
    step.src.a1 = alphaTo;
    step.cost = kStepCost + areaOf(b);
    dst.list().steps.push_back(std::move(step));
}

void fillPolygon(Surface& dst, const std::vector<Vec2>& pts, float r, float g, float b, float a, pixman_op_t op) {
    if (pts.size() < 3 || a <= 0) return;
    std::vector<pixman_triangle_t> tris = trianglesFor(pts, dst.clip());
    if (tris.empty()) return;
    // The triangles' pixel box, inside the clip: nothing beyond it is covered.
    pixman_fixed_t x0 = tris[0].p1.x, y0 = tris[0].p1.y, x1 = x0, y1 = y0;
    for (const pixman_triangle_t& t : tris)
        for (const pixman_point_fixed_t& p : {t.p1, t.p2, t.p3}) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    const pixman_box32_t& c = dst.clip();
    pixman_box32_t box{std::max(c.x1, pixman_fixed_to_int(x0)), std::max(c.y1, pixman_fixed_to_int(y0)),
                       std::min(c.x2, pixman_fixed_to_int(pixman_fixed_ceil(x1))),
                       std::min(c.y2, pixman_fixed_to_int(pixman_fixed_ceil(y1)))};
    if (box.x2 <= box.x1 || box.y2 <= box.y1) return;
    DrawList& list = dst.list();
    Step step;
    step.kind = Step::Kind::Triangles;
    step.op = op;
    step.box = box;
    step.src = solidLayer(pixmanColour(r, g, b, a));
    step.first = uint32_t(list.triangles.size());
    step.count = uint32_t(tris.size());
    step.cost = kStepCost + areaOf(box);
    list.triangles.insert(list.triangles.end(), tris.begin(), tris.end());
    list.steps.push_back(std::move(step));
}

void premultiply(const uint8_t* straight, uint8_t* premul, size_t pixelCount) {
    for (size_t i = 0; i < pixelCount; ++i, straight += 4, premul += 4) {
        unsigned a = straight[3];
        if (a == 255) {
            premul[0] = straight[0];
            premul[1] = straight[1];
            premul[2] = straight[2];
            premul[3] = 255;
        } else {
            premul[0] = uint8_t((straight[0] * a + 127) / 255);
            premul[1] = uint8_t((straight[1] * a + 127) / 255);
            premul[2] = uint8_t((straight[2] * a + 127) / 255);
            premul[3] = uint8_t(a);
        }
    }
}

void unpremultiply(const uint8_t* premul, uint8_t* straight, size_t pixelCount) {
    for (size_t i = 0; i < pixelCount; ++i, premul += 4, straight += 4) {
        unsigned a = premul[3];
        if (a == 255) {
            straight[0] = premul[0];
            straight[1] = premul[1];
            straight[2] = premul[2];
        } else if (a == 0) {
            straight[0] = straight[1] = straight[2] = 0;
        } else {
            straight[0] = uint8_t(std::min(255u, (premul[0] * 255u + a / 2) / a));
            straight[1] = uint8_t(std::min(255u, (premul[1] * 255u + a / 2) / a));
            straight[2] = uint8_t(std::min(255u, (premul[2] * 255u + a / 2) / a));
        }
        straight[3] = uint8_t(a);
    }
}

} // namespace render
} // namespace eng
