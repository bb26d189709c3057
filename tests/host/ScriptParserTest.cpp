/*
 * Feeds script text to host::parseScript and checks both outcomes: the commands it fills in, or
 * the error with its line number and message. No script is run; the parser tests look only at the
 * parsed result. The one call into HostSession is the static conversion from seconds to frames.
 */
#include <gtest/gtest.h>

#include "HostSession.h"
#include "Script.h"

namespace {

TEST(ScriptParser, ReadsCommandsCommentsAndQuotes) {
    const std::string text = "# a tour\n"
                             "\n"
                             "tick\n"
                             "tick 30   # half a second\n"
                             "wait 0.1\r\n"
                             "\ttap 100 200\n"
                             "drag 1 2 3 4\n"
                             "drag 1 2 3 4 5\n"
                             "tapnode \"phase7_Face Mask_01.png\" 2\n"
                             "java ScaleMyView 85\n"
                             "java ScaleMyView \"\"\n"
                             "default AdScaleRatio float 0.8\n"
                             "random 1 4294967295\n"
                             "shot \"a \\\"b\\\".png\"\n";
    std::vector<host::ScriptCommand> cmds;
    host::ScriptError err;
    ASSERT_TRUE(host::parseScript(text, cmds, err)) << err.text();
    ASSERT_EQ(cmds.size(), 12u);
    EXPECT_EQ(cmds[0].line, 3);
    // A bare tick is stored with its default count, so it looks the same as "tick 1".
    EXPECT_EQ(cmds[0].numbers, std::vector<double>{1});
    EXPECT_EQ(cmds[1].numbers, std::vector<double>{30});
    EXPECT_EQ(cmds[2].name, "wait");
    EXPECT_EQ(cmds[3].name, "tap");
    EXPECT_EQ(cmds[4].numbers.back(), 10); // default steps
    EXPECT_EQ(cmds[5].numbers.back(), 5);
    EXPECT_EQ(cmds[6].words[0], "phase7_Face Mask_01.png");
    EXPECT_EQ(cmds[6].numbers, std::vector<double>{2});
    // A quoted empty word still counts as an argument and is not dropped.
    EXPECT_EQ(cmds[8].words, (std::vector<std::string>{"ScaleMyView", ""}));
    // 4294967295 is the largest uint32_t; the table of bad lines holds the next number up, which
    // must be refused.
    EXPECT_EQ(cmds[10].values, (std::vector<uint32_t>{1, 4294967295u}));
    EXPECT_EQ(cmds[11].words[0], "a \"b\".png");
    EXPECT_EQ(cmds[11].line, 14);
}

// At 60 frames a second, 0.01 s is 0.6 of a frame and becomes 1, while 0.1 s is 6 frames and must
// not gain a seventh.
TEST(ScriptParser, FramesForSecondsRoundUp) {
    EXPECT_EQ(host::HostSession::framesFor(0), 0);
    EXPECT_EQ(host::HostSession::framesFor(0.1), 6);
    EXPECT_EQ(host::HostSession::framesFor(2.0), 120);
    EXPECT_EQ(host::HostSession::framesFor(0.01), 1);
    EXPECT_EQ(host::HostSession::framesFor(1.0 / 60 + 0.001), 2);
}

struct BadLine {
    const char* line;
    const char* message; // a part of the expected message
};

TEST(ScriptParser, BadLinesStopWithTheirLineNumber) {
    // Wording tells two kinds of failure apart: "tick 1.5" is a bad count because it is no whole
    // number, "tick -1" reads as a number but is out of range. For random, both a negative and a
    // too large number are a bad value.
    const BadLine cases[] = {
        {"tapp 1 2", "unknown command \"tapp\""},
        {"tick x", "tick: bad frame count \"x\""},
        {"tick 1.5", "tick: bad frame count"},
        {"tick -1", "tick: frame count out of range"},
        {"tick 1 2", "tick: expects [N]"},
        {"wait", "wait: expects SECONDS"},
        {"wait nan", "wait: bad seconds"},
        {"wait 1e9", "wait: seconds out of range"},
        {"tap 1", "tap: expects X Y"},
        {"tap 1 y", "tap: bad y \"y\""},
        {"tap inf 2", "tap: bad x"},
        {"down 0 1", "down: expects ID X Y"},
        {"move -1 1 1", "move: touch id out of range"},
        {"up a 1 1", "up: bad touch id"},
        {"cancel 0 1", "cancel: expects ID X Y"},
        {"drag 1 2 3", "drag: expects X1 Y1 X2 Y2 [STEPS]"},
        {"drag 1 2 3 4 0", "drag: steps out of range"},
        {"tapnode", "tapnode: expects IMAGE [N]"},
        {"tapnode a.png 0", "tapnode: node number out of range"},
        {"tapnode \"a.png", "unterminated quote"},
        {"back now", "back: expects no arguments"},
        {"surface 0 10", "surface: width out of range"},
        {"surface 10", "surface: expects W H"},
        {"java Foo", "java: unknown native \"Foo\""},
        {"java isAdColonyAdAvailable 3", "takes no argument"},
        {"java", "java: expects NATIVE [ARG]"},
        {"default k string 1", "default: bad type \"string\""},
        {"default k int 1.5", "default: bad int value \"1.5\""},
        {"default k bool yes", "default: bad bool value"},
        {"default k float", "default: expects KEY"},
        {"missing NoDot", "missing: expects CLASS.METHOD"},
        {"missing Class.", "missing: expects CLASS.METHOD"},
        {"random", "random: expects N..."},
        {"random 4294967296", "random: bad value"},
        {"random -1", "random: bad value"},
        {"shot", "shot: expects FILE"},
        {"dump a b", "dump: expects FILE"},
    };
    for (const BadLine& c : cases) {
        // All cases share the assertions below, so the trace is what names the failing one.
        SCOPED_TRACE(c.line);
        std::vector<host::ScriptCommand> cmds;
        host::ScriptError err;
        // Three good lines first: the error names line 4.
        std::string text = "# setup\n\ntick 2\n" + std::string(c.line) + "\ntick\n";
        // ASSERT leaves the whole test at the first bad line that parses, as the error checks
        // after it would mean nothing.
        ASSERT_FALSE(host::parseScript(text, cmds, err));
        EXPECT_EQ(err.line, 4);
        EXPECT_NE(err.message.find(c.message), std::string::npos) << err.message;
        // rfind from position 0 tests for a prefix: text() must start with the place, ahead of the
        // message.
        EXPECT_EQ(err.text().rfind("script:4: ", 0), 0u) << err.text();
    }
}

TEST(ScriptParser, NulBytesAreRefused) {
    std::vector<host::ScriptCommand> cmds;
    host::ScriptError err;
    // The length is passed because a plain C string would end at the NUL, leaving a valid "tap 1
    // 2". It counts 5 for "tick\n", 7 for the tap, then the NUL and the newline: 14.
    EXPECT_FALSE(host::parseScript(std::string("tick\ntap 1 2\0\n", 14), cmds, err));
    EXPECT_EQ(err.line, 2);
}

} // namespace
