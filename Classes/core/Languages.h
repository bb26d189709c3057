#pragma once
// The device-language table and its mapping onto the game's eleven languages
// (0 Chinese, 1 French, 2 German, 3 Spanish, 4 Russian, 5 Korean, 6 Japanese,
// 7 Dutch, 8 Arabic, 9 Hindi, 10 English).
#include <string>

namespace Languages {
// Number of codes in the device-language table.
constexpr int kDeviceLanguageCount = 55;
// Index of "en", used when the device code is not in the table.
constexpr int kDeviceEnglish = 13;
constexpr int kGameEnglish = 10;
constexpr int kGameLanguageCount = 11;

// The two-letter code at a table index ("" outside 0..54).
const char* deviceLanguageCode(int index);
// Index of the first table code equal to `code` (exact comparison), else 13.
int deviceLanguageIndex(const std::string& code);
// Device index -> game language; every index without a game language gives English.
int gameLanguageForDeviceIndex(int index);
// The device's language as a table index, asked of the running application (or the
// platform's glue when none runs yet).
int currentDeviceLanguageIndex();
// True when the user-default store holds a valid choice from the language popup.
bool hasStoredChoice();
// The stored choice 0..10 (only meaningful when hasStoredChoice()).
int storedChoice();
// The home screen's language step: the stored choice when there is one, else the
// device language mapped to the game's eleven. Sets LanguageID, logs, returns it.
int chooseHomeLanguage();
} // namespace Languages
