#pragma once
// A fresh host session for the shell's screens, with look-ups on the running scene and
// on the recorded audio and Java calls.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "PlantedFiles.h"
#include "core/GameState.h"
#include "engine/Engine.h"
#include "engine/Image.h"

// Where the share step saves its picture.
inline std::string savedShotPath() { return eng::FileUtils::getInstance()->getWritablePath() + "Image_Save.png"; }

// Links planted at the share picture's name and at the fixed temporary name older
// versions wrote through, both to a file outside the writable folder.
struct PlantedLinks {
    explicit PlantedLinks(const std::string& shotPath) {
        char tmpl[] = "/tmp/share-victim-XXXXXX";
        if (mkdtemp(tmpl)) folder = tmpl;
        victim = folder + "/victim.txt";
        std::ofstream(victim) << "precious";
        std::filesystem::create_symlink(victim, shotPath + ".tmp");
        std::filesystem::create_symlink(victim, shotPath);
    }
    ~PlantedLinks() { std::filesystem::remove_all(folder); }
    std::string victimText() const {
        std::ifstream in(victim);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::string folder, victim;
};

struct Rgb {
    int r, g, b;
};
// The pixel at window point (x, y) of a saved picture, y up from the bottom.
inline Rgb pixelAt(const eng::Image& img, float x, float y) {
    const size_t o = img.offset(int(x), img.getHeight() - 1 - int(y));
    return {img.pixels()[o], img.pixels()[o + 1], img.pixels()[o + 2]};
}

class ShellTest : public GameSceneTest {
protected:
    // Replaces the running scene and lets it enter.
    void open(eng::Scene* scene) {
        eng::Director::getInstance()->replaceScene(scene);
        session->tick();
    }

    // Effects played with this file since the session began.
    static size_t effects(const std::string& file) {
        size_t n = 0;
        for (const auto& c : eng::AudioEngine::getInstance()->calls())
            if (c.call == "playEffect" && c.file == file) ++n;
        return n;
    }
    static size_t audioCalls(const std::string& call) {
        size_t n = 0;
        for (const auto& c : eng::AudioEngine::getInstance()->calls())
            if (c.call == call) ++n;
        return n;
    }
    // The calls since `from` (an index into the recorded calls), as "call file" strings.
    static std::vector<std::string> audioSince(size_t from) {
        std::vector<std::string> out;
        const auto& calls = eng::AudioEngine::getInstance()->calls();
        for (size_t i = from; i < calls.size(); ++i)
            out.push_back(calls[i].call + " " + calls[i].file);
        return out;
    }
    size_t javaCalls(const std::string& method) const {
        size_t n = 0;
        for (const eng::JavaCall& c : session->javaGlue().calls())
            if (c.method == method) ++n;
        return n;
    }
    std::vector<std::string> javaArgs(const std::string& method) const {
        std::vector<std::string> out;
        for (const eng::JavaCall& c : session->javaGlue().calls())
            if (c.method == method && !c.args.empty()) out.push_back(c.args[0]);
        return out;
    }

    static bool logHas(const std::string& line) {
        const auto& lines = eng::Log::instance().lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};
