// The built asset pack holds every picture, particle file and sound the game loads:
// pictures at the sizes the manifest gives, sounds as 16-bit PCM WAV at 44,100 Hz.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "RenderTestSupport.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/Texture2D.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Both roots are strings the build passes in as macros. kPack is the built output under test,
// kSource the tree whose tables say what that output must hold, so the tests compare one with the
// other.
const std::string kPack = GAME_TEST_ASSET_DIR;
const std::string kSource = GAME_SOURCE_DIR;

// Keeps empty fields so that column numbers stay put: "a\t\tb" gives {"a", "", "b"}. An empty line
// gives no fields at all.
std::vector<std::string> split(const std::string& line, char sep) {
    std::vector<std::string> out;
    std::stringstream ss(line);
    std::string part;
    while (std::getline(ss, part, sep))
        out.push_back(part);
    // getline yields nothing after a final separator, so the empty last field is added by hand:
    // "a,b," gives three parts, not two.
    if (!line.empty() && line.back() == sep) out.emplace_back();
    return out;
}

// Every name the pattern stands for, with one "A-B" range per "%d".
std::vector<std::string> expand(const std::string& pattern, const std::string& ranges) {
    // The list starts with one empty name rather than none, because each step below extends the
    // names already there; from an empty list nothing would ever grow.
    std::vector<std::string> names = {""};
    std::vector<std::string> rs = ranges.empty() ? std::vector<std::string>() : split(ranges, ',');
    size_t k = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.compare(i, 2, "%d") == 0) {
            // Fewer ranges than "%d" marks, or a range that isn't two numbers, yields no names at
            // all instead of half-expanded ones. Ranges left over at the end are ignored.
            if (k >= rs.size()) return {};
            auto ab = split(rs[k++], '-');
            if (ab.size() != 2) return {};
            int a = std::stoi(ab[0]), b = std::stoi(ab[1]);
            // Each "%d" multiplies the list: every name so far is paired with every number of the
            // range, both ends included. "a%d_%d.png" with "1-2,3-4" becomes a1_3.png, a1_4.png,
            // a2_3.png and a2_4.png. Numbers are written without leading zeros.
            std::vector<std::string> next;
            for (const std::string& n : names)
                for (int v = a; v <= b; ++v)
                    next.push_back(n + std::to_string(v));
            names.swap(next);
            // Steps over the "d"; the loop's own increment has covered the "%". Without it the
            // letter would be appended to every name.
            ++i;
        } else {
            for (std::string& n : names)
                n += pattern[i];
        }
    }
    return names;
}

// What the manifest rows say, gathered over all their files. The sizes are keyed by finished file
// names, while the ranges stay keyed by the raw pattern, since the name list refers to numbered
// pictures by that pattern.
struct Manifest {
    std::map<std::string, std::pair<int, int>> sizes; // expanded name -> final size
    std::map<std::string, std::string> ranges;        // "%d" pattern -> its ranges
    std::vector<std::string> problems;
};

Manifest readManifest() {
    Manifest m;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(kSource + "/assets/manifest"))
        if (e.path().extension() == ".tsv") files.push_back(e.path());
    // Directory order is unspecified. Sorting makes the reading order fixed, which matters because
    // a name given twice keeps the size from the row read last.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        std::ifstream in(f);
        std::string line;
        int no = 0;
        while (std::getline(in, line)) {
            ++no;
            // getline leaves the carriage return of a CRLF file on the line, where it would stick
            // to the last column and make a blank line look filled.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line[0] == '#') continue;
            auto cols = split(line, '\t');
            // Trailing tabs would otherwise count as columns: a row with three filled cells and
            // three empty ones must be reported as too short, not accepted as six.
            while (!cols.empty() && cols.back().empty())
                cols.pop_back();
            // A short row is noted with its file and line number and skipped, so one run reports
            // all the bad rows rather than stopping at the first.
            if (cols.size() < 5) {
                m.problems.push_back(f.filename().string() + ":" + std::to_string(no) + " has too few columns");
                continue;
            }
            // The sixth column is optional. A plain picture name needs no ranges, and expand then
            // returns just that name.
            std::string r = cols.size() > 5 ? cols[5] : "";
            if (cols[0].find("%d") != std::string::npos) m.ranges[cols[0]] = r;
            for (const std::string& n : expand(cols[0], r))
                m.sizes[n] = {std::atoi(cols[1].c_str()), std::atoi(cols[2].c_str())};
        }
    }
    return m;
}

struct Required {
    std::vector<std::string> pictures, plists, sounds;
    std::vector<std::string> problems;
};

