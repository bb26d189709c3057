// soundgen: writes the game's sound pack from the sound tables.
//   soundgen --tables DIR --out DIR [--jobs N]
// Reads DIR/sounds.tsv (every sound name the game plays: voice line, effect or music)
// and DIR/effects.tsv (the effects' recipes). Voice lines are spoken by espeak-ng and
// resampled and normalised by sox, effects are synthesized by sox, the music here.
// Every file is 16-bit PCM WAV at 44,100 Hz, mono, whatever its name's extension says.
// Files whose bytes are unchanged are not rewritten; files an earlier run wrote that
// the tables no longer name are removed (only those, listed in OUT/.generated-sounds).
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Music.h"
#include "PackFiles.h"
#include "SoundTable.h"
#include "Spawn.h"
#include "Wav.h"

namespace fs = std::filesystem;
using namespace soundgen;

namespace {

// One friendly voice for every line: espeak-ng's American English with its fourth
// female variant, a little higher and slower than its defaults (pitch 50, 175 words a
// minute) and with a short gap between words, so small children can follow.
const std::vector<std::string> kVoice = {"-v", "en-us+f4", "-p", "62", "-s", "145", "-g", "2"};

// Peaks, in 16-bit units: voices are normalised to -3 dBFS by sox; nothing of the pack
// may come near full scale, effects stay gentler still (their recipes aim below -8 dBFS).
constexpr int kVoicePeakMax = 26000, kEffectPeakMax = 16500, kQuietest = 330;

const std::vector<std::string> kRawOut = {"-t", "raw", "-r", "44100", "-e", "signed-integer", "-b", "16", "-c", "1"};

struct Job {
    const SoundRow* row = nullptr;
    const Recipe* recipe = nullptr;
    std::vector<int16_t> samples;
    std::string error;
};

// Runs one tool; false with the job's error set when it fails.
bool run(Job& job, const std::vector<std::string>& argv, const fs::path& errFile) {
    std::string err;
    int rc = runTool(argv, errFile.string(), err);
    if (rc == 0) return true;
    job.error = argv[0] + " failed (" + std::to_string(rc) + ")" + (err.empty() ? "" : ": " + err);
    while (!job.error.empty() && job.error.back() == '\n')
        job.error.pop_back();
    return false;
}

bool readSamples(Job& job, const fs::path& raw) {
    std::string bytes;
    if (!assetgen::readWhole(raw, bytes) || bytes.size() < 2) {
        job.error = "no audio came out";
        return false;
    }
    job.samples = samplesFromRaw(bytes);
    return true;
}

void speak(Job& job, const fs::path& work) {
    const fs::path text = work / "words.txt", wav = work / "speech.wav", raw = work / "speech.raw",
                   err = work / "err.txt";
    bool wrote = false;
    if (!assetgen::writeIfChanged(text, job.row->source + "\n", wrote)) {
        job.error = "cannot write " + text.string();
        return;
    }
    std::vector<std::string> espeak = {"espeak-ng"};
    espeak.insert(espeak.end(), kVoice.begin(), kVoice.end());
    espeak.insert(espeak.end(), {"-z", "-b", "1", "-f", text.string(), "-w", wav.string()});
    if (!run(job, espeak, err)) return;
    // Trim the synthesizer's silence at both ends (the line is heard from the frame it
    // is played), take off rumble, resample, normalise. -R and -D: no random dither.
    std::vector<std::string> sox = {"sox", "-R", "-D", wav.string()};
    sox.insert(sox.end(), kRawOut.begin(), kRawOut.end());
    sox.insert(sox.end(), {raw.string(), "silence", "1", "0.004", "0.3%", "reverse", "silence", "1", "0.004", "0.3%",
                           "reverse", "highpass", "70", "rate", "-v", "44100", "norm", "-3"});
    if (!run(job, sox, err) || !readSamples(job, raw)) return;
    fadeEdges(job.samples, 3, 15);
}

void synthesize(Job& job, const fs::path& work) {
    const fs::path raw = work / "effect.raw", err = work / "err.txt";
    std::vector<std::string> sox = {"sox", "-R", "-D", "-n"};
    sox.insert(sox.end(), kRawOut.begin(), kRawOut.end());
    sox.push_back(raw.string());
    sox.insert(sox.end(), job.recipe->args.begin(), job.recipe->args.end());
    if (!run(job, sox, err) || !readSamples(job, raw)) return;
    if (job.recipe->loop)
        makeLoop(job.samples, 60);
    else
        fadeEdges(job.samples, 2, 10);
}

void make(Job& job, const fs::path& work) {
    std::error_code ec;
    fs::create_directories(work, ec);
    switch (job.row->kind) {
    case Kind::Voice:
        speak(job, work);
        break;
    case Kind::Effect:
        synthesize(job, work);
        break;
    case Kind::Music:
        job.samples = renderMusicLoop();
        break;
    }
    if (!job.error.empty()) return;
    const int p = peak(job.samples), most = job.row->kind == Kind::Voice ? kVoicePeakMax : kEffectPeakMax;
    if (p > most) job.error = "too loud (peak " + std::to_string(p) + ", at most " + std::to_string(most) + ")";
    if (p < kQuietest) job.error = "silent (peak " + std::to_string(p) + ")";
}

int usage() {
    std::cerr << "usage: soundgen --tables DIR --out DIR [--jobs N]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string tableDir, outDir;
    unsigned jobs = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if ((a == "--tables" || a == "--out" || a == "--jobs") && i + 1 < argc) {
            std::string v = argv[++i];
            if (a == "--tables")
                tableDir = v;
            else if (a == "--out")
                outDir = v;
            else
                jobs = unsigned(std::clamp(std::atoi(v.c_str()), 1, 64));
        } else {
            std::cerr << "soundgen: unknown option " << a << "\n";
            return usage();
        }
    }
    if (tableDir.empty() || outDir.empty()) return usage();

