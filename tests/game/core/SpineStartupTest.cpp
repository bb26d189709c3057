// Start-up, lifecycle, splash screen and the bridge natives, driven through the
// native entry points as the Android host drives them.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>

#include "GameSceneFixture.h"
#include "HostSession.h"
#include "NativeEntry.h"
#include "core/GameApp.h"
#include "core/GameState.h"
#include "core/GoogleAnalytics.h"
#include "core/SplashScreen.h"
#include "core/demoClass.h"
#include "engine/Application.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/JavaGlue.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "shell/Quenlit_Vistra_Brundo_Main_Screen.h"

namespace {

// Returns copies, so the result stays usable after the recorded list is cleared or grows.
std::vector<eng::JavaCall> callsTo(host::HostSession& s, const std::string& method) {
    std::vector<eng::JavaCall> out;
    for (const eng::JavaCall& c : s.javaGlue().calls())
        if (c.method == method) out.push_back(c);
    return out;
}

// Counts lines equal to the whole text, for checks that something was logged exactly once.
size_t countLog(const std::string& line) {
    const auto& lines = eng::Log::instance().lines();
    return size_t(std::count(lines.begin(), lines.end(), line));
}

// Finds the text anywhere in a line, so it suits checks that a secret or a kind of message does
// not appear, whatever surrounds it.
bool logContains(const std::string& part) {
    for (const std::string& l : eng::Log::instance().lines())
        if (l.find(part) != std::string::npos) return true;
    return false;
}

size_t countAudio(const std::string& call) {
    size_t n = 0;
    for (const auto& c : eng::AudioEngine::getInstance()->calls())
        if (c.call == call) ++n;
    return n;
}

// A JNI method signature: no parameters, and an object of the activity class as the result. The
// "L" and the ";" enclose the class path.
const std::string kActivitySig = std::string("()L") + JavaClasses::kActivity + ";";

} // namespace

TEST(SpineStartup, LaunchSetsTrackerLanguageMusicAndSplash) {
    host::HostSession s;
    s.surface();

    const auto& calls = s.javaGlue().calls();
    // Stops the test before the fixed indexes below can read past the end of the list. The order
    // matters here: tracker first, then language, then the promotion button.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0].classPath, JavaClasses::kAnalytics);
    EXPECT_EQ(calls[0].method, "setTrackerWithTrackingId");
    EXPECT_EQ(calls[0].signature, "(Ljava/lang/String;)V");
    EXPECT_EQ(calls[0].args, std::vector<std::string>{GameApp::kDefaultTrackerId});
    EXPECT_EQ(calls[1].classPath, JavaClasses::kActivity);
    EXPECT_EQ(calls[1].method, "call_multilang");
    EXPECT_EQ(calls[1].signature, "(Ljava/lang/String;)V");
    EXPECT_EQ(calls[1].args, std::vector<std::string>{"13"}); // raw index of "en"
    EXPECT_EQ(calls[2].method, "hideMore");
    EXPECT_EQ(calls[2].signature, kActivitySig);

    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    EXPECT_EQ(audio->getMusicFile(), "Screen 1.mp3");
    EXPECT_TRUE(audio->isMusicLooping());
    // The launch volume is 0.3, while returning from the background sets 0.2; the two differ, and
    // the tests pin both.
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.3f);

    eng::Director* d = eng::Director::getInstance();
    EXPECT_EQ(d->getWinSize(), eng::Size(768, 1024));
    EXPECT_FLOAT_EQ(ScaleingRatio, 1.0f);
    EXPECT_FLOAT_EQ(POSX(), 1.0f);
    EXPECT_FLOAT_EQ(POSY(), 1.0f);
    EXPECT_NE(dynamic_cast<GameApp*>(eng::Application::getInstance()), nullptr);

    // The splash is looked up only after a frame has run, as the screen on show is asked of the
    // running scene.
    s.tick();
    auto* splash = runningLayer<SplashScreen>();
    ASSERT_NE(splash, nullptr);
    eng::Node* pic = s.findNode("Splash_ipad_Potrait@Normal.png");
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->getPosition(), eng::Vec2(384, 512));
}

