// assetgen: writes the game's asset pack from the manifest.
//   assetgen --manifest DIR --particles DIR --out DIR [--emoji DIR] [--boxes] [--strict] [--require-art]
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
#include "PackFiles.h"
#include "Picture.h"
#include "art/Art.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

int usage() {
    std::cerr << "usage: assetgen --manifest DIR --particles DIR --out DIR [--emoji DIR] [--boxes] [--strict]"
                 " [--require-art]\n"
                 "  --boxes        every picture as a labelled box of its manifest shape (to find hit areas)\n"
                 "  --emoji DIR    the emoji pictures (SVG) some drawings use\n"
                 "  --strict       a bad manifest row or a clash of drawing rules fails the run\n"
                 "  --require-art  a picture that no drawing covers fails the run\n";
    // Exit code 2 marks a bad command line; a run that fails later returns 1.
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string manifestDir, particleDir, outDir, emojiDir;
    bool strict = false, boxes = false, requireArt = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as the option's value and moves i onto it, so the loop's own ++i
        // then steps past both. It returns false when the option is the last argument.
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
        } else if (a == "--emoji") {
            if (!value(emojiDir)) return usage();
        } else if (a == "--strict") {
            strict = true;
        } else if (a == "--boxes") {
            boxes = true;
        } else if (a == "--require-art") {
            requireArt = true;
        } else {
            std::cerr << "assetgen: unknown option " << a << "\n";
            return usage();
        }
    }
    // Only the manifest and output folders are required here. An empty particleDir skips the plist
    // copy further down.
    if (manifestDir.empty() || outDir.empty()) return usage();
    art::setEmojiFolder(emojiDir);

    std::map<std::string, PictureSpec> pictures;
    std::vector<std::string> errors;
    std::vector<fs::path> manifests = filesWithExtension(manifestDir, ".tsv");
    if (manifests.empty()) {
        std::cerr << "assetgen: no .tsv files in " << manifestDir << "\n";
        return 1;
    }
    for (const fs::path& m : manifests) {
        std::string text;
        // An unreadable manifest is noted and the others are still parsed; it changes the exit
        // code only under --strict.
        if (!readWhole(m, text)) {
            errors.push_back(m.filename().string() + ": cannot read");
            continue;
        }
        parseManifest(text, m.filename().string(), pictures, errors);
    }

    std::error_code ec;
    fs::create_directories(outDir, ec);
    // A folder that already exists is no error, so repeated runs into the same place pass here.
    if (ec) {
        std::cerr << "assetgen: cannot create " << outDir << ": " << ec.message() << "\n";
        return 1;
    }

    // Drawing is independent per picture: spread it over a few threads, each with its
    // own FreeType face, then write in name order.
    std::vector<const PictureSpec*> specs;
    // The pointers refer to values inside the map, which stay put because nothing is added to or
    // removed from pictures after this point. Map order also makes specs sorted by name.
    for (const auto& [name, pic] : pictures)
        specs.push_back(&pic);
    // The three result vectors get their full size before any thread starts. Each worker writes
    // only the elements at its own index, so they need no lock and never reallocate.
    std::vector<std::vector<uint8_t>> pngs(specs.size());
    // Char rather than bool, because vector<bool> packs several flags into one byte and threads
    // setting neighbouring flags would race.
    std::vector<char> encoded(specs.size(), 0);
    std::vector<DrawReport> reports(specs.size());
    std::atomic<size_t> nextJob{0};
    std::atomic<bool> fontMissing{false};
    auto worker = [&]() {
        TextPrinter text;
        // A missing font does not stop the worker. The flag is atomic because several workers may
        // set it at once.
        if (!text.ok()) fontMissing = true;
        // The atomic increment hands each index to exactly one worker. With three pictures and two
        // workers, one may draw 0 and 2 while the other draws 1; each then gets an index of 3 or
        // more and leaves.
        for (size_t i = nextJob++; i < specs.size(); i = nextJob++) {
            Canvas c = drawPicture(*specs[i], &text, boxes, &reports[i]);
            encoded[i] = encodePng(c, pngs[i]) ? 1 : 0;
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1 and
    // caps large machines at 8.
    unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    // Counting starts at 1 because the main thread runs worker itself below. With 8 threads the
    // pool holds 7.
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(worker);
    worker();
    // After the joins all results are complete, so the code below reads them on one thread without
    // locking.
    for (std::thread& t : pool)
        t.join();
    if (fontMissing) std::cerr << "assetgen: no sans-serif font found; pictures carry no names\n";

    std::vector<std::string> undrawn;
    for (size_t i = 0; i < specs.size(); ++i) {
        if (!reports[i].clash.empty()) errors.push_back(specs[i]->name + ": drawn by both " + reports[i].clash);
        // With --boxes every picture is a box by request, so none counts as undrawn and
        // --require-art has nothing to fail on.
        if (!boxes && reports[i].how == Drawn::Box) undrawn.push_back(specs[i]->name);
    }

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
        // The name is recorded even when the file was unchanged and not rewritten; otherwise the
        // index would lose files that still belong to the pack.
        produced.insert(pic.name);
    }

    if (!particleDir.empty()) {
        for (const fs::path& p : filesWithExtension(particleDir, ".plist")) {
            std::string name = p.filename().string(), bytes;
            // The name is checked first because it becomes part of a path in the output folder.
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
    replaceIndex(outDir, ".generated", produced);

    for (const std::string& e : errors)
        std::cerr << "assetgen: " << e << "\n";
    std::cerr << "assetgen: " << produced.size() << " files in the pack, " << written << " written\n";
    if (!undrawn.empty()) {
        std::cerr << "assetgen: " << undrawn.size() << " pictures have no drawing and stay labelled boxes";
        // Without --require-art at most five names are listed: seven undrawn pictures print five
        // names and then an ellipsis. With it, the whole list is printed, since those names are
        // why the run fails.
        for (size_t i = 0; i < undrawn.size() && i < (requireArt ? undrawn.size() : 5); ++i)
            std::cerr << (i ? ", " : ": ") << undrawn[i];
        std::cerr << (!requireArt && undrawn.size() > 5 ? ", ..." : "") << "\n";
    }
    // These checks come after the writing, so a run that returns 1 here has already updated the
    // output folder. Without the two flags, the same problems are only reported and the run
    // returns 0.
    if (strict && !errors.empty()) return 1;
    if (requireArt && !undrawn.empty()) return 1;
    return 0;
}
