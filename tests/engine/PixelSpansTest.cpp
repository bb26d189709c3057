// The renderer's own pixel loops against pixman itself: every sample and every blend
// the same bits, for turned, scaled and shifted pictures, at the picture's edges and
// beyond them, with and without opacity.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <pixman.h>

#include "PixelSpans.h"
#include "engine/Random.h"

using namespace eng;

namespace {

// Random premultiplied pixels, with transparent and opaque runs as real pictures have.
std::vector<uint32_t> picture(int w, int h, Random& rnd) {
    std::vector<uint32_t> px(size_t(w) * size_t(h));
    for (uint32_t& p : px) {
        uint32_t kind = rnd.next32() % 4;
        uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : rnd.next32() % 256;
        auto c = [&] { return a ? rnd.next32() % (a + 1) : 0; };
        p = (a << 24) | (c() << 16) | (c() << 8) | c();
    }
    return px;
}

pixman_transform_t inverseOf(double deg, double sx, double sy, double tx, double ty) {
    double r = deg * 3.14159265358979 / 180, c = std::cos(r), s = std::sin(r);
    // Destination to source: the inverse of scale, then turn, then shift.
    pixman_f_transform f = {{{c / sx, s / sx, 0}, {-s / sy, c / sy, 0}, {0, 0, 1}}};
    f.m[0][2] = -(f.m[0][0] * tx + f.m[0][1] * ty);
    f.m[1][2] = -(f.m[1][0] * tx + f.m[1][1] * ty);
    pixman_transform_t t;
    pixman_transform_from_pixman_f_transform(&t, &f);
    return t;
}

struct Mapping {
    const char* name;
    double deg, sx, sy, tx, ty;
};

const Mapping kMappings[] = {
    {"turned", 23.5, 1, 1, 30.3, -4.7},       {"turned and shrunk", -71, 0.8, 0.8, 12.6, 40.2},
    {"scaled down", 0, 0.77, 0.81, 3.4, 5.9}, {"scaled up", 0, 2.3, 1.7, -6.2, 1.1},
    {"shifted", 0, 1, 1, 7.25, 3.5},          {"upside down", 180, 1, 1, 50, 60},
    {"steep", 89.9, 1.1, 0.9, 40, -10},
};

TEST(PixelSpans, BilinearSamplesArePixmansOwn) {
    Random rnd;
    rnd.seed(11);
    const int sw = 37, sh = 29, dw = 71, dh = 64;
    std::vector<uint32_t> src = picture(sw, sh, rnd);
    pixman_image_t* srcImg = pixman_image_create_bits(PIXMAN_a8r8g8b8, sw, sh, src.data(), sw * 4);
    render::PixelView view{src.data(), sw, sh, sw};
    for (const Mapping& m : kMappings)
        for (bool pad : {false, true})
            for (int offset : {0, 5}) {
                SCOPED_TRACE(std::string(m.name) + (pad ? ", padded" : ", transparent beyond") +
                             (offset ? ", offset iterator" : ""));
                pixman_transform_t t = inverseOf(m.deg, m.sx, m.sy, m.tx, m.ty);
                pixman_image_set_transform(srcImg, &t);
                pixman_image_set_filter(srcImg, PIXMAN_FILTER_BILINEAR, nullptr, 0);
                pixman_image_set_repeat(srcImg, pad ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
                std::vector<uint32_t> want(size_t(dw) * dh, 0xdeadbeef), got(size_t(dw) * dh, 0);
                pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, dw, dh, want.data(), dw * 4);
                pixman_image_composite32(PIXMAN_OP_SRC, srcImg, nullptr, dst, offset, -offset, 0, 0, 0, 0, dw, dh);
                pixman_image_unref(dst);
                // The draw's anchor: the destination pixel where the iterator stands at (0, 0).
                std::vector<uint16_t> columns;
                render::BilinearRows rows(view, t, pad, columns);
                for (int y = 0; y < dh; ++y)
                    ASSERT_TRUE(rows.row(offset, y - offset, dw, &got[size_t(y) * dw]));
                int differ = 0;
                for (size_t i = 0; i < want.size(); ++i)
                    differ += want[i] != got[i];
                EXPECT_EQ(differ, 0);
            }
    pixman_image_unref(srcImg);
}

// A transformed picture OVER a background at an opacity, as the renderer draws the
// bubbles and the turning strands: one pass of our loops against pixman's composite.
TEST(PixelSpans, SampledOverIsPixmansOwn) {
    Random rnd;
    rnd.seed(23);
    const int sw = 40, sh = 40, dw = 53, dh = 47;
    std::vector<uint32_t> src = picture(sw, sh, rnd), background = picture(dw, dh, rnd);
    // A round picture, as a bubble: nothing in its corners, empty rows above and below,
    // one row reaching the left edge and one the right.
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) {
            float dx = x - 19.5f, dy = y - 19.5f;
            if (dx * dx + dy * dy > 17.0f * 17.0f && y != 20 && !(y == 9 && x > 30)) src[size_t(y) * sw + x] = 0;
        }
    const std::vector<int16_t> extents = render::rowExtents(src.data(), sw, sh, sw);
    pixman_image_t* srcImg = pixman_image_create_bits(PIXMAN_a8r8g8b8, sw, sh, src.data(), sw * 4);
    std::vector<uint16_t> columns;
    std::vector<uint32_t> scratch(static_cast<size_t>(dw), 0);
    for (const Mapping& m : kMappings)
        for (int opacity : {255, 200})
            for (bool pad : {false, true})
                for (bool skip : {false, true}) {
                    render::PixelView view{src.data(), sw, sh, sw, skip ? extents.data() : nullptr};
                    SCOPED_TRACE(std::string(m.name) + ", opacity " + std::to_string(opacity) +
                                 (pad ? ", padded" : "") + (skip ? ", skipping zeros" : ""));
                    pixman_transform_t t = inverseOf(m.deg, m.sx, m.sy, m.tx, m.ty);
                    pixman_image_set_transform(srcImg, &t);
                    pixman_image_set_filter(srcImg, PIXMAN_FILTER_BILINEAR, nullptr, 0);
                    pixman_image_set_repeat(srcImg, pad ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
                    std::vector<uint32_t> want = background, got = background;
                    pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, dw, dh, want.data(), dw * 4);
                    pixman_color_t c{0, 0, 0, uint16_t(opacity * 257)};
                    pixman_image_t* mask = opacity < 255 ? pixman_image_create_solid_fill(&c) : nullptr;
                    // The draw starts at destination pixel (3, 2), its anchor.
                    pixman_image_composite32(PIXMAN_OP_OVER, srcImg, mask, dst, 0, 0, 0, 0, 3, 2, dw - 3, dh - 2);
                    if (mask) pixman_image_unref(mask);
                    pixman_image_unref(dst);
                    render::BilinearRows rows(view, t, pad, columns);
                    for (int y = 2; y < dh; ++y)
                        ASSERT_TRUE(
                            rows.rowOver(0, y - 2, dw - 3, scratch.data(), &got[size_t(y) * dw + 3], uint8_t(opacity)));
                    EXPECT_EQ(want, got);
                }
    pixman_image_unref(srcImg);
}

