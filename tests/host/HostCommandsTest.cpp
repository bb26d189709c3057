// Each script command, run in-process through the script player on the real game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "HostSession.h"
#include "HostTestSupport.h"
#include "Script.h"
#include "TempDir.h"
#include "core/demoClass.h"
#include "engine/Engine.h"

namespace fs = std::filesystem;
using hosttest::ProbeLayer;

namespace {

// Runs script text on the session; fails the test on a script error.
void play(host::HostSession& s, const std::string& text, const std::string& shots = "") {
    std::string msg;
    host::ScriptContext ctx;
    // A relative name in a shot command is written below this folder.
    ctx.shotsDir = shots;
    // The assertion returns from play alone, so after a script error the calling test is marked
    // failed but still runs on.
    ASSERT_EQ(host::playScript(s, text, ctx, msg), 0) << msg;
}

// Holds one session per test. Booting is a separate call instead of SetUp, so a test can choose
// the frame size or, like the restart test, build its own sessions without it.
class HostCommands : public ::testing::Test {
protected:
    // surface() launches the game and the tick runs its first frame, so tests start with a running
    // scene. The frame counter has therefore moved already, and tests compare it with a value
    // taken after boot.
    void boot(int w = 768, int h = 1024) {
        m_s = std::make_unique<host::HostSession>(hosttest::options(w, h));
        m_s->surface();
        m_s->tick();
    }
    host::HostSession& s() { return *m_s; }
    std::unique_ptr<host::HostSession> m_s;
};

TEST_F(HostCommands, SurfaceLaunchesTheGameOnce) {
    boot();
    ASSERT_NE(eng::Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_EQ(eng::AudioEngine::getInstance()->getMusicFile(), "Screen 1.mp3");
    size_t musicStarts = 0;
    for (const auto& c : eng::AudioEngine::getInstance()->calls())
        musicStarts += c.call == "playBackgroundMusic";
    EXPECT_EQ(musicStarts, 1u);

    // The context-loss case: no second launch, the foreground notification instead.
    play(s(), "surface 768 1024\ntick\n");
    // The list of audio calls still holds the start from boot, so one is the right count here too;
    // a second launch would make it two.
    musicStarts = 0;
    for (const auto& c : eng::AudioEngine::getInstance()->calls())
        musicStarts += c.call == "playBackgroundMusic";
    EXPECT_EQ(musicStarts, 1u);
    const auto& posted = eng::Director::getInstance()->getNotificationCenter()->posted();
    EXPECT_NE(std::find(posted.begin(), posted.end(), "event_come_to_foreground"), posted.end());
}

TEST_F(HostCommands, TickAndWaitRunWholeFrames) {
    boot();
    unsigned long f0 = s().frame();
    play(s(), "tick\ntick 9\nwait 0.1\nwait 2\n");
    // wait takes seconds at 60 frames each: 0.1 gives 6 frames and 2 gives 120, so the four lines
    // run 136 frames in all.
    EXPECT_EQ(s().frame() - f0, 1u + 9u + 6u + 120u);
}

TEST_F(HostCommands, TouchesArriveInDesignUnitsWhateverTheFrame) {
    boot(384, 512); // half the design size: the host scales into view pixels
    ProbeLayer* probe = hosttest::installProbe(s());
    play(s(), "down 3 100 200\n"
              "move 3 110 210\n"
              "up 3 120 220\n"
              "down 1 10 20\n"
              "cancel 1 30 40\n"
              "tap 700 900\n");
    // Points are in the 768x1024 design space. On this half-size frame (100, 200) becomes view
    // pixel (50, 100) and must come back as (100, 200). A tap is a began and an ended at one
    // point, so six script lines make seven events.
    const std::vector<std::pair<std::string, eng::Vec2>> want = {
        {"began", {100, 200}},   {"moved", {110, 210}}, {"ended", {120, 220}}, {"began", {10, 20}},
        {"cancelled", {30, 40}}, {"began", {700, 900}}, {"ended", {700, 900}},
    };
    // Stops the test here on a wrong count, because the loop indexes both lists.
    ASSERT_EQ(probe->events.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(probe->events[i].phase, want[i].first);
        // Scaling to view pixels and back may round, hence the small tolerance.
        EXPECT_NEAR(probe->events[i].at.x, want[i].second.x, 0.01);
        EXPECT_NEAR(probe->events[i].at.y, want[i].second.y, 0.01);
    }
    EXPECT_EQ(probe->events[0].id, 3);
}

TEST_F(HostCommands, DragMovesOneStepPerFrame) {
    boot();
    ProbeLayer* probe = hosttest::installProbe(s());
    unsigned long f0 = s().frame();
    play(s(), "drag 100 100 200 300 4\n");
    ASSERT_EQ(probe->events.size(), 6u); // began, 4 moves, ended
    EXPECT_EQ(probe->events[0].phase, "began");
    EXPECT_EQ(probe->events[5].phase, "ended");
    // Event 2 is the second of four moves, halfway along: x is 100 + 100 * 2/4 = 150 and y is 100
    // + 200 * 2/4 = 200.
    EXPECT_NEAR(probe->events[2].at.x, 150, 0.01);
    EXPECT_NEAR(probe->events[2].at.y, 200, 0.01);
    EXPECT_NEAR(probe->events[5].at.y, 300, 0.01);
    // The press, the four moves and the release take one frame each.
    EXPECT_EQ(s().frame() - f0, 6u);
}

TEST_F(HostCommands, TapnodeHitsTheNthShownNodeInsideScaledLayers) {
    boot();
    eng::Scene* scene = eng::Scene::create();
    eng::Layer* layer = eng::Layer::create();
    layer->setAnchorPoint(eng::Vec2(0.5f, 1.0f));
    // The uneven scale puts the items on screen away from their own positions, so tapnode has to
    // go through the layer's transform; a tap at the raw position would not be the item's centre.
    layer->setScaleX(1.1f);
    layer->setScaleY(0.85f);
    scene->addChild(layer);
    std::vector<int> hits;
    std::vector<eng::MenuItem*> items;
    const eng::Vec2 spots[] = {{100, 100}, {400, 500}, {600, 800}};
    for (int i = 0; i < 3; ++i) {
        // The callback takes i by value, because the loop variable is gone when the tap arrives,
        // and hits by reference, so hits must outlive the taps.
        auto* item = eng::MenuItemImage::create("PopUp_Close.png", "PopUp_Close.png",
                                                [&hits, i](eng::Ref*) { hits.push_back(i); });
        item->setPosition(spots[i]);
        items.push_back(item);
    }
    items[0]->setVisible(false); // hidden nodes do not count
    eng::Menu* menu = eng::Menu::createWithArray(items);
    // With the menu at the origin, the spots are measured from the layer's own corner.
    menu->setPosition(eng::Vec2(0, 0));
    layer->addChild(menu);
    eng::Director::getInstance()->replaceScene(scene);
    // The replacement scene has to be running before tapnode searches it.
    s().tick();

    play(s(), "tapnode PopUp_Close.png\ntapnode PopUp_Close.png 2\n");
    // Item 0 is hidden, so number 1 (the default) is item 1 and number 2 is item 2.
    EXPECT_EQ(hits, (std::vector<int>{1, 2}));

    std::string msg;
    EXPECT_EQ(host::playScript(s(), "tick\ntapnode PopUp_Close.png 3\n", {}, msg), 2);
    EXPECT_EQ(msg, "script:2: tapnode: no shown node with the picture \"PopUp_Close.png\" (number 3; only 2 shown)");
    items[1]->setVisible(false);
    items[2]->setVisible(false);
    // With all three hidden, the message gives the hidden count, which sets this case apart from a
    // picture that no node has.
    EXPECT_EQ(host::playScript(s(), "tapnode PopUp_Close.png\n", {}, msg), 2);
    EXPECT_EQ(msg, "script:1: tapnode: no shown node with the picture \"PopUp_Close.png\" (3 nodes have it but are "
                   "hidden)");
    EXPECT_EQ(host::playScript(s(), "tapnode nothing.png\n", {}, msg), 2);
    EXPECT_EQ(msg, "script:1: tapnode: no shown node with the picture \"nothing.png\"");
}

TEST_F(HostCommands, BackPauseAndResumeReachTheGame) {
    boot();
    ProbeLayer* probe = hosttest::installProbe(s());
    play(s(), "back\nback\n");
    EXPECT_EQ(probe->backs, 2);

    // Taken after the two back presses, so just the frames around the pause are compared.
    unsigned long f0 = s().frame();
    play(s(), "pause\ntick 5\n");
    EXPECT_FALSE(eng::Director::getInstance()->isAnimating());
    EXPECT_EQ(s().frame(), f0); // no time passes in the background
    EXPECT_EQ(eng::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.f);
    play(s(), "resume\ntick\n");
    EXPECT_TRUE(eng::Director::getInstance()->isAnimating());
    // One frame, not six: the five ticks asked for during the pause are not made up on resume.
    EXPECT_EQ(s().frame(), f0 + 1);
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance()->getEffectsVolume(), 1.f);
}

TEST_F(HostCommands, JavaCallsTheBridgeNatives) {
    boot();
    play(s(), "java ScaleMyView 85\njava isAdColonyAdAvailable\njava saveShareCallback\n");
    nlohmann::json d = s().dump();
    EXPECT_EQ(d["globals"]["ScalePixels"], 85.0);
    EXPECT_EQ(d["defaults"]["isAdColonyAdAvailable"], true);
    // One box from three calls, and its title ties it to isAdColonyAdAvailable. The assertion
    // guards the index below.
    ASSERT_EQ(d["message_boxes"].size(), 1u);
    EXPECT_EQ(d["message_boxes"][0]["title"], "AdColony ad Available");
    play(s(), "java AdColonyVideoShown\n");
    // The fallback is true, so a false answer has to come from a stored entry and not from a
    // missing one.
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("isAdColonyAdAvailable", true));
}

