#pragma once
// The host's command line: one declaration per option (its help text and default
// come from there), then the checks of the folders and files it names, so a bad
// option or an unusable folder stops the run before the game boots.
#include <string>

#include "HostSession.h"

namespace host {

// Exit statuses of the host program.
constexpr int kExitDone = 0;
constexpr int kExitMonkeyFailed = 1;
constexpr int kExitUsage = 2;

// The default of --render-workers: the machine's cores, at most this many (the phones
// the game is for have four to eight; beyond four a frame gains little).
constexpr int kDefaultRenderWorkersCap = 4;
int defaultRenderWorkers();

struct CommandLine {
    SessionOptions session;
    std::string scriptFile; // "" none, "-" standard input
    std::string shotsDir, dumpFile;
    std::string audioOut; // "" = no sound is mixed
    bool window = false;
    bool checkOnly = false;
    bool monkey = false;
    unsigned long long monkeyEvents = 0;
};

struct ParsedCommandLine {
    CommandLine line;
    bool exit = false; // true: print `out`/`err` and exit with `status`
    int status = kExitDone;
    std::string out, err;
    // Lines for standard error when the run goes on (an unknown --lang code).
    std::string notes;
};

// Parses the arguments (argv[0] is the program). Help and --help-script end with
// status 0 and the text in `out`; a bad option with status 2 and one message in `err`.
ParsedCommandLine parseCommandLine(int argc, const char* const* argv);
// Checks the folders and files the command line names and creates the output
// folders; false with one message naming the option and the path.
bool prepareFolders(CommandLine& line, std::string& error);
// The name a script is reported under: its path, or "<stdin>" for "-".
std::string scriptDisplayName(const std::string& scriptFile);

} // namespace host