TEST(SpineStartup, LaunchOnAWideFrameStillUsesTheDesignSpace) {
    host::SessionOptions o;
    o.frameWidth = 1280;
    o.frameHeight = 800;
    host::HostSession s(o);
    s.surface();
    // Exact fit: the window is the design size, whatever the device.
    EXPECT_EQ(eng::Director::getInstance()->getWinSize(), eng::Size(768, 1024));
    // The ratio comes from the design window and not from the device: 800 by 1280 has an entry of
    // 0.85 in the table, but the lookup here sees 768 by 1024 and gives 1.0.
    EXPECT_FLOAT_EQ(ScaleingRatio, 1.0f);
}

TEST(SpineStartup, BadFrameSizeDoesNotLaunch) {
    host::HostSession s;
    // Neither a zero side nor negative sides may create the application, and no Java call may go
    // out, so that the later valid surface still counts as the first.
    s.surface(0, 1024);
    s.surface(-5, -5);
    EXPECT_EQ(eng::Application::getInstance(), nullptr);
    EXPECT_TRUE(s.javaGlue().calls().empty());
    // A real surface afterwards launches normally.
    s.surface(768, 1024);
    EXPECT_NE(eng::Application::getInstance(), nullptr);
}

TEST(SpineStartup, SplashHandsOverToTheHomeScreenAfterTwoSeconds) {
    host::HostSession s;
    s.surface();
    // The two waits bracket the 2.0 second splash: 1.9 is still inside it and 1.9 + 0.2 = 2.1 is
    // past it.
    s.wait(1.9f);
    EXPECT_NE(runningLayer<SplashScreen>(), nullptr);
    s.wait(0.2f);
    EXPECT_EQ(runningLayer<SplashScreen>(), nullptr);
    EXPECT_NE(runningLayer<Quenlit_Vistra_Brundo_Main_Screen>(), nullptr);
}

TEST(SpineStartup, BackgroundDuringSplashDelaysTheHandOver) {
    host::HostSession s;
    s.surface();
    // Only foreground time counts: 1.0 before the pause and 0.9 after it make 1.9, still on the
    // splash, and another 0.2 makes 2.1. The five seconds between must add nothing, or the home
    // screen would show on the first frame back.
    s.wait(1.0f);
    s.pause();
    EXPECT_FALSE(eng::Director::getInstance()->isAnimating());
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance()->getEffectsVolume(), 0.0f);
    s.wait(5.0f); // frames keep coming while in the background, but no time passes for the game
    EXPECT_NE(runningLayer<SplashScreen>(), nullptr);

    s.resume();
    EXPECT_TRUE(eng::Director::getInstance()->isAnimating());
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.2f);
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance()->getEffectsVolume(), 1.0f);
    s.wait(0.9f);
    EXPECT_NE(runningLayer<SplashScreen>(), nullptr);
    s.wait(0.2f);
    EXPECT_NE(runningLayer<Quenlit_Vistra_Brundo_Main_Screen>(), nullptr);
}

TEST(SpineStartup, ForegroundWithSoundOffKeepsTheMusicSilent) {
    host::HostSession s;
    s.surface();
    s.tick();
    // The player's sound switch governs only the music on return: its volume stays at 0, while the
    // effects volume goes back to 1.0 all the same.
    sound_flag = false;
    s.pause();
    s.resume();
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance()->getEffectsVolume(), 1.0f);
}

TEST(SpineStartup, PauseCancelsFingersThatAreDown) {
    host::HostSession s;
    s.surface();
    s.tick();
    s.down(0, 100, 100);
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    ASSERT_NE(view, nullptr);
    // Confirms that the finger was registered, since a count of 0 after the pause would otherwise
    // prove nothing.
    EXPECT_EQ(view->activeTouchCount(), 1u);
    s.pause();
    EXPECT_EQ(view->activeTouchCount(), 0u);
}