TEST_F(HostCommands, DefaultIsFlushedAndSurvivesARestart) {
    const std::string tmpl = testsupport::makeTempDir("host-default");
    ASSERT_FALSE(tmpl.empty());
    std::string data = tmpl;
    {
        auto o = hosttest::options();
        // A folder of the test's own, because the session's default folder goes away with the
        // session and the second one has to find the file.
        o.dataDir = data;
        host::HostSession first(o);
        play(first, "default isAdLoaded bool true\ndefault AdScaleRatio float 0.8\ndefault n int -3\n");
        // Checked while the first session still lives, so the command itself must have written the
        // file, not the session's end.
        EXPECT_TRUE(fs::exists(data + "/UserDefault.xml"));
    }
    {
        auto o = hosttest::options();
        o.dataDir = data;
        host::HostSession second(o);
        nlohmann::json d = second.dump();
        EXPECT_EQ(d["defaults"]["isAdLoaded"], true);
        // The value was stored as a float, so it is compared with 0.8f; the double 0.8 is a
        // slightly different number.
        EXPECT_EQ(d["defaults"]["AdScaleRatio"], 0.8f);
        EXPECT_EQ(d["defaults"]["n"], -3);
    }
    fs::remove_all(data);
}

TEST_F(HostCommands, MissingMakesAJavaMethodAbsent) {
    boot();
    // Drops the calls made during launch, so the count below covers just the two made here.
    s().javaGlue().clearCalls();
    play(s(), "missing com/zorabel/game/GameActivity.call_multilang\n");
    demoClass::My_LanguageCodeIs(3);
    demoClass::ORUPromotion_ShowMoreButton();
    // The language call finds its method absent and leaves no record, while showMore is still
    // recorded.
    ASSERT_EQ(s().javaGlue().calls().size(), 1u);
    EXPECT_EQ(s().javaGlue().calls()[0].method, "showMore");
    EXPECT_FALSE(
        s().javaGlue().hasStaticMethod("com/zorabel/game/GameActivity", "call_multilang", "(Ljava/lang/String;)V"));
    EXPECT_TRUE(s().javaGlue().hasStaticMethod("com/zorabel/game/GameActivity", "showMore", "()V"));
}

