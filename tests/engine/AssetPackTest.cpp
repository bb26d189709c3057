// The built asset pack holds every picture and particle file the game loads, at the
// sizes the manifest gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "RenderTestSupport.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/Texture2D.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Three sources are checked against each other: the manifest tables, the list of names the game
// loads, and the files in the built pack. readManifest() expands its rows into a size per file
// name and also keeps the ranges of the numbered patterns, because requiredNames() needs them to
// expand the same patterns in the name list. The tests then look up the resulting names in the
// pack directory. Both readers collect format errors in a problems list instead of failing, and
// the first test reports them.
const std::string kPack = GAME_TEST_ASSET_DIR;
const std::string kSource = GAME_SOURCE_DIR;

std::vector<std::string> split(const std::string& line, char sep) {
    std::vector<std::string> out;
    std::stringstream ss(line);
    std::string part;
    while (std::getline(ss, part, sep))
        out.push_back(part);
    // getline gives nothing after a trailing separator, so "a," would come back as one part. This
    // adds the empty second one.
    if (!line.empty() && line.back() == sep) out.emplace_back();
    return out;
}

// Every name the pattern stands for, with one "A-B" range per "%d".
std::vector<std::string> expand(const std::string& pattern, const std::string& ranges) {
    // Starts from one empty name so that text can be appended to each entry and a range can
    // multiply them: "p%d_%d" with "1-2,5-6" gives p1_5, p1_6, p2_5 and p2_6.
    std::vector<std::string> names = {""};
    std::vector<std::string> rs = ranges.empty() ? std::vector<std::string>() : split(ranges, ',');
    size_t k = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.compare(i, 2, "%d") == 0) {
            // A pattern with fewer ranges than "%d" marks yields no names at all, as does a range
            // that isn't two parts around a dash.
            if (k >= rs.size()) return {};
            auto ab = split(rs[k++], '-');
            if (ab.size() != 2) return {};
            // Both ends are included. Going through int drops leading zeros, so "08-10" gives 8, 9
            // and 10.
            int a = std::stoi(ab[0]), b = std::stoi(ab[1]);
            std::vector<std::string> next;
            for (const std::string& n : names)
                for (int v = a; v <= b; ++v)
                    next.push_back(n + std::to_string(v));
            names.swap(next);
            // Steps over the "d"; the loop's own increment then moves past the pair.
            ++i;
        } else {
            for (std::string& n : names)
                n += pattern[i];
        }
    }
    return names;
}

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
    // Directory order is unspecified. Sorting fixes which file wins when two give a size for the
    // same name, namely the later one, and keeps the problem list in the same order on each run.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        std::ifstream in(f);
        std::string line;
        int no = 0;
        while (std::getline(in, line)) {
            ++no;
            // Files with Windows line endings leave a carriage return that would otherwise stick
            // to the last column.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line[0] == '#') continue;
            auto cols = split(line, '\t');
            // Trailing tabs don't count as columns, so a row padded with empty cells still fails
            // the minimum of five.
            while (!cols.empty() && cols.back().empty())
                cols.pop_back();
            if (cols.size() < 5) {
                m.problems.push_back(f.filename().string() + ":" + std::to_string(no) + " has too few columns");
                continue;
            }
            // The ranges column is optional. Width and height are taken from the second and third
            // columns.
            std::string r = cols.size() > 5 ? cols[5] : "";
            if (cols[0].find("%d") != std::string::npos) m.ranges[cols[0]] = r;
            for (const std::string& n : expand(cols[0], r))
                m.sizes[n] = {std::atoi(cols[1].c_str()), std::atoi(cols[2].c_str())};
        }
    }
    return m;
}

struct Required {
    std::vector<std::string> pictures, plists;
    std::vector<std::string> problems;
};

Required requiredNames(const Manifest& m) {
    Required req;
    std::ifstream in(kSource + "/assets/names.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        auto cols = split(line, '\t');
        // The second column tells particle files from pictures: "plist" marks the former, and any
        // other value counts as a picture.
        if (cols.size() < 2) continue;
        const std::string& name = cols[0];
        if (cols[1] == "plist") {
            req.plists.push_back(name);
            continue;
        }
        if (name.find("%d") == std::string::npos) {
            req.pictures.push_back(name);
            continue;
        }
        // The name list carries no ranges of its own, so the manifest must contain the pattern
        // spelled exactly the same way.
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
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(m.problems.empty()) << m.problems.front();
    Required req = requiredNames(m);
    EXPECT_TRUE(req.problems.empty()) << req.problems.front();
    // A name list that can't be opened reads as empty and reports no problem, and the loops in the
    // other tests would then pass without checking anything. These lower bounds catch that.
    EXPECT_GT(req.pictures.size(), 300u);
    EXPECT_GT(req.plists.size(), 10u);
}

TEST(AssetPack, EveryPictureTheGameLoadsIsAPngOfTheManifestSize) {
    Manifest m = readManifest();
    Required req = requiredNames(m);
    Log::instance().reset();
    // The loop gives up at the eleventh failure, so an absent pack doesn't flood the output.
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

TEST(AssetPack, EveryManifestPictureIsInThePack) {
    Manifest m = readManifest();
    // Covers the other direction, including manifest names the game's list doesn't mention. Only
    // the file's presence is checked, not its contents.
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

// The particle test needs a running scene, frames and the log helper, which the file checks above
// do without.
class AssetPackParticles : public rendertest::RenderFixture {};

TEST_F(AssetPackParticles, EveryPlistParsesAndHasATexture) {
    Manifest m = readManifest();
    Required req = requiredNames(m);
    std::vector<std::string> oldPaths = FileUtils::getInstance()->getSearchPaths();
    // create() below gets the bare file name, so the pack has to be on the search path.
    FileUtils::getInstance()->setSearchPaths({kPack});
    for (const std::string& name : req.plists) {
        SCOPED_TRACE(name);
        std::string xml, embedded, error;
        ASSERT_TRUE(FileUtils::readFile(kPack + "/" + name, xml)) << "missing from the pack";
        ParticleConfig c;
        EXPECT_TRUE(ParticleSystem::parsePlist(xml, c, embedded, error)) << error;
        EXPECT_GT(c.maxParticles, 0);
        // Cleared for each file, so the count of log lines below covers this create() call alone.
        Log::instance().reset();
        ParticleSystem* ps = ParticleSystem::create(name);
        ASSERT_NE(ps, nullptr);
        EXPECT_TRUE(ps->isActive());
        ASSERT_NE(ps->getTexture(), nullptr);
        // A texture can be present and still be just the placeholder, so a null check isn't
        // enough.
        EXPECT_FALSE(ps->getTexture()->isPlaceholder());
        EXPECT_EQ(logLinesWith(name), 0) << "loading it logged a problem";
        scene->addChild(ps);
    }
    // Nothing is checked after these frames; they run all the loaded systems together in the
    // scene.
    frames(20);
    FileUtils::getInstance()->setSearchPaths(oldPaths);
}

} // namespace
