#pragma once
// Readable names for parameterised cases, as GoogleTest and ctest show them (they
// take letters, digits and underscores only).
#include <cctype>
#include <sstream>
#include <string>

namespace testsupport {

// Every run of other characters becomes one '_': "item zero scale" -> "item_zero_scale".
inline std::string caseName(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c))
            out.push_back(char(c));
        else if (!out.empty() && out.back() != '_')
            out.push_back('_');
    }
    while (!out.empty() && out.back() == '_')
        out.pop_back();
    return out.empty() ? "case" : out;
}

// A number as part of a name: 0.5 -> "0_5", -10 -> "minus10".
inline std::string numberName(double v) {
    std::ostringstream s;
    s << v;
    std::string out;
    for (char c : s.str()) {
        if (c == '-')
            out += "minus";
        else if (c == '.')
            out += '_';
        else
            out += c;
    }
    return out;
}

} // namespace testsupport
