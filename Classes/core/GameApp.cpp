/*
 * Handles launch, background and foreground for the game. Launch reads the tracker identifier,
 * fixes the design resolution, stores ScaleingRatio and LanguageID in the shared state, tells the
 * Java host the language, starts the music and runs the splash scene. The scale lookup needs the
 * design size in place, and the language must be stored before it is sent. Going to the background
 * stops animation and mutes sound; coming back undoes both, with sound_flag deciding the music.
 */
#include "core/GameApp.h"

#include <cctype>

#include "core/GameState.h"
#include "core/GoogleAnalytics.h"
#include "core/Languages.h"
#include "core/SplashScreen.h"
#include "core/demoClass.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

namespace {
// Settings files are a few lines; anything bigger is not ours.
constexpr size_t kMaxSettingsBytes = 64 * 1024;

// Narrows the range b to e from both ends, so a string of nothing but blanks comes out empty. It
// also drops the carriage return that CRLF line ends leave behind. The casts are needed because
// std::isspace is undefined for negative char values.
std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return s.substr(b, e - b);
}

} // namespace

bool GameApp::isValidTrackerId(const std::string& id) {
    if (id.empty() || id.size() > kMaxTrackerIdLength) return false;
    for (unsigned char c : id)
        if (c < 0x21 || c > 0x7e) return false;
    return true;
}

GameApp::GameApp() {}
GameApp::~GameApp() {}

std::string GameApp::trackerId() {
    std::string path = eng::FileUtils::getInstance()->getWritablePath() + kSettingsFile;
    std::string text, why;
    if (!eng::FileUtils::readFile(path, text, kMaxSettingsBytes, &why)) {
        // No settings file is the usual case; anything else there is worth a line.
        if (why != "not found") engLog("settings.ini: %s; using the default tracker identifier", why.c_str());
        return kDefaultTrackerId;
    }
    size_t pos = 0;
    // With <= the last line is read even without a closing newline: for a 5-character text with
    // none, end becomes 5 and pos 6, which ends the loop.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = trim(text.substr(pos, end - pos));
        pos = end + 1;
        const std::string key = "analytics_tracker_id=";
        // The first line that starts with the key decides: a bad identifier there gives the
        // default and later lines are not tried. A blank in front of the equals sign keeps a line
        // from matching.
        if (line.compare(0, key.size(), key) != 0) continue;
        std::string id = trim(line.substr(key.size()));
        if (isValidTrackerId(id)) return id;
        // The identifier itself is never written to the log.
        engLog("settings.ini: analytics_tracker_id is not a valid identifier; using the default");
        return kDefaultTrackerId;
    }
    return kDefaultTrackerId;
}

float GameApp::ScaleingRatioForSize(const eng::Size& size) {
    struct Row {
        float w, h, ratio;
        const char* log;
    };
    static const Row kRows[] = {
        {600, 1024, 0.82f, nullptr},
        {540, 960, 0.8f, "S4 MINI"},
        {1080, 1776, 0.82f, nullptr},
        {1080, 1920, 0.8f, "TEst1 Done GALXY S4"},
        {720, 1280, 0.8f, "TEst1 Done GALXY S4"},
        {800, 1280, 0.85f, "TEst1 Done GALXY S4"},
    };
    // Sizes match exactly and in portrait order, so 800 by 1280 gives 0.85 while 1280 by 800 falls
    // through to 1.0.
    for (const Row& r : kRows) {
        if (size.width == r.w && size.height == r.h) {
            if (r.log) engLog("%s", r.log);
            return r.ratio;
        }
    }
    return 1.0f;
}

int GameApp::getCurrentLanguage() const { return Languages::deviceLanguageIndex(getCurrentLanguageCode()); }

int GameApp::getCurrentLanguageID() const { return Languages::deviceLanguageIndex(getCurrentLanguageCode()); }

bool GameApp::applicationDidFinishLaunching() {
    GoogleAnalytics::setTrackerWithTrackingId(trackerId());

    eng::Director* director = eng::Director::getInstance();
    eng::GLView* view = director->getOpenGLView();
    if (!view) {
        engLog("GameApp: launched without a GL view; the surface must be created first");
        return false;
    }
    director->setOpenGLView(view);
    view->setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::ExactFit);

    // Looked up with the window size, which is the design size by now, so every
    // device gets 1.0 and the home screen keeps its full size.
    ScaleingRatio = ScaleingRatioForSize(director->getWinSize());

    // The two branches number languages differently: English is 10 as a stored choice but 13 as a
    // device index.
    if (Languages::hasStoredChoice()) {
        LanguageID = Languages::storedChoice();
    } else {
        // The raw device index goes out here on purpose; the home screen maps it.
        LanguageID = getCurrentLanguageID();
    }
    demoClass::My_LanguageCodeIs(LanguageID);

    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->playBackgroundMusic("Screen 1.mp3", true);
    audio->setBackgroundMusicVolume(0.3f);

    director->runWithScene(SplashScreen::scene());
    return true;
}

void GameApp::applicationDidEnterBackground() {
    eng::Director::getInstance()->stopAnimation();
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->setBackgroundMusicVolume(0);
    audio->setEffectsVolume(0);
}

void GameApp::applicationWillEnterForeground() {
    eng::Director::getInstance()->startAnimation();
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    // Music comes back at 0.2, not the 0.3 of launch, and stays at 0 when sound_flag is off.
    audio->setBackgroundMusicVolume(sound_flag ? 0.2f : 0.0f);
    audio->setEffectsVolume(1.0f);
}
