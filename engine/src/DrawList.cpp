/*
 * Replays a recorded list of draw steps onto a 32-bit pixel surface, on the calling thread or
 * shared among workers. DrawList::replay weighs the work; a large list is cut into bands that have
 * no row in common, and each band runs its steps in list order, so overlapping draws stack as
 * recorded. Replay::step picks the way to draw: kept samples, triangles, the engine's own bilinear
 * loops or pixman. Each Worker keeps its own pixman images and scratch buffers, while the list and
 * the surface are shared. The list is empty after every replay.
 */
#include "DrawList.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "PixelSpans.h"
#include "RenderWorkers.h"

namespace eng {
namespace render {

// Finds the x range of the quad q between y0 and y1 by cutting each edge to that band. For the
// corners (5,0), (10,5), (5,10), (0,5) and the band 1 to 2, the two upper edges give 6 and 7, and
// 4 and 3, so the range is 3 to 7. The inverted start values make the result false when no edge
// touches the band.
bool spanInBand(const Vec2 (&q)[4], float y0, float y1, float& xMin, float& xMax) {
    xMin = 1e30f;
    xMax = -1e30f;
    auto take = [&](float x) {
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
    };
    for (int i = 0; i < 4; ++i) {
        const Vec2& a = q[i];
        const Vec2& b = q[(i + 1) % 4];
        float lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
        if (hi < y0 || lo > y1) continue;
        // A level edge has no usable slope, since xAt would divide by about zero, so both its ends
        // count.
        if (hi - lo < 1e-6f) {
            take(a.x);
            take(b.x);
            continue;
        }
        auto xAt = [&](float y) { return a.x + (b.x - a.x) * ((y - a.y) / (b.y - a.y)); };
        take(xAt(std::clamp(y0, lo, hi)));
        take(xAt(std::clamp(y1, lo, hi)));
    }
    return xMin <= xMax;
}

// The columns are the half-open range x0 to x1, widened by one on each side and then cut to left
// and right. A span of 3 to 7 in a box from 0 to 20 gives x0 = 2 and x1 = 8.
bool coveredColumns(const Vec2 (&q)[4], int32_t y0, int32_t y1, int32_t left, int32_t right, int32_t& x0, int32_t& x1) {
    float xMin, xMax;
    if (!spanInBand(q, float(y0), float(y1), xMin, xMax)) return false;
    x0 = std::max(left, int32_t(std::floor(std::max(xMin, float(left) - 2))) - 1);
    x1 = std::min(right, int32_t(std::ceil(std::min(xMax, float(right) + 2))) + 1);
    return x1 > x0;
}

namespace {

// What one worker keeps while it replays a list: its own pixman images (pixman images
// are not to be shared between threads, even for reading: a draw validates them), and
// its scratch rows.
struct Worker {
    // pixman wraps the caller's pixels without copying them, so address, format, size and stride
    // together say what an image reads.
    struct BitsKey {
        const void* bits;
        pixman_format_code_t format;
        int w, h, stride;
        bool operator==(const BitsKey& o) const {
            return bits == o.bits && format == o.format && w == o.w && h == o.h && stride == o.stride;
        }
    };
    struct BitsHash {
        size_t operator()(const BitsKey& k) const {
            return std::hash<const void*>()(k.bits) ^ (size_t(k.w) << 20) ^ (size_t(k.h) << 40) ^ size_t(k.format);
        }
    };
    // The worker on the recording thread, which may use the recorder's images.
    bool recorder = false;
    pixman_image_t* dst = nullptr;
    uint32_t* dstPixels = nullptr;
    int dstW = 0, dstH = 0;
    std::unordered_map<BitsKey, pixman_image_t*, BitsHash> images;
    std::unordered_map<uint64_t, pixman_image_t*> solids;
    std::vector<uint32_t> row;
    std::vector<uint16_t> columns;
    std::vector<uint8_t> coverage;

    Worker() = default;
    // Each worker owns references that its destructor releases, so a copy would release them
    // twice.
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() {
        if (dst) pixman_image_unref(dst);
        for (auto& [k, img] : images)
            pixman_image_unref(img);
        for (auto& [k, img] : solids)
            pixman_image_unref(img);
    }

