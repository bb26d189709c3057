// What the non-moving actions do to a node: rotation rules, scale, fade, tint, blink,
// instant steps, frame animations and progress.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ActionTestSupport.h"
#include "CaseName.h"
#include "TempDir.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

using namespace eng;

namespace {

class ActionNodeStateTest : public acttest::SceneFixture {};

// One turn with its expected results. `end` may differ from `to` by whole turns, since the action
// adds the shorter turn to the reduced start angle.
struct RotateToCase {
    float from, to;
    float end; // rotation after the action
    float mid; // rotation halfway
};

class RotateToTest : public acttest::SceneFixture, public ::testing::WithParamInterface<RotateToCase> {};

// A one-second turn, read after 30 and 60 frames. From 170 to -170 the plain difference is -340,
// so the short way is +20: 180 halfway and 190 at the end, not -170. From 370 the start first
// becomes 10, so the turn to -10 passes 0 halfway.
TEST_P(RotateToTest, TurnsTheShortWay) {
    const RotateToCase c = GetParam();
    Node* n = addNode();
    n->setRotation(c.from);
    n->runAction(RotateTo::create(1.0f, c.to));
    frames(30);
    EXPECT_NEAR(n->getRotation(), c.mid, 1e-3f);
    frames(30);
    EXPECT_NEAR(n->getRotation(), c.end, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Angles, RotateToTest,
                         ::testing::Values(RotateToCase{0, -10, -10, -5},    // the tool wiggle, first half
                                           RotateToCase{-10, 10, 10, 0},     // and back
                                           RotateToCase{0, 350, -10, -5},    // short way across 0
                                           RotateToCase{370, -10, -10, 0},   // unreduced start
                                           RotateToCase{360, 0, 0, 0},       // rotate to 0 after a whole turn
                                           RotateToCase{170, -170, 190, 180} // short way across 180
                                           ),
                         [](const ::testing::TestParamInfo<RotateToCase>& i) {
                             // Test names may hold only letters, digits and underscores, so a
                             // negative angle needs converting. The from/to pair must also stay
                             // unique in the list, or two cases would get the same name.
                             return "from_" + testsupport::numberName(i.param.from) + "_to_" +
                                    testsupport::numberName(i.param.to);
                         });

// Two turns of 300 end at 600: unlike RotateTo, the relative turn neither takes the short way nor
// wraps at 360.
TEST_F(ActionNodeStateTest, RotateByIsNotReduced) {
    Node* n = addNode();
    n->runAction(Sequence::create({RotateBy::create(0.5f, 300), RotateBy::create(0.5f, 300)}));
    frames(60);
    EXPECT_FLOAT_EQ(n->getRotation(), 600.0f);
}

// ScaleTo heads for absolute values, so halfway the axes are at 1.5 (2 to 1) and 3.5 (4 to 3).
// ScaleBy then multiplies what it finds: 1 * 2 = 2 and 3 * 0.5 = 1.5.
TEST_F(ActionNodeStateTest, ScaleToAndScaleByPerAxis) {
    Node* n = addNode();
    n->setScale(2, 4);
    n->runAction(ScaleTo::create(0.5f, 1, 3));
    frames(15);
    EXPECT_NEAR(n->getScaleX(), 1.5f, 1e-5f);
    EXPECT_NEAR(n->getScaleY(), 3.5f, 1e-5f);
    frames(15);
    EXPECT_EQ(n->getScaleX(), 1.0f);
    EXPECT_EQ(n->getScaleY(), 3.0f);
    n->runAction(ScaleBy::create(0.5f, 2, 0.5f));
    frames(30);
    EXPECT_FLOAT_EQ(n->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(n->getScaleY(), 1.5f);
    // A factor of zero has no inverse, so there is no reverse action; callers have to expect null.
    EXPECT_EQ(ScaleBy::create(1, 0)->reverse(), nullptr);
}

TEST_F(ActionNodeStateTest, FadesFromTheOpacityAtStart) {
    Node* n = addNode();
    n->setOpacity(100);
    n->runAction(FadeIn::create(0.5f));
    frames(15);
    // The exact midpoint is 177.5, so the tolerance of 1 accepts rounding either way.
    EXPECT_NEAR(n->getOpacity(), 178, 1); // halfway from 100 to 255
    frames(15);
    EXPECT_EQ(n->getOpacity(), 255);
    n->runAction(FadeOut::create(0.5f));
    frames(30);
    EXPECT_EQ(n->getOpacity(), 0);
    // A quarter second is 15 frames, and the fade starts from the 0 left by the FadeOut, not from
    // the 100 set at the top.
    n->runAction(FadeTo::create(0.25f, 160));
    frames(15);
    EXPECT_EQ(n->getOpacity(), 160);
}

// Red falls from 236 to 26 while blue rises from 147 to 202, so channels moving in both directions
// must land exactly.
TEST_F(ActionNodeStateTest, TintToReachesItsColour) {
    Node* n = addNode();
    n->setColor(Color3B(236, 188, 147));
    n->runAction(TintTo::create(0.5f, 26, 159, 202));
    frames(30);
    EXPECT_EQ(n->getColor(), Color3B(26, 159, 202));
}

// 0.8 s is 48 frames, so each of the three blinks takes 16: 8 hidden, then 8 shown. The loop stops
// at frame 47 and records only changes; frame 48 ends the action and puts back the starting
// visibility. The pattern is the same for a node that started hidden, which is why the restore is
// checked separately.
TEST_F(ActionNodeStateTest, BlinkTogglesAndRestoresTheVisibilityItStartedWith) {
    for (bool startVisible : {true, false}) {
        Node* n = addNode();
        n->setVisible(startVisible);
        n->runAction(Blink::create(0.8f, 3));
        std::vector<bool> seen;
        for (int f = 0; f < 47; ++f) {
            frame();
            if (seen.empty() || seen.back() != n->isVisible()) seen.push_back(n->isVisible());
        }
        // Three slices, each hidden then shown.
        EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true, false, true})) << startVisible;
        frame();
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(n->isVisible(), startVisible);
    }
}

