/*
 * Turns script text into checked commands and plays them on a HostSession. Text from readScript
 * goes to parseScript, which cuts it into lines, has splitWords make words and lets check validate
 * each command and fill its numbers or values. runScript then reads those vectors by fixed index
 * without checking sizes, so it must be given only commands that parseScript accepted. Both report
 * their first failure through one ScriptError and stop there; playScript joins the two and maps
 * the result to an exit status. A command's name, argument order and defaults have to agree
 * between check, runScript and the table in scriptCommands.
 */
#include "Script.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>

#include <unistd.h>

#include "Dump.h"
#include "ErrorText.h"
#include "HostSession.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"

namespace host {

namespace {
// Bounds that keep a typo from running for hours.
constexpr double kMaxFrames = 1e6;
// Bounds both axes in either direction, so coordinates stay far inside float range when runScript
// narrows them.
constexpr double kMaxCoordinate = 1e7;
constexpr int kMaxTouchId = 1000;
constexpr int kMaxSteps = 10000;
constexpr int kMaxSurface = 16384;

// Accepts a word only if the whole of it is one finite number: "3x" fails because parsing stops
// before the end, "1e999" because it overflows. from_chars takes no leading plus, hence the skip,
// and it does read "inf" and "nan", hence the isfinite test.
bool parseNumber(const std::string& w, double& out) {
    const char* b = w.data();
    const char* e = b + w.size();
    if (b != e && *b == '+') ++b;
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e && b != e && std::isfinite(out);
}

// Whole numbers only: "1.5" stops at the dot and fails the end test, and a value too big for long
// long comes back as an error. A leading plus is refused here, unlike in parseNumber.
bool parseInteger(const std::string& w, long long& out) {
    const char* b = w.data();
    const char* e = b + w.size();
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e && b != e;
}

// Argument checks for one command, written to be chained with &&. Each numeric helper appends to
// cmd.numbers as it succeeds, so the order of the calls fixes the indexes runScript reads. The
// helpers index cmd.words directly, so count must pass first.
struct Checker {
    ScriptCommand& cmd;
    ScriptError& err;

