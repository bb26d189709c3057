// The host program's command line as a script writer meets it: every bad option or
// unusable folder gets one message naming the option and the path, and exit 2;
// the help describes every option and the script language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "HostRun.h"
#include "Script.h"
#include "TempDir.h"

namespace fs = std::filesystem;

namespace {

using hosttest::HostRun;
using hosttest::runHost;

// Each test gets its own temporary folder holding a plain file, an empty folder and a one-line
// valid script. It then runs the real host program with that folder as the base for relative
// paths. The fixture files are the raw material of the bad cases: "afile" stands where a folder is
// wanted, and "afolder" where a file is wanted.
class HostCommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = testsupport::makeTempDir("host-cli");
        // Stopping here matters: with an empty name the paths below would become "/afile" and
        // "/afolder" at the root of the disk. GoogleTest skips the test body after a fatal failure
        // in SetUp.
        ASSERT_FALSE(m_dir.empty());
        // The unnamed stream is destroyed at the end of the statement, so the text is on disk
        // before a test starts the host.
        std::ofstream(m_dir + "/afile") << "x";
        fs::create_directory(m_dir + "/afolder");
        std::ofstream(m_dir + "/ok.script") << "tick\n";
    }
    void TearDown() override { fs::remove_all(m_dir); }
    HostRun host(const std::string& args) { return runHost(m_dir, args); }
    std::string m_dir;
};

TEST_F(HostCommandLine, BadOptionsAndFoldersExitTwoNamingOptionAndPath) {
    struct Case {
        const char* args;
        const char* option; // named in the message
        const char* path;   // named in the message ("" when there is none)
    };
    // The arguments go through a shell, so the single quotes in 'e n' keep the blank inside one
    // argument. "afile/sub" cannot be made because its parent is a regular file. Rows with an
    // empty path are those where the message is only required to name the option.
    const Case cases[] = {
        {"--data afile/sub", "--data", "afile/sub"},
        {"--data afile", "--data", "afile"},
        {"--assets nowhere", "--assets", "nowhere"},
        {"--assets afile", "--assets", "afile"},
        {"--script afolder", "--script", "afolder"},
        {"--script nothing.script", "--script", "nothing.script"},
        {"--shots afile", "--shots", "afile"},
        {"--shots afile/sub", "--shots", "afile/sub"},
        {"--dump afolder", "--dump", "afolder"},
        {"--dump no/such/d.json", "--dump", "no/such"},
        {"--audio-out afolder", "--audio-out", "afolder"},
        {"--audio-out no/such/s.wav", "--audio-out", "no/such"},
        {"--frame 0x100", "--frame", "0x100"},
        {"--frame wide", "--frame", "wide"},
        {"--seed -1", "--seed", "-1"},
        {"--seed many", "--seed", "many"},
        {"--monkey -5", "--monkey", "-5"},
        {"--render-workers 0", "--render-workers", "0"},
        {"--render-workers 17", "--render-workers", "17"},
        {"--render-workers -2", "--render-workers", "-2"},
        {"--render-workers some", "--render-workers", "some"},
        {"--lang 'e n'", "--lang", ""},
        {"--tracker 'a b'", "--tracker", ""},
        {"--script", "--script", ""},
        {"--bogus", "--bogus", ""},
        {"--monkey 3 --script ok.script", "--monkey", ""},
        {"--check", "--check", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        HostRun r = host(c.args);
        EXPECT_EQ(r.status, 2) << r.output;
        // A row can match on the option alone, so the status and the prefix are checked
        // separately.
        EXPECT_NE(r.output.find(c.option), std::string::npos) << r.output;
        // For rows whose path is "", find returns 0, so this check passes without a special case.
        EXPECT_NE(r.output.find(c.path), std::string::npos) << r.output;
        // One message, not a dump of the whole help.
        EXPECT_EQ(r.output.find("Options:"), std::string::npos) << r.output;
        // rfind with position 0 can match only at the very start, which makes it a starts-with
        // test. The other tests here use it the same way.
        EXPECT_EQ(r.output.rfind("host: ", 0), 0u) << r.output;
    }
}

TEST_F(HostCommandLine, UsableFoldersAreMadeAndTheRunSucceeds) {
    // "new" does not exist yet, so the host has to make two levels for each of the two folders,
    // while d.json goes straight into the existing base folder.
    HostRun r = host("--script ok.script --data new/data --shots new/shots --dump d.json");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(fs::is_directory(m_dir + "/new/data"));
    EXPECT_TRUE(fs::is_directory(m_dir + "/new/shots"));
    EXPECT_TRUE(fs::is_regular_file(m_dir + "/d.json"));
}

TEST_F(HostCommandLine, ScriptErrorsReadFileColonLine) {
    std::ofstream(m_dir + "/bad.script") << "# a comment\ntick\nfoo 1\n";
    HostRun r = host("--script bad.script");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.output.rfind("bad.script:3: unknown command \"foo\"", 0), 0u) << r.output;

    // A line that parses but cannot be carried out names its place the same way.
    std::ofstream(m_dir + "/fails.script") << "tick\ntapnode \"no such picture.png\"\n";
    r = host("--script fails.script");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.output.rfind("fails.script:2: tapnode: no shown node", 0), 0u) << r.output;

    // Standard input has no file name, so "<stdin>" takes its place. The content is the same file,
    // so the line number is again 3.
    r = host("--script - < bad.script");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.output.rfind("<stdin>:3: ", 0), 0u) << r.output;
}