TEST(SpineStartup, SecondSurfaceIsTheContextLossCase) {
    host::HostSession s;
    s.surface();
    s.wait(0.5f);
    // Taken before the second surface so that the same application and scene objects can be
    // recognised after it. A repeated launch would show as a new scene, a second music start or
    // more Java calls.
    eng::Application* app = eng::Application::getInstance();
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    const size_t javaCalls = s.javaGlue().calls().size();
    const size_t musicStarts = countAudio("playBackgroundMusic");
    ASSERT_EQ(musicStarts, 1u);

    s.surface();
    EXPECT_EQ(eng::Application::getInstance(), app);
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), scene);
    EXPECT_EQ(countAudio("playBackgroundMusic"), musicStarts);
    EXPECT_EQ(s.javaGlue().calls().size(), javaCalls);
    const auto& posted = eng::Director::getInstance()->getNotificationCenter()->posted();
    // Exactly one posting, and it comes from the second surface: screens learn of the return
    // through this event, not through a new launch.
    EXPECT_EQ(std::count(posted.begin(), posted.end(), "event_come_to_foreground"), 1);

    // The splash keeps its own clock: the hand-over still comes 2.0 s after launch.
    s.wait(1.4f);
    EXPECT_NE(runningLayer<SplashScreen>(), nullptr);
    s.wait(0.2f);
    EXPECT_NE(runningLayer<Quenlit_Vistra_Brundo_Main_Screen>(), nullptr);
}

TEST(SpineStartup, EventsBeforeTheFirstSurfaceAreIgnored) {
    host::HostSession s;
    // Goes through every kind of host event while no application exists. Pause and resume must
    // leave the audio engine alone too, so its recorded calls are checked as well.
    s.tick(3);
    s.down(0, 10, 10);
    s.back();
    s.pause();
    s.resume();
    EXPECT_EQ(eng::Application::getInstance(), nullptr);
    EXPECT_TRUE(s.javaGlue().calls().empty());
    EXPECT_TRUE(eng::AudioEngine::getInstance()->calls().empty());
}

TEST(SpineStartup, BadFrameStepsAndTouchListsAreRefused) {
    host::HostSession s;
    s.surface();
    const unsigned long frames = eng::Director::getInstance()->getFrameCount();
    native::onDrawFrame(-1.0f);
    // NaN compares false with everything, so a check for negative steps alone would let it
    // through; the frame counter shows that it was refused as well.
    native::onDrawFrame(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(eng::Director::getInstance()->getFrameCount(), frames);

    // Two ids with one coordinate each way. Pairing them up would read past the shorter lists, so
    // the whole event is dropped, not just its second finger.
    native::onTouchesMove({0, 1}, {1.0f}, {1.0f});
    native::onTouchesBegin(0, std::numeric_limits<float>::infinity(), 3.0f);
    EXPECT_EQ(eng::Director::getInstance()->getOpenGLView()->activeTouchCount(), 0u);
    EXPECT_TRUE(logContains("event dropped"));
}

// --- the tracker identifier ---------------------------------------------------------

TEST(SpineTracker, HostOptionReachesTheAnalyticsClassAndIsNeverLogged) {
    host::SessionOptions o;
    o.trackerId = "UA-424242-9";
    host::HostSession s(o);
    s.surface();
    auto calls = callsTo(s, "setTrackerWithTrackingId");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, std::vector<std::string>{"UA-424242-9"});
    // Searches for the identifier inside every line, so it would also be found in the middle of a
    // longer message.
    EXPECT_FALSE(logContains("UA-424242-9"));
}

TEST(SpineTracker, SettingsFileCases) {
    // The key must stand directly before the equals sign: with spaces around the sign the line is
    // not recognised, while spaces before the key and a space or carriage return after the value
    // are tolerated. An empty value, or one with a space or a control character inside, gives the
    // default.
    struct Case {
        const char* text; // nullptr: no file
        const char* expected;
    } cases[] = {
        {nullptr, GameApp::kDefaultTrackerId},
        {"analytics_tracker_id=UA-1-2\n", "UA-1-2"},
        {"# comment\nother=1\r\n  analytics_tracker_id = UA-3-4 \r\n", GameApp::kDefaultTrackerId},
        {"# comment\nother=1\r\n  analytics_tracker_id=UA-3-4 \r\n", "UA-3-4"},
        {"analytics_tracker_id=\n", GameApp::kDefaultTrackerId},
        {"analytics_tracker_id=UA 1 2\n", GameApp::kDefaultTrackerId},
        {"analytics_tracker_id=UA-\x01-2\n", GameApp::kDefaultTrackerId},
        {"tracker=UA-5-6\n", GameApp::kDefaultTrackerId},
        {"analytics_tracker_id=UA-7-8", "UA-7-8"},
    };
    // One session serves all cases, because trackerId reads the file anew at each call.
    host::HostSession s;
    const std::string path = eng::FileUtils::getInstance()->getWritablePath() + GameApp::kSettingsFile;
    for (const Case& c : cases) {
        // Removes the previous case's file, so that the row without text really runs with no file.
        std::filesystem::remove(path);
        // Binary mode keeps the carriage returns as written. The temporary stream closes at the
        // end of the statement, so the file is complete before it is read.
        if (c.text) std::ofstream(path, std::ios::binary) << c.text;
        EXPECT_EQ(GameApp::trackerId(), c.expected) << (c.text ? c.text : "(no file)");
    }
    // An oversized file is not a settings file.
    std::ofstream(path, std::ios::binary) << "analytics_tracker_id=UA-9-9\n" << std::string(200000, '#');
    // The first line holds a good identifier, so getting the default shows that the size rules out
    // the whole file and not just the part beyond the limit.
    EXPECT_EQ(GameApp::trackerId(), GameApp::kDefaultTrackerId);
    EXPECT_FALSE(logContains("UA-"));
}

