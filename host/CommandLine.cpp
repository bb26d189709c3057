/*
 * Turns the program's arguments into a ParsedCommandLine and then checks the paths they name.
 * parseCommandLine binds options to fields of the result, so the defaults must be in those fields
 * before the options are declared, and validators test the raw text before it is converted. Help,
 * a bad option or --check without a script come back with `exit` set; otherwise prepareFolders is
 * the next step, which tests the inputs and creates the output folders. Messages are handed back
 * as text, not printed here.
 */
#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <sstream>
#include <thread>
#include <unistd.h>

#include "ErrorText.h"
#include "Script.h"
#include "core/GameApp.h"
#include "core/Languages.h"
#include "engine/FileUtils.h"
#include "engine/Renderer.h"

#ifndef GAME_DEFAULT_ASSET_DIR
// Used unless the build defines its own value. Being relative, it is looked up from the current
// folder.
#define GAME_DEFAULT_ASSET_DIR "assets"
#endif

namespace fs = std::filesystem;

namespace host {

namespace {

// Accepts digits only, and all of the text must be used: "12x", "+5", "-1" and an empty string
// fail, as does a number too large for the type.
bool parseUnsigned(const std::string& s, unsigned long long& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Splits at the first 'x': "768x1024" gives 768 and 1024, while "1x2x3" fails because "2x3" is not
// a number. The upper bound keeps both casts to int in range, and w and h are written only on
// success.
bool parseFrame(const std::string& s, int& w, int& h) {
    size_t x = s.find('x');
    unsigned long long a = 0, b = 0;
    if (x == std::string::npos || !parseUnsigned(s.substr(0, x), a) || !parseUnsigned(s.substr(x + 1), b)) return false;
    if (a < 1 || b < 1 || a > 16384 || b > 16384) return false;
    w = int(a);
    h = int(b);
    return true;
}

// One to eight ASCII letters: "en" passes, "pt-BR" fails on the hyphen. Whether the game knows the
// code is settled later, in parseCommandLine.
bool isLanguageCode(const std::string& s) {
    if (s.empty() || s.size() > 8) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

// The exit statuses listed here repeat kExitDone, kExitMonkeyFailed and kExitUsage as plain text,
// so a change to one needs a change to the other.
const char* kFooter = R"(Script:
  One command a line, '#' starts a comment; coordinates are design units
  (768 x 1024, origin bottom left). A picture name with blanks goes in
  double quotes: tapnode "cack_BigPlate_ 01.png". `host --help-script` lists
  every command with its arguments. A script error reads FILE:LINE: message.

Window (--window):
  The script plays first, then the game goes on until the window is closed.
  The left mouse button is touch 0, Escape is the back key. The game's sound
  plays through SDL's audio (SDL_AUDIODRIVER picks the driver); it stops while
  the app is paused and when the window closes.

Exit status:
  0  done (the script ran to its end, or the monkey found nothing)
  1  the monkey found a failed invariant (its seed and event are printed)
  2  a bad option, an unusable folder or file (a --data folder another host
     plays on, a script that is not a regular file or '-' or is over its caps,
     a settings.ini that --tracker cannot write), or a script line that is
     wrong or could not be carried out (a tapnode that finds no node, a file
     that cannot be written)
)";

// A folder the host writes into: made when missing, refused when it is a file or
// cannot be written.
bool prepareOutputFolder(const char* option, const std::string& dir, std::string& error) {
    // The overloads taking an error_code report failure through it instead of throwing.
    std::error_code ec;
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) {
        error = std::string(option) + ": " + printable(dir) + " is a file, not a folder";
        return false;
    }
    // Makes missing parents as well, and a folder that already exists is not an error.
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
        error = std::string(option) + ": cannot create the folder " + printable(dir) + (ec ? ": " + ec.message() : "");
        return false;
    }
    // Creating files in a folder takes both write and search permission, so an existing folder can
    // still fail here.
    if (access(dir.c_str(), W_OK | X_OK) != 0) {
        error = std::string(option) + ": cannot write into the folder " + printable(dir);
        return false;
    }
    return true;
}

// A file the host writes at the end: its folder must exist and the name must not be a
// folder. An empty name (the option not given) passes.
bool prepareOutputFile(const char* option, const std::string& file, std::string& error) {
    if (file.empty()) return true;
    std::error_code ec;
    if (fs::is_directory(file, ec)) {
        error = std::string(option) + ": " + printable(file) + " is a folder, not a file";
        return false;
    }
    const std::string refused = eng::FileUtils::refusedTarget(file);
    if (!refused.empty()) {
        error = std::string(option) + ": cannot write " + printable(file) + " (" + refused + ")";
        return false;
    }
    // A bare name such as state.json has an empty parent and means the current folder. For
    // out/state.json the folder out must exist already; it is not created here.
    fs::path parent = fs::path(file).parent_path();
    if (!parent.empty() && !fs::is_directory(parent, ec)) {
        error = std::string(option) + ": no folder " + printable(parent.string()) + " for " + printable(file);
        return false;
    }
    return true;
}

// A whole number of digits only: the library's own conversion would take "-1" as a
// huge unsigned value.
CLI::Validator wholeNumber() {
    // A CLI11 validator returns an empty string to accept the value and the error text to refuse
    // it; the other checks below follow the same convention.
    return CLI::Validator(
        [](std::string& v) {
            unsigned long long n = 0;
            return parseUnsigned(v, n) ? std::string() : "expects a whole number, got " + printable(v);
        },
        "");
}

} // namespace

