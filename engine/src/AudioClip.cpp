/*
 * Turns the bytes of a WAVE file into 16-bit mono or stereo samples at AudioClip::kSampleRate.
 * fromWav walks the RIFF chunks, notes the first format chunk and the first data chunk in
 * whichever order they come, and applies the remaining limits once the walk is over. The samples
 * are then copied out, resampled if their rate differs, and handed to the constructor. A refusal
 * returns false with the reason in why and leaves out as a default-constructed clip.
 */
#include "engine/AudioClip.h"

#include <cstring>

namespace eng {

namespace {

// Both readers leave bounds to the caller: at + 1, or at + 3 for le32, must lie inside b. The
// uint8_t casts stop a byte such as 0x80 from being sign-extended into the upper bits.
uint16_t le16(const std::string& b, size_t at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }
uint32_t le32(const std::string& b, size_t at) { return uint32_t(le16(b, at)) | uint32_t(le16(b, at + 2)) << 16; }

constexpr uint16_t kFormatPcm = 1, kFormatExtensible = 0xFFFE;
constexpr int kMinRate = 8000, kMaxRate = 192000;
// The tail every WAVE sub-format GUID shares after its two-byte format code.
constexpr char kGuidTail[] = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";

struct Format {
    bool found = false;
    uint16_t tag = 0, channels = 0, blockAlign = 0, bits = 0;
    uint32_t rate = 0;
};

// Linear interpolation to 44,100 Hz in whole numbers, so every machine gets the same samples.
std::vector<int16_t> resample(const std::vector<int16_t>& in, int channels, uint32_t rate) {
    const size_t frames = in.size() / size_t(channels);
    if (frames == 0) return {};
    // The last output frame falls at or before the last input frame, so nothing is extrapolated.
    // Three frames at 22050 Hz give 2 * 44100 / 22050 + 1 = 5 frames; j = 1 then lands at i = 0
    // with frac 22050, halfway between the first two.
    const uint64_t outFrames = (uint64_t(frames - 1) * AudioClip::kSampleRate) / rate + 1;
    std::vector<int16_t> out(size_t(outFrames) * size_t(channels));
    for (uint64_t j = 0; j < outFrames; ++j) {
        const uint64_t at = j * rate;
        const size_t i = size_t(at / AudioClip::kSampleRate);
        const int64_t frac = int64_t(at % AudioClip::kSampleRate);
        // The last frame has no successor and is paired with itself.
        const size_t next = i + 1 < frames ? i + 1 : i;
        for (int c = 0; c < channels; ++c) {
            const int64_t a = in[i * size_t(channels) + size_t(c)], b = in[next * size_t(channels) + size_t(c)];
            out[size_t(j) * size_t(channels) + size_t(c)] = int16_t(a + (b - a) * frac / AudioClip::kSampleRate);
        }
    }
    return out;
}

} // namespace

AudioClip::AudioClip(std::vector<int16_t> samples, int channels)
    : m_samples(std::move(samples)), m_channels(channels == 2 ? 2 : 1) {
    // A stereo clip holds whole pairs: five samples are cut to four.
    m_samples.resize(m_samples.size() / size_t(m_channels) * size_t(m_channels));
}

bool AudioClip::fromWav(const std::string& b, AudioClip& out, std::string& why) {
    out = AudioClip();
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        why = "not a RIFF WAVE file";
        return false;
    }
    Format f;
    size_t dataAt = 0, dataLen = 0;
    bool haveData = false;
    // The RIFF size is not trusted (streamed files leave it wrong); the chunks are walked
    // to the end of what the file holds.
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t len = le32(b, at + 4);
        const size_t body = at + 8;
        const size_t avail = b.size() - body;
        if (b.compare(at, 4, "fmt ") == 0 && !f.found) {
            if (len < 16 || avail < 16) {
                why = "format chunk too short";
                return false;
            }
            f.found = true;
            f.tag = le16(b, body);
            f.channels = le16(b, body + 2);
            f.rate = le32(b, body + 4);
            f.blockAlign = le16(b, body + 12);
            f.bits = le16(b, body + 14);
            if (f.tag == kFormatExtensible) {
                // The real format is the sub-format GUID's first two bytes.
                if (len < 40 || avail < 40 || std::memcmp(b.data() + body + 26, kGuidTail, 14) != 0) {
                    why = "extensible format without a known sub-format";
                    return false;
                }
                f.tag = le16(b, body + 24);
            }
        } else if (b.compare(at, 4, "data") == 0 && !haveData) {
            haveData = true;
            dataAt = body;
            // A declared length beyond the file is cut to the bytes present, which keeps the copy
            // loop's reads in range.
            dataLen = len < avail ? len : avail;
        }
        // Chunk bodies are padded to an even length: len 5 moves on by 6.
        at = body + size_t(len) + (len & 1u);
        if (at < body) break; // a size that wraps around ends the walk
    }
    if (!f.found) {
        why = "no format chunk";
        return false;
    }
    if (f.tag != kFormatPcm) {
        why = "format " + std::to_string(f.tag) + " is not PCM";
        return false;
    }
    if (f.bits != 16) {
        why = std::to_string(f.bits) + "-bit samples, not 16-bit";
        return false;
    }
    if (f.channels != 1 && f.channels != 2) {
        why = std::to_string(f.channels) + " channels, not mono or stereo";
        return false;
    }
    if (f.blockAlign != f.channels * 2) {
        why = "block size " + std::to_string(f.blockAlign) + " does not match the channels";
        return false;
    }
    if (f.rate < kMinRate || f.rate > kMaxRate) {
        why = "sample rate " + std::to_string(f.rate) + " Hz out of range";
        return false;
    }
    if (!haveData) {
        why = "no data chunk";
        return false;
    }
    // blockAlign is 2 or 4 by now, so this cannot divide by zero; a partial frame at the end is
    // dropped.
    const size_t frames = dataLen / f.blockAlign;
    if (frames > kMaxSeconds * f.rate) {
        why = "longer than " + std::to_string(kMaxSeconds) + " s";
        return false;
    }
    std::vector<int16_t> samples(frames * f.channels);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = int16_t(le16(b, dataAt + 2 * i));
    if (f.rate != uint32_t(kSampleRate)) samples = resample(samples, f.channels, f.rate);
    out = AudioClip(std::move(samples), f.channels);
    return true;
}

} // namespace eng