TEST(SpineTracker, UnusableSettingsFileGetsTheDefaultWithOneLogLine) {
    host::HostSession s;
    const std::string path = eng::FileUtils::getInstance()->getWritablePath() + GameApp::kSettingsFile;
    struct Case {
        const char* name;
        // Returns nothing because the pipe case uses ASSERT_EQ, which leaves the surrounding
        // function with a plain return. A failure there ends only the lambda and not the test.
        std::function<void()> plant;
        const char* why;
    } cases[] = {
        {"oversized",
         [&] { std::ofstream(path, std::ios::binary) << "analytics_tracker_id=UA-9-9\n" << std::string(70000, '#'); },
         "larger than"},
        {"a folder", [&] { std::filesystem::create_directory(path); }, "not a regular file"},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all clears whatever the previous case left, be it a file or a folder.
        std::filesystem::remove_all(path);
        c.plant();
        // Reset after planting and right before the call, so the lines counted below come from
        // this one lookup.
        eng::Log::instance().reset();
        // Opening a pipe for reading normally blocks until someone opens it for writing, and
        // nobody does here; a plain open would hang the test.
        EXPECT_EQ(GameApp::trackerId(), GameApp::kDefaultTrackerId); // a pipe does not make it wait
        std::vector<std::string> lines;
        for (const std::string& l : eng::Log::instance().lines())
            if (l.find("settings.ini") != std::string::npos) lines.push_back(l);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.why), std::string::npos) << lines[0];
    }
    // The last case leaves a pipe at this path, which would otherwise spoil the check for a
    // missing file.
    std::filesystem::remove_all(path);
    // No file at all is the usual case and says nothing.
    eng::Log::instance().reset();
    EXPECT_EQ(GameApp::trackerId(), GameApp::kDefaultTrackerId);
    EXPECT_TRUE(eng::Log::instance().lines().empty());
}

