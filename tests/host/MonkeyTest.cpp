// The monkey: it reaches every screen, and a failed invariant names the seed and the
// event so that the same seed replays it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "HostSession.h"
#include "HostTestSupport.h"
#include "Monkey.h"
#include "TempDir.h"

namespace {

TEST(Monkey, VisitsTheActivitiesNotOnlyTheHomeScreen) {
    host::HostSession s(hosttest::options());
    s.surface();
    host::MonkeyOptions mo;
    mo.seed = 5;
    mo.events = 1500;
    host::MonkeyResult r = host::runMonkey(s, mo);
    ASSERT_TRUE(r.ok) << "event " << r.failedEvent << ": " << r.failure;
    EXPECT_EQ(r.events, 1500u);
    EXPECT_GT(r.frames, 1500u);
    EXPECT_TRUE(r.screens.count("Quenlit_Vistra_Brundo_Main_Screen"));
    EXPECT_TRUE(r.screens.count("view_selection"));
    // Past the two hubs: at least a few activities, each played for a while.
    int activities = 0;
    for (const auto& [cls, n] : r.screens)
        if (cls != "SplashScreen" && cls != "Quenlit_Vistra_Brundo_Main_Screen" && cls != "view_selection" && n >= 5)
            ++activities;
    EXPECT_GE(activities, 4);
}

TEST(Monkey, SummaryListsTheScreens) {
    host::HostSession s(hosttest::options());
    s.surface();
    host::MonkeyOptions mo;
    mo.seed = 9;
    mo.events = 50;
    std::ostringstream out;
    ASSERT_TRUE(host::runMonkey(s, mo, out));
    std::string text = out.str();
    EXPECT_EQ(text.rfind("seed: 9\nevents: 50\nscreens visited: ", 0), 0u) << text;
    EXPECT_NE(text.find("\nframes run: "), std::string::npos) << text;
}

// A temporary store entry that no flush can replace (a folder) breaks the
// crash-safety invariant at the first check.
std::string failingRun() {
    const std::string tmpl = testsupport::makeTempDir("monkey-fail");
    EXPECT_FALSE(tmpl.empty());
    std::string data = tmpl;
    std::filesystem::create_directory(data + "/UserDefault.xml.tmp");
    auto o = hosttest::options();
    o.dataDir = data;
    host::HostSession s(o);
    s.surface();
    host::MonkeyOptions mo;
    mo.seed = 4;
    mo.events = 100;
    std::ostringstream out;
    EXPECT_FALSE(host::runMonkey(s, mo, out));
    std::filesystem::remove_all(data);
    return out.str();
}

TEST(Monkey, AFailedInvariantNamesTheSeedAndTheEvent) {
    std::string first = failingRun();
    EXPECT_NE(first.find("FAILED at event 0 (seed 4): a temporary store file was left behind"), std::string::npos)
        << first;
    EXPECT_NE(first.find("replay with: host --monkey 1 --seed 4"), std::string::npos) << first;
    EXPECT_EQ(failingRun(), first);
}

} // namespace