    // Returns false so that a caller can record the error and leave in one statement.
    bool fail(const std::string& msg) {
        err.line = cmd.line;
        err.message = cmd.name + ": " + msg;
        return false;
    }
    bool count(size_t lo, size_t hi, const char* usage) {
        size_t n = cmd.words.size();
        if (n < lo || n > hi) return fail(std::string("expects ") + usage);
        return true;
    }
    // Both limits are inclusive. Nothing is appended on failure, so a refused word never shifts
    // the later indexes.
    bool number(size_t i, double lo, double hi, const char* what) {
        double v = 0;
        if (!parseNumber(cmd.words[i], v))
            return fail(std::string("bad ") + what + " \"" + printable(cmd.words[i]) + "\"");
        if (v < lo || v > hi) return fail(std::string(what) + " out of range: " + printable(cmd.words[i]));
        cmd.numbers.push_back(v);
        return true;
    }
    bool integer(size_t i, long long lo, long long hi, const char* what) {
        long long v = 0;
        if (!parseInteger(cmd.words[i], v))
            return fail(std::string("bad ") + what + " \"" + printable(cmd.words[i]) + "\" (a whole number)");
        if (v < lo || v > hi) return fail(std::string(what) + " out of range: " + printable(cmd.words[i]));
        // Stored as double beside the coordinates; every limit passed in by check is at most
        // 1,000,000, so the value is exact and casts back to int without loss.
        cmd.numbers.push_back(double(v));
        return true;
    }
    bool point(size_t i) {
        return number(i, -kMaxCoordinate, kMaxCoordinate, "x") && number(i + 1, -kMaxCoordinate, kMaxCoordinate, "y");
    }
    // Leaves id, x and y at indexes 0, 1 and 2 for down, move, up and cancel alike.
    bool touch() { return count(3, 3, "ID X Y") && integer(0, 0, kMaxTouchId, "touch id") && point(1); }
};

// Nodes showing the picture, shown or not; as with tapnode, an image item's own
// picture sprites are parts of it, not further nodes.
int countPictures(const eng::Node* n, const std::string& image, bool inside = false) {
    // Only the topmost match on a branch counts. `inside` stays set for everything below it, so an
    // item with two sprites of the same picture adds 1, not 3.
    const bool match = nodeImage(n) == image;
    int c = match && !inside ? 1 : 0;
    for (const eng::Node* k : n->getChildren())
        c += countPictures(k, image, inside || match);
    return c;
}

// What a script writer needs when tapnode finds nothing: the number asked for, and
// whether fewer are shown or the picture is there but hidden.
std::string tapnodeMiss(const HostSession& s, const std::string& image, int n) {
    std::string notes;
    if (n > 1) notes = "number " + std::to_string(n);
    int shown = 0;
    // findNode counts from 1 and gives null past the last shown node, so the loop ends at the
    // number shown, or at n if there are that many.
    while (shown < n && s.findNode(image, shown + 1))
        ++shown;
    const eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    // Without a running scene there is nothing to count, and the message then makes no claim about
    // hidden nodes.
    const int all = scene ? countPictures(scene, image) : 0;
    std::string why;
    if (shown > 0)
        why = "only " + std::to_string(shown) + " shown";
    else if (all > 0)
        why = all == 1 ? "one node has it but is hidden" : std::to_string(all) + " nodes have it but are hidden";
    // Asking for number 3 when two are shown gives "(number 3; only 2 shown)". Asking for the
    // first when no node has the picture leaves the notes empty, and the brackets are dropped.
    if (!why.empty()) notes += (notes.empty() ? "" : "; ") + why;
    return "no shown node with the picture \"" + printable(image) + "\"" + (notes.empty() ? "" : " (" + notes + ")");
}

// Validates one command and stores its numeric arguments, defaults included, so that runScript can
// index them without looking at how many words were written. Returns false with err.line and
// err.message set; err.file is left to parseScript.
bool check(ScriptCommand& cmd, ScriptError& err) {
    Checker c{cmd, err};
    const std::string& n = cmd.name;
    const auto& w = cmd.words;
    if (n == "tick") {
        if (!c.count(0, 1, "[N]")) return false;
        // The default is stored as if written, since runScript always reads numbers[0] for tick.
        if (w.empty()) cmd.numbers.push_back(1);
        return w.empty() || c.integer(0, 0, (long long)kMaxFrames, "frame count");
    }
    // The frame cap expressed in seconds: 1,000,000 / 60 is about 16,666.67 s.
    if (n == "wait") return c.count(1, 1, "SECONDS") && c.number(0, 0, kMaxFrames / 60, "seconds");
    if (n == "tap") return c.count(2, 2, "X Y") && c.point(0);
    if (n == "down" || n == "move" || n == "up" || n == "cancel") return c.touch();
    if (n == "drag") {
        // The two points fill indexes 0 to 3, so the step count, written or default, always lands
        // at index 4.
        if (!c.count(4, 5, "X1 Y1 X2 Y2 [STEPS]") || !c.point(0) || !c.point(2)) return false;
        if (w.size() == 4) {
            cmd.numbers.push_back(10);
            return true;
        }
        return c.integer(4, 1, kMaxSteps, "steps");
    }
    if (n == "tapnode") {
        if (!c.count(1, 2, "IMAGE [N]")) return false;
        // A quoted "" is a real word to splitWords and passes the count, so emptiness needs its
        // own test.
        if (w[0].empty()) return c.fail("empty image name");
        if (w.size() == 1) {
            cmd.numbers.push_back(1);
            return true;
        }
        return c.integer(1, 1, 1000000, "node number");
    }
    if (n == "back" || n == "pause" || n == "resume") return c.count(0, 0, "no arguments");
    if (n == "surface")
        return c.count(2, 2, "W H") && c.integer(0, 1, kMaxSurface, "width") && c.integer(1, 1, kMaxSurface, "height");
    if (n == "java") {
        if (!c.count(1, 2, "NATIVE [ARG]")) return false;
        if (!HostSession::isBridgeNative(w[0]))
            return c.fail("unknown native \"" + printable(w[0]) +
                          "\" (ScaleMyView, isAdColonyAdAvailable, AdColonyVideoShown, saveShareCallback)");
        // ScaleMyView without an argument is accepted too; runScript then passes an empty string.
        if (w.size() == 2 && w[0] != "ScaleMyView") return c.fail(w[0] + " takes no argument");
        return true;
    }
    if (n == "default") {
        if (!c.count(3, 3, "KEY bool|int|float VALUE")) return false;
        if (w[0].empty()) return c.fail("empty key");
        if (w[1] != "bool" && w[1] != "int" && w[1] != "float")
            return c.fail("bad type \"" + printable(w[1]) + "\" (bool, int or float)");
        // The parsed value is only a trial and is dropped; runScript hands the original text to
        // setDefault. Parsing it here makes a bad value fail before the first frame.
        eng::UserDefault::Value v;
        if (!HostSession::parseDefault(w[1], w[2], v))
            return c.fail("bad " + w[1] + " value \"" + printable(w[2]) + "\"");
        return true;
    }
    if (n == "missing") {
        if (!c.count(1, 1, "CLASS.METHOD")) return false;
        // The last dot splits class from method, so a class name may itself contain dots: in
        // "a.b.C.run" the method is "run". A dot at either end would leave one side empty and is
        // refused.
        size_t dot = w[0].rfind('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == w[0].size())
            return c.fail("expects CLASS.METHOD, got \"" + printable(w[0]) + "\"");
        return true;
    }
    if (n == "random") {
        if (w.empty()) return c.fail("expects N...");
        for (const std::string& v : w) {
            long long x = 0;
            // The range test is done on the 64-bit value, before the narrowing cast: 4294967296 is
            // refused instead of wrapping to 0.
            if (!parseInteger(v, x) || x < 0 || x > 0xFFFFFFFFll)
                return c.fail("bad value \"" + printable(v) + "\" (0 to 4294967295)");
            cmd.values.push_back(uint32_t(x));
        }
        return true;
    }
    if (n == "shot" || n == "dump") {
        if (!c.count(1, 1, "FILE")) return false;
        if (w[0].empty()) return c.fail("empty file name");
        return true;
    }
    // Checker::fail would put the name in front as a prefix, but here the name is itself the
    // mistake, so it is quoted through printable instead.
    err.line = cmd.line;
    err.message = "unknown command \"" + printable(n) + "\" (host --help-script lists the commands)";
    return false;
}
} // namespace

// Help text only: neither check nor runScript consults it, so a new command needs an entry here
// and a branch in both of them. The table is built on the first call and the returned reference
// stays valid afterwards.
const std::vector<ScriptCommandHelp>& scriptCommands() {
    static const std::vector<ScriptCommandHelp> table = {
        {"tick", "[N]", "run N frames of 1/60 s (default 1)"},
        {"wait", "SECONDS", "run the frames covering SECONDS, rounded up to a whole frame"},
        {"tap", "X Y", "touch 0 down, one frame, up, one frame"},
        {"down", "ID X Y", "touch ID goes down (no frame runs)"},
        {"move", "ID X Y", "touch ID moves (no frame runs)"},
        {"up", "ID X Y", "touch ID lifts (no frame runs)"},
        {"cancel", "ID X Y", "touch ID is cancelled (no frame runs)"},
        {"drag", "X1 Y1 X2 Y2 [STEPS]", "touch 0 down, STEPS moves one frame apart (default 10), up"},
        {"tapnode", "IMAGE [N]",
         "tap the centre of the N-th shown node showing the picture IMAGE (default 1); "
         "the run fails when there is none"},
        {"back", "", "the back key"},
        {"pause", "", "the app goes to the background"},
        {"resume", "", "the app comes back"},
        {"surface", "W H", "the renderer-init native with a W x H pixel frame (the first one boots the game)"},
        {"java", "NATIVE [ARG]",
         "a bridge native: ScaleMyView ARG, isAdColonyAdAvailable, AdColonyVideoShown or "
         "saveShareCallback"},
        {"default", "KEY bool|int|float VALUE", "write a user default as the Java host does"},
        {"missing", "CLASS.METHOD", "the Java host lacks that method from now on"},
        {"random", "N...",
         "the next values the game's random choices get (0 to 4294967295); particles never take them"},
        {"shot", "FILE", "the frame as a PNG file (a relative FILE goes under --shots)"},
        {"dump", "FILE", "the state dump as JSON (relative to the current folder)"},
    };
    return table;
}

std::string scriptReference() {
    std::ostringstream s;
    s << "The host's script language\n\n"
         "One command a line; '#' starts a comment. Arguments are separated by blanks;\n"
         "an argument with blanks goes in double quotes, and a backslash escapes a quote\n"
         "or a backslash inside them:\n"
         "    tapnode \"cack_BigPlate_ 01.png\"\n"
         "Coordinates are design units (768 x 1024), origin bottom left. The game boots at\n"
         "the first command (with that frame size when it is `surface W H`). The whole\n"
         "script is checked before anything runs; an error reads FILE:LINE: message.\n\n"
         "A script is a regular file or '-' (standard input), of at most "
      << (kMaxScriptBytes >> 20) << " MiB,\nwith lines of at most " << kMaxScriptLineBytes
      << " bytes; a larger one is refused (exit 2).\n\n"
         "Commands:\n";
    // The widest name plus arguments sets the column for the descriptions. No head is longer than
    // width, so the unsigned subtraction below cannot wrap: with a width of 32, "tick [N]" takes 8
    // characters and gets 26 blanks.
    size_t width = 0;
    for (const auto& c : scriptCommands())
        width = std::max(width, std::string(c.name).size() + 1 + std::string(c.args).size());
    for (const auto& c : scriptCommands()) {
        std::string head = std::string(c.name) + (*c.args ? std::string(" ") + c.args : "");
        s << "  " << head << std::string(width + 2 - head.size(), ' ') << c.what << "\n";
    }
    s << "\nA script in tests/scripts/ starts with the line \"# expect-exit N\": the exit status\n"
         "tests/scripts/run_scripts.sh expects of it (0 done, 2 a bad or failed line).\n\n"
         "Example (a colouring page, a brush stroke, a screenshot and the dump):\n"
         "    # expect-exit 0\n"
         "    wait 3.5                          # the splash hands over to home\n"
         "    tapnode image_play_button.png     # the picker comes 0.6 s later\n"
         "    wait 2\n"
         "    tapnode Paint_View_Button.png     # the pages take taps from 5.5 s\n"
         "    wait 6.5\n"
         "    tap 384 512                       # the middle page opens its canvas\n"
         "    wait 3.6\n"
         "    drag 250 512 520 512 3            # a stroke in the first colour\n"
         "    wait 0.5\n"
         "    shot canvas.png\n"
         "    dump canvas.json\n";
    return s.str();
}

bool readScript(const std::string& file, std::string& out, std::string& error) {
    out.clear();
    const std::string name = printable(file == "-" ? "<stdin>" : file);
    // Shared by both sources, so an oversized file and an oversized pipe are reported in the same
    // words.
    const std::string tooBig = "larger than " + std::to_string(kMaxScriptBytes) + " bytes (the cap)";
    if (file != "-") {
        std::string why;
        if (eng::FileUtils::readFile(file, out, kMaxScriptBytes, &why)) return true;
        // The size case is recognised by the start of readFile's reason, so this test depends on
        // that wording; other reasons pass through unchanged.
        error = name + ": " + (why.rfind("larger than", 0) == 0 ? tooBig : why);
        return false;
    }
    // Standard input may be a pipe that never ends: read no more than the cap.
    char buf[65536];
    for (;;) {
        ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
        // A signal that interrupts the read is not an error; the read is simply tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = name + ": " + strerror(errno);
            return false;
        }
        if (n == 0) return true;
        // Tested before appending, so `out` never grows past the cap. A script of exactly
        // kMaxScriptBytes is still accepted.
        if (out.size() + size_t(n) > kMaxScriptBytes) {
            out.clear();
            error = name + ": " + tooBig;
            return false;
        }
        out.append(buf, size_t(n));
    }
}

std::string ScriptError::text() const {
    return (file.empty() ? std::string("script") : printable(file)) + ":" + std::to_string(line) + ": " + message;
}

bool splitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    size_t i = 0;
    const size_t n = line.size();
    for (;;) {
        // The carriage return counts as a blank, so lines ending in CR LF split like any others.
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        if (i >= n || line[i] == '#') return true;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                char ch = line[i++];
                if (ch == '"') {
                    closed = true;
                    break;
                }
                if (ch == '\\' && i < n && (line[i] == '"' || line[i] == '\\')) ch = line[i++];
                word.push_back(ch);
            }
            if (!closed) {
                error = "unterminated quote";
                return false;
            }
        } else {
            // A bare word also ends at '#', so `tick 5#note` gives "tick" and "5"; a '#' belonging
            // to an argument needs quotes. A quote in the middle of a bare word is an ordinary
            // character.
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#')
                word.push_back(line[i++]);
        }
        // Also reached by "", which adds an empty word so that the argument count matches what was
        // written.
        words.push_back(std::move(word));
    }
}