    // The worker's image for a layer, set up as the layer says; a shade is made afresh
    // and handed back in `made` for the caller to release.
    pixman_image_t* imageOf(const Layer& l, pixman_image_t*& made) {
        switch (l.kind) {
        case Layer::Kind::None:
            return nullptr;
        case Layer::Kind::Bits: {
            if (recorder && l.image.get()) {
                pixman_image_t* img = l.image.get();
                // The same image can serve layers with different settings, so all three are set
                // before each use; a null transform clears the last one.
                pixman_image_set_transform(img, l.transformed ? &l.transform : nullptr);
                pixman_image_set_filter(img, l.filter, nullptr, 0);
                pixman_image_set_repeat(img, l.repeat);
                return img;
            }
            BitsKey key{l.bits, l.format, l.w, l.h, l.stride};
            pixman_image_t*& img = images[key];
            if (!img) {
                // pixman only reads source pixels; the cast is for its C interface.
                img = pixman_image_create_bits(l.format, l.w, l.h, static_cast<uint32_t*>(const_cast<void*>(l.bits)),
                                               l.stride);
                if (!img) {
                    images.erase(key);
                    return nullptr;
                }
            }
            pixman_image_set_transform(img, l.transformed ? &l.transform : nullptr);
            pixman_image_set_filter(img, l.filter, nullptr, 0);
            pixman_image_set_repeat(img, l.repeat);
            return img;
        }
        case Layer::Kind::Solid: {
            const pixman_color_t& c = l.colour;
            // Colour and the component-alpha flag share one 64-bit key. Alpha is shifted right
            // once to fill bits 48 to 62 and leave bit 63 for the flag, which is set only when the
            // image is made and so has to be part of the key.
            uint64_t key = uint64_t(c.red) | uint64_t(c.green) << 16 | uint64_t(c.blue) << 32 |
                           uint64_t(c.alpha >> 1) << 48 | uint64_t(l.componentAlpha) << 63;
            pixman_image_t*& img = solids[key];
            if (!img) {
                img = pixman_image_create_solid_fill(&c);
                if (!img) {
                    solids.erase(key);
                    return nullptr;
                }
                pixman_image_set_component_alpha(img, l.componentAlpha);
            }
            return img;
        }
        case Layer::Kind::Shade: {
            // A horizontal ramp of black whose opacity goes from a0 at x0 to a1 at x1. Both have
            // to lie in 0 to 1 to fit 16 bits; 0.5 becomes 32767.
            pixman_point_fixed_t p1{pixman_double_to_fixed(l.x0), 0}, p2{pixman_double_to_fixed(l.x1), 0};
            pixman_gradient_stop_t stops[2] = {{0, {0, 0, 0, uint16_t(l.a0 * 65535)}},
                                               {pixman_int_to_fixed(1), {0, 0, 0, uint16_t(l.a1 * 65535)}}};
            made = pixman_image_create_linear_gradient(&p1, &p2, stops, 2);
            return made;
        }
        }
        return nullptr;
    }

    // Draws onto `pixels` from now on; the images kept for the last list stay while
    // they are few (one surface after another, a brush's stamps).
    bool target(uint32_t* pixels, int w, int h) {
        if (dst && (dstPixels != pixels || dstW != w || dstH != h)) {
            pixman_image_unref(dst);
            dst = nullptr;
        }
        if (!dst) {
            dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, pixels, w * 4);
            dstPixels = pixels;
            dstW = w;
            dstH = h;
        }
        constexpr size_t kKept = 64;
        // Above 64 entries the whole map goes; this happens before a list or band starts its
        // steps, so no image is dropped in the middle of a draw.
        if (images.size() > kKept) {
            for (auto& [k, img] : images)
                pixman_image_unref(img);
            images.clear();
        }
        if (solids.size() > kKept) {
            for (auto& [k, img] : solids)
                pixman_image_unref(img);
            solids.clear();
        }
        return dst != nullptr;
    }