// Turns the name list into the concrete files the pack must hold. The second column sorts the
// rows: "plist" and "mp3" go to their own lists, and any other kind counts as a picture.
Required requiredNames(const Manifest& m) {
    Required req;
    std::ifstream in(kSource + "/assets/names.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        auto cols = split(line, '\t');
        if (cols.size() < 2) continue;
        const std::string& name = cols[0];
        if (cols[1] == "plist") {
            req.plists.push_back(name);
            continue;
        }
        if (cols[1] == "mp3") {
            req.sounds.push_back(name);
            continue;
        }
        if (name.find("%d") == std::string::npos) {
            req.pictures.push_back(name);
            continue;
        }
        // The name list gives a numbered picture only as its pattern, so the range comes from the
        // manifest row with exactly the same text, spaces included. A pattern without such a row
        // becomes a problem, not a silently shorter list.
        auto it = m.ranges.find(name);
        if (it == m.ranges.end()) {
            req.problems.push_back("no manifest row gives the range of \"" + name + "\"");
            continue;
        }
        for (const std::string& n : expand(name, it->second))
            req.pictures.push_back(n);
    }
    return req;
}

TEST(AssetPack, ManifestAndNameListAreReadable) {
    Manifest m = readManifest();
    // The streamed message is evaluated only when the expectation fails, so front() is not reached
    // while the list is empty.
    EXPECT_TRUE(m.problems.empty()) << m.problems.front();
    Required req = requiredNames(m);
    EXPECT_TRUE(req.problems.empty()) << req.problems.front();
    // These floors keep the other tests honest: they loop over the lists, and a list that came
    // back empty or nearly so would let them pass without checking anything.
    EXPECT_GT(req.pictures.size(), 300u);
    EXPECT_GT(req.plists.size(), 10u);
    EXPECT_GT(req.sounds.size(), 100u);
}

TEST(AssetPack, EveryPictureTheGameLoadsIsAPngOfTheManifestSize) {
    Manifest m = readManifest();
    Required req = requiredNames(m);
    Log::instance().reset();
    // Caps the noise when the whole pack is absent or stale: the eleventh bad picture ends the
    // loop.
    int bad = 0;
    for (const std::string& name : req.pictures) {
        auto size = m.sizes.find(name);
        if (size == m.sizes.end()) {
            ADD_FAILURE() << "\"" << name << "\" is not in the manifest";
            if (++bad > 10) break;
            continue;
        }
        Image img;
        if (!img.initWithFile(kPack + "/" + name)) {
            ADD_FAILURE() << "\"" << name << "\" is missing from the pack or not a PNG";
            if (++bad > 10) break;
            continue;
        }
        if (img.getWidth() != size->second.first || img.getHeight() != size->second.second) {
            ADD_FAILURE() << "\"" << name << "\" is " << img.getWidth() << " x " << img.getHeight()
                          << ", the manifest says " << size->second.first << " x " << size->second.second;
            if (++bad > 10) break;
        }
    }
}

// Goes the other way round from the test above: it starts from the manifest, so it also covers
// pictures the name list doesn't mention. It checks presence, not size.
TEST(AssetPack, EveryManifestPictureIsInThePack) {
    Manifest m = readManifest();
    for (const auto& [name, size] : m.sizes)
        EXPECT_TRUE(fs::is_regular_file(kPack + "/" + name)) << name;
}

TEST(AssetPack, NamesKeepTheirSpacesAndOddSpellings) {
    for (const char* name : {"image_Shape_ 3.png", "phase7_I pad .png", "DressUp_dress_ (10).png",
                             "cack_BigPlate_ 09.png", "cake4_MotiMala_9.png", "Language_0.png"})
        EXPECT_TRUE(fs::is_regular_file(kPack + "/" + name)) << name;
    // The cake builds the tenth plate's name, which has no picture: the game shows the
    // missing-asset placeholder there.
    EXPECT_FALSE(fs::exists(kPack + "/cack_BigPlate_ 010.png"));
}

// --- sounds -------------------------------------------------------------------

struct Wav {
    int channels = 0, rate = 0, bits = 0, format = 0;
    std::vector<int16_t> samples;
};

// Builds a little-endian number by starting at its highest byte: 44 AC 00 00 gives 0xAC44, which
// is 44100. The cast to uint8_t stops a byte above 0x7F from being sign-extended into the upper
// bits. The caller must make sure that at + bytes lies within the string.
uint32_t le(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | uint8_t(b[at + size_t(i)]);
    return v;
}

