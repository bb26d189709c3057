// What the host reads and writes for the user, as a hostile user meets it: planted
// links, pipes and folders at the files it writes, endless or huge scripts, two hosts
// on one data folder, huge or raw arguments in error lines.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "CommandLine.h"
#include "DataFolderLock.h"
#include "ErrorText.h"
#include "HostRun.h"
#include "Script.h"
#include "PlantedFiles.h"
#include "TempDir.h"
#include "core/GameApp.h"

namespace fs = std::filesystem;

namespace {

using hosttest::HostRun;

// Follows symbolic links and gives an empty string for a file that cannot be opened. Tests that
// need to know whether a path is itself a link therefore ask symlink_status as well.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Each test works in a temporary folder with an existing data folder and an empty script. The host
// runs with it as the base, so tests plant an obstacle, run the host, then look at the exit
// status, the message and what became of the files.
class HostFileSafety : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = testsupport::makeTempDir("host-safety");
        ASSERT_FALSE(m_dir.empty());
        fs::create_directory(m_dir + "/data");
        std::ofstream(m_dir + "/empty.script") << "";
    }
    void TearDown() override { fs::remove_all(m_dir); }
    HostRun host(const std::string& args) { return hosttest::runHost(m_dir, args); }
    std::string data(const std::string& name = "") const { return m_dir + "/data" + (name.empty() ? "" : "/" + name); }
    // A file outside every folder the host is given, and links to it.
    std::string plantVictim(const std::string& link) {
        // The text is a marker: if the host writes through one of the links, the victim no longer
        // reads "precious". The returned path lets a test add more links to the same file.
        const std::string victim = m_dir + "/victim.txt";
        std::ofstream(victim) << "precious";
        fs::create_symlink(victim, link);
        return victim;
    }
    std::string m_dir;
};

TEST_F(HostFileSafety, TrackerSettingsThatCannotBeWrittenExitTwoNamingThem) {
    for (const testsupport::PlantedObstacle& o : testsupport::plantedObstacles()) {
        SCOPED_TRACE(o.why);
        // Every obstacle is planted under the same name, so the one from the previous round has to
        // go first.
        fs::remove_all(data());
        fs::create_directory(data());
        o.plant(data("settings.ini"));
        HostRun r = host("--data data --tracker UA-TEST-2");
        EXPECT_EQ(r.status, 2) << r.output;
        EXPECT_EQ(r.output.rfind("host: --tracker: cannot write settings.ini in ", 0), 0u) << r.output;
        // The obstacle carries the reason the host must give, so each kind is checked for its own
        // explanation and not just for a refusal.
        EXPECT_NE(r.output.find(std::string("(") + o.why + ")"), std::string::npos) << r.output;
    }
}

TEST_F(HostFileSafety, TrackerReplacesAPlantedLinkNeverItsTarget) {
    const std::string victim = plantVictim(data("settings.ini"));
    // The temporary name is linked to the victim as well, so a write through either settings.ini
    // or settings.ini.tmp would show in its text.
    fs::create_symlink(victim, data("settings.ini.tmp"));
    HostRun r = host("--data data --tracker UA-TEST-3");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(slurp(victim), "precious");
    // symlink_status looks at the path itself. The plain is_regular_file(path) would follow a link
    // that is still in place and pass.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data("settings.ini"))));
    EXPECT_EQ(slurp(data("settings.ini")), "analytics_tracker_id=UA-TEST-3\n");
}

TEST_F(HostFileSafety, TrackerTakesTheGamesLengthLimit) {
    const size_t limit = GameApp::kMaxTrackerIdLength;
    const std::string longest(limit, 'u');
    HostRun r = host("--data data --tracker " + longest);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(slurp(data("settings.ini")), "analytics_tracker_id=" + longest + "\n");
    // The game would take it from the file too.
    EXPECT_TRUE(GameApp::isValidTrackerId(longest));

    // One character over the limit, while the run above sat exactly on it; together they fix the
    // boundary.
    r = host("--data data --tracker " + longest + "u");
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("--tracker: expects printable characters without blanks, at most " + std::to_string(limit)),
              std::string::npos)
        << r.output;
    // The refused identifier begins with this whole string, so a message that echoed it, even
    // without its last character, would be caught.
    EXPECT_EQ(r.output.find(longest), std::string::npos) << "an identifier is never echoed";
    EXPECT_NE(host("--help").output.find("at most " + std::to_string(limit)), std::string::npos);
}

