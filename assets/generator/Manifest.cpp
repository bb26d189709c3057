/*
 * Turns the text of a picture table into a map from file name to picture specification.
 * parseManifest checks each row column by column, and expandName turns a name with %d holes and
 * its ranges into the full list of names. A faulty row adds a message with file and line to the
 * error list and is skipped, so one run reports the problems of many rows.
 */
#include "Manifest.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

namespace assetgen {
namespace {

// Accepts plain digits only, so signs, spaces and empty text fail. The limit of nine digits keeps
// the value at 999999999 or less, which fits even a 32-bit long. `out` may already be written when
// the range test fails, so callers must go by the result.
bool parseInt(const std::string& s, long lo, long hi, long& out) {
    if (s.empty() || s.size() > 9) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    out = std::strtol(s.c_str(), nullptr, 10);
    return out >= lo && out <= hi;
}

bool parseShape(const std::string& s, Shape& out) {
    static const std::pair<const char*, Shape> kShapes[] = {
        {"rect", Shape::Rect},   {"round", Shape::Round},     {"circle", Shape::Circle},
        {"frame", Shape::Frame}, {"none", Shape::None},       {"soft", Shape::Soft},
        {"leaf", Shape::Leaf},   {"lineart", Shape::LineArt}, {"border", Shape::Border}};
    for (const auto& [word, shape] : kShapes) {
        if (s == word) {
            out = shape;
            return true;
        }
    }
    return false;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// #FF8000 gives 255, 128, 0 and keeps the preset alpha of 255; a fourth digit pair replaces it.
// The length test guarantees that s[i + 1] exists for each pair, and `pic` is written only after
// all digits have passed.
bool parseColour(const std::string& s, PictureSpec& pic) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    uint8_t v[4] = {0, 0, 0, 255};
    for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
        int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) return false;
        v[k] = uint8_t(hi * 16 + lo);
    }
    pic.r = v[0];
    pic.g = v[1];
    pic.b = v[2];
    pic.a = v[3];
    return true;
}

size_t countPlaceholders(const std::string& s) {
    size_t n = 0;
    for (size_t p = s.find("%d"); p != std::string::npos; p = s.find("%d", p + 2))
        ++n;
    return n;
}

} // namespace

bool expandName(const std::string& pattern, const std::string& ranges, std::vector<std::string>& names,
                std::string& error) {
    names.clear();
    size_t holes = countPlaceholders(pattern);
    // A name without holes stands for itself; ranges beside it are an error, since they would have
    // no effect.
    if (holes == 0) {
        if (!ranges.empty()) {
            error = "a range is given but the name has no %d";
            return false;
        }
        names.push_back(pattern);
        return true;
    }
    std::vector<std::pair<long, long>> parsed;
    std::stringstream ss(ranges);
    std::string part;
    while (std::getline(ss, part, ',')) {
        size_t dash = part.find('-');
        long a = 0, b = 0;
        // Splits at the first dash, so "3-7" gives 3 and 7, while "3-7-9" fails because "7-9" is
        // not a number. A single number needs the form "5-5".
        if (dash == std::string::npos || !parseInt(part.substr(0, dash), 0, 99999, a) ||
            !parseInt(part.substr(dash + 1), 0, 99999, b) || b < a) {
            error = "bad range \"" + part + "\" (want A-B with A <= B)";
            return false;
        }
        parsed.emplace_back(a, b);
    }
    // Also catches a name with holes but no ranges, where nothing was parsed. From here on each %d
    // has exactly one range, which the indexing of `cur` below depends on.
    if (parsed.size() != holes) {
        error = "the name has " + std::to_string(holes) + " %d but " + std::to_string(parsed.size()) +
                " range(s) are given";
        return false;
    }
    long total = 1;
    for (auto [a, b] : parsed) {
        total *= (b - a + 1);
        // Tested after each factor, so the product stops growing as soon as it passes the limit
        // and no names are built for it.
        if (total > kMaxExpansion) {
            error = "the ranges expand to more than " + std::to_string(kMaxExpansion) + " names";
            return false;
        }
    }
    // Odometer over the ranges, first %d slowest.
    std::vector<long> cur;
    for (auto [a, b] : parsed)
        cur.push_back(a);
    // "a_%d_%d" with 1-2,5-6 gives a_1_5, a_1_6, a_2_5 and a_2_6.
    for (;;) {
        std::string out;
        size_t k = 0;
        for (size_t i = 0; i < pattern.size(); ++i) {
            if (pattern.compare(i, 2, "%d") == 0) {
                out += std::to_string(cur[k++]);
                ++i;
            } else {
                out += pattern[i];
            }
        }
        names.push_back(out);
        // Counts up from the last range. A number at its end goes back to its start and carries to
        // the one before it; when the first range wraps as well, every combination has been
        // produced and the loop returns.
        size_t d = parsed.size();
        while (d > 0) {
            --d;
            if (cur[d] < parsed[d].second) {
                ++cur[d];
                break;
            }
            cur[d] = parsed[d].first;
            if (d == 0) return true;
        }
    }
}

void parseManifest(const std::string& text, const std::string& fileName, std::map<std::string, PictureSpec>& out,
                   std::vector<std::string>& errors) {
    for (const TableRow& row : tableRows(text)) {
        std::string where = fileName + ":" + std::to_string(row.line);
        auto fail = [&](const std::string& why) { errors.push_back(where + ": " + why); };
        const std::vector<std::string>& cols = row.cols;
        if (cols.size() < 5 || cols.size() > 6) {
            fail("want 5 or 6 tab-separated columns (name, width, height, shape, colour, [ranges]), got " +
                 std::to_string(cols.size()));
            continue;
        }
        PictureSpec pic;
        long w = 0, h = 0;
        if (!parseInt(cols[1], 1, kMaxSide, w) || !parseInt(cols[2], 1, kMaxSide, h)) {
            fail("width and height must be whole numbers 1.." + std::to_string(kMaxSide));
            continue;
        }
        pic.width = int(w);
        pic.height = int(h);
        if (!parseShape(cols[3], pic.shape)) {
            fail("unknown shape \"" + cols[3] + "\" (rect, round, circle, frame, none, soft, leaf, lineart, border)");
            continue;
        }
        if (!parseColour(cols[4], pic)) {
            fail("bad colour \"" + cols[4] + "\" (want #RRGGBB or #RRGGBBAA)");
            continue;
        }
        std::vector<std::string> names;
        std::string why;
        // A missing sixth column is passed as an empty string, the same as giving no ranges.
        if (!expandName(cols[0], cols.size() > 5 ? cols[5] : std::string(), names, why)) {
            fail(why);
            continue;
        }
        pic.origin = where;
        for (const std::string& n : names) {
            // Checked on the expanded names, one at a time: an unsafe name is reported and left
            // out while the row's other names are still added.
            if (!isSafeFileName(n)) {
                fail("unsafe file name \"" + n + "\" (no '/', no \"..\", no leading '.')");
                continue;
            }
            pic.name = n;
            // A name that occurs again replaces the earlier entry, and origin then points to the
            // later row.
            out[n] = pic;
        }
    }
}

} // namespace assetgen