// Stops at the first bad line. `out` then still holds the commands before it, so callers must go
// by the return value.
bool parseScript(const std::string& text, std::vector<ScriptCommand>& out, ScriptError& err, const std::string& file) {
    out.clear();
    err.file = file;
    size_t start = 0;
    int lineNo = 0;
    // With <=, text ending in a newline yields one last empty line, which is skipped as having no
    // words. When no newline is left, start becomes size + 1 and the loop ends. Empty text
    // succeeds with no commands.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        ++lineNo;
        // Checked before the line is copied, and it covers comment lines as well.
        if (end - start > kMaxScriptLineBytes) {
            err.line = lineNo;
            err.message = "line longer than " + std::to_string(kMaxScriptLineBytes) + " bytes (the cap)";
            return false;
        }
        std::string line = text.substr(start, end - start);
        start = end + 1;
        std::vector<std::string> words;
        std::string error;
        if (line.find('\0') != std::string::npos) {
            err.line = lineNo;
            err.message = "NUL byte in line";
            return false;
        }
        if (!splitWords(line, words, error)) {
            err.line = lineNo;
            err.message = error;
            return false;
        }
        // Blank and comment lines give no command but have already been counted, so reported line
        // numbers match the file.
        if (words.empty()) continue;
        ScriptCommand cmd;
        cmd.line = lineNo;
        cmd.name = words.front();
        cmd.words.assign(words.begin() + 1, words.end());
        if (!check(cmd, err)) return false;
        out.push_back(std::move(cmd));
    }
    return true;
}