TEST_F(HostFileSafety, DumpsAndShotsAreRefusedOnFoldersPipesAndSpecialFiles) {
    for (const testsupport::PlantedObstacle& o : testsupport::plantedObstacles()) {
        SCOPED_TRACE(o.why);
        // Rebuilt for each obstacle, since all three output files must be blocked by the kind now
        // being tested.
        fs::remove_all(m_dir + "/out");
        fs::create_directory(m_dir + "/out");
        o.plant(m_dir + "/out/end.json");
        o.plant(m_dir + "/out/s.png");
        o.plant(m_dir + "/out/d.json");
        // The --dump file is refused before the game boots.
        HostRun r = host("--dump out/end.json");
        EXPECT_EQ(r.status, 2) << r.output;
        EXPECT_EQ(r.output.rfind("host: --dump: ", 0), 0u) << r.output;
        EXPECT_NE(r.output.find("out/end.json"), std::string::npos) << r.output;
        // A script's shot and dump say which line and why.
        std::ofstream(m_dir + "/shot.script") << "tick\nshot out/s.png\n";
        r = host("--script shot.script");
        EXPECT_EQ(r.status, 2) << r.output;
        EXPECT_EQ(r.output.rfind("shot.script:2: shot: cannot write \"out/s.png\" (", 0), 0u) << r.output;
        EXPECT_NE(r.output.find(o.why), std::string::npos) << r.output;
        std::ofstream(m_dir + "/dump.script") << "tick\ndump out/d.json\n";
        r = host("--script dump.script");
        EXPECT_EQ(r.status, 2) << r.output;
        EXPECT_NE(r.output.find(o.why), std::string::npos) << r.output;
    }
}

TEST_F(HostFileSafety, DumpsAndShotsReplaceAPlantedLinkNeverItsTarget) {
    const std::string victim = plantVictim(m_dir + "/end.json");
    // Four names end up pointing at one victim: the final and the temporary name of both the dump
    // and the picture. A single look at its text covers all of them.
    fs::create_symlink(victim, m_dir + "/end.json.tmp");
    fs::create_symlink(victim, m_dir + "/s.png");
    fs::create_symlink(victim, m_dir + "/s.png.tmp");
    std::ofstream(m_dir + "/shot.script") << "tick\nshot s.png\n";
    HostRun r = host("--script shot.script --dump end.json");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(slurp(victim), "precious");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(m_dir + "/end.json")));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(m_dir + "/s.png")));
    EXPECT_EQ(slurp(m_dir + "/end.json").front(), '{');
}

TEST_F(HostFileSafety, ScriptsMustBeRegularFilesWithinTheCaps) {
    // Nobody writes to this pipe, so a plain blocking open for reading would wait for ever. The
    // host has to find out the file's type without getting stuck.
    mkfifo((m_dir + "/pipe.script").c_str(), 0600);
    {
        // The braces end the stream's life, so the whole file is flushed before the host reads it.
        std::ofstream big(m_dir + "/big.script");
        const std::string line = "tick 1\n";
        // The last line is written while n is still within the cap, so the file always ends up
        // larger than it. With a cap of 20 and lines of 7 bytes, it writes at n = 0, 7 and 14 and
        // stops at 21.
        for (size_t n = 0; n <= host::kMaxScriptBytes; n += line.size())
            big << line;
    }
    // The second line is two bytes over the cap, counting "# ". Being a comment does not exempt
    // it.
    std::ofstream(m_dir + "/wide.script") << "tick\n# " << std::string(host::kMaxScriptLineBytes, 'w') << "\n";
    struct Case {
        const char* args;
        const char* says; // the whole first line
    };
    const std::string bigText = "larger than " + std::to_string(host::kMaxScriptBytes) + " bytes (the cap)";
    const std::string wideText = "line longer than " + std::to_string(host::kMaxScriptLineBytes) + " bytes (the cap)";
    // A wrong file type or size concerns the whole script, so the message names the option. An
    // overlong line has a place, so it reads like a script error with file and line, with or
    // without --check.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"--script /dev/zero", "host: --script: /dev/zero: not a regular file"},
        {"--script pipe.script", "host: --script: pipe.script: not a regular file"},
        {"--script big.script", "host: --script: big.script: " + bigText},
        {"--script - < big.script", "host: --script: <stdin>: " + bigText},
        {"--script wide.script", "wide.script:2: " + wideText},
        {"--check --script wide.script", "wide.script:2: " + wideText},
    };
    for (const auto& [args, says] : cases) {
        SCOPED_TRACE(args);
        HostRun r = host(args);
        EXPECT_EQ(r.status, 2) << r.output;
        // Comparing the complete output also rules out a second message after the first.
        EXPECT_EQ(r.output, says + "\n");
    }
    // An endless stream on standard input stops at the cap.
    HostRun r = host("--script - < /dev/zero");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.output, "host: --script: <stdin>: " + bigText + "\n");
    // Right at the line cap is still a script.
    std::ofstream(m_dir + "/edge.script") << "# " << std::string(host::kMaxScriptLineBytes - 2, 'e') << "\ntick\n";
    EXPECT_EQ(host("--check --script edge.script").status, 0);
    // The caps are stated where the language is.
    const std::string ref = host::scriptReference();
    // Shifting right by 20 divides by 1048576, turning bytes into whole MiB as the reference
    // states them.
    EXPECT_NE(ref.find(std::to_string(host::kMaxScriptBytes >> 20) + " MiB"), std::string::npos);
    EXPECT_NE(ref.find(std::to_string(host::kMaxScriptLineBytes) + " bytes"), std::string::npos);
}

