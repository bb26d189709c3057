#include "PixelSpans.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng {
namespace render {
namespace {

constexpr pixman_fixed_t kHalf = pixman_fixed_1 / 2;

// pixman's 7-bit bilinear weight of a 16.16 coordinate.
inline int weightOf(pixman_fixed_t v) { return (v >> 9) & 127; }

inline uint32_t tap(const PixelView& src, bool pad, int x, int y) {
    if (pad) {
        x = std::clamp(x, 0, src.w - 1);
        y = std::clamp(y, 0, src.h - 1);
    } else if (x < 0 || y < 0 || x >= src.w || y >= src.h) {
        return 0;
    }
    return src.bits[size_t(y) * size_t(src.stride) + size_t(x)];
}

#if defined(__SSE2__)

// One bilinear sample from the four pixels: top pair and bottom pair, each two
// a8r8g8b8 pixels in the low 64 bits. Vertical first, then horizontal, each with
// weights summing to 128; the sum of both passes shifted by 14, as pixman does.
inline uint32_t blend4(__m128i top, __m128i bottom, int dx, int dy) {
    const __m128i zero = _mm_setzero_si128();
    __m128i t = _mm_unpacklo_epi8(top, zero), b = _mm_unpacklo_epi8(bottom, zero);
    __m128i v = _mm_add_epi16(_mm_mullo_epi16(t, _mm_set1_epi16(short(128 - dy))),
                              _mm_mullo_epi16(b, _mm_set1_epi16(short(dy))));
    // Left and right of each channel side by side: (l.b, r.b, l.g, r.g, ...).
    __m128i lr = _mm_unpacklo_epi16(v, _mm_unpackhi_epi64(v, v));
    const __m128i w = _mm_set1_epi32(int(uint32_t(uint16_t(128 - dx)) | (uint32_t(uint16_t(dx)) << 16)));
    __m128i s = _mm_srli_epi32(_mm_madd_epi16(lr, w), 14);
    s = _mm_packs_epi32(s, s);
    s = _mm_packus_epi16(s, s);
    return uint32_t(_mm_cvtsi128_si32(s));
}

inline uint32_t sample(const PixelView& src, bool pad, pixman_fixed_t x, pixman_fixed_t y) {
    const pixman_fixed_t x1 = x - kHalf, y1 = y - kHalf;
    const int dx = weightOf(x1), dy = weightOf(y1);
    const int xi = x1 >> 16, yi = y1 >> 16;
    if (xi >= 0 && yi >= 0 && xi + 1 < src.w && yi + 1 < src.h) {
        const uint32_t* row = src.bits + size_t(yi) * size_t(src.stride) + size_t(xi);
        return blend4(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row)),
                      _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + src.stride)), dx, dy);
    }
    if (!pad && (xi + 1 < 0 || yi + 1 < 0 || xi >= src.w || yi >= src.h)) return 0;
    __m128i top = _mm_set_epi32(0, 0, int(tap(src, pad, xi + 1, yi)), int(tap(src, pad, xi, yi)));
    __m128i bottom = _mm_set_epi32(0, 0, int(tap(src, pad, xi + 1, yi + 1)), int(tap(src, pad, xi, yi + 1)));
    return blend4(top, bottom, dx, dy);
}

// x * a / 255 per 16-bit lane, rounded as pixman rounds.
inline __m128i mul255(__m128i x, __m128i a) {
    return _mm_mulhi_epu16(_mm_adds_epu16(_mm_mullo_epi16(x, a), _mm_set1_epi16(0x80)), _mm_set1_epi16(0x101));
}

// The alpha of each of the two pixels in 16-bit lanes, spread over its four channels.
inline __m128i alphas(__m128i x) {
    x = _mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3));
    return _mm_shufflehi_epi16(x, _MM_SHUFFLE(3, 3, 3, 3));
}

// Two pixels (16-bit lanes) of dst under two of src.
inline __m128i over2(__m128i s, __m128i d) {
    __m128i inv = _mm_xor_si128(alphas(s), _mm_set1_epi16(0xff));
    return _mm_adds_epu8(s, mul255(d, inv));
}

#else

inline uint32_t sample(const PixelView& src, bool pad, pixman_fixed_t x, pixman_fixed_t y) {
    const pixman_fixed_t x1 = x - kHalf, y1 = y - kHalf;
    const int dx = weightOf(x1), dy = weightOf(y1);
    const int xi = x1 >> 16, yi = y1 >> 16;
    if (!pad && (xi + 1 < 0 || yi + 1 < 0 || xi >= src.w || yi >= src.h)) return 0;
    const uint32_t tl = tap(src, pad, xi, yi), tr = tap(src, pad, xi + 1, yi);
    const uint32_t bl = tap(src, pad, xi, yi + 1), br = tap(src, pad, xi + 1, yi + 1);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        auto c = [&](uint32_t p) { return int((p >> shift) & 0xff); };
        int left = c(tl) * (128 - dy) + c(bl) * dy, right = c(tr) * (128 - dy) + c(br) * dy;
        out |= uint32_t((left * (128 - dx) + right * dx) >> 14) << shift;
    }
    return out;
}