// Reads a WAV with the canonical 44-byte header; false with the reason otherwise.
bool readWav(const std::string& path, Wav& w, std::string& why) {
    std::string b;
    if (!FileUtils::readFile(path, b)) return why = "missing from the pack", false;
    // The length test has to come first, because the reads after it rely on 44 bytes being there.
    // A format chunk of 16 bytes is what puts the "data" tag at offset 36.
    if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 8, "WAVEfmt ") != 0 ||
        b.compare(36, 4, "data") != 0 || le(b, 16, 4) != 16)
        return why = "not a WAV with the 44-byte header", false;
    // The RIFF size leaves out its own 8-byte tag and length, the data size the whole header. For
    // 4410 mono samples the file has 8864 bytes and the two fields hold 8856 and 8820. Equality
    // also rules out extra chunks after the sound.
    if (le(b, 4, 4) != b.size() - 8 || le(b, 40, 4) != b.size() - 44)
        return why = "chunk sizes don't match the file", false;
    w.format = int(le(b, 20, 2));
    w.channels = int(le(b, 22, 2));
    w.rate = int(le(b, 24, 4));
    w.bits = int(le(b, 34, 2));
    // The samples are taken as two bytes each whatever the header says; the bit depth is handed
    // back in w.bits for the caller to check.
    w.samples.resize((b.size() - 44) / 2);
    for (size_t i = 0; i < w.samples.size(); ++i)
        w.samples[i] = int16_t(le(b, 44 + 2 * i, 2));
    return true;
}

// The largest distance from zero on either side. Taken as int, -32768 counts as 32768, which
// int16_t could not hold. No samples give 0.
int peakOf(const std::vector<int16_t>& s) {
    int p = 0;
    for (int16_t v : s)
        p = std::max(p, std::abs(int(v)));
    return p;
}

// The root of the mean square, which follows loudness better than a single peak does: {3, -4}
// gives the root of 12.5, about 3.54. Summing in double leaves room for long sounds, and an empty
// list gives 0 instead of a division by zero.
double rmsOf(const std::vector<int16_t>& s) {
    double sum = 0;
    for (int16_t v : s)
        sum += double(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / double(s.size()));
}

// The sound table: name -> kind ("voice", "effect", "music") and source (words or recipe).
std::map<std::string, std::pair<std::string, std::string>> soundTable() {
    std::map<std::string, std::pair<std::string, std::string>> t;
    std::ifstream in(kSource + "/assets/sounds/sounds.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        auto cols = split(line, '\t');
        if (cols.size() >= 3) t[cols[0]] = {cols[1], cols[2]};
    }
    return t;
}

// The sounds whose files loop: the music and the effects whose recipe is looped.
std::vector<std::string> loopedSounds() {
    // Joins two tables: an effect's source in sounds.tsv is the name of a recipe in effects.tsv,
    // and that recipe's second column tells whether it loops. Several effects may share one
    // recipe.
    std::set<std::string> loopRecipes;
    std::ifstream in(kSource + "/assets/sounds/effects.tsv");
    std::string line;
    while (std::getline(in, line)) {
        auto cols = split(line, '\t');
        if (!line.empty() && line[0] != '#' && cols.size() >= 2 && cols[1] == "loop") loopRecipes.insert(cols[0]);
    }
    std::vector<std::string> out;
    for (const auto& [name, row] : soundTable())
        if (row.first == "music" || (row.first == "effect" && loopRecipes.count(row.second))) out.push_back(name);
    return out;
}

TEST(AssetPack, EverySoundTheGamePlaysIsAQuietlyMasteredWav) {
    Required req = requiredNames(readManifest());
    auto table = soundTable();
    for (const std::string& name : req.sounds) {
        SCOPED_TRACE(name);
        Wav w;
        std::string why;
        ASSERT_TRUE(readWav(kPack + "/" + name, w, why)) << why;
        EXPECT_EQ(w.format, 1) << "not PCM";
        EXPECT_EQ(w.bits, 16);
        EXPECT_EQ(w.rate, 44100);
        EXPECT_EQ(w.channels, 1);
        // 44100 / 50 is 882 samples, which is 20 ms because the file has just been checked as mono
        // at 44,100 Hz.
        EXPECT_GT(w.samples.size(), 44100u / 50) << "shorter than 20 ms";
        // Heard, but never near full scale; effects gentler than the voice.
        EXPECT_GT(rmsOf(w.samples), 300.0) << "too quiet to hear";
        // Everything that isn't a voice gets the lower limit, music included, about 52% of full
        // scale against 88% for a voice. A name without a table row also lands there, since the
        // lookup adds an empty row for it.
        EXPECT_LT(peakOf(w.samples), table[name].first == "voice" ? 29000 : 17000);
    }
}

// The texts between double quotes that end in ".mp3", in order. A plain scan: a regex
// over a whole source file recurses once a character and overflows the stack under
// the sanitizers.
std::vector<std::string> quotedSoundNames(const std::string& code) {
    std::vector<std::string> names;
    for (size_t open = code.find('"'); open != std::string::npos;) {
        const size_t close = code.find('"', open + 1);
        if (close == std::string::npos) break;
        const std::string text = code.substr(open + 1, close - open - 1);
        if (text.size() >= 4 && text.compare(text.size() - 4, 4, ".mp3") == 0) {
            names.push_back(text);
            open = code.find('"', close + 1);
        } else {
            // The closing quote is tried again as an opening one, so a stray quote can't shift the
            // pairing for the rest of the file. In '"' + f("a.mp3") the first pair encloses the
            // text before a.mp3, and the next try finds the name.
            open = close;
        }
    }
    return names;
}

