#pragma once
// The game's application object: the engine calls the launch handler once from run(),
// and the background / foreground handlers when the platform says so. One exists at a
// time; getInstance() returns it (null before one is made).
#include <string>

namespace eng {
class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // Calls the launch handler; returns its result.
    int run();
    // The device language as a two-letter lower-case code ("en" when unknown).
    virtual std::string getCurrentLanguageCode() const;
    // Asks the host for a full-screen ad (the engine activity's showInterstitialAd).
    virtual void ShowFullScreenAd();
    // Process-wide setter used by the host and tests (the platform's locale).
    static void setDeviceLanguageCode(const std::string& code);
};
} // namespace eng
