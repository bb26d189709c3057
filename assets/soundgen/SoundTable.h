#pragma once
// The sound tables: which sound names are voice lines, effects or music, the words of
// each voice line and the synthesis recipe of each effect.
//   sounds.tsv:  name  kind  source     (kind voice|effect|music; source: the words to
//                                        speak, the recipe's name, or the music's name)
//   effects.tsv: recipe  play  sox-arguments   (play once|loop)
#include <map>
#include <string>
#include <vector>

namespace soundgen {

enum class Kind { Voice, Effect, Music };

struct SoundRow {
    std::string name; // the file name the game asks for, byte for byte
    Kind kind = Kind::Voice;
    std::string source; // words, recipe name or music name
    std::string origin; // "file:line", for messages
};

struct Recipe {
    std::string name;
    bool loop = false;             // a looped effect joins its end to its start
    std::vector<std::string> args; // sox effects after "sox -n OUT", one word each
    std::string origin;
};

// Parses sounds.tsv. Bad rows (too few columns, unknown kind, unsafe or repeated name)
// add "file:line: reason" to `errors` and are skipped.
std::vector<SoundRow> parseSounds(const std::string& text, const std::string& fileName,
                                  std::vector<std::string>& errors);

// Parses effects.tsv the same way.
std::map<std::string, Recipe> parseRecipes(const std::string& text, const std::string& fileName,
                                           std::vector<std::string>& errors);

} // namespace soundgen