inline uint32_t mul255(uint32_t x, uint32_t a) {
    uint32_t t = x * a + 0x80;
    return ((t >> 8) + t) >> 8;
}

#endif

#if defined(__SSE2__)

// A row of a picture neither turned nor sheared: every sample of it reads the same two
// source rows with the same vertical weight. Those rows are blended once, column by
// column, into 16-bit sums (128 times the colour), and each sample then only blends
// two neighbouring columns: the same sums pixman forms, in the same order.
// Four pixels of src (8-bit) OVER four of dst, src first scaled by the opacity `m`.
inline __m128i over4(__m128i s, __m128i d, __m128i m, bool scaled) {
    const __m128i zero = _mm_setzero_si128();
    __m128i slo = _mm_unpacklo_epi8(s, zero), shi = _mm_unpackhi_epi8(s, zero);
    if (scaled) {
        slo = mul255(slo, m);
        shi = mul255(shi, m);
    }
    return _mm_packus_epi16(over2(slo, _mm_unpacklo_epi8(d, zero)), over2(shi, _mm_unpackhi_epi8(d, zero)));
}

// With `dst`, the samples go OVER it at `opacity` instead of into `out`.
void sampleScaledRow(const PixelView& src, bool pad, pixman_fixed_t x, pixman_fixed_t y, pixman_fixed_t ux, int n,
                     uint32_t* out, std::vector<uint16_t>& columns, uint32_t* dst = nullptr, uint8_t opacity = 255) {
    const pixman_fixed_t y1 = y - kHalf;
    const int dy = weightOf(y1), yi = y1 >> 16;
    const pixman_fixed_t xFirst = x - kHalf, xLast = x - kHalf + ux * (n - 1);
    const int c0 = std::min(xFirst, xLast) >> 16, c1 = (std::max(xFirst, xLast) >> 16) + 1;
    const int count = c1 - c0 + 1;
    columns.resize(size_t(count + 1) * 4);
    uint16_t* v = columns.data();
    auto rowOf = [&](int r) -> const uint32_t* {
        if (pad) r = std::clamp(r, 0, src.h - 1);
        return r >= 0 && r < src.h ? src.bits + size_t(r) * size_t(src.stride) : nullptr;
    };
    const uint32_t *top = rowOf(yi), *bottom = rowOf(yi + 1);
    const __m128i zero = _mm_setzero_si128();
    const __m128i wt = _mm_set1_epi16(short(128 - dy)), wb = _mm_set1_epi16(short(dy));
    // The columns inside the picture two at a time, the others one by one.
    const int in0 = std::max(c0, 0), in1 = std::min(c1 + 1, src.w);
    auto column = [&](int c) {
        int sc = pad ? std::clamp(c, 0, src.w - 1) : c;
        bool inside = sc >= 0 && sc < src.w;
        uint32_t t = inside && top ? top[sc] : 0, b = inside && bottom ? bottom[sc] : 0;
        __m128i s = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(int(t)), zero), wt),
                                  _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(int(b)), zero), wb));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(v + size_t(c - c0) * 4), s);
    };
    int c = c0;
    for (; c < std::min(in0, c1 + 1); ++c)
        column(c);
    if (top && bottom) {
        for (; c + 2 <= in1; c += 2) {
            __m128i t = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + c)), zero);
            __m128i b = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom + c)), zero);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(v + size_t(c - c0) * 4),
                             _mm_add_epi16(_mm_mullo_epi16(t, wt), _mm_mullo_epi16(b, wb)));
        }
    }
    for (; c <= c1; ++c)
        column(c);
    // Each sample: its two columns side by side per channel, times the horizontal
    // weights (128 - dx, dx), shifted back.
    auto one = [&](pixman_fixed_t x1, __m128i w) {
        __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(v + size_t((x1 >> 16) - c0) * 4));
        __m128i lr = _mm_unpacklo_epi16(p, _mm_unpackhi_epi64(p, p));
        return _mm_srli_epi32(_mm_madd_epi16(lr, w), 14);
    };
    const __m128i m = _mm_set1_epi16(short(opacity)), ones = _mm_set1_epi32(-1);
    pixman_fixed_t x1 = x - kHalf;
    __m128i xs = _mm_setr_epi32(x1, x1 + ux, x1 + 2 * ux, x1 + 3 * ux);
    const __m128i step = _mm_set1_epi32(4 * ux), mask7 = _mm_set1_epi32(127), full = _mm_set1_epi32(128);
    int i = 0;
    for (; i + 4 <= n; i += 4, x1 += 4 * ux, xs = _mm_add_epi32(xs, step)) {
        __m128i dx = _mm_and_si128(_mm_srli_epi32(xs, 9), mask7);
        __m128i w = _mm_or_si128(_mm_sub_epi32(full, dx), _mm_slli_epi32(dx, 16));
        __m128i a = one(x1, _mm_shuffle_epi32(w, _MM_SHUFFLE(0, 0, 0, 0)));
        __m128i b = one(x1 + ux, _mm_shuffle_epi32(w, _MM_SHUFFLE(1, 1, 1, 1)));
        __m128i c2 = one(x1 + 2 * ux, _mm_shuffle_epi32(w, _MM_SHUFFLE(2, 2, 2, 2)));
        __m128i d = one(x1 + 3 * ux, _mm_shuffle_epi32(w, _MM_SHUFFLE(3, 3, 3, 3)));
        __m128i px = _mm_packus_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c2, d));
        if (!dst) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), px);
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(px, _mm_setzero_si128())) == 0xffff) continue;
        __m128i* at = reinterpret_cast<__m128i*>(dst + i);
        if (opacity == 255 && (_mm_movemask_epi8(_mm_cmpeq_epi8(px, ones)) & 0x8888) == 0x8888)
            _mm_storeu_si128(at, px);
        else
            _mm_storeu_si128(at, over4(px, _mm_loadu_si128(at), m, opacity != 255));
    }
    for (; i < n; ++i, x1 += ux) {
        const int dx = weightOf(x1);
        __m128i a = one(x1, _mm_set1_epi32(int(uint32_t(uint16_t(128 - dx)) | (uint32_t(uint16_t(dx)) << 16))));
        a = _mm_packs_epi32(a, a);
        const uint32_t px = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(a, a)));
        if (!dst)
            out[i] = px;
        else
            overRow(dst + i, &px, 1, opacity);
    }
}

