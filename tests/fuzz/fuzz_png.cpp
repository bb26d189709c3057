// Pictures through the engine's loader, from file bytes to a cached texture: a broken
// PNG logs one line with its name and becomes the placeholder, never a crash or a
// giant allocation. The system's libpng is not instrumented, so coverage comes from
// the engine's own checks before it (the header and the chunk list), which decide
// most of what libpng is given.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& dir = fuzz::scratchDir();
    eng::FileUtils::getInstance()->setSearchPaths({dir});
    std::ofstream(dir + "fuzz.png", std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));

    eng::Image img;
    std::string why;
    const bool decoded = img.initWithPngData(data, size, &why);
    if (decoded) {
        if (img.getWidth() <= 0 || img.getHeight() <= 0 || img.getWidth() > int(eng::Image::kMaxSide) ||
            img.getHeight() > int(eng::Image::kMaxSide) ||
            img.pixels().size() != size_t(img.getWidth()) * size_t(img.getHeight()) * 4)
            __builtin_trap();
    } else {
        // A refusal is one of the two reasons, and a size refusal is of a size over the cap.
        unsigned long w = 0, h = 0;
        const bool tooLarge = std::sscanf(why.c_str(), "too large: %lu x %lu", &w, &h) == 2;
        if (tooLarge ? w <= eng::Image::kMaxSide && h <= eng::Image::kMaxSide : why != "not a readable PNG")
            __builtin_trap();
    }
    eng::TextureCache* cache = eng::Director::getInstance()->getTextureCache();
    eng::Log::instance().reset();
    eng::Texture2D* tex = cache->addImage("fuzz.png");
    if (!tex) __builtin_trap();
    // A refused picture says so in one line; a good one says nothing.
    if (eng::Log::instance().lines().size() != (tex->isPlaceholder() ? 1u : 0u)) __builtin_trap();
    // What the decoder refuses the loader never shows as a picture.
    if (!decoded && !tex->isPlaceholder()) __builtin_trap();
    if (!tex->isPlaceholder() && (tex->getPixelsWide() != img.getWidth() || tex->getPixelsHigh() != img.getHeight()))
        __builtin_trap();
    cache->removeAllTextures();
    return 0;
}
