// Scripts parsed and then run against a live session, for a bounded number of
// frames: a script either stops at a named line or plays, never crashes. Commands
// that write files are left out: the folders they name come from the fuzzer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "HostSession.h"
#include "Script.h"

namespace {
constexpr double kMaxFrames = 600;

// The frames a command runs, roughly, for the budget.
double framesOf(const host::ScriptCommand& c) {
    if (c.name == "tick") return c.numbers.empty() ? 1 : c.numbers[0];
    if (c.name == "wait") return c.numbers.empty() ? 0 : c.numbers[0] * 60;
    if (c.name == "tap" || c.name == "tapnode") return 2;
    if (c.name == "drag") return c.numbers.size() > 4 ? c.numbers[4] + 2 : 12;
    return 0;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<host::ScriptCommand> commands, kept;
    host::ScriptError err;
    if (!host::parseScript(text, commands, err)) {
        if (err.line < 1 || err.message.empty()) __builtin_trap();
        return 0;
    }
    double frames = 0;
    for (const auto& c : commands) {
        if (c.line < 1 || c.name.empty()) __builtin_trap();
        if (c.name == "shot" || c.name == "dump") continue;
        frames += framesOf(c);
        if (!(frames <= kMaxFrames)) break;
        kept.push_back(c);
    }
    host::SessionOptions opt;
    host::HostSession s(opt);
    host::ScriptContext ctx;
    host::ScriptError runErr;
    if (!host::runScript(s, kept, ctx, runErr) && (runErr.line < 1 || runErr.message.empty())) __builtin_trap();
    return 0;
}