    std::vector<std::string> errors;
    std::string soundsText, recipesText;
    if (!assetgen::readWhole(fs::path(tableDir) / "sounds.tsv", soundsText) ||
        !assetgen::readWhole(fs::path(tableDir) / "effects.tsv", recipesText)) {
        std::cerr << "soundgen: cannot read sounds.tsv and effects.tsv in " << tableDir << "\n";
        return 1;
    }
    std::vector<SoundRow> rows = parseSounds(soundsText, "sounds.tsv", errors);
    std::map<std::string, Recipe> recipes = parseRecipes(recipesText, "effects.tsv", errors);
    std::vector<Job> work;
    for (const SoundRow& r : rows) {
        Job j;
        j.row = &r;
        if (r.kind == Kind::Effect) {
            auto it = recipes.find(r.source);
            if (it == recipes.end()) {
                errors.push_back(r.origin + ": no recipe \"" + r.source + "\" in effects.tsv");
                continue;
            }
            j.recipe = &it->second;
        }
        if (r.kind == Kind::Voice && r.source[0] == '-') {
            errors.push_back(r.origin + ": words may not start with '-'");
            continue;
        }
        work.push_back(std::move(j));
    }
    if (!errors.empty()) {
        for (const std::string& e : errors)
            std::cerr << "soundgen: " << e << "\n";
        return 1;
    }

    std::error_code ec;
    fs::create_directories(outDir, ec);
    std::string scratchPattern = (fs::temp_directory_path(ec) / "soundgen-XXXXXX").string();
    if (ec || !mkdtemp(scratchPattern.data())) {
        std::cerr << "soundgen: cannot make a scratch folder\n";
        return 1;
    }
    const fs::path scratch = scratchPattern;

    // Each sound is made on its own (two tool runs for a voice line, one for an
    // effect), so they are spread over a few threads, each in its own scratch folder.
    std::atomic<size_t> next{0};
    auto worker = [&]() {
        for (size_t i = next++; i < work.size(); i = next++)
            make(work[i], scratch / std::to_string(i));
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < jobs; ++t)
        pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool)
        t.join();
    fs::remove_all(scratch, ec);

    std::set<std::string> produced;
    size_t written = 0;
    int failed = 0;
    for (const Job& j : work) {
        if (!j.error.empty()) {
            std::cerr << "soundgen: " << j.row->origin << ": \"" << j.row->name << "\": " << j.error << "\n";
            ++failed;
            continue;
        }
        bool wrote = false;
        fs::path target = fs::path(outDir) / j.row->name;
        if (!assetgen::writeIfChanged(target, encodeWav(j.samples, 1), wrote)) {
            std::cerr << "soundgen: cannot write " << target.string() << "\n";
            return 1;
        }
        written += wrote;
        produced.insert(j.row->name);
    }
    if (failed) return 1;
    assetgen::replaceIndex(outDir, ".generated-sounds", produced);
    std::cerr << "soundgen: " << produced.size() << " sounds in the pack, " << written << " written\n";
    return 0;
}