TEST(SpineScaleingRatio, DeviceTableAndFallback) {
    // Sizes are looked up as width by height: 600 by 1024 gives 0.82, but 1024 by 600 is not in
    // the table and gets 1.0.
    struct Case {
        float w, h, ratio;
    } cases[] = {{600, 1024, 0.82f}, {540, 960, 0.8f},   {1080, 1776, 0.82f}, {1080, 1920, 0.8f},
                 {720, 1280, 0.8f},  {800, 1280, 0.85f}, {768, 1024, 1.0f},   {1024, 600, 1.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(GameApp::ScaleingRatioForSize(eng::Size(c.w, c.h)), c.ratio) << c.w << "x" << c.h;
}

// --- the bridge natives -----------------------------------------------------------------

TEST(SpineBridge, ScaleMyViewTakesAWholePercentage) {
    host::HostSession s;
    s.surface();
    // With ScalePixels still at 0 the effective value is 100, so a screen laid out before the
    // first report uses the full height.
    EXPECT_FLOAT_EQ(effectiveScalePixels(), 100.0f); // nothing reported yet
    s.java("ScaleMyView", "85");
    EXPECT_FLOAT_EQ(ScalePixels, 85.0f);
    EXPECT_TRUE(IsScaleWithAnimation);
    EXPECT_FLOAT_EQ(effectiveScalePixels(), 85.0f);
    EXPECT_EQ(countLog("85 View Scale"), 1u);
    // 100 and 1 are both accepted, which makes the range inclusive at each end; the next test
    // refuses 101 and 0.
    s.java("ScaleMyView", "100");
    EXPECT_FLOAT_EQ(ScalePixels, 100.0f);
    s.java("ScaleMyView", "1");
    EXPECT_FLOAT_EQ(ScalePixels, 1.0f);
}

TEST(SpineBridge, ScaleMyViewIgnoresTextThatIsNotAPercentage) {
    // Covers the values just outside the range, signs, spaces on either side, a fraction,
    // hexadecimal, digits followed by letters and a number too large for any integer type. The
    // text must be digits only.
    const char* bad[] = {"",    "abc", "0",  "101", "12abc", " 85",
                         "85 ", "-5",  "+5", "8.5", "0x10",  "99999999999999999999999999999999"};
    host::HostSession s;
    s.surface();
    // Sets a known good value, so that a refused text which still changed something would be seen
    // as a value other than 70.
    s.java("ScaleMyView", "70");
    IsScaleWithAnimation = false; // as if a screen had applied it
    for (const char* text : bad) {
        // Emptied for each text, so a message from an earlier one cannot satisfy the check below.
        eng::Log::instance().reset();
        s.java("ScaleMyView", text);
        EXPECT_FLOAT_EQ(ScalePixels, 70.0f) << '"' << text << '"';
        EXPECT_FALSE(IsScaleWithAnimation) << '"' << text << '"';
        EXPECT_TRUE(logContains("ScaleMyView: ignored")) << '"' << text << '"';
    }
    // Before any good report the fallback stays full height.
    resetGameState();
    s.java("ScaleMyView", "abc");
    EXPECT_FLOAT_EQ(ScalePixels, 0.0f);
    EXPECT_FLOAT_EQ(effectiveScalePixels(), 100.0f);
    // Embedded NUL bytes are not digits either.
    const char nulInside[] = {'8', '\0', '5'};
    // The explicit length keeps the NUL and the 5. Read as a C string the text would end after
    // "8", a valid percentage, and ScalePixels would become 8 instead of staying 0.
    native::ScaleMyView(std::string(nulInside, 3));
    EXPECT_FLOAT_EQ(ScalePixels, 0.0f);
}

TEST(SpineBridge, AdColonyCallbacksShowBoxesAndStoreTheKey) {
    host::HostSession s;
    s.surface();
    s.java("isAdColonyAdAvailable");
    // Called twice on purpose: each report shows its own box, even though the stored key is
    // already true.
    s.java("isAdColonyAdAvailable");
    // A reference to the live list, so the box added by the next callback appears in it without
    // asking again.
    const auto& boxes = eng::MessageBox::shown();
    ASSERT_EQ(boxes.size(), 2u);
    for (const auto& b : boxes) {
        EXPECT_EQ(b.title, "AdColony ad Available");
        EXPECT_EQ(b.text, "AdColony ad Available");
    }
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("isAdColonyAdAvailable", false));

    s.java("AdColonyVideoShown");
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[2].title, "AdColony Video Compelte");
    EXPECT_EQ(boxes[2].text, "AdColony Video Compelte");
    // The fallback is the opposite of the expected value in each of these reads, so a missing key
    // cannot pass for a stored one.
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("isAdColonyAdAvailable", true));

    // Flushed: a fresh read of the store file sees the value.
    eng::UserDefault::getInstance()->purge();
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("isAdColonyAdAvailable", true));
}

TEST(SpineBridge, SaveShareCallbackOnlyLogs) {
    host::HostSession s;
    s.surface();
    // Counted beforehand because the launch has made calls of its own; the callback must add none
    // and show no box.
    const size_t calls = s.javaGlue().calls().size();
    s.java("saveShareCallback");
    EXPECT_EQ(countLog("Sharing Done"), 1u);
    EXPECT_TRUE(eng::MessageBox::shown().empty());
    EXPECT_EQ(s.javaGlue().calls().size(), calls);
}

// --- outward calls --------------------------------------------------------------------------