#endif

} // namespace

std::vector<int16_t> rowExtents(const uint32_t* bits, int w, int h, int stride) {
    std::vector<int16_t> out;
    if (!bits || w <= 0 || h <= 0 || w > INT16_MAX) return out;
    out.resize(size_t(h) * 2);
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = bits + size_t(y) * size_t(stride);
        int first = 0, last = w - 1;
        while (first < w && !row[first])
            ++first;
        while (last >= first && !row[last])
            --last;
        out[size_t(y) * 2] = int16_t(first);
        out[size_t(y) * 2 + 1] = int16_t(last);
    }
    return out;
}

#if defined(__SSE2__)
namespace {

// The samples [from, to) of a row, stepping `ux` > 0 from `x1` (already less half a
// pixel), that may read a pixel that is not 0 from rows r0 and r1.
void nonZeroSamples(const PixelView& src, bool pad, int r0, int r1, pixman_fixed_t x1, pixman_fixed_t ux, int n,
                    int& from, int& to) {
    int64_t e0 = INT32_MAX, e1 = INT32_MIN;
    for (int r : {r0, r1}) {
        if (pad) r = std::clamp(r, 0, src.h - 1);
        if (r < 0 || r >= src.h) continue;
        const int first = src.extents[size_t(r) * 2], last = src.extents[size_t(r) * 2 + 1];
        if (first > last) continue;
        e0 = std::min<int64_t>(e0, first);
        e1 = std::max<int64_t>(e1, last);
    }
    if (e0 > e1) {
        from = to = 0;
        return;
    }
    // Padding repeats the edge pixels outward.
    if (pad && e0 == 0) e0 = -(int64_t(1) << 40);
    if (pad && e1 == src.w - 1) e1 = int64_t(1) << 40;
    // A sample reads columns x and x + 1, x = (x1 + i ux) >> 16: it may see a pixel
    // that is not 0 when e0 - 1 <= x <= e1.
    auto ceilDiv = [](int64_t a, int64_t b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); };
    const int64_t lo = ceilDiv((e0 - 1) * 65536 - int64_t(x1), ux);
    const int64_t hi = ceilDiv((e1 + 1) * 65536 - int64_t(x1), ux);
    from = int(std::clamp<int64_t>(lo, 0, n));
    to = int(std::clamp<int64_t>(hi, from, n));
}

} // namespace
#endif

