/*
 * Turns the language the device reports into one of the game's eleven and sets LanguageID from it,
 * unless a valid choice is already stored. A language code becomes an index into a fixed table,
 * and that index becomes a game language. Both steps fall back to English, so an unknown language
 * still gives a usable id. A stored choice wins over all of this, but only after its flag and its
 * range have been checked.
 */
#include "core/Languages.h"

#include "core/GameApp.h"
#include "core/GameState.h"
#include "engine/Application.h"
#include "engine/JavaGlue.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

namespace Languages {
namespace {
// Positions are the contract here: kDeviceEnglish and the pairs in gameLanguageForDeviceIndex
// refer to them by number, so inserting or sorting codes would shift the mapping.
const char* const kCodes[kDeviceLanguageCount] = {
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en", "eo", "es", "et", "fa", "fi",
    "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka", "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl",
    "pt", "px", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};
} // namespace

const char* deviceLanguageCode(int index) { return (index >= 0 && index < kDeviceLanguageCount) ? kCodes[index] : ""; }

int deviceLanguageIndex(const std::string& code) {
    for (int i = 0; i < kDeviceLanguageCount; ++i)
        if (code == kCodes[i]) return i;
    return kDeviceEnglish;
}

int gameLanguageForDeviceIndex(int index) {
    // {device index, game language}: zh, fr, de, es, ru, ko, ja, nl, ar, hi.
    static const int kMapped[][2] = {{54, 0}, {19, 1}, {10, 2}, {15, 3}, {41, 4},
                                     {29, 5}, {26, 6}, {34, 7}, {2, 8},  {21, 9}};
    for (const auto& m : kMapped)
        if (m[0] == index) return m[1];
    // Italian, index 25, has no pair above and so ends up here as 10.
    return kGameEnglish;
}

int currentDeviceLanguageIndex() {
    // GameApp already answers with a table index; the other two sources give a code that has to be
    // looked up first.
    if (auto* app = dynamic_cast<GameApp*>(eng::Application::getInstance())) return app->getCurrentLanguage();
    if (auto* app = eng::Application::getInstance()) return deviceLanguageIndex(app->getCurrentLanguageCode());
    if (auto* glue = eng::JavaGlue::instance()) return deviceLanguageIndex(glue->getCurrentLanguageCode());
    return kDeviceEnglish;
}

bool hasStoredChoice() {
    auto* ud = eng::UserDefault::getInstance();
    if (!ud->getBoolForKey("IsLocalAppLanguage", false)) return false;
    int id = ud->getIntegerForKey("MyMultiLanguageID", 0);
    if (id < 0 || id >= kGameLanguageCount) {
        // A damaged store must not pick a language the game has no pictures for.
        engLog("Stored MyMultiLanguageID %d is not a game language; following the device language", id);
        return false;
    }
    return true;
}

int storedChoice() { return eng::UserDefault::getInstance()->getIntegerForKey("MyMultiLanguageID", 0); }

int chooseHomeLanguage() {
    if (hasStoredChoice()) {
        LanguageID = storedChoice();
        engLog("LanguageID IsLocalAppLanguage true %d", LanguageID);
    } else {
        LanguageID = gameLanguageForDeviceIndex(currentDeviceLanguageIndex());
        engLog("LanguageID IsLocalAppLanguage false %d", LanguageID);
    }
    return LanguageID;
}
} // namespace Languages