TEST(SpineBridge, OutwardCallsUseTheirClassesAndSignatures) {
    host::HostSession s;
    s.surface();
    // Drops the launch's calls, so entry 0 is the first call below and the indexes match the
    // expected table.
    s.javaGlue().clearCalls();
    demoClass::ORUPromotion_ShowMoreButton();
    demoClass::ORUPromotion_HideMoreButton();
    demoClass::ORUPromotion_ShowHomeScreenPopup(true);
    demoClass::ORUPromotion_ShowHomeScreenPopup(false);
    // The number crosses to Java as decimal text, "10", which is why the signature takes a string.
    demoClass::My_LanguageCodeIs(10);
    demoClass::Open_Share_Sheet();
    demoClass::setMultiTouchOn(true);
    demoClass::setMultiTouchOn(false);
    demoClass::ShowFullScreenAd();

    // In the same order as the calls above. The signatures differ in their result: the promotion
    // calls return the activity object, the others return nothing. A mismatch matters because JNI
    // finds a method by name and signature together.
    struct Expect {
        const char *cls, *method;
        std::string sig;
        std::vector<std::string> args;
    } expected[] = {
        {JavaClasses::kActivity, "showMore", kActivitySig, {}},
        {JavaClasses::kActivity, "hideMore", kActivitySig, {}},
        {JavaClasses::kActivity, "mainScreenTrue", kActivitySig, {}},
        {JavaClasses::kActivity, "mainScreenFalse", kActivitySig, {}},
        {JavaClasses::kActivity, "call_multilang", "(Ljava/lang/String;)V", {"10"}},
        {JavaClasses::kBridge, "SaveImageAndroidJNI", "(Ljava/lang/String;)V", {"Image_Save.png"}},
        {JavaClasses::kSurfaceView, "multitouchon", "()V", {}},
        {JavaClasses::kSurfaceView, "multitouchoff", "()V", {}},
        {JavaClasses::kEngineActivity, "showInterstitialAd", "()V", {}},
    };
    const auto& calls = s.javaGlue().calls();
    // Equal sizes are required before the loop, which indexes both lists with the same counter.
    ASSERT_EQ(calls.size(), std::size(expected));
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].classPath, expected[i].cls) << i;
        EXPECT_EQ(calls[i].method, expected[i].method) << i;
        EXPECT_EQ(calls[i].signature, expected[i].sig) << i;
        EXPECT_EQ(calls[i].args, expected[i].args) << i;
    }
}

TEST(SpineBridge, MissingActivityClassSkipsEveryCallAndTheGameRunsOn) {
    host::HostSession s;
    // Marks every method of the class as missing. It has to come before the surface, since the
    // launch already calls into the activity.
    s.missing(std::string(JavaClasses::kActivity) + ".*");
    s.surface();
    s.wait(2.5f);
    for (const eng::JavaCall& c : s.javaGlue().calls())
        EXPECT_NE(c.classPath, JavaClasses::kActivity) << c.method;
    EXPECT_NE(runningLayer<Quenlit_Vistra_Brundo_Main_Screen>(), nullptr);
    // The analytics class is not affected: one missing class must not stop the calls to another.
    EXPECT_FALSE(callsTo(s, "setTrackerWithTrackingId").empty());
}

TEST(SpineAnalytics, MissingMethodsLogOneLineEach) {
    host::HostSession s;
    s.missing(std::string(JavaClasses::kAnalytics) + ".*");
    s.surface();
    EXPECT_EQ(countLog("GoogleAnalyticsJni: Failed to find static method of setTrackerWithTrackingId"), 1u);
    eng::Log::instance().reset();
    GoogleAnalytics::sendScreen("ZorabelQuenlitVistraBrundo_Test");
    const auto& lines = eng::Log::instance().lines();
    // Exactly two lines: the call is announced before the method is looked up, so "called" appears
    // even when nothing reaches Java.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "GoogleAnalyticsJni: called");
    EXPECT_EQ(lines[1], "GoogleAnalyticsJni: Failed to find static method of sendScreen");
    EXPECT_TRUE(callsTo(s, "sendScreen").empty());
}

TEST(SpineAnalytics, SendScreenPassesTheName) {
    host::HostSession s;
    s.surface();
    // Leaves only the call under test in the list; the log is not cleared, but the launch does not
    // write the "called" line counted at the end.
    s.javaGlue().clearCalls();
    GoogleAnalytics::sendScreen("ZorabelQuenlitVistraBrundo_Test");
    auto calls = callsTo(s, "sendScreen");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].classPath, JavaClasses::kAnalytics);
    EXPECT_EQ(calls[0].signature, "(Ljava/lang/String;)V");
    EXPECT_EQ(calls[0].args, std::vector<std::string>{"ZorabelQuenlitVistraBrundo_Test"});
    EXPECT_EQ(countLog("GoogleAnalyticsJni: called"), 1u);
}