TEST(AssetPack, TheSoundTableNamesExactlyTheSoundsTheGamePlays) {
    Required req = requiredNames(readManifest());
    auto table = soundTable();
    // A set, since the comparison runs in both directions and a sound listed twice should count
    // once.
    std::set<std::string> required(req.sounds.begin(), req.sounds.end());
    for (const std::string& name : required)
        EXPECT_TRUE(table.count(name)) << "\"" << name << "\" has no row in sounds.tsv";
    for (const auto& [name, row] : table) {
        EXPECT_TRUE(required.count(name)) << "sounds.tsv makes \"" << name << "\", which the game never plays";
        EXPECT_TRUE(row.first == "voice" || row.first == "effect" || row.first == "music") << name;
    }
    // And the game's code plays no sound missing from the list.
    for (const auto& e : fs::recursive_directory_iterator(kSource + "/Classes")) {
        std::string code;
        if (!e.is_regular_file() || !FileUtils::readFile(e.path().string(), code)) continue;
        // This sees names written as whole literals; a name put together at run time passes
        // unnoticed.
        for (const std::string& name : quotedSoundNames(code))
            EXPECT_TRUE(required.count(name)) << e.path().filename().string() << " plays \"" << name << "\"";
    }
}

TEST(AssetPack, LoopedSoundsJoinTheirEndToTheirStartWithoutAStep) {
    std::vector<std::string> looped = loopedSounds();
    EXPECT_TRUE(std::count(looped.begin(), looped.end(), "Screen 1.mp3")) << "the music is not in the table";
    EXPECT_GT(looped.size(), 5u);
    for (const std::string& name : looped) {
        SCOPED_TRACE(name);
        Wav w;
        std::string why;
        ASSERT_TRUE(readWav(kPack + "/" + name, w, why)) << why;
        const std::vector<int16_t>& s = w.samples;
        // Half a second, 22,050 samples. It also makes sure that front() and back() below have
        // something to return.
        ASSERT_GT(s.size(), 44100u / 2) << "a loop this short would buzz";
        int largestStep = 0;
        for (size_t i = 1; i < s.size(); ++i)
            largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
        // Played in a loop, the last sample runs on into the first: that step must be
        // no larger than the steps inside the sound.
        EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
    }
    Wav music;
    std::string why;
    ASSERT_TRUE(readWav(kPack + "/Screen 1.mp3", music, why)) << why;
    // The music is tones, not noise: its seam is a small step (under 1% of full scale).
    EXPECT_LT(std::abs(music.samples.front() - music.samples.back()), 330);
    // Sample count over rate is the length in seconds only for mono at 44,100 Hz, which the test
    // of all the sounds checks.
    double seconds = double(music.samples.size()) / 44100;
    EXPECT_GE(seconds, 8.0);
    EXPECT_LE(seconds, 16.0);
}

class AssetPackParticles : public rendertest::RenderFixture {};

TEST_F(AssetPackParticles, EveryPlistParsesAndHasATexture) {
    Manifest m = readManifest();
    Required req = requiredNames(m);
    std::vector<std::string> oldPaths = FileUtils::getInstance()->getSearchPaths();
    // With the pack as the single search path, create(name) below can't pick up a file of the same
    // name from elsewhere.
    FileUtils::getInstance()->setSearchPaths({kPack});
    for (const std::string& name : req.plists) {
        SCOPED_TRACE(name);
        std::string xml, embedded, error;
        ASSERT_TRUE(FileUtils::readFile(kPack + "/" + name, xml)) << "missing from the pack";
        ParticleConfig c;
        // The plist is parsed directly before the system is created, because this call hands back
        // the reason when it fails.
        EXPECT_TRUE(ParticleSystem::parsePlist(xml, c, embedded, error)) << error;
        EXPECT_GT(c.maxParticles, 0);
        // Emptied for each plist so that the count of lines naming it covers this load alone.
        Log::instance().reset();
        ParticleSystem* ps = ParticleSystem::create(name);
        ASSERT_NE(ps, nullptr);
        EXPECT_TRUE(ps->isActive());
        ASSERT_NE(ps->getTexture(), nullptr);
        EXPECT_FALSE(ps->getTexture()->isPlaceholder());
        EXPECT_EQ(logLinesWith(name), 0) << "loading it logged a problem";
        scene->addChild(ps);
    }
    // All the systems run together for 20 frames. Nothing is measured afterwards; the point is
    // that they can be updated without trouble.
    frames(20);
    FileUtils::getInstance()->setSearchPaths(oldPaths);
}

} // namespace