TEST_F(HostCommands, RandomQueuesTheNextValues) {
    boot();
    play(s(), "random 5 7 4294967295\n");
    // The values come out in the order given. No tick runs in between, so no game code can draw
    // from the queue first. The last value is 2^32 - 1, the largest that fits in 32 bits.
    EXPECT_EQ(arc4random(), 5u);
    EXPECT_EQ(arc4random(), 7u);
    EXPECT_EQ(arc4random(), 4294967295u);
}

TEST_F(HostCommands, ShotWritesAFramePng) {
    boot(384, 512);
    const std::string tmpl = testsupport::makeTempDir("host-shot");
    ASSERT_FALSE(tmpl.empty());
    play(s(), "tick 3\nshot splash.png\n", tmpl);
    eng::Image img;
    ASSERT_TRUE(img.initWithFile(std::string(tmpl) + "/splash.png"));
    // The picture has the size of the frame, not of the 768x1024 design space.
    EXPECT_EQ(img.getWidth(), 384);
    EXPECT_EQ(img.getHeight(), 512);
    std::string msg;
    // An unwritable path is a script error with status 2, like a failed tapnode. The check after
    // it compares just the start of the message.
    EXPECT_EQ(host::playScript(s(), "shot /no/such/folder/x.png\n", {}, msg), 2);
    EXPECT_EQ(msg.rfind("script:1: shot: cannot write", 0), 0u) << msg;
    fs::remove_all(tmpl);
}

