#pragma once
// Small WAV files for the sound tests: written by the tests themselves, so each case
// knows every sample it will hear.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

struct WavLayout {
    int channels = 1;
    int rate = 44100;
    int bits = 16;
    int format = 1; // 1 PCM, 3 float, 0xFFFE extensible
};

inline void putLe(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((v >> (8 * i)) & 0xFF));
}

// A canonical 44-byte-header WAV (interleaved 16-bit samples), or with another
// format's fields for the files that must be refused.
inline std::string wavBytes(const std::vector<int16_t>& samples, const WavLayout& layout = WavLayout()) {
    const uint32_t block = uint32_t(layout.channels * layout.bits / 8);
    std::string data;
    for (int16_t s : samples)
        putLe(data, uint16_t(s), 2);
    std::string out = "RIFF";
    putLe(out, uint32_t(36 + data.size()), 4);
    out += "WAVEfmt ";
    putLe(out, 16, 4);
    putLe(out, uint32_t(layout.format), 2);
    putLe(out, uint32_t(layout.channels), 2);
    putLe(out, uint32_t(layout.rate), 4);
    putLe(out, uint32_t(layout.rate) * block, 4);
    putLe(out, block, 2);
    putLe(out, uint32_t(layout.bits), 2);
    out += "data";
    putLe(out, uint32_t(data.size()), 4);
    return out + data;
}

// `frames` sample frames of one constant level per channel.
inline std::vector<int16_t> constantSamples(size_t frames, std::vector<int16_t> level) {
    std::vector<int16_t> out;
    out.reserve(frames * level.size());
    for (size_t i = 0; i < frames; ++i)
        out.insert(out.end(), level.begin(), level.end());
    return out;
}

inline bool writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << bytes;
    return bool(f);
}

// An asset folder at `dir` with the pictures and plists of the built pack `pack`
// (linked, not copied), none of its sounds, and the given sounds (name -> file bytes).
inline bool packWithSounds(const std::string& dir, const std::string& pack,
                           const std::map<std::string, std::string>& sounds) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(dir, ec);
    for (const auto& e : fs::directory_iterator(pack, ec))
        if (e.path().extension() != ".mp3") fs::create_symlink(e.path(), dir + "/" + e.path().filename().string(), ec);
    if (ec) return false;
    for (const auto& [name, bytes] : sounds)
        if (!writeBytes(dir + "/" + name, bytes)) return false;
    return true;
}

} // namespace testsupport
