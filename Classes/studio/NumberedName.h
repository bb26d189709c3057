#pragma once
// The studio's numbered picture names: "Hair_%d.png" and 12 give "Hair_12.png".
#include <cstdio>
#include <string>

inline std::string numbered(const char* pattern, int n) {
    char buf[96];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}
