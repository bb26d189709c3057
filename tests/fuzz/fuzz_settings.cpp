// settings.ini as the launch reads it: any bytes give a printable tracker identifier
// (the file's or the default), and the identifier never reaches the log.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "core/GameApp.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& dir = fuzz::scratchDir();
    eng::FileUtils::getInstance()->setWritablePath(dir);
    std::ofstream(dir + GameApp::kSettingsFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    eng::Log::instance().reset();
    const std::string id = GameApp::trackerId();
    if (id.empty() || id.size() > 256) __builtin_trap();
    for (unsigned char c : id)
        if (c < 0x21 || c > 0x7e) __builtin_trap();
    if (id != GameApp::kDefaultTrackerId) {
        for (const std::string& line : eng::Log::instance().lines())
            if (line.find(id) != std::string::npos) __builtin_trap();
    }
    if (eng::Log::instance().lines().size() > 1) __builtin_trap(); // one line at most
    return 0;
}
