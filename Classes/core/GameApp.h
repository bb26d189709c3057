#pragma once
// The game's application object: launch, background and foreground. Exactly one
// exists; the renderer-init native creates it and the engine keeps it as its
// application singleton.
#include <string>

#include "engine/Application.h"
#include "engine/Geometry.h"

class GameApp : public eng::Application {
public:
    GameApp();
    ~GameApp() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The device language as an index into the device-language table (13 "en" when
    // the code is not in it). The two behave alike; launch uses the second.
    int getCurrentLanguage() const;
    int getCurrentLanguageID() const;

    // Home-screen scale for a window size: the first matching row of the device
    // table, else 1.0.
    static float ScaleingRatioForSize(const eng::Size& size);
    // The analytics tracker identifier: the "analytics_tracker_id" line of
    // "settings.ini" in the writable folder, else kDefaultTrackerId.
    static std::string trackerId();
    static constexpr const char* kDefaultTrackerId = "UA-00000000-1";
    static constexpr const char* kSettingsFile = "settings.ini";
    // The longest tracker identifier the game takes from the settings file.
    static constexpr size_t kMaxTrackerIdLength = 128;
    // True for an identifier the game takes: 1 to kMaxTrackerIdLength printable ASCII
    // characters, no blanks.
    static bool isValidTrackerId(const std::string& id);
};
