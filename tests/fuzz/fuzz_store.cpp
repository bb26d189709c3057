// The user-default reader on arbitrary bytes: it may refuse, never crash, and what it
// accepts must write back and read again to the same values.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/UserDefault.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, eng::UserDefault::Value> values, again;
    std::string error;
    if (!eng::UserDefault::parse(text, values, error)) {
        if (!values.empty() || error.empty()) __builtin_trap();
        return 0;
    }
    std::string written = eng::UserDefault::serialize(values);
    if (!eng::UserDefault::parse(written, again, error)) __builtin_trap();
    // NaN never equals itself, so compare keys and types, and values where they compare.
    if (again.size() != values.size()) __builtin_trap();
    for (const auto& [k, v] : values) {
        auto it = again.find(k);
        if (it == again.end() || it->second.index() != v.index()) __builtin_trap();
        if (const float* f = std::get_if<float>(&v); f && *f != *f) continue;
        if (!(it->second == v)) __builtin_trap();
    }
    return 0;
}
