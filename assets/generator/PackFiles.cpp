/*
 * Reads tab-separated tables, and keeps an output folder in step with what a generator has just
 * produced. Writes compare the old bytes first and replace a file by renaming a finished temporary
 * one over it. The index update runs last, since it needs the full set of names: it deletes what
 * the previous index lists and the new set lacks, then stores the new set.
 */
#include "PackFiles.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace assetgen {

bool isSafeFileName(const std::string& name) {
    if (name.empty() || name.size() > 200 || name[0] == '.') return false;
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return false;
    if (name.find("..") != std::string::npos) return false;
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

std::vector<TableRow> tableRows(const std::string& text) {
    std::vector<TableRow> rows;
    std::istringstream in(text);
    std::string line;
    int no = 0;
    while (std::getline(in, line)) {
        ++no;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        TableRow row;
        row.line = no;
        std::string cur;
        for (char c : line) {
            if (c == '\t') {
                row.cols.push_back(cur);
                cur.clear();
            } else {
                cur += c;
            }
        }
        // The last column has no tab after it, so it is added here. A line of tabs alone still
        // gives a row, with no columns at all.
        row.cols.push_back(cur);
        // Trailing empty columns (a stray tab at the end) carry nothing.
        while (!row.cols.empty() && row.cols.back().empty())
            row.cols.pop_back();
        rows.push_back(std::move(row));
    }
    return rows;
}

bool readWhole(const fs::path& p, std::string& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

bool writeIfChanged(const fs::path& p, const std::string& bytes, bool& wrote) {
    wrote = false;
    std::string old;
    // A file that is missing or can't be read counts as changed and goes on to the write.
    if (readWhole(p, old) && old == bytes) return true;
    // The temporary file lies beside the target, so the rename stays within one folder. The inner
    // block closes the stream before the rename.
    fs::path tmp = p;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), std::streamsize(bytes.size()));
        if (!out) return false;
    }
    std::error_code ec;
    fs::rename(tmp, p, ec);
    if (ec) return false;
    wrote = true;
    return true;
}

std::vector<fs::path> filesWithExtension(const fs::path& dir, const std::string& ext) {
    std::vector<fs::path> out;
    std::error_code ec;
    // With `ec` given, a folder that can't be opened yields an empty list instead of an exception.
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        if (e.is_regular_file() && e.path().extension() == ext) out.push_back(e.path());
    }
    std::sort(out.begin(), out.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
    return out;
}

void replaceIndex(const fs::path& outDir, const std::string& indexName, const std::set<std::string>& produced) {
    fs::path index = outDir / indexName;
    std::string oldIndex;
    std::error_code ec;
    if (readWhole(index, oldIndex)) {
        std::istringstream in(oldIndex);
        std::string line;
        while (std::getline(in, line)) {
            // Index lines are checked again before they are joined to the folder, so a line
            // holding a path deletes nothing.
            if (!line.empty() && isSafeFileName(line) && !produced.count(line)) fs::remove(outDir / line, ec);
        }
    }
    std::string newIndex;
    for (const std::string& n : produced)
        newIndex += n + "\n";
    bool wrote = false;
    writeIfChanged(index, newIndex, wrote);
}

} // namespace assetgen
