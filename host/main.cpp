// The host: boots the game as the Android host would and plays a script (or a
// monkey), headless by default. Exit status: 0 done, 2 bad usage or a bad script
// line, 1 a failed monkey run.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "HostSession.h"
#include "Monkey.h"
#include "Script.h"
#include "Window.h"

namespace {

const char* kUsage = "usage: host [--script FILE|-] [--assets DIR] [--data DIR] [--frame WxH] [--seed N]\n"
                     "            [--lang CODE] [--shots DIR] [--dump FILE] [--window] [--tracker ID]\n"
                     "            [--echo-log] [--monkey N]\n";

int usage(const std::string& msg) {
    std::fprintf(stderr, "host: %s\n%s", msg.c_str(), kUsage);
    return 2;
}

bool parseUnsigned(const std::string& s, unsigned long long& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty();
}

bool parseFrame(const std::string& s, int& w, int& h) {
    size_t x = s.find('x');
    unsigned long long a = 0, b = 0;
    if (x == std::string::npos || !parseUnsigned(s.substr(0, x), a) || !parseUnsigned(s.substr(x + 1), b)) return false;
    if (a < 1 || b < 1 || a > 16384 || b > 16384) return false;
    w = int(a);
    h = int(b);
    return true;
}

bool isLanguageCode(const std::string& s) {
    if (s.empty() || s.size() > 8) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

bool readAll(const std::string& file, std::string& out) {
    if (file == "-") {
        std::ostringstream ss;
        ss << std::cin.rdbuf();
        out = ss.str();
        return true;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    host::SessionOptions opt;
    std::string scriptFile, shotsDir, dumpFile;
    bool window = false;
    unsigned long long monkeyEvents = 0;
    bool monkey = false;

    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == "--window") {
            window = true;
        } else if (a == "--echo-log") {
            opt.echoLog = true;
        } else if (a == "--script") {
            if (!value(scriptFile)) return usage("--script needs a file (or -)");
        } else if (a == "--assets") {
            if (!value(opt.assetDir)) return usage("--assets needs a folder");
        } else if (a == "--data") {
            if (!value(opt.dataDir) || opt.dataDir.empty()) return usage("--data needs a folder");
        } else if (a == "--shots") {
            if (!value(shotsDir) || shotsDir.empty()) return usage("--shots needs a folder");
        } else if (a == "--dump") {
            if (!value(dumpFile) || dumpFile.empty()) return usage("--dump needs a file");
        } else if (a == "--frame") {
            if (!value(v) || !parseFrame(v, opt.frameWidth, opt.frameHeight))
                return usage("--frame needs WxH, e.g. 768x1024");
        } else if (a == "--seed") {
            if (!value(v) || !parseUnsigned(v, opt.seed)) return usage("--seed needs a whole number");
        } else if (a == "--lang") {
            if (!value(v) || !isLanguageCode(v)) return usage("--lang needs a language code, e.g. en");
            opt.language = v;
        } else if (a == "--tracker") {
            if (!value(v) || !host::isSafeTrackerId(v))
                return usage("--tracker needs an identifier of printable characters without blanks");
            opt.trackerId = v;
        } else if (a == "--monkey") {
            if (!value(v) || !parseUnsigned(v, monkeyEvents)) return usage("--monkey needs a number of events");
            monkey = true;
        } else {
            return usage("unknown option " + a);
        }
    }
    if (monkey && !scriptFile.empty()) return usage("--monkey and --script do not go together");

    std::string scriptText;
    if (!scriptFile.empty() && !readAll(scriptFile, scriptText)) return usage("cannot read the script " + scriptFile);
    // Check the whole script before booting, so a bad line runs nothing.
    std::vector<host::ScriptCommand> commands;
    host::ScriptError err;
    if (!host::parseScript(scriptText, commands, err)) {
        std::fprintf(stderr, "%s\n", err.text().c_str());
        return 2;
    }

    if (!shotsDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(shotsDir, ec);
    }

    int status = 0;
    {
        host::HostSession session(opt);
        bool shown = window && host::openWindow(session);
        if (window && !shown) std::fprintf(stderr, "host: no display; running headless\n");
        if (monkey) {
            session.surface();
            host::MonkeyOptions mo;
            mo.events = monkeyEvents;
            mo.seed = opt.seed;
            status = host::runMonkey(session, mo, std::cout) ? 0 : 1;
        } else {
            host::ScriptContext ctx;
            ctx.shotsDir = shotsDir;
            if (!host::runScript(session, commands, ctx, err)) {
                std::fprintf(stderr, "%s\n", err.text().c_str());
                status = 2;
            }
            // An empty script still launches the game.
            if (!session.isBooted()) session.surface();
        }
        if (shown && status == 0) host::runWindow(session);
        if (!dumpFile.empty() && !session.writeDump(dumpFile)) {
            std::fprintf(stderr, "host: cannot write the dump %s\n", dumpFile.c_str());
            if (status == 0) status = 2;
        }
        if (shown) host::closeWindow(session);
    }
    return status;
}
