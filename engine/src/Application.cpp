/*
 * Keeps the one live application object reachable through getInstance and answers language and ad
 * requests through JavaGlue. The constructor publishes the object in g_instance and the destructor
 * withdraws it, so getInstance gives null outside that lifetime. Launching is left to
 * applicationDidFinishLaunching, whose result run turns into 1 or 0.
 */
#include "engine/Application.h"

#include <cassert>
#include <cctype>

#include "engine/JavaGlue.h"
#include "engine/Log.h"

namespace eng {

namespace {
Application* g_instance = nullptr;
} // namespace

Application::Application() {
    assert(!g_instance && "only one Application may exist at a time");
    g_instance = this;
}

Application::~Application() {
    // The comparison matters where asserts are compiled out: a later object may own the pointer by
    // then.
    if (g_instance == this) g_instance = nullptr;
}

Application* Application::getInstance() { return g_instance; }

int Application::run() { return applicationDidFinishLaunching() ? 1 : 0; }

std::string Application::getCurrentLanguageCode() const {
    // "fr_FR" passes since '_' is no letter and gives "fr"; "fil" has a third letter and gives
    // "en".
    const std::string raw = JavaGlue::instance()->getCurrentLanguageCode();
    // Only the language part ("fr" of "fr_FR" or "fr-FR"), lower case; anything else is "en".
    if (raw.size() < 2 || !std::isalpha(static_cast<unsigned char>(raw[0])) ||
        !std::isalpha(static_cast<unsigned char>(raw[1])) ||
        (raw.size() > 2 && std::isalpha(static_cast<unsigned char>(raw[2]))))
        return "en";
    std::string code;
    code += char(std::tolower(static_cast<unsigned char>(raw[0])));
    code += char(std::tolower(static_cast<unsigned char>(raw[1])));
    return code;
}

void Application::ShowFullScreenAd() {
    JavaGlue::instance()->callStaticMethod("com/zorabel/engine/EngineActivity", "showInterstitialAd", "()V", {});
}

void Application::setDeviceLanguageCode(const std::string& code) {
    if (auto* rec = dynamic_cast<RecordingJavaGlue*>(JavaGlue::instance()))
        rec->setLanguageCode(code);
    else
        engLog("Application::setDeviceLanguageCode: the device decides its language here; ignored");
}

} // namespace eng
