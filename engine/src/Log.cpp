#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>

namespace eng {

namespace {
// Longest line kept; longer text is cut so one runaway message cannot flood memory.
constexpr size_t kMaxLineChars = 4096;
} // namespace

Log& Log::instance() {
    static Log log;
    return log;
}

void Log::debug(const char* fmt, ...) {
    char buf[kMaxLineChars + 1];
    va_list ap;
    va_start(ap, fmt);
    int n = vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    if (n < 0) {
        add("(unformattable log line)");
        return;
    }
    add(std::string(buf));
}

void Log::android(LogPriority p, const std::string& tag, const std::string& text) {
    (void)p; // the priority is not part of the recorded line
    add(tag + ": " + text);
}

void Log::add(std::string line) {
    if (line.size() > kMaxLineChars) line.resize(kMaxLineChars);
    if (m_echo) fprintf(stderr, "%s\n", line.c_str());
    if (m_lines.size() >= kMaxLines) {
        // Drop a tenth at once so a long run does not shift the whole vector per line.
        m_lines.erase(m_lines.begin(), m_lines.begin() + long(kMaxLines / 10));
    }
    m_lines.push_back(std::move(line));
}

} // namespace eng
