#pragma once
// Outside text (an argument, a script word, a path) as an error line may quote it:
// control characters escaped, so a line stays one line and moves no cursor, and at
// most kMaxQuoted bytes of it, so a huge argument gives a short line.
#include <cstddef>
#include <string>
#include <string_view>

namespace host {

// Bytes of outside text an error line quotes.
constexpr size_t kMaxQuoted = 200;

// `text` with \n, \r, \t and other control bytes written as \n, \r, \t and \xHH; cut after
// `max` bytes (never inside a UTF-8 character) and then followed by "... (N bytes)".
std::string printable(std::string_view text, size_t max = kMaxQuoted);

} // namespace host