TEST_F(ActionNodeStateTest, BlinkStoppedEarlyRestoresVisibility) {
    Node* n = addNode();
    n->runAction(Blink::create(1.0f, 2));
    // Each blink lasts half a second and begins hidden for 15 frames, so frame 5 falls in a hidden
    // part and the stop has something to restore.
    frames(5);
    EXPECT_FALSE(n->isVisible());
    n->stopAllActions();
    frame();
    EXPECT_TRUE(n->isVisible());
}

// The salon hint: show, blink, move, hide; it ends hidden and only then.
TEST_F(ActionNodeStateTest, HintSequenceEndsHidden) {
    // Starts far away, so the position check after the first frame can pass only if the very short
    // move has already finished.
    Node* hand = addNode(Vec2(4545654, 564654));
    hand->setVisible(false);
    int sparkles = 0;
    hand->runAction(Sequence::create({MoveTo::create(0.001f, Vec2(152, 499)), Show::create(),
                                      Blink::create(0.8f, 3), CallFunc::create([&sparkles] { ++sparkles; }),
                                      MoveTo::create(1.0f, Vec2(639, 672)),
                                      CallFunc::create([&sparkles] { ++sparkles; }), Hide::create()}));
    frame();
    EXPECT_EQ(hand->getPosition(), Vec2(152, 499));
    frames(48);
    // Show has to run before Blink: Blink restores the visibility it started with, so without Show
    // the hand would be hidden here. At 49 frames the sequence is just past 0.801 s, so the first
    // callback has run and the long move has begun.
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(sparkles, 1);
    // The whole sequence takes 1.801 s, slightly over 108 frames, so it is the 109th that
    // completes the move, the second callback and Hide.
    frames(60);
    EXPECT_EQ(hand->getPosition(), Vec2(639, 672));
    EXPECT_EQ(sparkles, 2);
    EXPECT_FALSE(hand->isVisible());
}

