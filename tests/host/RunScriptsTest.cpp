// The script runner that ctest calls: a script without its expect line fails the
// run, and so does a folder where no script ran.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/wait.h>

#include "TempDir.h"

namespace fs = std::filesystem;

namespace {

// Returns the exit status of the runner on `dir`, or -1 if the shell did not exit normally. Its
// output lands beside `dir`, not in it, and each call overwrites out.txt.
int runScripts(const std::string& dir) {
    std::string cmd = std::string("bash '") + GAME_SOURCE_DIR + "/tests/scripts/run_scripts.sh' '" + GAME_HOST_BINARY +
                      "' '" + dir + "' >'" + dir + "/../out.txt' 2>&1";
    int rc = std::system(cmd.c_str());
    // std::system gives a wait status, not an exit code: an exit with 1 arrives as 256 on Linux.
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

TEST(RunScripts, FailsOnAMissingExpectLineAndOnNoScript) {
    const std::string root = testsupport::makeTempDir("run-scripts");
    ASSERT_FALSE(root.empty());
    const std::string dir = root + "/scripts";
    fs::create_directory(dir);
    EXPECT_EQ(runScripts(dir), 1) << "an empty folder must fail";

    std::ofstream(dir + "/good.script") << "# expect-exit 0\ntick\n";
    EXPECT_EQ(runScripts(dir), 0);

    // good.script stays in place, so this run must report 1 passed and 1 failed.
    std::ofstream(dir + "/bare.script") << "tick\n";
    EXPECT_EQ(runScripts(dir), 1) << "a script without its expect line must fail";
    std::ifstream in(root + "/out.txt");
    std::string out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(out.find("FAIL bare"), std::string::npos) << out;
    EXPECT_NE(out.find("1 passed, 1 failed"), std::string::npos) << out;

    // bare.script fails any run by itself; left here, it would hide whether wrong.script does.
    fs::remove(dir + "/bare.script");
    std::ofstream(dir + "/wrong.script") << "# expect-exit 0\nnot-a-command\n";
    EXPECT_EQ(runScripts(dir), 1) << "an unexpected exit status must fail";
    fs::remove_all(root);
}

} // namespace