    uint32_t* rowOf(int n) {
        if (row.size() < size_t(n)) row.resize(size_t(n));
        return row.data();
    }
};

PixelView viewOf(const Layer& l) { return PixelView{static_cast<const uint32_t*>(l.bits), l.w, l.h, l.stride / 4}; }

// A draw our own pixel loops make exactly as pixman would: a bilinearly sampled picture
// OVER the surface, at most at one opacity.
bool ownLoops(const Step& s) {
    return s.op == PIXMAN_OP_OVER && s.src.kind == Layer::Kind::Bits && s.src.format == PIXMAN_a8r8g8b8 &&
           s.src.transformed && s.src.filter == PIXMAN_FILTER_BILINEAR &&
           (s.src.repeat == PIXMAN_REPEAT_NONE || s.src.repeat == PIXMAN_REPEAT_PAD) &&
           (s.mask.kind == Layer::Kind::None || (s.mask.kind == Layer::Kind::Solid && !s.mask.componentAlpha));
}

// Keeps the top byte of the 16-bit alpha, so 0x8000 gives 128.
uint8_t opacityOf(const Step& s) { return s.mask.kind == Layer::Kind::Solid ? uint8_t(s.mask.colour.alpha >> 8) : 255; }

class Replay {
public:
    Replay(const DrawList& list, uint32_t* pixels, int w, int h) : m_list(list), m_pixels(pixels), m_w(w), m_h(h) {}

    // Before bands are shared out: each band looks through every step, and their rows
    // side by side, not the steps themselves, keep that walk in the cache.
    void indexRows() {
        // m_rows runs parallel to the steps, entry for entry, and rows() loops over it, so this
        // has to be called first; without it rows() draws nothing.
        m_rows.reserve(m_list.steps.size());
        for (const Step& s : m_list.steps) {
            // Samples are taken for every row of the picture, drawn or not.
            if (s.takeSamples && s.samples)
                m_rows.push_back({INT32_MIN, INT32_MAX});
            else
                m_rows.push_back({s.box.y1, s.box.y2});
        }
    }

    // Every step over every row, on the recording thread.
    void all(Worker& wk) {
        if (!target(wk)) return;
        for (const Step& s : m_list.steps)
            step(wk, s, 0, m_h);
    }

    void rows(Worker& wk, int32_t r0, int32_t r1) {
        if (!target(wk)) return;
        const size_t n = m_rows.size();
        for (size_t i = 0; i < n; ++i) {
            if (m_rows[i].second <= r0 || m_rows[i].first >= r1) continue;
            step(wk, m_list.steps[i], r0, r1);
        }
    }

private:
    bool target(Worker& wk) { return wk.target(m_pixels, m_w, m_h); }

    void composite(Worker& wk, const Step& s, const pixman_box32_t& r) {
        composite(wk, s.op, s.src, s.mask, s.anchorX, s.anchorY, r);
    }

    void composite(Worker& wk, pixman_op_t op, const Layer& srcLayer, const Layer& maskLayer, int32_t anchorX,
                   int32_t anchorY, const pixman_box32_t& r) {
        pixman_image_t *madeSrc = nullptr, *madeMask = nullptr;
        pixman_image_t* src = wk.imageOf(srcLayer, madeSrc);
        pixman_image_t* mask = wk.imageOf(maskLayer, madeMask);
        // A mask that is wanted but could not be made skips the draw, as drawing without it would
        // cover too much.
        if (src && (mask || maskLayer.kind == Layer::Kind::None)) {
            // The anchor is the surface point where source and mask have their origin: a box
            // starting at column 10 with anchor 4 reads from column 6.
            const int32_t sx = r.x1 - anchorX, sy = r.y1 - anchorY;
            pixman_image_composite32(op, src, mask, wk.dst, sx, sy, sx, sy, r.x1, r.y1, r.x2 - r.x1, r.y2 - r.y1);
        }
        if (madeSrc) pixman_image_unref(madeSrc);
        if (madeMask) pixman_image_unref(madeMask);
    }

    void ownRow(Worker& wk, BilinearRows& rows, const Step& s, int32_t y, int32_t x0, int32_t x1) {
        const int n = x1 - x0;
        uint32_t* buf = wk.rowOf(n);
        rows.rowOver(x0 - s.anchorX, y - s.anchorY, n, buf, m_pixels + size_t(y) * size_t(m_w) + size_t(x0),
                     opacityOf(s));
    }

