// The user-default store on arbitrary bytes, end to end: the parser may refuse or
// skip entries, never crash, and what it accepts writes back and reads again to the
// same values; the file as the store finds it at start-up loads what it can, keeps a
// copy of what it could not read, and the next flush and reload lose no loaded key.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

using eng::UserDefault;

namespace {
using Values = std::map<std::string, UserDefault::Value>;

// NaN never equals itself, so compare keys and types, and values where they compare.
bool sameValues(const Values& a, const Values& b) {
    if (a.size() != b.size()) return false;
    for (const auto& [k, v] : a) {
        auto it = b.find(k);
        if (it == b.end() || it->second.index() != v.index()) return false;
        if (const float* f = std::get_if<float>(&v); f && *f != *f) continue;
        if (!(it->second == v)) return false;
    }
    return true;
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Values values, again;
    std::string error;
    std::vector<std::string> skipped;
    const bool parsed = UserDefault::parse(text, values, error, &skipped);
    if (!parsed && (!values.empty() || error.empty())) __builtin_trap();
    if (parsed) {
        if (!UserDefault::parse(UserDefault::serialize(values), again, error)) __builtin_trap();
        if (!sameValues(values, again)) __builtin_trap();
    }

    // The same bytes as the file found at start-up.
    const std::string& dir = fuzz::scratchDir();
    fuzz::clearScratch();
    std::ofstream(dir + UserDefault::kFileName, std::ios::binary).write(text.data(), std::streamsize(text.size()));
    eng::FileUtils::getInstance()->setWritablePath(dir);
    UserDefault* ud = UserDefault::getInstance();
    ud->purge();
    eng::Log::instance().reset();
    const Values loaded(ud->all().begin(), ud->all().end());
    if (!sameValues(loaded, values)) __builtin_trap();
    const bool clean = parsed && skipped.empty() && size <= UserDefault::kMaxFileBytes;
    // Every problem says so in the log, and what could not be read is kept whole.
    if (!clean) {
        if (eng::Log::instance().lines().empty()) __builtin_trap();
        if (readAll(dir + UserDefault::kCorruptFileName) != text) __builtin_trap();
    } else if (!eng::Log::instance().lines().empty()) {
        __builtin_trap();
    }
    ud->setIntegerForKey("fuzz_written", 1);
    const bool flushed = ud->flush();
    Values expected = loaded;
    expected["fuzz_written"] = 1;
    if (flushed) {
        ud->purge();
        if (!sameValues(Values(ud->all().begin(), ud->all().end()), expected)) __builtin_trap();
    } else if (UserDefault::serialize(expected).size() <= UserDefault::kMaxFileBytes) {
        __builtin_trap(); // a store within the cap must save
    }
    ud->purge();
    eng::FileUtils::getInstance()->setWritablePath("");
    return 0;
}
