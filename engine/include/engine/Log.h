#pragma once
// The debug log (free text, printf-style) and the Android log (tag and priority).
// Both are recorded in order, one line each, cut at 4096 characters; the host echoes
// them to stderr when asked. An Android line is recorded as "<tag>: <text>" (the
// priority is not part of it), e.g. "GoogleAnalyticsJni: called".
#include <string>
#include <vector>

namespace eng {
// Android log priorities, with Android's numbers.
enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };
class Log {
public:
    // The process-wide log.
    static Log& instance();
    // printf-style free text; one call is one line.
    void debug(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    // Android's log: recorded as "<tag>: <text>".
    void android(LogPriority p, const std::string& tag, const std::string& text);
    // Every line so far, oldest first.
    const std::vector<std::string>& lines() const { return m_lines; }
    // When on, each new line is also written to stderr.
    void setEcho(bool on) { m_echo = on; }
    // Forgets every line (a fresh process).
    void reset() { m_lines.clear(); }
    // Keeps at most this many lines so a long run stays bounded: when full, the oldest
    // tenth is dropped at once.
    static constexpr size_t kMaxLines = 200000;

private:
    void add(std::string line);
    std::vector<std::string> m_lines;
    bool m_echo = false;
};
} // namespace eng
// The engine's debug log, printf-style.
#define engLog(...) ::eng::Log::instance().debug(__VA_ARGS__)