int defaultRenderWorkers() {
    // hardware_concurrency may return 0 when the count is unknown, which becomes 1 worker; 2 cores
    // give 2, and 16 give 4.
    return int(std::clamp(std::thread::hardware_concurrency(), 1u, unsigned(kDefaultRenderWorkersCap)));
}

std::string scriptDisplayName(const std::string& scriptFile) { return scriptFile == "-" ? "<stdin>" : scriptFile; }

ParsedCommandLine parseCommandLine(int argc, const char* const* argv) {
    ParsedCommandLine r;
    // The options keep references to these fields, so `r` has to stay in place until app.parse has
    // filled them.
    CommandLine& c = r.line;
    c.session.assetDir = GAME_DEFAULT_ASSET_DIR;
    // The option is bound to text, because one argument carries two numbers. It starts from the
    // session's own size so that the help shows the real default, and is split back into width and
    // height after parsing.
    std::string frame = std::to_string(c.session.frameWidth) + "x" + std::to_string(c.session.frameHeight);
    bool helpScript = false;

    CLI::App app("Plays the game headlessly (or in a window) from a script or a monkey, writing\n"
                 "screenshots and a dump of the game's state.",
                 "host");
    app.footer(kFooter);
    app.get_formatter()->column_width(26);

    app.add_flag("--help-script", helpScript, "Describe the script language and its commands, then exit");
    auto* script = app.add_option("--script", c.scriptFile,
                                  "The script to play: a regular file, or '-' for standard input "
                                  "(default: none, the game only boots)")
                       ->type_name("FILE");
    app.add_flag("--check", c.checkOnly, "Only check the script (every line), run nothing");
    app.add_option("--assets", c.session.assetDir, "The asset pack folder")->type_name("DIR")->capture_default_str();
    app.add_option("--data", c.session.dataDir,
                   "The game's writable folder, made when missing; one host at a time plays on it "
                   "(default: a fresh folder under $TMPDIR, removed at exit)")
        ->type_name("DIR");
    app.add_option("--frame", frame, "The view's frame size in pixels (design size 768x1024)")
        ->type_name("WxH")
        ->capture_default_str()
        ->check(CLI::Validator(
            [](std::string& v) {
                int w = 0, h = 0;
                return parseFrame(v, w, h) ? std::string()
                                           : "expects WxH, 1 to 16384 each, e.g. 768x1024; got " + printable(v);
            },
            ""));
    app.add_option("--seed", c.session.seed, "The random generator's seed")
        ->type_name("N")
        ->capture_default_str()
        ->check(wholeNumber());
    app.add_option("--lang", c.session.language,
                   "The device's language code; one the game does not know plays in English, "
                   "with a line saying so")
        ->type_name("CODE")
        ->capture_default_str()
        ->check(CLI::Validator(
            [](std::string& v) {
                return isLanguageCode(v) ? std::string()
                                         : "expects a language code of letters, e.g. en; got " + printable(v);
            },
            ""));
    app.add_option("--shots", c.shotsDir,
                   "The folder for relative shot files, made when missing (default: the current folder)")
        ->type_name("DIR");
    app.add_option("--dump", c.dumpFile, "Write the state dump (JSON) here at the end (default: none)")
        ->type_name("FILE");
    app.add_option("--audio-out", c.audioOut,
                   "Write the game's sound, mixed, to this WAV file at the end (44,100 Hz, stereo, 16-bit; "
                   "frame N starts at sample N x 735). Default: none, and nothing is mixed")
        ->type_name("FILE");
    app.add_flag("--window", c.window, "Play in a window, with its sound (needs a display; headless without one)");
    // One string serves both the help and the refusal, so the two cannot disagree.
    const std::string trackerRule = "printable characters without blanks, at most " +
                                    std::to_string(GameApp::kMaxTrackerIdLength) + " (the game's own limit)";
    app.add_option("--tracker", c.session.trackerId,
                   "The analytics tracker identifier, " + trackerRule +
                       ", written to settings.ini in the --data folder (default: the settings entry, else built in)")
        ->type_name("ID")
        ->check(CLI::Validator(
            [trackerRule](std::string& v) { return isSafeTrackerId(v) ? std::string() : "expects " + trackerRule; },
            ""));
    app.add_flag("--echo-log", c.session.echoLog, "Also print the game's log lines to standard error");
    // Set before the option is declared and kept when --render-workers is absent.
    c.session.renderWorkers = defaultRenderWorkers();
    app.add_option("--render-workers", c.session.renderWorkers,
                   "The threads that draw each frame, 1 to " + std::to_string(eng::Renderer::kMaxWorkers) +
                       "; the pictures are the same for any number (default: the machine's cores, at most " +
                       std::to_string(kDefaultRenderWorkersCap) + ")")
        ->type_name("N")
        ->check(CLI::Validator(
            [](std::string& v) {
                // The range is tested on the text itself, so 0 or a number above the limit is
                // refused before it reaches the field.
                unsigned long long n = 0;
                return parseUnsigned(v, n) && n >= 1 && n <= unsigned(eng::Renderer::kMaxWorkers)
                           ? std::string()
                           : "expects a whole number from 1 to " + std::to_string(eng::Renderer::kMaxWorkers) +
                                 ", got " + v;
            },
            ""));
    auto* monkey =
        app.add_option("--monkey", c.monkeyEvents, "Play N random events (seeded by --seed), checking invariants")
            ->type_name("N")
            ->check(wholeNumber());
    // Giving both --monkey and --script is a parse error and ends with kExitUsage.
    monkey->excludes(script);

    try {
        // Help also arrives as an exception. CallForHelp derives from ParseError, so its handler
        // must come first, or --help would end as a usage error.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        r.exit = true;
        r.out = app.help();
        return r;
    } catch (const CLI::ParseError& e) {
        r.exit = true;
        r.status = kExitUsage;
        // The library's messages quote the arguments: kept to one short line.
        r.err = "host: " + printable(e.what(), 2 * kMaxQuoted) + "\n(host --help lists the options)\n";
        return r;
    }
    // Looked at only after a successful parse, so a bad option beside --help-script still gives
    // the usage error.
    if (helpScript) {
        r.exit = true;
        r.out = scriptReference();
        return r;
    }
    // The result can be ignored: text from the user has passed the same function as a validator,
    // and on failure the fields would keep their defaults. "1920x1080" sets 1920 and 1080.
    parseFrame(frame, c.session.frameWidth, c.session.frameHeight);
    // A code the game does not know plays in the game's own fallback; say which.
    const int game = Languages::gameLanguageForDeviceIndex(Languages::deviceLanguageIndex(c.session.language));
    // English for a code other than "en" is taken as the fallback. This sets only a note; `exit`
    // stays false and the run goes on.
    if (game == Languages::kGameEnglish && c.session.language != "en")
        r.notes = "host: --lang " + printable(c.session.language) +
                  ": the game does not know this language; it uses English (en) instead\n";
    // Counts uses of the option instead of testing the number, so --monkey 0 still selects the
    // monkey, with no events.
    c.monkey = monkey->count() > 0;
    if (c.checkOnly && c.scriptFile.empty()) {
        r.exit = true;
        r.status = kExitUsage;
        r.err = "host: --check needs a --script to check\n";
    }
    return r;
}