TEST(PixelSpans, OverIsPixmansOwn) {
    Random rnd;
    rnd.seed(5);
    const int w = 67, h = 9; // an odd width: the four-pixel loop and its tail
    std::vector<uint32_t> src = picture(w, h, rnd), dstPixels = picture(w, h, rnd);
    // A source that is no premultiplied colour at all (a glow of alpha 0) adds.
    src[3] = 0x00304050;
    for (int opacity : {255, 254, 128, 1, 0}) {
        SCOPED_TRACE("opacity " + std::to_string(opacity));
        std::vector<uint32_t> want = dstPixels, got = dstPixels;
        pixman_image_t* s = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, src.data(), w * 4);
        pixman_image_t* d = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, want.data(), w * 4);
        pixman_color_t c{0, 0, 0, uint16_t(opacity * 257)};
        pixman_image_t* mask = opacity < 255 ? pixman_image_create_solid_fill(&c) : nullptr;
        pixman_image_composite32(PIXMAN_OP_OVER, s, mask, d, 0, 0, 0, 0, 0, 0, w, h);
        if (mask) pixman_image_unref(mask);
        pixman_image_unref(s);
        pixman_image_unref(d);
        for (int y = 0; y < h; ++y)
            render::overRow(&got[size_t(y) * w], &src[size_t(y) * w], w, uint8_t(opacity));
        EXPECT_EQ(want, got);
    }
}

} // namespace
