#pragma once
// The host's script language: one command a line, '#' starts a comment, arguments
// separated by blanks, "double quotes" around an argument with blanks (a backslash
// escapes a quote or a backslash inside). Coordinates are design units, origin
// bottom left. The whole script is checked before anything runs, so a bad line
// stops the run before its first frame. The commands are listed, with their
// arguments, in scriptCommands() (what `host --help-script` prints).
#include <cstdint>
#include <string>
#include <vector>

namespace host {
class HostSession;

struct ScriptCommand {
    int line = 0;
    std::string name;
    std::vector<std::string> words; // the arguments as written
    std::vector<double> numbers;    // the numeric arguments, checked
    std::vector<uint32_t> values;   // `random` values
};

struct ScriptError {
    int line = 0;
    std::string message;
    std::string file; // the script's name as reported; "" = "script"
    // "FILE:LINE: message", as compilers write it.
    std::string text() const;
};

// One command of the language as the reference lists it.
struct ScriptCommandHelp {
    const char* name;
    const char* args; // "" for none
    const char* what;
};
const std::vector<ScriptCommandHelp>& scriptCommands();
// The language's reference: syntax, quoting, the command table, expect lines.
std::string scriptReference();

// The largest script the host reads and its longest line: far above any real script
// (the tour is a few KB), so a runaway input (a device, an endless pipe) stops early.
constexpr size_t kMaxScriptBytes = size_t(4) << 20;
constexpr size_t kMaxScriptLineBytes = 16384;
// Reads a script: a regular file, or standard input for "-", of at most
// kMaxScriptBytes. False with a message naming the file ("FILE: not a regular file").
bool readScript(const std::string& file, std::string& out, std::string& error);

// Splits one line into words (comment removed, quotes honoured); false with a
// message on an unterminated quote.
bool splitWords(const std::string& line, std::vector<std::string>& words, std::string& error);
// Checks and parses a whole script (no line longer than kMaxScriptLineBytes); `file`
// names it in errors.
bool parseScript(const std::string& text, std::vector<ScriptCommand>& out, ScriptError& err,
                 const std::string& file = "");

struct ScriptContext {
    std::string shotsDir; // relative `shot` files go here ("" = current folder)
};
// Runs parsed commands; false with the line of a command that could not be carried
// out (tapnode finding no node, a file that cannot be written). An unbooted session
// is booted by the first command: by `surface W H` itself when the script opens with
// it, else with the session's frame size before that command.
bool runScript(HostSession& session, const std::vector<ScriptCommand>& commands, const ScriptContext& ctx,
               ScriptError& err);
// Parse and run; the exit status (0 done, 2 bad or failed script) with the message.
int playScript(HostSession& session, const std::string& text, const ScriptContext& ctx, std::string& message,
               const std::string& file = "");
} // namespace host