TEST_F(HostCommands, DumpHasExactlyTheDocumentedKeys) {
    boot();
    const std::string tmpl = testsupport::makeTempDir("host-dump");
    ASSERT_FALSE(tmpl.empty());
    std::string file = std::string(tmpl) + "/d.json";
    play(s(), "tick 2\ndump " + file + "\n");
    std::ifstream in(file);
    nlohmann::json d = nlohmann::json::parse(in);
    std::vector<std::string> keys;
    // A json object is walked in sorted key order, so the expected list must be sorted too.
    for (auto& [k, v] : d.items())
        keys.push_back(k);
    // The comparison is exact: adding, dropping or renaming a top-level dump key means changing
    // this list.
    EXPECT_EQ(keys, (std::vector<std::string>{"audio", "defaults", "files", "frame", "globals", "java", "log",
                                              "message_boxes", "multiTouch", "notifications", "recordings", "scene",
                                              "textures_cached", "time"}));
    // No frame runs after the dump command, so the live counter still has the dumped value.
    EXPECT_EQ(d["frame"], s().frame());
    const auto& scene = d["scene"];
    EXPECT_EQ(scene["type"], "Scene");
    for (const char* k : {"type", "tag", "z", "pos", "anchor", "size", "scale", "rotation", "opacity", "color",
                          "visible", "shown", "world", "actions", "children"})
        EXPECT_TRUE(scene.contains(k)) << k;
    // The splash layer is a game class with its picture below it.
    ASSERT_FALSE(scene["children"].empty());
    EXPECT_EQ(scene["children"][0]["class"], "SplashScreen");
    EXPECT_EQ(scene["children"][0]["children"][0]["image"], "Splash_ipad_Potrait@Normal.png");
    // The picture is a plain engine node, and those carry no "class" key.
    EXPECT_FALSE(scene["children"][0]["children"][0].contains("class"));
    EXPECT_TRUE(d["globals"]["sound_flag"].is_boolean());
    EXPECT_EQ(d["globals"]["partPlay"], false);
    EXPECT_TRUE(d["audio"]["music"].contains("file"));
    // No folder names: only file names.
    for (const auto& f : d["files"])
        EXPECT_EQ(f.get<std::string>().find('/'), std::string::npos);
    fs::remove_all(tmpl);
}

// Needs no surface and no frame: building the session is enough to write the entry.
TEST(HostTracker, TrackerOptionWritesTheSettingsEntry) {
    auto o = hosttest::options();
    o.trackerId = "UA-TEST-1";
    host::HostSession s(o);
    std::ifstream in(s.dataDir() + "/settings.ini");
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "analytics_tracker_id=UA-TEST-1");
    EXPECT_FALSE(host::isSafeTrackerId("UA 1"));
    // A line break in the id would start a second entry, x=y, in the settings file, so such an id
    // is refused.
    EXPECT_FALSE(host::isSafeTrackerId("UA-1\nx=y"));
    EXPECT_FALSE(host::isSafeTrackerId(""));
}

} // namespace
