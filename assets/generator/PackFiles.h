#pragma once
// File handling shared by the pack generators (pictures and sounds): whole-file reads,
// writes that keep unchanged files untouched, and the index of what a generator wrote.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace assetgen {

// True when `name` can be written as a file of the output folder: not empty, no '/',
// no "..", no leading '.', no control characters. Spaces are fine and kept.
bool isSafeFileName(const std::string& name);

// One row of a tab-separated table: its columns (trailing empty ones dropped) and its
// line number. Lines starting with '#' and empty lines are not rows.
struct TableRow {
    std::vector<std::string> cols;
    int line = 0;
};
std::vector<TableRow> tableRows(const std::string& text);

bool readWhole(const std::filesystem::path& p, std::string& out);

// Writes only when the content differs, so an unchanged pack keeps its timestamps.
// `wrote` tells whether the file was (re)written.
bool writeIfChanged(const std::filesystem::path& p, const std::string& bytes, bool& wrote);

// The regular files of `dir` with extension `ext` (".tsv"), sorted by file name.
std::vector<std::filesystem::path> filesWithExtension(const std::filesystem::path& dir, const std::string& ext);

// Each generator lists the files it wrote in its own index file of `outDir`
// (".generated" for the pictures, ".generated-sounds" for the sounds). Files named in
// the previous index and not in `produced` are removed; nothing else is touched, so
// two generators sharing one folder never delete each other's files.
void replaceIndex(const std::filesystem::path& outDir, const std::string& indexName,
                  const std::set<std::string>& produced);

} // namespace assetgen
