/*
 * Keeps one program-wide list of drawing rules and finds the rule whose pattern fits a whole file
 * name, together with the numbers read from it. registerFamily adds rows, and findRule later tries
 * each row through matchPattern. The emoji folder is a separate shared string, empty until
 * setEmojiFolder is called.
 */
#include <cctype>
#include <mutex>

#include "Art.h"

namespace assetgen::art {
namespace {

struct Entry {
    const char* family;
    Rule rule;
};

// Built on the first call, so a registration that runs before main finds a live vector whatever
// order the source files initialise in.
std::vector<Entry>& entries() {
    static std::vector<Entry> all;
    return all;
}

std::string& emojiDir() {
    static std::string dir;
    return dir;
}

} // namespace

bool registerFamily(const char* family, std::vector<Rule> rules) {
    for (const Rule& r : rules)
        entries().push_back({family, r});
    return true;
}

bool matchPattern(const char* pattern, const std::string& name, std::vector<int>& numbers) {
    // Backtracking over "%d" runs: a run may stop before a digit that the pattern
    // itself spells next ("0%d" style names).
    struct Matcher {
        const char* p;
        const std::string& s;
        std::vector<int>& out;
        bool run(size_t pi, size_t si) {
            if (p[pi] == '\0') return si == s.size();
            if (p[pi] == '%' && p[pi + 1] == 'd') {
                size_t end = si;
                // Seven digits at most keep the value at 9999999 or below, which std::stoi can
                // hold in an int.
                while (end < s.size() && std::isdigit(static_cast<unsigned char>(s[end])) && end - si < 7)
                    ++end;
                // The longest run is tried first: "%d0" against "100" takes 100, fails, then takes
                // 10 and matches the last 0.
                for (size_t stop = end; stop > si; --stop) {
                    int value = std::stoi(s.substr(si, stop - si));
                    out.push_back(value);
                    if (run(pi + 2, stop)) return true;
                    out.pop_back();
                }
                return false;
            }
            if (si >= s.size() || s[si] != p[pi]) return false;
            return run(pi + 1, si + 1);
        }
    };
    numbers.clear();
    Matcher m{pattern, name, numbers};
    return m.run(0, 0);
}

const Rule* findRule(const std::string& name, std::vector<int>& numbers, std::string& clash) {
    const Entry* found = nullptr;
    std::vector<int> tmp;
    clash.clear();
    for (const Entry& e : entries()) {
        if (!matchPattern(e.rule.pattern, name, tmp)) continue;
        // The first match is kept; the scan goes on only to report a clash.
        if (found) {
            clash = std::string(found->rule.pattern) + " (" + found->family + ") and " + e.rule.pattern + " (" +
                    e.family + ")";
            continue;
        }
        found = &e;
        numbers = tmp;
    }
    // Points into the vector, so a later registerFamily call may invalidate it.
    return found ? &found->rule : nullptr;
}

void setEmojiFolder(const std::string& dir) { emojiDir() = dir; }
const std::string& emojiFolder() { return emojiDir(); }

} // namespace assetgen::art
