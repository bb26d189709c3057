/*
 * Converts between sample buffers and bytes, and shapes buffers in place. Raw tool output comes in
 * through samplesFromRaw, is then either faded at the edges or folded into a loop, and leaves
 * through encodeWav. Lengths in milliseconds become sample counts in one helper, and shaped values
 * pass through one clamp, so they saturate instead of wrapping.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace soundgen {

namespace {

// Low byte first: 0x1234 is written as 0x34, 0x12.
void put16(std::string& out, uint32_t v) {
    out += char(v & 0xff);
    out += char((v >> 8) & 0xff);
}

void put32(std::string& out, uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

int16_t clamp16(double v) { return int16_t(std::lround(std::clamp(v, -32768.0, 32767.0))); }

// Rounds to the nearest sample: 3 ms is 132.3, so 132; 60 ms is 2646.
size_t msToSamples(double ms) { return size_t(ms * kSampleRate / 1000.0 + 0.5); }

} // namespace

std::string encodeWav(const std::vector<int16_t>& samples, int channels) {
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes, hence 36 and not 44.
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16); // fmt chunk size
    put16(out, 1);  // PCM
    put16(out, uint32_t(channels));
    put32(out, kSampleRate);
    put32(out, uint32_t(kSampleRate * channels * 2)); // bytes per second
    put16(out, uint32_t(channels * 2));               // block align
    put16(out, 16);                                   // bits per sample
    out += "data";
    put32(out, dataBytes);
    for (int16_t v : samples)
        put16(out, uint16_t(v));
    return out;
}

std::vector<int16_t> samplesFromRaw(const std::string& bytes) {
    std::vector<int16_t> out(bytes.size() / 2);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = int16_t(uint16_t(uint8_t(bytes[2 * i])) | uint16_t(uint8_t(bytes[2 * i + 1])) << 8);
    return out;
}

void fadeEdges(std::vector<int16_t>& s, double inMs, double outMs) {
    const size_t in = std::min(msToSamples(inMs), s.size()), out = std::min(msToSamples(outMs), s.size());
    // The gain is 0 at the very edge and 0.5 halfway, so with a 132-sample fade sample 66 is
    // halved.
    for (size_t i = 0; i < in; ++i)
        s[i] = clamp16(s[i] * 0.5 * (1 - std::cos(M_PI * double(i) / double(in))));
    for (size_t i = 0; i < out; ++i)
        s[s.size() - 1 - i] = clamp16(s[s.size() - 1 - i] * 0.5 * (1 - std::cos(M_PI * double(i) / double(out))));
}

void makeLoop(std::vector<int16_t>& s, double ms) {
    // At most half the buffer is folded, so the tail being read never overlaps the head being
    // written. One second folded by 60 ms shrinks from 44100 to 41454 samples.
    const size_t fold = std::min(msToSamples(ms), s.size() / 2);
    if (fold == 0) return;
    const size_t n = s.size() - fold;
    // Sample n (the first one folded over) lands on sample 0, so the loop's last
    // sample n - 1 runs on into it exactly as it did in the original.
    for (size_t i = 0; i < fold; ++i) {
        double t = double(i) / double(fold);
        double fadeIn = std::sin(0.5 * M_PI * t), fadeOut = std::cos(0.5 * M_PI * t);
        // The two gains add up to about 1.41 at the middle, so loud, similar material can exceed
        // 16 bits and needs the clamp.
        s[i] = clamp16(s[i] * fadeIn + s[n + i] * fadeOut);
    }
    s.resize(n);
}

int peak(const std::vector<int16_t>& s) {
    int p = 0;
    // Widened to int first, because 32768, the size of the lowest sample, does not fit in 16 bits.
    for (int16_t v : s)
        p = std::max(p, std::abs(int(v)));
    return p;
}

} // namespace soundgen