TEST_F(HostFileSafety, ErrorLinesQuoteAShortEscapedPartOfABadArgument) {
    // The escape sequence sits in an argument that parses and fails only when played; the file
    // below puts control bytes in the command name, which the parser rejects.
    std::ofstream(m_dir + "/tap.script") << "tick\ntapnode \"\x1b[2J" << std::string(10000, 'p') << "\"\n";
    std::ofstream(m_dir + "/cmd.script") << "\x01\x7f" << std::string(10000, 'c') << "\n";
    // The shell builds these arguments, so control bytes and very long text reach the host raw.
    // The doubled backslashes leave one for printf to interpret. The two adjacent literals of the
    // --bogus- row join into one argument.
    const char* cases[] = {
        "--script tap.script",
        "--script cmd.script",
        "--frame \"$(printf '1\\n2x3')\"",
        "--seed \"$(printf '\\033]0;title\\007')\"",
        "--bogus-"
        "$(head -c 100000 /dev/zero | tr '\\0' 'b')",
        "--lang $(head -c 100000 /dev/zero | tr '\\0' 'l')",
        "--script no/such/$(head -c 3000 /dev/zero | tr '\\0' 's')",
    };
    for (const char* args : cases) {
        SCOPED_TRACE(args);
        HostRun r = host(args);
        EXPECT_EQ(r.status, 2) << r.output.substr(0, 500);
        // Leaves room for two quoted parts at full length plus 200 bytes of fixed wording, however
        // long the argument was.
        EXPECT_LT(r.output.size(), 2 * host::kMaxQuoted + 200) << r.output.substr(0, 500);
        // Where char is signed, bytes of 0x80 and above are negative; without the cast, UTF-8 text
        // would count as control characters.
        for (char c : r.output)
            EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << r.output.substr(0, 500);
    }
}

