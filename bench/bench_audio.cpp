// The mixer's cost: one game frame of sound (735 sample frames) with the music and 16
// effects sounding, the most the game starts at once, so the window and the capture
// can afford it on every frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/AudioMixer.h"
#include "engine/FileUtils.h"

namespace {

// Writes the lowest `bytes` bytes of v, least significant first, as WAV fields and samples need.
void putLe(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((v >> (8 * i)) & 0xFF));
}

// A WAV file of `frames` noisy sample frames (the level never matters to the cost).
void writeNoise(const std::string& path, size_t frames, int channels, uint32_t seed) {
    std::string data;
    for (size_t i = 0; i < frames * size_t(channels); ++i) {
        // Unsigned overflow wraps, so a given seed always yields the same noise. Twelve bits of
        // the state are kept, giving samples from 0 to 4095.
        seed = seed * 1664525u + 1013904223u;
        putLe(data, (seed >> 16) & 0x0FFF, 2);
    }
    std::string out = "RIFF";
    putLe(out, uint32_t(36 + data.size()), 4);
    out += "WAVEfmt ";
    putLe(out, 16, 4);
    putLe(out, 1, 2);
    putLe(out, uint32_t(channels), 2);
    putLe(out, 44100, 4);
    putLe(out, 44100u * 2u * uint32_t(channels), 4);
    putLe(out, 2u * uint32_t(channels), 2);
    putLe(out, 16, 2);
    out += "data";
    putLe(out, uint32_t(data.size()), 4);
    std::ofstream(path, std::ios::binary) << out << data;
}

// Writes its own sounds to a temporary folder, points the file search there, starts them all and
// then times the mixing alone. The engine and the file lookup are shared instances, so the end of
// the function resets the one and restores the other.
void BM_MixFrameMusicAnd16Effects(benchmark::State& state) {
    const char* tmp = std::getenv("TMPDIR");
    std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/bench-audio-XXXXXX";
    // mkdtemp fills in the X's in place, so from here on `dir` holds the real folder name. A
    // failure returns before any shared state is touched.
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    writeNoise(dir + "/music.wav", 10 * 44100, 2, 1);
    // Each effect is 997 frames longer than the one before, from 44100 up to 59055, so their ends
    // do not fall on the same frame. Seeds 2 to 17 keep their noise apart from the music's, which
    // uses 1.
    for (int i = 0; i < 16; ++i)
        writeNoise(dir + "/effect" + std::to_string(i) + ".wav", 44100 + 997 * size_t(i), 1, uint32_t(i + 2));
    auto* files = eng::FileUtils::getInstance();
    // Copied before the paths are replaced, to be put back at the end.
    const std::vector<std::string> saved = files->getSearchPaths();
    files->setSearchPaths({dir});

    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->reset();
    audio->setMixing(true);
    audio->playBackgroundMusic("music.wav", true);
    audio->setBackgroundMusicVolume(0.3f);
    for (int i = 0; i < 16; ++i)
        audio->playEffect("effect" + std::to_string(i) + ".wav", true);
    // One frame of interleaved output, allocated once outside the timed loop so that allocation is
    // not measured.
    std::vector<int16_t> out(eng::AudioMixer::kFrameSamples * eng::AudioMixer::kChannels);
    eng::AudioMixer* mixer = audio->mixer();
    for (auto _ : state) {
        mixer->mix(out.data(), eng::AudioMixer::kFrameSamples);
        benchmark::DoNotOptimize(out.data());
    }
    // Read after the loop, so the report shows how many voices the mixer still counts once the
    // timing is done.
    state.counters["voices"] = double(mixer->voiceCount());
    state.SetLabel("one frame = 735 sample frames, stereo");

    audio->setMixing(false);
    audio->reset();
    files->setSearchPaths(saved);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MixFrameMusicAnd16Effects)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
