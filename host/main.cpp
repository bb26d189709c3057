// The host: boots the game as the Android host would and plays a script (or a
// monkey), headless by default. `host --help` describes the options and the exit
// statuses, `host --help-script` the script language.
#include <cstdio>
#include <iostream>
#include <string>

#include "CommandLine.h"
#include "DataFolderLock.h"
#include "ErrorText.h"
#include "HostSession.h"
#include "Monkey.h"
#include "Script.h"
#include "Window.h"

// Everything that can be refused early (options, folders, lock, script) is settled before a
// session exists, and each such failure returns at once. Once the run has started, failures only
// set the status, so the capture, the dump and the window's closing still get their turn.
int main(int argc, char** argv) {
    host::ParsedCommandLine parsed = host::parseCommandLine(argc, argv);
    if (parsed.exit) {
        std::fputs(parsed.out.c_str(), stdout);
        std::fputs(parsed.err.c_str(), stderr);
        return parsed.status;
    }
    std::fputs(parsed.notes.c_str(), stderr);
    host::CommandLine& cl = parsed.line;
    std::string problem;
    if (!host::prepareFolders(cl, problem)) {
        std::fprintf(stderr, "host: %s\n", problem.c_str());
        return host::kExitUsage;
    }
    // Taken before anything is read or written there. A fresh folder of our own needs none.
    host::DataFolderLock lock;
    // The lock is declared outside the session's block, so it outlives the session. A check-only
    // run skips it.
    if (!cl.checkOnly && !cl.session.dataDir.empty() && !lock.acquire(cl.session.dataDir, problem)) {
        std::fprintf(stderr, "host: %s\n", problem.c_str());
        return host::kExitUsage;
    }

    std::string scriptText;
    const std::string scriptName = host::scriptDisplayName(cl.scriptFile);
    // With no script file the text stays empty and is parsed as an empty script.
    if (!cl.scriptFile.empty() && !host::readScript(cl.scriptFile, scriptText, problem)) {
        std::fprintf(stderr, "host: --script: %s\n", problem.c_str());
        return host::kExitUsage;
    }
    // Check the whole script before booting, so a bad line runs nothing.
    std::vector<host::ScriptCommand> commands;
    host::ScriptError err;
    if (!host::parseScript(scriptText, commands, err, scriptName)) {
        std::fprintf(stderr, "%s\n", err.text().c_str());
        return host::kExitUsage;
    }
    if (cl.checkOnly) return host::kExitDone;

    int status = host::kExitDone;
    {
        // The inner block destroys the session before main returns and before the lock goes.
        host::HostSession session(cl.session);
        if (!session.setupError().empty()) {
            std::fprintf(stderr, "host: %s\n", session.setupError().c_str());
            return host::kExitUsage;
        }
        // Started before the window opens or any script command runs, so a bad target ends the run
        // here with nothing to close.
        if (!cl.audioOut.empty() && !session.startAudioCapture(cl.audioOut, problem)) {
            std::fprintf(stderr, "host: --audio-out: %s\n", problem.c_str());
            return host::kExitUsage;
        }
        // Opened before the script or monkey plays, because the frame hook it installs is what
        // shows their frames. Without a display the run goes on headless.
        bool shown = cl.window && host::openWindow(session);
        if (cl.window && !shown) std::fprintf(stderr, "host: no display could take a window; running headless\n");
        if (cl.monkey) {
            // The monkey needs a booted game, so the surface is made first; the parsed script is
            // not played in this mode.
            session.surface();
            host::MonkeyOptions mo;
            mo.events = cl.monkeyEvents;
            mo.seed = cl.session.seed;
            status = host::runMonkey(session, mo, std::cout) ? host::kExitDone : host::kExitMonkeyFailed;
        } else {
            host::ScriptContext ctx;
            ctx.shotsDir = cl.shotsDir;
            // A failing command does not return: the sound captured up to that point and the dump
            // are still written.
            if (!host::runScript(session, commands, ctx, err)) {
                std::fprintf(stderr, "%s\n", err.text().c_str());
                status = host::kExitUsage;
            }
            // An empty script still launches the game.
            if (!session.isBooted()) session.surface();
        }
        // Interactive play follows only a clean run; after a failure the host exits instead of
        // waiting for someone to close the window.
        if (shown && status == host::kExitDone) host::runWindow(session);
        if (!cl.audioOut.empty()) {
            bool cut = false;
            // Comes after the interactive part, so sound made there belongs to the capture too.
            if (!session.finishAudioCapture(problem, cut)) {
                std::fprintf(stderr, "host: --audio-out: %s\n", problem.c_str());
                // The first failure decides the exit status: a failed monkey run keeps its own
                // status even if the capture cannot be written either.
                if (status == host::kExitDone) status = host::kExitUsage;
            } else if (cut) {
                std::fprintf(stderr,
                             "host: --audio-out: the run outgrew the WAV format's 4 GiB; its end is left out\n");
            }
        }
        std::string why;
        if (!cl.dumpFile.empty() && !session.writeDump(cl.dumpFile, &why)) {
            std::fprintf(stderr, "host: --dump: cannot write %s (%s)\n", host::printable(cl.dumpFile).c_str(),
                         why.c_str());
            if (status == host::kExitDone) status = host::kExitUsage;
        }
        // Must happen while the session is alive: closing uses it to remove the audio and frame
        // hooks, and the frame hook holds a reference to it.
        if (shown) host::closeWindow(session);
    }
    return status;
}
