/*
 * Turns the text of the two tables into rows and recipes that the program can act on. Both parsers
 * walk the rows from assetgen::tableRows, check one row at a time and append "file:line: reason"
 * to the caller's error list for a bad one, so a single run reports the faults of many rows. They
 * share no state. Matching an effect's source to its recipe is left to the caller.
 */
#include "SoundTable.h"

#include <set>
#include <sstream>

#include "PackFiles.h"

namespace soundgen {

namespace {

// Splits at whitespace only and knows no quoting: "synth 1 sine 440" gives four words, and a blank
// string gives none.
std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}

} // namespace

std::vector<SoundRow> parseSounds(const std::string& text, const std::string& fileName,
                                  std::vector<std::string>& errors) {
    std::vector<SoundRow> out;
    std::set<std::string> seen;
    for (const assetgen::TableRow& r : assetgen::tableRows(text)) {
        std::string origin = fileName + ":" + std::to_string(r.line);
        auto fail = [&](const std::string& why) { errors.push_back(origin + ": " + why); };
        // An empty source is refused here, so later code may read a row's first source character.
        if (r.cols.size() < 3 || r.cols[2].empty()) {
            fail("expected name, kind and source");
            continue;
        }
        SoundRow s{r.cols[0], Kind::Voice, r.cols[2], origin};
        if (!assetgen::isSafeFileName(s.name)) {
            fail("unsafe file name \"" + s.name + "\"");
            continue;
        }
        // The name is claimed before the kind is checked, so a row with an unknown kind still
        // makes a later row of that name a duplicate.
        if (!seen.insert(s.name).second) {
            fail("\"" + s.name + "\" is listed twice");
            continue;
        }
        const std::string& kind = r.cols[1];
        if (kind == "voice")
            s.kind = Kind::Voice;
        else if (kind == "effect")
            s.kind = Kind::Effect;
        else if (kind == "music")
            s.kind = Kind::Music;
        else {
            fail("unknown kind \"" + kind + "\" (voice, effect or music)");
            continue;
        }
        out.push_back(std::move(s));
    }
    return out;
}

std::map<std::string, Recipe> parseRecipes(const std::string& text, const std::string& fileName,
                                           std::vector<std::string>& errors) {
    std::map<std::string, Recipe> out;
    for (const assetgen::TableRow& r : assetgen::tableRows(text)) {
        std::string origin = fileName + ":" + std::to_string(r.line);
        auto fail = [&](const std::string& why) { errors.push_back(origin + ": " + why); };
        if (r.cols.size() < 3) {
            fail("expected recipe, play and sox arguments");
            continue;
        }
        Recipe rec{r.cols[0], false, words(r.cols[2]), origin};
        if (r.cols[1] == "loop")
            rec.loop = true;
        else if (r.cols[1] != "once") {
            fail("play must be once or loop, not \"" + r.cols[1] + "\"");
            continue;
        }
        if (rec.args.empty()) {
            fail("no sox arguments");
            continue;
        }
        // emplace leaves an existing entry alone, so the first definition stays and the later one
        // is only reported.
        if (!out.emplace(rec.name, rec).second) fail("recipe \"" + rec.name + "\" is defined twice");
    }
    return out;
}

} // namespace soundgen