    // Draws from the samples kept in s.samples. A step with takeSamples fills them first, so it
    // has to come earlier in the list than steps that reuse them. Each call fills and reads only
    // rows r0 to r1, so threads write separate parts of the shared buffer and no band waits for
    // another.
    void sampled(Worker& wk, const Step& s, int32_t r0, int32_t r1) {
        SampledPicture& sp = *s.samples;
        BilinearRows from(viewOf(s.src), sp.transform, false, wk.columns);
        for (const SampledPicture::Band& b : sp.bands) {
            const int32_t y0 = std::max(b.y, r0), y1 = std::min(b.y + b.h, r1);
            if (y1 <= y0) continue;
            if (s.takeSamples) {
                // The full width of the band is filled, even where this step's box is narrower.
                for (int32_t y = y0; y < y1; ++y)
                    from.row(b.x - sp.anchorX, y - sp.anchorY, b.w, &sp.pixels[b.at + size_t(y - b.y) * size_t(b.w)]);
            }
            const pixman_box32_t r{std::max(b.x, s.box.x1), std::max(y0, s.box.y1), std::min(b.x + b.w, s.box.x2),
                                   std::min(y1, s.box.y2)};
            if (r.x2 <= r.x1 || r.y2 <= r.y1) continue;
            // b.at is the index of the band's first pixel and b.w its row length: with b.at = 100,
            // b.w = 20 and r starting two rows down and three columns in, first is pixel 143.
            const uint32_t* first = &sp.pixels[b.at + size_t(r.y1 - b.y) * size_t(b.w) + size_t(r.x1 - b.x)];
            if (s.op == PIXMAN_OP_OVER && s.mask.kind != Layer::Kind::Bits && !s.mask.componentAlpha) {
                for (int32_t y = r.y1; y < r.y2; ++y)
                    overRow(m_pixels + size_t(y) * size_t(m_w) + size_t(r.x1), first + size_t(y - r.y1) * size_t(b.w),
                            r.x2 - r.x1, opacityOf(s));
                continue;
            }
            Layer band;
            band.kind = Layer::Kind::Bits;
            band.bits = first;
            band.w = r.x2 - r.x1;
            band.h = r.y2 - r.y1;
            band.stride = b.w * 4;
            composite(wk, s.op, band, s.mask, r.x1, r.y1, r);
            // The band's image would outlive its pixels' place in this draw.
            auto it = wk.images.find(Worker::BitsKey{band.bits, band.format, band.w, band.h, band.stride});
            if (it != wk.images.end()) {
                pixman_image_unref(it->second);
                wk.images.erase(it);
            }
        }
    }

    void triangles(Worker& wk, const Step& s, const pixman_box32_t& r) {
        // Rows of the mask are padded to a multiple of 4 bytes, as pixman requires: w = 5 gives 8.
        const int w = r.x2 - r.x1, h = r.y2 - r.y1, stride = (w + 3) & ~3;
        // Triangles add to the coverage, so what an earlier step left has to be cleared.
        wk.coverage.assign(size_t(stride) * size_t(h), 0);
        pixman_image_t* mask =
            pixman_image_create_bits(PIXMAN_a8, w, h, reinterpret_cast<uint32_t*>(wk.coverage.data()), stride);
        if (!mask) return;
        // The offset moves the corner of r to the mask's origin; whatever falls outside the mask
        // is left out.
        pixman_add_triangles(mask, -r.x1, -r.y1, int(s.count), &m_list.triangles[s.first]);
        pixman_image_t* made = nullptr;
        pixman_image_t* src = wk.imageOf(s.src, made);
        if (src) pixman_image_composite32(s.op, src, mask, wk.dst, 0, 0, 0, 0, r.x1, r.y1, w, h);
        if (made) pixman_image_unref(made);
        pixman_image_unref(mask);
    }

