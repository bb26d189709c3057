/*
 * Makes outside text fit to quote in a message: it first settles how many bytes to keep, then
 * escapes those one at a time.
 */
#include "ErrorText.h"

#include <cstdio>

namespace host {

std::string printable(std::string_view text, size_t max) {
    // With max 200 and a two-byte character at offsets 199 and 200, keep moves back to 199.
    size_t keep = text.size() <= max ? text.size() : max;
    // Back to the start of a UTF-8 character.
    if (keep < text.size())
        while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80)
            --keep;
    std::string out;
    out.reserve(keep + 16);
    for (size_t i = 0; i < keep; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c < 0x20 || c == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else
            out += char(c);
    }
    if (keep < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

} // namespace host