// Inputs are checked before outputs, so a wrong script or asset path fails before a folder has
// been created. A later failure does not remove folders already made.
bool prepareFolders(CommandLine& c, std::string& error) {
    std::error_code ec;
    if (!c.scriptFile.empty() && c.scriptFile != "-") {
        if (fs::is_directory(c.scriptFile, ec)) {
            error = "--script: " + printable(c.scriptFile) + " is a folder, not a script file";
            return false;
        }
        if (!fs::exists(c.scriptFile, ec)) {
            error = "--script: no file " + printable(c.scriptFile);
            return false;
        }
        if (access(c.scriptFile.c_str(), R_OK) != 0) {
            error = "--script: cannot read " + printable(c.scriptFile);
            return false;
        }
    }
    // A check needs only the script, so it neither requires the assets nor creates folders.
    if (c.checkOnly) return true;
    const std::string& assets = c.session.assetDir;
    if (!fs::exists(assets, ec)) {
        error = "--assets: no folder " + printable(assets);
        return false;
    }
    if (!fs::is_directory(assets, ec)) {
        error = "--assets: " + printable(assets) + " is a file, not a folder";
        return false;
    }
    // Read permission lists the folder and search permission opens the files in it; both are
    // required.
    if (access(assets.c_str(), R_OK | X_OK) != 0) {
        error = "--assets: cannot read the folder " + printable(assets);
        return false;
    }
    // An empty name means the option was not given, and no folder is made for it here.
    if (!c.session.dataDir.empty() && !prepareOutputFolder("--data", c.session.dataDir, error)) return false;
    if (!c.shotsDir.empty() && !prepareOutputFolder("--shots", c.shotsDir, error)) return false;
    // Comes after the folders are made, so --data out with --dump out/state.json works on a first
    // run: out exists by the time the dump's parent is tested.
    return prepareOutputFile("--dump", c.dumpFile, error) && prepareOutputFile("--audio-out", c.audioOut, error);
}

} // namespace host