// Instant actions take no time, so both parts of the sequence run within a single frame.
TEST_F(ActionNodeStateTest, PlaceShowHide) {
    Node* n = addNode();
    n->runAction(Sequence::create({Hide::create(), Place::create(Vec2(7, 8))}));
    frame();
    EXPECT_FALSE(n->isVisible());
    EXPECT_EQ(n->getPosition(), Vec2(7, 8));
    n->runAction(Show::create());
    frame();
    EXPECT_TRUE(n->isVisible());
}

// The data pointer is compared by address, so it must arrive unchanged. It points at a local,
// which outlives the one frame the action needs.
TEST_F(ActionNodeStateTest, CallFuncNDPassesNodeAndData) {
    Node* n = addNode();
    int data = 42;
    Node* gotNode = nullptr;
    void* gotData = nullptr;
    n->runAction(CallFuncND::create(
        [&](Node* node, void* d) {
            gotNode = node;
            gotData = d;
        },
        &data));
    frame();
    EXPECT_EQ(gotNode, n);
    EXPECT_EQ(gotData, &data);
}

// ProgressTo starts from the current value, so halfway from 20 to 70 is 45. ProgressFromTo ignores
// the current 70 and starts at its own 100: after one of 30 frames it is at about 96.67.
TEST_F(ActionNodeStateTest, ProgressActionsOnAProgressTimer) {
    ProgressTimer* bar = ProgressTimer::create(Sprite::create());
    ASSERT_NE(bar, nullptr);
    scene->addChild(bar);
    bar->setPercentage(20);
    bar->runAction(ProgressTo::create(0.5f, 70));
    frames(15);
    EXPECT_NEAR(bar->getPercentage(), 45, 1e-3f);
    frames(15);
    EXPECT_EQ(bar->getPercentage(), 70.0f);
    bar->runAction(ProgressFromTo::create(0.5f, 100, 0));
    frame();
    EXPECT_NEAR(bar->getPercentage(), 100 - 100.0f / 30, 1e-3f);
    frames(29);
    EXPECT_EQ(bar->getPercentage(), 0.0f);
    // On a plain node they do nothing.
    Node* n = addNode();
    // The action still runs for its 6 frames and ends normally, even though the node has no
    // percentage to change.
    n->runAction(ProgressTo::create(0.1f, 50));
    frames(6);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// Frame animations, from picture files of different sizes written for the test.
class AnimateTest : public acttest::SceneFixture {
protected:
    // The old search paths are saved before the first assertion, because TearDown runs even when
    // SetUp fails and would otherwise put back an empty list.
    void SetUp() override {
        acttest::SceneFixture::SetUp();
        m_savedPaths = FileUtils::getInstance()->getSearchPaths();
        // One folder per process: ctest runs the cases of this suite side by side.
        m_dir = testsupport::makeTempDir("animate-test");
        ASSERT_FALSE(m_dir.empty());
        const std::string dir = m_dir + "/";
        // The sizes all differ, so a sprite that took over the size of a new picture would be
        // noticed.
        const int sizes[][2] = {{10, 20}, {30, 40}, {50, 60}};
        for (int i = 0; i < 3; ++i) {
            Image img(sizes[i][0], sizes[i][1]);
            for (auto& px : img.pixels()) px = uint8_t(60 * (i + 1));
            ASSERT_TRUE(img.saveToPng(dir + "frame" + std::to_string(i + 1) + ".png"));
        }
        // Replaces the whole list, so the bare names used in the tests are looked up in the
        // temporary folder.
        FileUtils::getInstance()->setSearchPaths({dir});
    }
    // The shared search paths are put back before their folder is deleted. The error-code form of
    // remove_all reports a failed delete without throwing, so it cannot fail a test.
    void TearDown() override {
        FileUtils::getInstance()->setSearchPaths(m_savedPaths);
        acttest::SceneFixture::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    std::vector<std::string> m_savedPaths;
    std::string m_dir;
};

// Four pictures of 0.15 s take 9 frames each. The first appears on frame 1, and the others as the
// elapsed time reaches 0.15, 0.30 and 0.45 s, on frames 9, 18 and 27. The animation ends at frame
// 36; the four frames left over would reveal a late change back. Neighbouring pictures differ,
// starting with the sprite's own frame1, since a repeat would not count as a change.
TEST_F(AnimateTest, ShowsEachFrameForItsDelayAndKeepsTheLastOne) {
    Sprite* s = Sprite::create("frame1.png");
    ASSERT_NE(s, nullptr);
    scene->addChild(s);
    const Rect rect = s->getTextureRect();
    Animation* anim = Animation::createWithFiles({"frame2.png", "frame3.png", "frame1.png", "frame3.png"}, 0.15f);
    ASSERT_EQ(anim->frames().size(), 4u);
    const std::vector<Texture2D*> pictures = anim->frames(); // the cache keeps them
    auto* animate = Animate::create(anim);
    EXPECT_NEAR(animate->getDuration(), 0.6f, 1e-6f);
    s->runAction(animate);
    std::vector<int> changes; // frame numbers at which the picture changed
    Texture2D* shown = s->getTexture();
    for (int f = 1; f <= 40; ++f) {
        frame();
        if (s->getTexture() != shown) {
            changes.push_back(f);
            shown = s->getTexture();
            // A swap keeps the sprite's rect: every picture is drawn in the first one's rect.
            EXPECT_EQ(s->getTextureRect().size, rect.size);
        }
    }
    EXPECT_EQ(changes, (std::vector<int>{1, 9, 18, 27}));
    EXPECT_EQ(s->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(s->getTexture(), pictures.back()); // not restored
    EXPECT_EQ(s->getContentSize(), rect.size);
}

// Two pictures of 6 frames each: frame 3 falls in the first, frame 9 in the second, and frame 12
// ends the animation and brings back the sprite's own picture.
TEST_F(AnimateTest, RestoresTheOriginalFrameWhenAsked) {
    Sprite* s = Sprite::create("frame1.png");
    scene->addChild(s);
    Texture2D* original = s->getTexture();
    Animation* anim = Animation::createWithFiles({"frame2.png", "frame3.png"}, 0.1f);
    anim->setRestoreOriginalFrame(true);
    const std::vector<Texture2D*> pictures = anim->frames();
    s->runAction(Animate::create(anim));
    frames(3);
    EXPECT_EQ(s->getTexture(), pictures[0]);
    frames(6);
    EXPECT_EQ(s->getTexture(), pictures[1]);
    frames(3);
    EXPECT_EQ(s->getTexture(), original);
}

TEST_F(AnimateTest, RepeatedForeverLoopsAndStopsOnTheFrameShown) {
    // The strand flutter: two frames repeated until the finger lifts.
    Sprite* s = Sprite::create("frame1.png");
    scene->addChild(s);
    Animation* anim = Animation::createWithFiles({"frame2.png", "frame3.png"}, 0.1f);
    const std::vector<Texture2D*> pictures = anim->frames();
    s->runAction(RepeatForever::create(Animate::create(anim)));
    frames(13); // 0.2 s per cycle: cycle 2, first frame
    EXPECT_EQ(s->getTexture(), pictures[0]);
    // Frame 19 is past the middle of the second 12-frame cycle, so the second picture is showing
    // when the action is stopped. Ten more frames then prove that stopping neither moves on nor
    // restores.
    frames(6);
    EXPECT_EQ(s->getTexture(), pictures[1]);
    s->stopAllActions();
    frames(10);
    EXPECT_EQ(s->getTexture(), pictures[1]);
}

// With nothing to show, the repeat must still return from every tick and must not end by itself,
// so one action is still running after ten frames.
TEST_F(AnimateTest, AnimationWithoutFramesChangesNothing) {
    Sprite* s = Sprite::create("frame1.png");
    scene->addChild(s);
    Texture2D* original = s->getTexture();
    s->runAction(RepeatForever::create(Animate::create(Animation::create())));
    frames(10);
    EXPECT_EQ(s->getTexture(), original);
    EXPECT_EQ(s->getNumberOfRunningActions(), 1u);
}

} // namespace