TEST(ErrorText, PrintableEscapesControlsAndCutsLongText) {
    // The explicit length 7 keeps the zero byte, which would otherwise end the string. In the last
    // row the two-byte character starts at the final allowed position and would end one byte past
    // the limit, so it is dropped whole. The reported size is that of the full input: kMaxQuoted -
    // 1 + 2 + 4 = kMaxQuoted + 5.
    const std::pair<std::string, std::string> cases[] = {
        {"plain.png", "plain.png"},
        {"a\nb\rc\td", "a\\nb\\rc\\td"},
        {std::string("\x1b[31m\0\x7f", 7), "\\x1b[31m\\x00\\x7f"},
        {"caf\xc3\xa9", "caf\xc3\xa9"}, // UTF-8 stays as it is
        {std::string(300, 'z'), std::string(host::kMaxQuoted, 'z') + "... (300 bytes)"},
        // Never cut inside a character.
        {std::string(host::kMaxQuoted - 1, 'z') + "\xc3\xa9" + "tail",
         std::string(host::kMaxQuoted - 1, 'z') + "... (" + std::to_string(host::kMaxQuoted + 5) + " bytes)"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(host::printable(in), out);
}

TEST_F(HostFileSafety, UnknownLanguageSaysWhichOneTheGameUsesAndGoesOn) {
    // The flag says whether a note is expected. "EN" gets one while "en" does not, so the match is
    // case-sensitive.
    const std::pair<const char*, bool> cases[] = {{"xx", true},  {"hr", true},  {"EN", true},
                                                  {"en", false}, {"de", false}, {"zh", false}};
    for (const auto& [code, noted] : cases) {
        SCOPED_TRACE(code);
        const char* argv[] = {"host", "--lang", code};
        host::ParsedCommandLine p = host::parseCommandLine(3, argv);
        // An unknown language is a note and not an error, so parsing must not ask the program to
        // end.
        EXPECT_FALSE(p.exit);
        EXPECT_EQ(p.notes, noted ? std::string("host: --lang ") + code +
                                       ": the game does not know this language; it uses English (en) instead\n"
                                 : "");
    }
    HostRun r = host("--lang xx --script empty.script");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.output.find("it uses English (en) instead"), std::string::npos) << r.output;
}

// A host that holds `dir` while it waits for its script on standard input.
struct WaitingHost {
    // Starts the host as a child whose standard input is a pipe held open by the test. The child
    // takes the folder, then waits for a script that does not end until the pipe is closed.
    explicit WaitingHost(const std::string& dir) {
        int fds[2];
        // Leaves pid at -1, which the tests check before they rely on the child.
        if (pipe(fds) != 0) return;
        pid = fork();
        if (pid == 0) {
            dup2(fds[0], STDIN_FILENO);
            close(fds[0]);
            // If the child kept its copy of the write end, its own standard input would never
            // reach end of file and finish() would wait for ever.
            close(fds[1]);
            execl(GAME_HOST_BINARY, GAME_HOST_BINARY, "--data", dir.c_str(), "--script", "-", (char*)nullptr);
            // Reached only when execl fails. _exit skips the exit handlers and the stream buffers
            // copied from the test process.
            _exit(127);
        }
        close(fds[0]);
        input = fds[1];
        // Until the folder is taken.
        for (int i = 0; i < 500 && host::DataFolderLock::holder(dir) != pid; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Ends its script and waits for its exit status.
    int finish() {
        // Closing the last write end is what ends the script, so it must come before waitpid;
        // otherwise parent and child would wait for each other.
        close(input);
        int status = 0;
        waitpid(pid, &status, 0);
        // A child killed by a signal has no exit status and gives -1, which no normal exit can
        // return.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    pid_t pid = -1;
    // Closed by finish(), or by the test itself when it ends the child another way.
    int input = -1;
};

TEST_F(HostFileSafety, ASecondHostOnTheDataFolderExitsTwoNamingTheFirst) {
    WaitingHost first(data());
    ASSERT_GT(first.pid, 0);
    // Confirms that the first host really has the folder; without this, the refusal below could
    // not be put down to the lock.
    ASSERT_EQ(host::DataFolderLock::holder(data()), first.pid);
    HostRun r = host("--data data --script empty.script");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.output, "host: --data: the folder data is in use by process " + std::to_string(first.pid) +
                            " (another host plays on it); wait for it to end or give another folder\n");
    // The same folder by another path is the same folder.
    EXPECT_EQ(host("--data ./data/. --script empty.script").status, 2);
    // Checking a script writes nothing, so it needs no folder.
    EXPECT_EQ(host("--data data --check --script empty.script").status, 0);
    // The first host has to hold the folder through all the runs above. Once it ends, the command
    // that was refused with 2 succeeds.
    EXPECT_EQ(first.finish(), 0);
    EXPECT_EQ(host("--data data --script empty.script").status, 0);
    // No file of the lock is left in the folder.
    for (const auto& e : fs::directory_iterator(data()))
        EXPECT_NE(e.path().filename().string().find("lock"), 0u) << e.path();
}

TEST_F(HostFileSafety, AHostThatDiedLeavesNoLockBehind) {
    WaitingHost first(data());
    ASSERT_EQ(host::DataFolderLock::holder(data()), first.pid);
    // SIGKILL cannot be caught, so the host gets no chance to release anything itself.
    kill(first.pid, SIGKILL);
    int status = 0;
    // Waiting makes sure the process is gone and its descriptors are closed before the next host
    // tries the folder.
    waitpid(first.pid, &status, 0);
    HostRun r = host("--data data --script empty.script");
    EXPECT_EQ(r.status, 0) << r.output;
    close(first.input);
}

TEST_F(HostFileSafety, TheLockIsHeldPerTakingNotPerProcess) {
    // Both locks live in this one process. Classic fcntl record locks belong to the process and
    // would let the second one succeed.
    host::DataFolderLock a, b;
    std::string error;
    ASSERT_TRUE(a.acquire(data(), error)) << error;
    EXPECT_FALSE(b.acquire(data(), error));
    EXPECT_NE(error.find("in use by process " + std::to_string(getpid())), std::string::npos) << error;
    a.release();
    EXPECT_TRUE(b.acquire(data(), error)) << error;
    // The released object can be used again, and a missing folder is reported as such, not
    // created.
    EXPECT_FALSE(a.acquire(m_dir + "/no-such-folder", error));
    EXPECT_NE(error.find("cannot open the folder"), std::string::npos) << error;
}

} // namespace