BilinearRows::BilinearRows(const PixelView& src, const pixman_transform_t& t, bool pad, std::vector<uint16_t>& columns)
    : m_src(src), m_t(t), m_pad(pad), m_columns(columns) {
    pixman_vector_t v{{kHalf, kHalf, pixman_fixed_1}};
    m_ok = src.bits && src.w > 0 && src.h > 0 && pixman_transform_point_3d(&t, &v);
    m_x = v.vector[0];
    m_y = v.vector[1];
}

bool BilinearRows::row(int dx, int dy, int n, uint32_t* out) { return draw(dx, dy, n, out, nullptr, 255); }

bool BilinearRows::rowOver(int dx, int dy, int n, uint32_t* scratch, uint32_t* dst, uint8_t opacity) {
    return draw(dx, dy, n, scratch, dst, opacity);
}

bool BilinearRows::draw(int dx, int dy, int n, uint32_t* out, uint32_t* dst, uint8_t opacity) {
    if (!m_ok || n <= 0) return m_ok;
    // pixman maps each row's start afresh; its products of whole pixels are exact, so
    // stepping from (0, 0) lands on the same fixed-point position.
    const int64_t sx = m_x + int64_t(dx) * m_t.matrix[0][0] + int64_t(dy) * m_t.matrix[0][1];
    const int64_t sy = m_y + int64_t(dx) * m_t.matrix[1][0] + int64_t(dy) * m_t.matrix[1][1];
    const pixman_fixed_t ux = m_t.matrix[0][0], uy = m_t.matrix[1][0];
    auto fits = [](int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; };
    if (!fits(sx) || !fits(sy) || !fits(sx + int64_t(ux) * n) || !fits(sy + int64_t(uy) * n)) return false;
    pixman_fixed_t x = pixman_fixed_t(sx), y = pixman_fixed_t(sy);
#if defined(__SSE2__)
    if (uy == 0 && n >= 8) {
        if (dst && m_src.extents && ux > 0) {
            // Blending transparent samples changes nothing: only the reach of the two
            // source rows' pixels is sampled.
            const int r0 = (y - kHalf) >> 16;
            int from = 0, to = n;
            nonZeroSamples(m_src, m_pad, r0, r0 + 1, x - kHalf, ux, n, from, to);
            if (to - from >= 8)
                sampleScaledRow(m_src, m_pad, x + from * ux, y, ux, to - from, out, m_columns, dst + from, opacity);
            else
                for (int i = from; i < to; ++i) {
                    out[i] = sample(m_src, m_pad, x + i * ux, y);
                    overRow(dst + i, out + i, 1, opacity);
                }
            return true;
        }
        sampleScaledRow(m_src, m_pad, x, y, ux, n, out, m_columns, dst, opacity);
        return true;
    }
#endif
    for (int i = 0; i < n; ++i, x += ux, y += uy)
        out[i] = sample(m_src, m_pad, x, y);
    if (dst) overRow(dst, out, n, opacity);
    return true;
}

void overRow(uint32_t* dst, const uint32_t* src, int n, uint8_t opacity) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i m = _mm_set1_epi16(short(opacity));
    const __m128i ones = _mm_set1_epi32(-1);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xffff) continue;
        // Opaque pixels at full opacity replace what lies below, as the blend would.
        if (opacity == 255 && (_mm_movemask_epi8(_mm_cmpeq_epi8(s, ones)) & 0x8888) == 0x8888) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
            continue;
        }
        __m128i d = _mm_loadu_si128(reinterpret_cast<__m128i*>(dst + i));
        __m128i slo = _mm_unpacklo_epi8(s, zero), shi = _mm_unpackhi_epi8(s, zero);
        if (opacity != 255) {
            slo = mul255(slo, m);
            shi = mul255(shi, m);
        }
        __m128i lo = over2(slo, _mm_unpacklo_epi8(d, zero)), hi = over2(shi, _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
    for (; i < n; ++i) {
        if (!src[i]) continue;
        __m128i s = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(src[i])), zero);
        if (opacity != 255) s = mul255(s, m);
        __m128i d = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(dst[i])), zero);
        dst[i] = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(over2(s, d), zero)));
    }
#else
    for (int i = 0; i < n; ++i) {
        uint32_t s = src[i];
        if (!s) continue;
        uint32_t sc[4], d = dst[i], out = 0;
        for (int k = 0; k < 4; ++k)
            sc[k] = opacity == 255 ? (s >> (8 * k)) & 0xff : mul255((s >> (8 * k)) & 0xff, opacity);
        for (int k = 0; k < 4; ++k)
            out |= std::min(255u, sc[k] + mul255((d >> (8 * k)) & 0xff, 255 - sc[3])) << (8 * k);
        dst[i] = out;
    }
#endif
}

} // namespace render
} // namespace eng
