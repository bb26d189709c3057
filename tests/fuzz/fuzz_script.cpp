// The host's script parser on arbitrary bytes: it accepts or names a line, never crashes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<host::ScriptCommand> commands;
    host::ScriptError err;
    if (!host::parseScript(text, commands, err)) {
        if (err.line < 1 || err.message.empty()) __builtin_trap();
        return 0;
    }
    for (const auto& c : commands)
        if (c.line < 1 || c.name.empty()) __builtin_trap();
    return 0;
}
