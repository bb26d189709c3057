#pragma once
// 16-bit PCM sample buffers and their WAV files, and the shaping every sound of the
// pack gets: edge fades so nothing clicks, or a seamless loop for looped effects.
#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

// Every sound of the pack is at this rate.
constexpr int kSampleRate = 44100;

// A RIFF WAV file with the canonical 44-byte header: 16-bit PCM, little endian,
// `channels` interleaved (1 or 2).
std::string encodeWav(const std::vector<int16_t>& samples, int channels);

// Raw little-endian 16-bit samples (what sox writes with "-t raw -e signed -b 16").
std::vector<int16_t> samplesFromRaw(const std::string& bytes);

// Fades the first `inMs` and last `outMs` milliseconds (raised cosine) to silence.
void fadeEdges(std::vector<int16_t>& s, double inMs, double outMs);

// Folds the last `ms` milliseconds over the start with an equal-power crossfade, so
// the buffer, played in a loop, runs on from its last sample into its first without
// a step. The buffer gets that much shorter.
void makeLoop(std::vector<int16_t>& s, double ms);

// Largest absolute sample, 0..32768.
int peak(const std::vector<int16_t>& s);

} // namespace soundgen
