// The host's command line: any arguments either parse or stop with a status and one
// message, never a crash. The input is split at NUL bytes into arguments.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args{"host"};
    std::string cur;
    for (size_t i = 0; i < size && args.size() < 64; ++i) {
        if (data[i] == 0) {
            args.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(char(data[i]));
        }
    }
    if (!cur.empty()) args.push_back(cur);
    std::vector<const char*> argv;
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    argv.push_back(nullptr);
    host::ParsedCommandLine p = host::parseCommandLine(int(args.size()), argv.data());
    if (p.exit) {
        if (p.status == host::kExitUsage && p.err.empty()) __builtin_trap();
        if (p.status == host::kExitDone && p.out.empty()) __builtin_trap();
        if (p.status != host::kExitUsage && p.status != host::kExitDone) __builtin_trap();
    }
    return 0;
}
