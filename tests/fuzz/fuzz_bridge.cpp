// The bridge natives' string arguments as the Java host may send them: the rescale
// percentage and the asset and writable folders. A bad argument changes nothing and
// logs one line; a good one takes effect.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "NativeEntry.h"
#include "core/GameState.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const std::string& dir = fuzz::scratchDir();
    while (!in.empty()) {
        const uint8_t op = in.byte() % 3;
        eng::Log::instance().reset();
        if (op == 0) {
            const std::string text = in.text(64);
            const float before = ScalePixels;
            IsScaleWithAnimation = false;
            native::ScaleMyView(text);
            if (IsScaleWithAnimation) {
                if (!(ScalePixels >= 1 && ScalePixels <= 100)) __builtin_trap();
            } else if (ScalePixels != before || eng::Log::instance().lines().size() != 1) {
                __builtin_trap();
            }
        } else if (op == 1) {
            const std::string assets = in.text(512), writable = in.text(512);
            eng::FileUtils::getInstance()->setSearchPaths({dir});
            eng::FileUtils::getInstance()->setWritablePath(dir);
            const bool ok = native::setPaths(assets, writable);
            if (!ok && (eng::FileUtils::getInstance()->getWritablePath() != dir ||
                        eng::Log::instance().lines().size() != 1))
                __builtin_trap();
            if (ok && (assets.empty() || assets[0] != '/')) __builtin_trap();
            // The folders a fuzzed path named are never written to here.
            eng::FileUtils::getInstance()->setWritablePath(dir);
        } else {
            native::saveShareCallback();
        }
    }
    return 0;
}