// --- paths from the Java glue ----------------------------------------------------------------

TEST(SpinePaths, OnlyExistingAbsoluteFoldersAreTaken) {
    host::HostSession s;
    const std::string writable = s.dataDir();
    const std::string before = eng::FileUtils::getInstance()->getWritablePath();
    EXPECT_FALSE(native::setPaths("relative", writable));
    EXPECT_FALSE(native::setPaths("", writable));
    // The assets folder is good here and only the writable one is missing. Both must pass before
    // either takes effect, as the unchanged path below shows.
    EXPECT_FALSE(native::setPaths(writable, writable + "/missing"));
    // The string holds a NUL after "/../". A system call would stop reading there and find an
    // existing folder, so the NUL itself must lead to the refusal.
    EXPECT_FALSE(native::setPaths(writable + "/../" + std::string("\0x", 2), writable));
    EXPECT_EQ(eng::FileUtils::getInstance()->getWritablePath(), before);
    EXPECT_TRUE(native::setPaths(writable, writable));
}

// --- shared state ------------------------------------------------------------------------------

TEST(SpineGameState, ResetRestoresTheInitialValues) {
    // Each value set here differs from its starting value, so a variable that the reset forgets
    // shows up below.
    LanguageID = 7;
    sound_flag = false;
    Character_Selected = 4;
    hair_no = 0;
    fnd_obj_level = 5;
    complete_dressup[3] = true;
    preValue[19] = 8;
    array_point4[3][1] = 1;
    ScalePixels = 50;
    I5_Height = 44;
    // Any non-null address will do; it is only compared afterwards and never followed.
    partPlay = reinterpret_cast<ParticleSetup*>(&LanguageID);
    resetGameState();
    EXPECT_EQ(LanguageID, 0);
    EXPECT_TRUE(sound_flag);
    EXPECT_EQ(Character_Selected, 1);
    EXPECT_EQ(pageno, 1);
    EXPECT_EQ(tree_select_level, 1);
    EXPECT_EQ(Touch_Tap, 1);
    EXPECT_EQ(hair_no, 1);
    EXPECT_EQ(haircut_no, 1);
    EXPECT_EQ(wing_no, 1);
    EXPECT_EQ(fnd_obj_level, 1);
    EXPECT_FALSE(complete_dressup[3]);
    EXPECT_EQ(preValue[19], 0);
    // One cell of the table was overwritten with 1 above and must be 675 again, so the reset has
    // to restore table contents and not just single variables.
    EXPECT_EQ(array_point4[3][1], 675);
    EXPECT_EQ(array_point6[17][0], 302);
    EXPECT_EQ(array_point1[8][0], 0);
    EXPECT_FLOAT_EQ(ScalePixels, 0);
    EXPECT_FLOAT_EQ(I5_Height, 0);
    EXPECT_EQ(partPlay, nullptr);
}

TEST(SpineGameState, DesignFactorsFollowTheWindow) {
    // The longer side is measured against 1024 and the shorter against 768: 1536 by 2048 gives
    // 1536 / 768 = 2 and 2048 / 1024 = 2, while 800 by 600 gives 800 / 1024 and 600 / 768. With
    // equal sides neither counts as the shorter, so 600 by 600 divides both by 1024.
    struct Case {
        float w, h, x, y;
    } cases[] = {{768, 1024, 1, 1},
                 {1536, 2048, 2, 2},
                 {1024, 768, 1, 1},
                 {800, 600, 800.f / 1024, 600.f / 768},
                 {600, 600, 600.f / 1024, 600.f / 1024}};
    for (const Case& c : cases) {
        // Starts each size from a fresh state, so the view and window of the previous case cannot
        // carry over.
        native::resetForTests();
        auto* view = new eng::GLView();
        // No launch takes place, so no design size is applied and the window follows the frame; in
        // a launched game both factors would be 1 on any device.
        view->setFrameSize(c.w, c.h);
        eng::Director::getInstance()->setOpenGLView(view);
        EXPECT_FLOAT_EQ(POSX(), c.x) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(POSY(), c.y) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(POSAVG(), (c.x + c.y) / 2) << c.w << "x" << c.h;
    }
    // Takes the last view away again, so that later tests do not start with a 600 by 600 window.
    native::resetForTests();
}
