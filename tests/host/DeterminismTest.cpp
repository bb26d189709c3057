// Same script, seed and pack: the same dump and the same screenshots, byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "HostSession.h"
#include "HostTestSupport.h"
#include "Monkey.h"
#include "Script.h"
#include "TempDir.h"

namespace fs = std::filesystem;

namespace {

// Played inside the test process by runTour and written to a file for the whole-program test. The
// last line must keep its newline, because that test appends another command directly after it.
const char* kTour = "tick\n"
                    "wait 2.5\n"
                    "tap 384 300\n"
                    "wait 1.5\n"
                    "drag 600 500 100 500 8\n"
                    "java ScaleMyView 90\n"
                    "wait 0.6\n"
                    "tap 100 900\n"
                    "back\n"
                    "wait 1.2\n"
                    "tap 384 512\n"
                    "wait 1\n";

// Holds the contents rather than file names, so two runs can be compared after both sessions and
// their folders are gone.
struct TourRun {
    std::string dump;
    std::string shot;
};

// Builds a new session for each call, so nothing carries over from one run to the next except what
// the process itself keeps.
TourRun runTour(unsigned long long seed) {
    auto o = hosttest::options();
    o.seed = seed;
    host::HostSession s(o);
    s.surface();
    std::string msg;
    // A fatal ASSERT cannot be used in a function that returns a value, so a failed script is
    // recorded and the run goes on.
    EXPECT_EQ(host::playScript(s, kTour, {}, msg), 0) << msg;
    TourRun r;
    // With the replace handler, bytes that are not valid UTF-8 become the replacement character;
    // the library's default would throw instead.
    r.dump = s.dump().dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The data folder goes away with the session; read the picture before that.
    std::string shot = s.dataDir() + "/shot.png";
    EXPECT_TRUE(s.shot(shot));
    r.shot = hosttest::slurp(shot);
    return r;
}

TEST(Determinism, TwoRunsGiveTheSameDumpAndShot) {
    TourRun a = runTour(42);
    TourRun b = runTour(42);
    EXPECT_EQ(a.dump, b.dump);
    // Two empty pictures would compare equal, so the comparison below means something only
    // together with this check.
    EXPECT_FALSE(a.shot.empty());
    // Comparing inside EXPECT_TRUE keeps a failure from printing the raw PNG bytes, as EXPECT_EQ
    // would.
    EXPECT_TRUE(a.shot == b.shot) << "screenshots differ";
}

TEST(Determinism, MonkeyReplaysExactly) {
    // The same seed goes to the session and to the monkey. The frame count is returned with the
    // dump, so runs of different length are told apart even if they end in the same state.
    auto once = [](unsigned long long seed) {
        auto o = hosttest::options();
        o.seed = seed;
        host::HostSession s(o);
        s.surface();
        host::MonkeyOptions mo;
        mo.seed = seed;
        mo.events = 400;
        host::MonkeyResult r = host::runMonkey(s, mo);
        EXPECT_TRUE(r.ok) << "event " << r.failedEvent << ": " << r.failure;
        return std::make_pair(r.frames, s.dump().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    };
    auto a = once(7);
    auto b = once(7);
    EXPECT_EQ(a.first, b.first);
    EXPECT_TRUE(a.second == b.second) << "monkey dumps differ";
}

// The whole program twice, each with its own temporary data folder: the dump must
// not carry the folder's name, a clock or an address.
TEST(Determinism, HostProgramDumpsMatch) {
    const std::string tmpl = testsupport::makeTempDir("host-determinism");
    ASSERT_FALSE(tmpl.empty());
    std::string dir = tmpl;
    std::ofstream(dir + "/tour.script") << kTour << "shot tour.png\n";
    auto run = [&](const std::string& tag) {
        // The single quotes let the folders contain blanks. The tag gives each run its own shots
        // folder and dump file.
        std::string cmd = std::string("'") + GAME_HOST_BINARY + "' --assets '" + GAME_TEST_ASSET_DIR +
                          "' --seed 3 --script '" + dir + "/tour.script' --shots '" + dir + "/" + tag + "' --dump '" +
                          dir + "/" + tag + ".json' 2>&1";
        // On POSIX, system returns a wait status, not the exit code. WEXITSTATUS has meaning only
        // after WIFEXITED, so a host killed by a signal fails here too.
        int rc = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << cmd;
    };
    run("a");
    run("b");
    EXPECT_FALSE(hosttest::slurp(dir + "/a.json").empty());
    // The runs differ in their --shots and --dump paths, so equal dumps also show that neither
    // path gets into the dump.
    EXPECT_TRUE(hosttest::slurp(dir + "/a.json") == hosttest::slurp(dir + "/b.json")) << "dumps differ";
    EXPECT_TRUE(hosttest::slurp(dir + "/a/tour.png") == hosttest::slurp(dir + "/b/tour.png")) << "screenshots differ";
    fs::remove_all(dir);
}

// The renderer's workers each draw their own rows: the whole tour's screenshots come
// out the same bytes on one worker and on four.
TEST(Determinism, TourShotsAreTheSameOnOneAndOnFourRenderWorkers) {
    const std::string dir = testsupport::makeTempDir("host-render-workers");
    ASSERT_FALSE(dir.empty());
    // Returns the folder the pictures went to, named after the worker count: dir/1 and dir/4. No
    // seed is passed, so both runs use the program's default.
    auto run = [&](int workers) {
        const std::string out = dir + "/" + std::to_string(workers);
        std::string cmd = std::string("'") + GAME_HOST_BINARY + "' --assets '" + GAME_TEST_ASSET_DIR + "' --script '" +
                          GAME_SOURCE_DIR + "/tests/scripts/tour.script' --render-workers " + std::to_string(workers) +
                          " --shots '" + out + "' 2>&1";
        int rc = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << cmd;
        return out;
    };
    const std::string one = run(1), four = run(4);
    size_t shots = 0;
    // The one-worker folder supplies the names, and each picture is looked up under the same name
    // in the other folder.
    for (const auto& e : fs::directory_iterator(one)) {
        if (e.path().extension() != ".png") continue;
        ++shots;
        const std::string name = e.path().filename().string();
        SCOPED_TRACE(name);
        const std::string a = hosttest::slurp(e.path().string());
        EXPECT_FALSE(a.empty());
        EXPECT_TRUE(a == hosttest::slurp(four + "/" + name)) << "differs on four workers";
    }
    // With no pictures the loop above would check nothing and the test would pass.
    EXPECT_GT(shots, 0u) << "the tour wrote no screenshot";
    // After a failure the folder stays, with both sets of pictures in it for comparison.
    if (!::testing::Test::HasFailure()) fs::remove_all(dir);
}

} // namespace
