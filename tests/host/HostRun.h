#pragma once
// Runs the host program as a user would, from a shell, and keeps what it printed.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace hosttest {

struct HostRun {
    int status = -1;
    std::string output; // standard output and error together
};

// Runs the host binary from `dir` with the arguments (shell words, quoted as needed).
inline HostRun runHost(const std::string& dir, const std::string& args) {
    // No terminal input unless the arguments bring their own.
    std::string input = args.find('<') == std::string::npos ? " </dev/null" : "";
    std::string cmd = "cd '" + dir + "' && '" + GAME_HOST_BINARY + "' " + args + " 2>&1" + input;
    HostRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0)
        r.output.append(buf.data(), n);
    int rc = pclose(p);
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return r;
}

} // namespace hosttest
