// assetgen: writes the game's asset pack from the manifest.
//   assetgen --manifest DIR --particles DIR --out DIR [--strict]
// Reads every DIR/*.tsv in file-name order (later rows override earlier ones), draws
// each picture, and copies the particle plists. Files whose bytes are unchanged are
// not rewritten; files a previous run wrote that the manifest no longer names are
// removed (only those, listed in OUT/.generated).
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Manifest.h"
#include "Picture.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// An empty file is a success that leaves `out` empty; false means the file could not be opened,
// and `out` then keeps its old value.
bool readWhole(const fs::path& p, std::string& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// Writes only when the content differs, so an unchanged pack keeps its timestamps.
bool writeIfChanged(const fs::path& p, const std::string& bytes, bool& wrote) {
    wrote = false;
    std::string old;
    // A missing or unreadable old file counts as different, so even empty content still gets its
    // file created.
    if (readWhole(p, old) && old == bytes) return true;
    // The new bytes go to a sibling name first and are then renamed over the target, so a write
    // that fails halfway leaves the old file as it was.
    fs::path tmp = p;
    tmp += ".tmp";
    {
        // The inner block ends the stream's life, which flushes and closes the file before the
        // rename moves it.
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
    // With an error code passed in, a directory that is missing or can't be opened gives an empty
    // list instead of an exception.
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        if (e.is_regular_file() && e.path().extension() == ext) out.push_back(e.path());
    }
    // Directory iteration has no defined order, and the order decides which manifest overrides
    // which. The comparison is by characters, so "10.tsv" comes before "2.tsv".
    std::sort(out.begin(), out.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
    return out;
}

int usage() {
    std::cerr << "usage: assetgen --manifest DIR --particles DIR --out DIR [--strict]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string manifestDir, particleDir, outDir;
    bool strict = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the argument after the option and moves `i` past it, so the loop doesn't read the
        // value as an option; false when the option is the last argument.
        auto value = [&](std::string& dst) {
            if (i + 1 >= argc) return false;
            dst = argv[++i];
            return true;
        };
        if (a == "--manifest") {
            if (!value(manifestDir)) return usage();
        } else if (a == "--particles") {
            if (!value(particleDir)) return usage();
        } else if (a == "--out") {
            if (!value(outDir)) return usage();
        } else if (a == "--strict") {
            strict = true;
        } else {
            std::cerr << "assetgen: unknown option " << a << "\n";
            return usage();
        }
    }
    // The particle directory may be left out; the plist step is then skipped.
    if (manifestDir.empty() || outDir.empty()) return usage();

    std::map<std::string, PictureSpec> pictures;
    std::vector<std::string> errors;
    std::vector<fs::path> manifests = filesWithExtension(manifestDir, ".tsv");
    if (manifests.empty()) {
        std::cerr << "assetgen: no .tsv files in " << manifestDir << "\n";
        return 1;
    }
    for (const fs::path& m : manifests) {
        std::string text;
        if (!readWhole(m, text)) {
            // Input problems are collected rather than ending the run: the rest of the pack is
            // still made, and they affect the exit code only under --strict.
            errors.push_back(m.filename().string() + ": cannot read");
            continue;
        }
        parseManifest(text, m.filename().string(), pictures, errors);
    }

    std::error_code ec;
    fs::create_directories(outDir, ec);
    if (ec) {
        std::cerr << "assetgen: cannot create " << outDir << ": " << ec.message() << "\n";
        return 1;
    }

    // Drawing is independent per picture: spread it over a few threads, each with its
    // own FreeType face, then write in name order.
    std::vector<const PictureSpec*> specs;
    // These pointers refer to values inside `pictures`, so the map must not lose entries from here
    // on. Its key order also fixes the order of writing.
    for (const auto& [name, pic] : pictures)
        specs.push_back(&pic);
    // Both result vectors get their full size before any thread starts, and each slot is written
    // by one worker, so no lock is needed. `encoded` holds char because vector<bool> packs
    // neighbours into shared bytes, which would make those writes race.
    std::vector<std::vector<uint8_t>> pngs(specs.size());
    std::vector<char> encoded(specs.size(), 0);
    std::atomic<size_t> nextJob{0};
    std::atomic<bool> fontMissing{false};
    auto worker = [&]() {
        TextPrinter text;
        if (!text.ok()) fontMissing = true;
        // The atomic increment hands each index to exactly one worker. With 3 pictures and 2
        // workers, indices 0 to 2 are drawn, each worker then draws one number past the end and
        // stops, and the counter finishes at 5.
        for (size_t i = nextJob++; i < specs.size(); i = nextJob++) {
            Canvas c = drawPicture(*specs[i], &text);
            encoded[i] = encodePng(c, pngs[i]) ? 1 : 0;
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1.
    unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    // Counting starts at 1 because the main thread runs `worker` too: 8 threads means 7 in the
    // pool. The joins must come before the results are read.
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool)
        t.join();
    if (fontMissing) std::cerr << "assetgen: no sans-serif font found; pictures carry no names\n";

    // A name enters this set once its file is in place, rewritten or not. The cleanup and the new
    // index both rely on it.
    std::set<std::string> produced;
    size_t written = 0;
    for (size_t i = 0; i < specs.size(); ++i) {
        const PictureSpec& pic = *specs[i];
        if (!encoded[i]) {
            errors.push_back(pic.origin + ": cannot encode " + pic.name);
            continue;
        }
        bool wrote = false;
        fs::path target = fs::path(outDir) / pic.name;
        if (!writeIfChanged(target, std::string(pngs[i].begin(), pngs[i].end()), wrote)) {
            std::cerr << "assetgen: cannot write " << target.string() << "\n";
            return 1;
        }
        written += wrote;
        produced.insert(pic.name);
    }

    if (!particleDir.empty()) {
        for (const fs::path& p : filesWithExtension(particleDir, ".plist")) {
            std::string name = p.filename().string(), bytes;
            // The name is checked before it is joined to the output directory.
            if (!isSafeFileName(name) || !readWhole(p, bytes)) {
                errors.push_back(name + ": cannot copy");
                continue;
            }
            if (pictures.count(name)) continue; // a picture of that name would be odd, but it wins
            bool wrote = false;
            if (!writeIfChanged(fs::path(outDir) / name, bytes, wrote)) {
                std::cerr << "assetgen: cannot write " << (fs::path(outDir) / name).string() << "\n";
                return 1;
            }
            written += wrote;
            produced.insert(name);
        }
    }

    // Remove what an earlier run wrote and nothing names any more.
    fs::path index = fs::path(outDir) / ".generated";
    std::string oldIndex;
    // The old index has to be read before the new one replaces it. If it lists a.png and b.png and
    // this run produced a.png and c.png, b.png is deleted and the new index lists a.png and c.png.
    // With no index, nothing is deleted.
    if (readWhole(index, oldIndex)) {
        std::istringstream in(oldIndex);
        std::string line;
        while (std::getline(in, line)) {
            // Index lines pass the same name check because they lead to a deletion. A file already
            // gone is no error to fs::remove, and other failures land in `ec`, which is not looked
            // at.
            if (!line.empty() && isSafeFileName(line) && !produced.count(line)) fs::remove(fs::path(outDir) / line, ec);
        }
    }
    // The set is sorted, so the same names give the same bytes and an unchanged index is not
    // rewritten.
    std::string newIndex;
    for (const std::string& n : produced)
        newIndex += n + "\n";
    bool wroteIndex = false;
    writeIfChanged(index, newIndex, wroteIndex);

    for (const std::string& e : errors)
        std::cerr << "assetgen: " << e << "\n";
    std::cerr << "assetgen: " << produced.size() << " files in the pack, " << written << " written\n";
    // The pack has already been written by now; --strict changes only the exit code.
    if (strict && !errors.empty()) return 1;
    return 0;
}
