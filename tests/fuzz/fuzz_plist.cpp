// The particle plist reader on arbitrary bytes, down to the embedded picture (base64,
// gzip/zlib, PNG): it may refuse, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Image.h"
#include "engine/ParticleSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    eng::ParticleConfig config;
    std::string texture, error;
    bool ok = eng::ParticleSystem::parsePlist(text, config, texture, error);
    // A refusal always says why.
    if (!ok && error.empty()) __builtin_trap();
    std::string png;
    if (ok && !texture.empty() && eng::ParticleSystem::decodeEmbeddedImage(texture, png)) {
        eng::Image img;
        img.initWithPngData(reinterpret_cast<const uint8_t*>(png.data()), png.size());
    }
    return 0;
}