// Carries the commands out in order and stops at the first that fails; what earlier ones did stays
// done. An empty list does not boot the session.
bool runScript(HostSession& s, const std::vector<ScriptCommand>& commands, const ScriptContext& ctx, ScriptError& err) {
    // The caller's err.file stays: it names the script.
    auto fail = [&](const ScriptCommand& c, const std::string& msg) {
        err.line = c.line;
        err.message = c.name + ": " + msg;
        return false;
    };
    for (const ScriptCommand& c : commands) {
        // The first renderer-init boots the game: a script may open with its own
        // `surface W H`, otherwise the session's frame size is used.
        if (!s.isBooted() && c.name != "surface") s.surface();
        const auto& w = c.words;
        const auto& x = c.numbers;
        auto f = [&](size_t i) { return float(x[i]); };
        // The int casts rely on the ranges set in check. `wait` goes through framesFor and tick
        // because HostSession::wait takes a float, which would round the parsed double first.
        if (c.name == "tick")
            s.tick(int(x[0]));
        else if (c.name == "wait")
            s.tick(HostSession::framesFor(x[0]));
        else if (c.name == "tap")
            s.tap(f(0), f(1));
        else if (c.name == "down")
            s.down(int(x[0]), f(1), f(2));
        else if (c.name == "move")
            s.move(int(x[0]), f(1), f(2));
        else if (c.name == "up")
            s.up(int(x[0]), f(1), f(2));
        else if (c.name == "cancel")
            s.cancel(int(x[0]), f(1), f(2));
        else if (c.name == "drag")
            s.drag(f(0), f(1), f(2), f(3), int(x[4]));
        else if (c.name == "tapnode") {
            // The reason is worked out right after the miss, before another command can change the
            // scene.
            if (!s.tapNode(w[0], int(x[0]))) return fail(c, tapnodeMiss(s, w[0], int(x[0])));
        } else if (c.name == "back")
            s.back();
        else if (c.name == "pause")
            s.pause();
        else if (c.name == "resume")
            s.resume();
        else if (c.name == "surface")
            s.surface(int(x[0]), int(x[1]));
        else if (c.name == "java")
            s.java(w[0], w.size() > 1 ? w[1] : "");
        else if (c.name == "default") {
            // check has already accepted the type and value, which leaves the write as the reason
            // reported for a false result.
            if (!s.setDefault(w[0], w[1], w[2])) return fail(c, "the store could not be written");
        } else if (c.name == "missing")
            s.missing(w[0]);
        else if (c.name == "random")
            s.queueRandom(std::vector<unsigned>(c.values.begin(), c.values.end()));
        else if (c.name == "shot") {
            std::string path = w[0];
            // front() needs a non-empty path, which check guarantees. With shotsDir "out", "a.png"
            // becomes "out/a.png", while "/tmp/a.png" is kept; `dump` paths do not get this
            // prefix.
            if (!ctx.shotsDir.empty() && path.front() != '/') path = ctx.shotsDir + "/" + path;
            std::string why;
            if (!s.shot(path, &why)) return fail(c, "cannot write \"" + printable(path) + "\" (" + why + ")");
        } else if (c.name == "dump") {
            std::string why;
            if (!s.writeDump(w[0], &why)) return fail(c, "cannot write \"" + printable(w[0]) + "\" (" + why + ")");
        }
    }
    return true;
}

int playScript(HostSession& session, const std::string& text, const ScriptContext& ctx, std::string& message,
               const std::string& file) {
    std::vector<ScriptCommand> commands;
    ScriptError err;
    // The || keeps runScript from starting unless the whole script parsed, so status 2 from a bad
    // line means no frame ran, while 2 from a failed command may follow many.
    if (!parseScript(text, commands, err, file) || !runScript(session, commands, ctx, err)) {
        message = err.text();
        return 2;
    }
    message.clear();
    return 0;
}

} // namespace host
