// The sound file reader on arbitrary bytes, then a mix of what it decoded: it may
// refuse, never crash, and a clip it takes is whole sample frames.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    eng::AudioClip clip;
    std::string why;
    const bool ok = eng::AudioClip::fromWav(bytes, clip, why);
    // A refusal always says why.
    if (!ok && (why.empty() || clip.frames() != 0)) __builtin_trap();
    if (ok && clip.channels() != 1 && clip.channels() != 2) __builtin_trap();
    // Every sample is readable.
    long sum = 0;
    for (size_t i = 0; i < clip.frames() * size_t(clip.channels()); ++i)
        sum += clip.data()[i];
    return sum == 0x7fffffff ? 1 : 0;
}
