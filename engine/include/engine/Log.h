#pragma once
// The debug log (free text, printf-style) and the Android log (tag and priority).
// Both are recorded in order; the host echoes them to stderr when asked.
#include <string>
#include <vector>

namespace eng {
enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };
class Log {
public:
    static Log& instance();
    void debug(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    void android(LogPriority p, const std::string& tag, const std::string& text);
    const std::vector<std::string>& lines() const { return m_lines; }
    void setEcho(bool on) { m_echo = on; }
    void reset() { m_lines.clear(); }
    // Keeps at most this many lines (the oldest go first) so a long run stays bounded.
    static constexpr size_t kMaxLines = 200000;

private:
    void add(std::string line);
    std::vector<std::string> m_lines;
    bool m_echo = false;
};
} // namespace eng
// The engine's debug log, printf-style.
#define engLog(...) ::eng::Log::instance().debug(__VA_ARGS__)