    void step(Worker& wk, const Step& s, int32_t r0, int32_t r1) {
        // Sampled steps come before the empty-box test because their samples are taken even for
        // rows the box does not reach.
        if (s.samples) {
            sampled(wk, s, r0, r1);
            return;
        }
        const pixman_box32_t r{s.box.x1, std::max(s.box.y1, r0), s.box.x2, std::min(s.box.y2, r1)};
        if (r.y2 <= r.y1 || r.x2 <= r.x1) return;
        if (s.kind == Step::Kind::Triangles) {
            triangles(wk, s, r);
            return;
        }
        const bool own = ownLoops(s);
        if (!own && !s.covered) {
            composite(wk, s, r);
            return;
        }
        std::optional<BilinearRows> rows;
        if (own) rows.emplace(viewOf(s.src), s.src.transform, s.src.repeat == PIXMAN_REPEAT_PAD, wk.columns);
        if (!s.covered) {
            for (int32_t y = r.y1; y < r.y2; ++y)
                ownRow(wk, *rows, s, y, r.x1, r.x2);
            return;
        }
        // Rows one at a time with our own loops; through pixman, bands of a few rows, as
        // each call costs its set-up.
        const int32_t bandRows = own ? 1 : 8;
        for (int32_t y = r.y1; y < r.y2; y += bandRows) {
            // With bands of 8, rows 0 to 20 go as 0 to 8, 8 to 16 and 16 to 20; the columns are
            // found anew for each piece, so the drawn area follows the quad.
            const int32_t yEnd = std::min(r.y2, y + bandRows);
            int32_t x0, x1;
            if (!coveredColumns(s.quad, y, yEnd, r.x1, r.x2, x0, x1)) continue;
            if (own)
                ownRow(wk, *rows, s, y, x0, x1);
            else
                composite(wk, s, pixman_box32_t{x0, y, x1, yEnd});
        }
    }

    const DrawList& m_list;
    uint32_t* m_pixels;
    int m_w, m_h;
    std::vector<std::pair<int32_t, int32_t>> m_rows;
};

// Bands of rows of about equal estimated work, a few for each worker so that one slow
// band does not hold the others up.
std::vector<int32_t> bandEdges(const DrawList& list, int h, int workers, float& total) {
    // Holds changes, not costs: a step of cost 100 over rows 0 to 9 adds 10 at row 0 and takes 10
    // off at row 10, and the running sum in rate is the cost of each row. The extra entry takes
    // the end of a step that reaches row h.
    std::vector<float> perRow(size_t(h) + 1, 0.0f);
    total = 0;
    for (const Step& s : list.steps) {
        const int32_t y0 = std::clamp(s.box.y1, 0, h), y1 = std::clamp(s.box.y2, 0, h);
        if (y1 <= y0) continue;
        const float each = s.cost / float(y1 - y0);
        perRow[size_t(y0)] += each;
        perRow[size_t(y1)] -= each;
        total += s.cost;
    }
    std::vector<int32_t> edges{0};
    const int bands = workers * 3;
    const float share = total / float(bands);
    constexpr int32_t kMinRows = 8;
    float run = 0, rate = 0;
    for (int32_t y = 0; y < h; ++y) {
        rate += perRow[size_t(y)];
        run += rate;
        // A cut needs a full share of work, at least 8 rows on both sides and fewer bands so far
        // than wanted. With 4 workers and a total of 120000 the share is 10000, and h closes the
        // twelfth band at the latest.
        if (run >= share && y + 1 - edges.back() >= kMinRows && int(edges.size()) < bands && h - (y + 1) >= kMinRows) {
            edges.push_back(y + 1);
            run = 0;
        }
    }
    edges.push_back(h);
    return edges;
}

} // namespace

void DrawList::replay(uint32_t* pixels, int w, int h, int workers) {
    if (steps.empty() || !pixels || w <= 0 || h <= 0) {
        steps.clear();
        triangles.clear();
        return;
    }
    // Below this much work, waking the pool costs more than it saves.
    constexpr float kWorthSharing = 40000;
    Replay replay(*this, pixels, w, h);
    float total = 0;
    std::vector<int32_t> edges;
    if (workers > 1) edges = bandEdges(*this, h, workers, total);
    if (workers > 1 && total >= kWorthSharing) {
        replay.indexRows();
        std::vector<Worker> ctx(static_cast<size_t>(workers));
        // Index 0 has to be the recording thread, since only that worker may touch the recorder's
        // images.
        ctx[0].recorder = true;
        runTasks(int(edges.size()) - 1, workers, [&](int band, int worker) {
            replay.rows(ctx[size_t(worker)], edges[size_t(band)], edges[size_t(band) + 1]);
        });
    } else {
        // The recording thread's own worker, kept from list to list.
        thread_local Worker alone;
        alone.recorder = true;
        replay.all(alone);
    }
    steps.clear();
    triangles.clear();
}

} // namespace render
} // namespace eng
