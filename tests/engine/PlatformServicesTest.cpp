/*
 * Exercises the engine's services for sound, random numbers, Java calls, files, logging and
 * message boxes, mostly by making calls and reading back what was recorded. Nearly all of them are
 * process-wide singletons, so tests reset them first and put back search paths, limits and views
 * that would leak into later tests. Records of audio calls, Java calls and message boxes carry the
 * Director's frame count, which is why the Director is reset before a frame is checked. Audio
 * calls are kept only while the record limit is above zero.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "TempDir.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/JavaGlue.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/Random.h"

namespace fs = std::filesystem;

namespace {

// --- audio ---------------------------------------------------------------------

TEST(AudioEngineTest, RecordsEveryCallInOrderWithIdsFromOne) {
    eng::Director::getInstance()->reset();
    auto* a = eng::AudioEngine::getInstance();
    a->reset();
    // The limit is zero by default, and then no call would be kept to compare.
    a->setRecordLimit(100);
    a->playBackgroundMusic("Screen 1.mp3", true);
    a->setBackgroundMusicVolume(0.3f);
    unsigned first = a->playEffect("tap button.mp3");
    unsigned looped = a->playEffect("Shower.mp3", true);
    a->stopEffect(looped);
    a->stopAllEffects();
    a->setEffectsVolume(7.f); // clamped

    // One-shot and looped effects share a single run of ids.
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(looped, 2u);
    const auto& c = a->calls();
    ASSERT_EQ(c.size(), 7u);
    const char* expected[] = {"playBackgroundMusic", "setBackgroundMusicVolume", "playEffect",      "playEffect",
                              "stopEffect",          "stopAllEffects",           "setEffectsVolume"};
    for (size_t i = 0; i < c.size(); ++i) {
        EXPECT_EQ(c[i].call, expected[i]) << i;
        EXPECT_EQ(c[i].frame, 0u);
    }
    EXPECT_EQ(c[0].file, "Screen 1.mp3");
    EXPECT_TRUE(c[0].loop);
    EXPECT_FLOAT_EQ(c[1].volume, 0.3f);
    EXPECT_EQ(c[3].id, 2u);
    EXPECT_TRUE(c[3].loop);
    EXPECT_EQ(c[4].id, 2u);
    // A volume of 7 is stored as 1, the top of the range.
    EXPECT_FLOAT_EQ(a->getEffectsVolume(), 1.f);
    EXPECT_EQ(a->getMusicFile(), "Screen 1.mp3");
    EXPECT_TRUE(a->isMusicLooping());

    a->reset();
    EXPECT_TRUE(a->calls().empty());
    EXPECT_EQ(a->playEffect("x.mp3"), 1u);
    a->reset();
    // A reset keeps the limit, so it has to be put back by hand; other tests expect zero.
    a->setRecordLimit(0);
}

TEST(AudioEngineTest, LoopedEffectsPlayUntilStopped) {
    auto* a = eng::AudioEngine::getInstance();
    a->reset();
    // No record limit is set here: the set of running loops is state of its own and does not
    // depend on recording.
    unsigned one = a->playEffect("a.mp3", true);
    a->playEffect("b.mp3"); // one-shots are not tracked
    unsigned three = a->playEffect("c.mp3", true);
    // The one-shot still used up id 2, so the loops are 1 and 3.
    EXPECT_EQ(a->playingLoopedEffects(), (std::vector<unsigned>{one, three}));
    a->stopEffect(one);
    EXPECT_EQ(a->playingLoopedEffects(), (std::vector<unsigned>{three}));
    a->stopEffect(999); // unknown ids are harmless
    a->stopAllEffects();
    EXPECT_TRUE(a->playingLoopedEffects().empty());
    a->reset();
}

TEST(AudioEngineTest, CallsCarryTheFrameTheyWereMadeIn) {
    auto* d = eng::Director::getInstance();
    d->reset();
    auto* a = eng::AudioEngine::getInstance();
    a->reset();
    a->setRecordLimit(100);
    // Each pass of the main loop advances the frame count by one, so a call made after two passes
    // is stamped 2.
    d->mainLoop();
    d->mainLoop();
    a->playEffect("a.mp3");
    ASSERT_EQ(a->calls().size(), 1u);
    EXPECT_EQ(a->calls()[0].frame, d->getFrameCount());
    EXPECT_EQ(a->calls()[0].frame, 2u);
    a->reset();
    a->setRecordLimit(0);
    d->reset();
}

// --- random --------------------------------------------------------------------

std::vector<uint32_t> draw(uint64_t seed, int n) {
    // Queued values are served before the stream, so any left by another test would shift the
    // sequence.
    eng::Random::instance().clearQueue();
    eng::Random::instance().seed(seed);
    std::vector<uint32_t> v;
    for (int i = 0; i < n; ++i)
        v.push_back(eng::Random::instance().next32());
    return v;
}

TEST(RandomTest, SameSeedSameStreamOtherSeedOtherStream) {
    EXPECT_EQ(draw(1, 100), draw(1, 100));
    EXPECT_NE(draw(1, 100), draw(2, 100));
    // Seed 0 is a seed like any other.
    auto zero = draw(0, 100);
    // A generator whose state sticks at zero would repeat itself; a hundred different values rule
    // that out.
    EXPECT_EQ(std::set<uint32_t>(zero.begin(), zero.end()).size(), 100u);
}

TEST(RandomTest, QueuedValuesComeFirstThenTheStreamResumes) {
    auto plain = draw(7, 5);
    auto& r = eng::Random::instance();
    r.seed(7);
    r.queue(3);
    r.queue(0xFFFFFFFFu);
    // arc4random here draws from the engine's generator, so it takes the first queued value and
    // next32 the second.
    EXPECT_EQ(arc4random(), 3u);
    EXPECT_EQ(r.next32(), 0xFFFFFFFFu);
    // Queued values do not consume the stream.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(r.next32(), plain[size_t(i)]);
}

TEST(RandomTest, FloatsStayBelowOne) {
    auto& r = eng::Random::instance();
    r.seed(3);
    // The largest 32-bit value rounds up to 2^32 as a float, so a plain division by 2^32 would
    // give exactly 1. Queuing it tests that edge directly, and the 0 after it tests the other end.
    r.queue(0xFFFFFFFFu);
    r.queue(0);
    EXPECT_LT(r.nextFloat(), 1.f);
    EXPECT_EQ(r.nextFloat(), 0.f);
    float lo = 1, hi = 0;
    // With a fixed seed the outcome is the same on every run; 10000 draws are plenty to come
    // within 0.01 of both ends.
    for (int i = 0; i < 10000; ++i) {
        float f = r.nextFloat();
        ASSERT_GE(f, 0.f);
        ASSERT_LT(f, 1.f);
        lo = std::min(lo, f);
        hi = std::max(hi, f);
    }
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
}

// --- Java glue -------------------------------------------------------------------

TEST(RecordingJavaGlueTest, RecordsCallsAndSkipsMissingMethods) {
    eng::Director::getInstance()->reset();
    eng::RecordingJavaGlue glue;
    const std::string act = "com/zorabel/game/GameActivity";
    EXPECT_TRUE(glue.callStaticMethod(act, "call_multilang", "(Ljava/lang/String;)V", {"10"}));
    // A missing method is named as class path, dot, method. Calling it returns false and records
    // nothing.
    glue.setMissing(act + ".hideMore");
    EXPECT_FALSE(glue.hasStaticMethod(act, "hideMore", "()V"));
    EXPECT_FALSE(glue.callStaticMethod(act, "hideMore", "()V", {}));
    EXPECT_TRUE(glue.hasStaticMethod(act, "showMore", "()V"));

    // The star covers every method of the class. The dot before it has to take part in the match,
    // or AnalyticsX would be caught too.
    glue.setMissing("com/zorabel/game/Analytics.*");
    EXPECT_FALSE(glue.callStaticMethod("com/zorabel/game/Analytics", "sendScreen", "(Ljava/lang/String;)V", {"x"}));
    // A class whose path merely starts the same is not affected.
    EXPECT_TRUE(glue.callStaticMethod("com/zorabel/game/AnalyticsX", "sendScreen", "(Ljava/lang/String;)V", {"x"}));

    // Four calls were made and two were refused; asking hasStaticMethod leaves no record.
    ASSERT_EQ(glue.calls().size(), 2u);
    const eng::JavaCall& c = glue.calls()[0];
    EXPECT_EQ(c.classPath, act);
    EXPECT_EQ(c.method, "call_multilang");
    EXPECT_EQ(c.signature, "(Ljava/lang/String;)V");
    EXPECT_EQ(c.args, (std::vector<std::string>{"10"}));
    EXPECT_EQ(c.frame, 0u);
}

TEST(RecordingJavaGlueTest, MultitouchCallsSwitchTheGLView) {
    auto* d = eng::Director::getInstance();
    d->reset();
    eng::RecordingJavaGlue glue;
    // Without a view the call is still recorded and nothing breaks.
    EXPECT_TRUE(glue.callStaticMethod(glue.surfaceClassPath, "multitouchon", "()V", {}));
    // The view lives on the stack and the Director only holds a pointer to it, so it is detached
    // at the end of the test before it goes out of scope.
    eng::GLView view;
    d->setOpenGLView(&view);
    EXPECT_FALSE(view.isMultiTouchEnabled());
    glue.callStaticMethod(glue.surfaceClassPath, "multitouchon", "()V", {});
    EXPECT_TRUE(view.isMultiTouchEnabled());
    // The method name alone is not enough: the class path must be the glue's surfaceClassPath, so
    // this call leaves multitouch on.
    glue.callStaticMethod("com/other/View", "multitouchoff", "()V", {});
    EXPECT_TRUE(view.isMultiTouchEnabled());
    glue.callStaticMethod(glue.surfaceClassPath, "multitouchoff", "()V", {});
    EXPECT_FALSE(view.isMultiTouchEnabled());
    d->setOpenGLView(nullptr);
}

TEST(RecordingJavaGlueTest, DefaultInstanceIsTheRecordingStandIn) {
    // Passing null brings back the default recording instance.
    eng::JavaGlue::setInstance(nullptr);
    EXPECT_NE(dynamic_cast<eng::RecordingJavaGlue*>(eng::JavaGlue::instance()), nullptr);
    auto glue = std::make_unique<eng::RecordingJavaGlue>();
    glue->setLanguageCode("de");
    // setInstance takes ownership, so the plain pointer is taken before the move, and only for
    // comparing.
    eng::RecordingJavaGlue* raw = glue.get();
    eng::JavaGlue::setInstance(std::move(glue));
    EXPECT_EQ(eng::JavaGlue::instance(), raw);
    EXPECT_EQ(eng::JavaGlue::instance()->getCurrentLanguageCode(), "de");
    // Puts the default back so that the language "de" does not reach later tests.
    eng::JavaGlue::setInstance(nullptr);
}

// --- files ------------------------------------------------------------------------

TEST(FileUtilsTest, UnsafeNamesAreRefusedWithALogLine) {
    struct Case {
        std::string name;
        bool safe;
    };
    // Two dots are refused only when they form a whole path component: "a..b" passes and "a/.."
    // does not. The last name is built with a length so that its embedded zero is kept.
    const std::vector<Case> cases = {
        {"Blast.plist", true},
        {"sub/a b.png", true},
        {"..a.png", true},
        {"a..b", true},
        {"", false},
        {"/etc/passwd", false},
        {"..", false},
        {"../x.png", false},
        {"a/../../x.png", false},
        {"a/..", false},
        {std::string("a\0b", 3), false},
    };
    auto* f = eng::FileUtils::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(eng::FileUtils::isSafeRelativeName(c.name), c.safe);
        // Emptied for each case, because the lookup returns "" both for a safe name that is not
        // found and for a refused one; only the log line tells them apart.
        eng::Log::instance().reset();
        EXPECT_EQ(f->fullPathForFilename(c.name), "");
        EXPECT_EQ(eng::Log::instance().lines().size(), c.safe ? 0u : 1u);
    }
}

TEST(FileUtilsTest, SearchPathsAreTriedInOrder) {
    const std::string tmpl = testsupport::makeTempDir("fileutils-test");
    ASSERT_FALSE(tmpl.empty());
    std::string root = tmpl;
    fs::create_directories(root + "/a");
    fs::create_directories(root + "/b/sub");
    // Each temporary stream closes at the end of its statement, so the files are complete before
    // the lookups.
    std::ofstream(root + "/b/x.png") << "b";
    std::ofstream(root + "/a/x.png") << "a";
    std::ofstream(root + "/b/sub/y.png") << "y";
    auto* f = eng::FileUtils::getInstance();
    // One path ends in a slash and the other does not; the results must still hold exactly one.
    // x.png exists in both folders, so finding a/x.png shows that the first path wins.
    f->setSearchPaths({root + "/a", root + "/b/"});
    EXPECT_EQ(f->fullPathForFilename("x.png"), root + "/a/x.png");
    EXPECT_EQ(f->fullPathForFilename("sub/y.png"), root + "/b/sub/y.png");
    EXPECT_EQ(f->fullPathForFilename("sub"), ""); // folders are not files
    EXPECT_EQ(f->fullPathForFilename("none.png"), "");

    std::string data;
    EXPECT_TRUE(eng::FileUtils::readFile(root + "/a/x.png", data));
    EXPECT_EQ(data, "a");
    // A cap of 0 bytes is below the file's single byte, so the read fails.
    EXPECT_FALSE(eng::FileUtils::readFile(root + "/a/x.png", data, 0)); // over the cap
    EXPECT_FALSE(eng::FileUtils::readFile(root + "/a", data));
    EXPECT_FALSE(eng::FileUtils::readFile(root + "/missing", data));

    f->setWritablePath(root);
    // The missing trailing slash is added when the path is stored.
    EXPECT_EQ(f->getWritablePath(), root + "/");
    // The paths are cleared before the folder is deleted, as the singleton outlives this test.
    f->setWritablePath("");
    f->setSearchPaths({});
    fs::remove_all(root);
}

// --- log and message box ---------------------------------------------------------

TEST(LogTest, LinesAreCutAndAndroidLinesTagged) {
    auto& log = eng::Log::instance();
    log.reset();
    std::string big(10000, 'x');
    log.debug("%s", big.c_str());
    log.debug("%d View Scale", 85);
    log.android(eng::LogPriority::Debug, "GoogleAnalyticsJni", "called");
    ASSERT_EQ(log.lines().size(), 3u);
    // A line of 10000 characters is cut to 4096, not dropped or split in two.
    EXPECT_EQ(log.lines()[0].size(), 4096u);
    EXPECT_EQ(log.lines()[1], "85 View Scale");
    EXPECT_EQ(log.lines()[2], "GoogleAnalyticsJni: called");
    log.reset();
}

TEST(LogTest, StaysBoundedAndKeepsTheNewest) {
    auto& log = eng::Log::instance();
    log.reset();
    // The numbers run from 0 to kMaxLines + 9, so the log overflows by ten and the last line is
    // known. The size is checked only as an upper bound, which leaves open how many old lines go
    // at once.
    for (size_t i = 0; i < eng::Log::kMaxLines + 10; ++i)
        log.debug("%zu", i);
    EXPECT_LE(log.lines().size(), eng::Log::kMaxLines);
    EXPECT_EQ(log.lines().back(), std::to_string(eng::Log::kMaxLines + 9));
    log.reset();
}

TEST(MessageBoxTest, RecordsTitleTextAndFrame) {
    eng::Director::getInstance()->reset();
    eng::MessageBox::reset();
    eng::MessageBox::show("AdColony ad Available", "AdColony ad Available");
    // The text comes first and the title second. The call above passes the same words for both, so
    // only this one would show a swap.
    eng::MessageBox::show("text", "title");
    ASSERT_EQ(eng::MessageBox::shown().size(), 2u);
    EXPECT_EQ(eng::MessageBox::shown()[1].title, "title");
    EXPECT_EQ(eng::MessageBox::shown()[1].text, "text");
    EXPECT_EQ(eng::MessageBox::shown()[1].frame, 0u);
    eng::MessageBox::reset();
    EXPECT_TRUE(eng::MessageBox::shown().empty());
}

} // namespace
