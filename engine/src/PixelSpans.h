#pragma once
// Pixel loops for the two draws that cost most: a transformed picture sampled
// bilinearly (a turned strand, a pulsing bubble) and the OVER blend of one row of
// premultiplied pixels. They give pixman's own pixels, bit for bit (the same 7-bit
// weights, the same rounding), without its per-call set-up and its plain-C fetch for
// turned pictures; they touch no shared state, so workers run them side by side.
#include <cstdint>
#include <vector>

#include <pixman.h>

namespace eng {
namespace render {

// A premultiplied a8r8g8b8 picture, read only.
struct PixelView {
    const uint32_t* bits = nullptr;
    int w = 0, h = 0;
    int stride = 0; // in pixels
    // Optional: for each row, its first and last pixel that is not 0 (first > last for
    // a row of none), or a superset of them; samples that read only zeros are skipped.
    const int16_t* extents = nullptr;
};

// The extents (see PixelView) of a picture, two a row; empty when it is too wide.
std::vector<int16_t> rowExtents(const uint32_t* bits, int w, int h, int stride);

// Samples rows of a picture as pixman's bilinear filter does: `t` maps destination
// pixel centres to source coordinates (16.16), and the source iterator stands at
// (0, 0) at the draw's anchor; outside the picture is transparent (`pad`: the edge
// pixels extend).
class BilinearRows {
public:
    // `columns` is scratch for the rows, kept by the caller from draw to draw.
    BilinearRows(const PixelView& src, const pixman_transform_t& t, bool pad, std::vector<uint16_t>& columns);
    // `n` samples from (dx, dy) on; false, with nothing written, where pixman's fixed
    // point could not hold the row's start.
    bool row(int dx, int dy, int n, uint32_t* out);
    // The same samples OVER `dst` at `opacity` (see overRow); `scratch` holds n pixels.
    bool rowOver(int dx, int dy, int n, uint32_t* scratch, uint32_t* dst, uint8_t opacity);

private:
    bool draw(int dx, int dy, int n, uint32_t* out, uint32_t* dst, uint8_t opacity);
    PixelView m_src;
    const pixman_transform_t& m_t;
    bool m_pad;
    bool m_ok = false;
    int64_t m_x = 0, m_y = 0; // where (0, 0) samples
    std::vector<uint16_t>& m_columns;
};

// dst = src + dst * (1 - src alpha) for `n` pixels, src first scaled by `opacity`
// (0-255), with pixman's rounding.
void overRow(uint32_t* dst, const uint32_t* src, int n, uint8_t opacity);

} // namespace render
} // namespace eng