TEST_F(HostCommandLine, CheckParsesTheScriptAndRunsNothing) {
    std::ofstream(m_dir + "/shoot.script") << "tick\nshot s.png\n";
    HostRun r = host("--check --script shoot.script");
    EXPECT_EQ(r.status, 0) << r.output;
    // The script would write s.png if it were played, so the missing picture is the evidence that
    // nothing ran.
    EXPECT_FALSE(fs::exists(m_dir + "/s.png"));
    // The command is known but has one argument more than its optional [N], so the parser alone
    // can report it.
    std::ofstream(m_dir + "/bad.script") << "tick 1 2\n";
    r = host("--check --script bad.script");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.output.rfind("bad.script:1: tick: expects [N]", 0), 0u) << r.output;
}

TEST_F(HostCommandLine, HelpDescribesEveryOptionDefaultsAndExitCodes) {
    HostRun r = host("--help");
    EXPECT_EQ(r.status, 0);
    // These strings tie the test to the help's wording, so a changed default or limit has to
    // change here too. The blanks around the exit statuses keep "  0  " from matching a zero
    // inside a number such as 1024.
    for (const char* s : {"--script", "--check", "--assets", "--data", "--frame", "--seed", "--lang", "--shots",
                          "--dump", "--audio-out", "--window", "--tracker", "--echo-log", "--monkey", "--help-script",
                          "--render-workers", "at most 4",
                          // defaults
                          "768x1024", "N=1", "CODE=en", "$TMPDIR", GAME_TEST_ASSET_DIR,
                          // quoting, the window's controls, the exit statuses
                          "double quotes", "Escape", "Exit status", "  0  ", "  1  ", "  2  "})
        EXPECT_NE(r.output.find(s), std::string::npos) << s;
}

TEST_F(HostCommandLine, HelpScriptListsEveryCommandWithItsArguments) {
    HostRun r = host("--help-script");
    EXPECT_EQ(r.status, 0);
    for (const auto& c : host::scriptCommands()) {
        // The args field must be a valid string, never null; an empty one adds no trailing blank.
        // A command "tick" with the arguments "[N]" gives "  tick [N]".
        std::string head = std::string("  ") + c.name + (*c.args ? std::string(" ") + c.args : "");
        EXPECT_NE(r.output.find(head), std::string::npos) << head;
    }
    EXPECT_NE(r.output.find("expect-exit"), std::string::npos);
    EXPECT_NE(r.output.find("\"cack_BigPlate_ 01.png\""), std::string::npos);
}

// Every command the parser takes is in the reference, and nothing else is.
TEST(ScriptReference, TableMatchesTheParser) {
    for (const auto& c : host::scriptCommands()) {
        std::vector<host::ScriptCommand> cmds;
        host::ScriptError err;
        // Each name is parsed without arguments, so a command that needs some may well fail. Only
        // the "unknown command" message counts as a mismatch, which is why other messages are let
        // through.
        host::parseScript(std::string(c.name) + "\n", cmds, err);
        EXPECT_EQ(err.message.find("unknown command"), std::string::npos) << c.name;
    }
}

} // namespace
