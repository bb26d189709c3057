// Timing of interval actions and of the composites (sequence, spawn, repeat) at the
// fixed 1/60 s step: step counts, exact end values, instant steps at their time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActionTestSupport.h"
#include "CaseName.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

using namespace eng;

namespace {

// The tests here start actions on nodes of the running scene and push the main loop by hand, so
// time passes only in the steps a test asks for. Results are read from the node's properties and
// its count of running actions, or from a log that the mark() callbacks fill. Those callbacks
// record m_frame, which frame() and frames() leave alone, so a test that checks frame numbers
// drives its frames through countedFrames() or raises the counter itself. GoogleTest builds a new
// fixture object for each test, so the counter starts at 0 every time.
class ActionTimingTest : public acttest::SceneFixture {
protected:
    // Frames until the node has no running action, at most `limit`.
    int framesUntilIdle(Node* n, int limit = 10000) {
        // The check follows the frame, so a result of 1 means the action was gone after a single
        // step. An action that outlives the limit gives -1, which matches no expected step count.
        for (int f = 1; f <= limit; ++f) {
            frame();
            if (n->getNumberOfRunningActions() == 0) return f;
        }
        return -1;
    }
    // A call step that writes the frame number it ran on into `log`.
    CallFunc* mark(std::vector<std::string>& log, const std::string& name) {
        // The log is captured by reference and must outlive the action. m_frame is read when the
        // callback fires, not when the step is built.
        return CallFunc::create([this, &log, name] { log.push_back(name + "@" + std::to_string(m_frame)); });
    }
    void countedFrames(int n) {
        for (int i = 0; i < n; ++i) {
            // Raised before the frame, so a callback that fires during the first frame records 1.
            ++m_frame;
            frame();
        }
    }
    int m_frame = 0;
};

// An action of this many seconds has to be gone after exactly this many 1/60 s frames. Durations
// shorter than a frame, even 0, still take one.
struct StepCase {
    float duration;
    int steps;
};

class IntervalStepsTest : public ActionTimingTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(IntervalStepsTest, TakesExactStepsAndEndsOnItsEndValue) {
    const StepCase c = GetParam();
    Node* n = addNode(Vec2(0, 0));
    n->runAction(MoveBy::create(c.duration, Vec2(90, 30)));
    EXPECT_EQ(framesUntilIdle(n), c.steps);
    // Compared without tolerance: the last step has to land on the end value itself, not on a sum
    // of rounded fractions.
    EXPECT_EQ(n->getPositionX(), 90.0f);
    EXPECT_EQ(n->getPositionY(), 30.0f);
}

// Values such as 0.1 and 0.3 have no exact float form, so adding up 1/60 s steps could finish them
// one frame early or late.
INSTANTIATE_TEST_SUITE_P(Durations, IntervalStepsTest,
                         ::testing::Values(StepCase{0.5f, 30}, StepCase{1.0f, 60}, StepCase{1.5f, 90},
                                           StepCase{0.1f, 6}, StepCase{0.3f, 18}, StepCase{3.0f, 180},
                                           StepCase{0.001f, 1}, StepCase{0.0f, 1}),
                         [](const ::testing::TestParamInfo<StepCase>& i) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so a duration like 0.5 can't be printed as it is.
                             return testsupport::numberName(i.param.duration) + "s";
                         });

// An engine that spent the first frame only on starting the action would leave x at 0 here and
// push the frame numbers expected by the other tests back by one.
TEST_F(ActionTimingTest, FirstStepCountsInFull) {
    Node* n = addNode();
    n->runAction(MoveBy::create(0.5f, Vec2(30, 0)));
    frame();
    EXPECT_NEAR(n->getPositionX(), 1.0f, 1e-5f); // 1/30 of the way after one of 30 steps
}

// Starting an action changes nothing by itself. All three wait for the next frame and then reach
// their targets together, in that one frame.
TEST_F(ActionTimingTest, ZeroDurationActionsCompleteOnTheFirstStep) {
    Node* n = addNode();
    n->runAction(ScaleTo::create(0, 2.0f));
    n->runAction(RotateTo::create(0, 90));
    n->runAction(FadeTo::create(0, 10));
    EXPECT_EQ(n->getScaleX(), 1.0f); // nothing before the step
    frame();
    EXPECT_EQ(n->getScaleX(), 2.0f);
    EXPECT_EQ(n->getRotation(), 90.0f);
    EXPECT_EQ(n->getOpacity(), 10);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, LongStepFinishesAtTheEndValue) {
    Node* n = addNode();
    n->runAction(MoveBy::create(0.5f, Vec2(10, 0)));
    // The step is four times the action's length, so the progress has to be capped: x must be 10
    // and not 40.
    frame(2.0f);
    EXPECT_EQ(n->getPositionX(), 10.0f);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, SequenceRunsInstantStepsOnceAtTheirTime) {
    std::vector<std::string> log;
    Node* n = addNode();
    // The delays add up to the expected frames: 0.5 s is 30 frames, and 0.25 s more is 15, which
    // puts both "a" and "b" on frame 45. The 15 frames run after that show that no mark fires
    // twice.
    n->runAction(Sequence::create({mark(log, "start"), DelayTime::create(0.5f), mark(log, "half"),
                                   DelayTime::create(0.25f), mark(log, "a"), mark(log, "b")}));
    countedFrames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"start@1", "half@30", "a@45", "b@45"}));
}

TEST_F(ActionTimingTest, SequenceLastsTheSumOfItsSteps) {
    Node* n = addNode();
    auto* seq = Sequence::create({MoveBy::create(0.5f, Vec2(10, 0)), DelayTime::create(0.25f),
                                  MoveBy::create(0.25f, Vec2(0, 10))});
    EXPECT_FLOAT_EQ(seq->getDuration(), 1.0f);
    n->runAction(seq);
    // One second is 60 frames. Losing a frame at each change from one step to the next would make
    // the count 62.
    EXPECT_EQ(framesUntilIdle(n), 60);
    EXPECT_EQ(n->getPosition(), Vec2(10, 10));
}

TEST_F(ActionTimingTest, MoveToInASequenceStartsFromWhereTheNodeIsWhenItsTurnComes) {
    Node* n = addNode(Vec2(0, 0));
    n->runAction(Sequence::create({DelayTime::create(0.5f), MoveTo::create(0.5f, Vec2(100, 0))}));
    frames(15);
    // Frame 15 falls inside the delay. The move has to read its start at frame 30, so it runs from
    // 50 to 100 and stands at 75 halfway. A start read when the sequence was launched would give
    // 50 instead.
    n->setPosition(Vec2(50, 0)); // before the move's turn
    frames(30);
    EXPECT_NEAR(n->getPositionX(), 75, 1e-3f);
    frames(15);
    EXPECT_EQ(n->getPositionX(), 100.0f);
}

TEST_F(ActionTimingTest, LongStepCompletesEveryStepInOrder) {
    std::vector<std::string> log;
    Node* n = addNode();
    n->runAction(Sequence::create({MoveBy::create(0.2f, Vec2(10, 0)), mark(log, "one"), ScaleTo::create(0.2f, 3),
                                   mark(log, "two"), MoveBy::create(0.2f, Vec2(0, 5)), mark(log, "three")}));
    // Raised by hand because the long step goes through frame(); all three marks then read 1.
    ++m_frame;
    // 5 s covers the whole 0.6 s sequence, so each move or scale must reach its end value and each
    // mark must fire within a single update.
    frame(5.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"one@1", "two@1", "three@1"}));
    EXPECT_EQ(n->getPosition(), Vec2(10, 5));
    EXPECT_EQ(n->getScaleX(), 3.0f);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, CallStepThatStopsAllActionsEndsTheSequenceSafely) {
    std::vector<std::string> log;
    Node* n = addNode();
    // The callback stops the very sequence that is running it, so the action is removed while its
    // own step is still in progress. Nothing behind the callback may run, neither the mark nor the
    // move.
    n->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([n] { n->stopAllActions(); }),
                                   DelayTime::create(0.1f), mark(log, "after"), MoveBy::create(0.5f, Vec2(10, 0))}));
    countedFrames(60);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(n->getPositionX(), 0.0f);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, CallStepThatRemovesTheNodeIsSafe) {
    Node* n = addNode();
    int calls = 0;
    // Removal with cleanup ends the node's actions in the middle of the sequence's step. The
    // counting call behind it has no delay in front, so it would run at once if the sequence went
    // on. Afterwards the checks go through the scene and not through n, which may be gone by then.
    n->runAction(Sequence::create({DelayTime::create(0.1f), CallFuncN::create([](Node* self) {
                                       self->removeFromParentAndCleanup(true);
                                   }),
                                   CallFunc::create([&calls] { ++calls; })}));
    frames(30);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(calls, 0);
}

TEST_F(ActionTimingTest, RemoveSelfInASequence) {
    Node* n = addNode();
    n->runAction(Sequence::create({FadeOut::create(0.5f), RemoveSelf::create()}));
    // The fade takes 30 frames, so the node must still be there after 29 and leave on the same
    // frame that ends the fade.
    frames(29);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    frame();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ActionTimingTest, SpawnLastsAsLongAsItsLongestAction) {
    Node* n = addNode();
    auto* spawn = Spawn::create({MoveBy::create(0.5f, Vec2(10, 0)), RotateBy::create(1.0f, 90)});
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1.0f);
    n->runAction(spawn);
    // After 30 frames the move is done and the rotation is halfway, at 45 of 90 degrees. The spawn
    // still counts as running at frame 59 and ends at 60, with the move held at its end value in
    // between.
    frames(30);
    EXPECT_EQ(n->getPositionX(), 10.0f);
    EXPECT_NEAR(n->getRotation(), 45, 1e-3f);
    frames(29);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    frame();
    EXPECT_EQ(n->getPositionX(), 10.0f);
    EXPECT_EQ(n->getRotation(), 90.0f);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, SpawnFinishesTheShorterActionWhenItsTimeIsUp) {
    Node* n = addNode();
    n->setVisible(true);
    n->runAction(Spawn::create({Blink::create(0.5f, 5), DelayTime::create(1.0f)}));
    frames(30);
    EXPECT_TRUE(n->isVisible()); // the blink has been stopped and put visibility back
    // The delay keeps the spawn going for 30 frames beyond the blink, so a blink that was still
    // being updated could hide the node here.
    frames(30);
    EXPECT_TRUE(n->isVisible());
}

// The settings panel's opening: a spin-and-fold, then a spin, a jump in place and an
// eased scale together, then the rotation reset.
TEST_F(ActionTimingTest, SettingsPanelOpeningEndsWithRotationResetAndNewScale) {
    Node* gear = addNode(Vec2(80, 960));
    // The two spawns take 18 and 12 frames. The closing zero-length rotation needs no frame of its
    // own: it turns 360 into 0 on frame 30, together with the end of the second spawn.
    gear->runAction(Sequence::create(
        {Spawn::create({RotateBy::create(0.3f, 180), ScaleTo::create(0.3f, 1.0f, 0.05f)}),
         Spawn::create({EaseBackInOut::create(ScaleTo::create(0.2f, 1.0f, 0.9f)), JumpBy::create(0.2f, Vec2(), 10, 3),
                        RotateBy::create(0.2f, 180)}),
         RotateTo::create(0, 0)}));
    frames(18);
    EXPECT_NEAR(gear->getRotation(), 180.0f, 1e-3f);
    EXPECT_NEAR(gear->getScaleY(), 0.05f, 1e-4f);
    // Six of the 12 frames is halfway through three hops, which is the middle of the second one.
    frames(6);
    EXPECT_GT(gear->getPositionY(), 960.0f); // mid-hop
    frames(6);
    EXPECT_EQ(gear->getRotation(), 0.0f);
    EXPECT_NEAR(gear->getScaleY(), 0.9f, 1e-6f);
    EXPECT_NEAR(gear->getPositionY(), 960, 1e-4f);
    EXPECT_EQ(gear->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, RepeatRunsItsCyclesBackToBack) {
    Node* n = addNode();
    std::vector<std::string> log;
    n->runAction(Repeat::create(Sequence::create({MoveBy::create(0.25f, Vec2(10, 0)), mark(log, "cycle")}), 3));
    // A cycle takes 15 frames, so three need 45. At frame 44 two cycles and 14/15 of the third are
    // done: 20 + 10 * 14/15 = 29.333.
    countedFrames(44);
    EXPECT_EQ(log, (std::vector<std::string>{"cycle@15", "cycle@30"}));
    EXPECT_NEAR(n->getPositionX(), 29.333f, 1e-2f);
    countedFrames(1);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-4f);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, RepeatOfAnInstantRunsItTheGivenTimes) {
    Node* n = addNode();
    int calls = 0;
    // Four calls in three frames means that some frame has to run more than one, and the count
    // must then stay at 4.
    n->runAction(Repeat::create(CallFunc::create([&calls] { ++calls; }), 4));
    frames(3);
    EXPECT_EQ(calls, 4);
}

TEST_F(ActionTimingTest, RepeatForeverKeepsExactCycles) {
    // The home sparkle: opacity 0 at once, 3.0 s wait, 255 at once, 0.3 s wait.
    Node* sparkle = addNode();
    std::vector<int> turnedOn;
    int f = 0;
    sparkle->runAction(RepeatForever::create(Sequence::create(
        {FadeTo::create(0, 0), DelayTime::create(3.0f), FadeTo::create(0, 255), DelayTime::create(0.3f)})));
    // A cycle of 3.3 s is 198 frames, so this covers five of them. Each switch-on is 198 frames
    // after the last; rounding error carried from cycle to cycle would shift the later ones.
    for (f = 1; f <= 198 * 5; ++f) {
        uint8_t before = sparkle->getOpacity();
        frame();
        if (before == 0 && sparkle->getOpacity() == 255) turnedOn.push_back(f);
    }
    // On at 3.0 s of every 3.3 s cycle: frames 180, 378, 576, 774, 972.
    EXPECT_EQ(turnedOn, (std::vector<int>{180, 378, 576, 774, 972}));
}

TEST_F(ActionTimingTest, RepeatForeverCarriesLeftoverTimeOfALongStep) {
    Node* n = addNode();
    n->runAction(RepeatForever::create(RotateBy::create(1.0f, 10)));
    // A restart that threw away the remaining 1.5 s would leave the rotation at 10.
    frame(2.5f);
    // Two whole cycles and half of the third.
    EXPECT_NEAR(n->getRotation(), 25, 1e-3f);
}

TEST_F(ActionTimingTest, RepeatForeverRestartsByActionsFromTheCurrentState) {
    Node* n = addNode();
    // Each cycle multiplies the scale it finds at its start, 1 to 2 and then 2 to 4. Reusing the
    // first cycle's start would give 2 again.
    n->runAction(RepeatForever::create(ScaleBy::create(0.5f, 2)));
    frames(30);
    EXPECT_NEAR(n->getScale(), 2, 1e-5f);
    frames(30);
    EXPECT_NEAR(n->getScale(), 4, 1e-5f);
}

TEST_F(ActionTimingTest, RepeatForeverOfAnEmptyAnimationDoesNotHang) {
    Node* n = addNode();
    int calls = 0;
    // The cycle has no length, so a loop that starts new cycles while time is left would never
    // return. One cycle per frame is expected, hence five calls in five frames.
    n->runAction(RepeatForever::create(Sequence::create({CallFunc::create([&calls] { ++calls; })})));
    frames(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(ActionTimingTest, StoppedActionNeverStepsAgain) {
    Node* n = addNode();
    // The move covers 1 unit per frame, so x is 10 when it is stopped and must still be 10 ten
    // frames later.
    Action* move = n->runAction(MoveBy::create(1, Vec2(60, 0)));
    frames(10);
    n->stopAction(move);
    frames(10);
    EXPECT_NEAR(n->getPositionX(), 10, 1e-4f);
}

TEST_F(ActionTimingTest, CloneRunsLikeTheOriginal) {
    auto* original = Sequence::create({MoveBy::create(0.25f, Vec2(10, 0)), JumpBy::create(0.25f, Vec2(0, 5), 8, 2),
                                       RotateBy::create(0.5f, 30)});
    // Copied before either one runs. The two are then compared after each frame without tolerance,
    // and the ASSERT macros stop at the first frame that differs.
    auto* copy = original->clone();
    Node* a = addNode();
    Node* b = addNode();
    a->runAction(original);
    b->runAction(copy);
    for (int i = 0; i < 60; ++i) {
        frame();
        ASSERT_EQ(a->getPosition(), b->getPosition()) << "frame " << i;
        ASSERT_EQ(a->getRotation(), b->getRotation());
    }
}

TEST_F(ActionTimingTest, ReversesUndoTheirAction) {
    Node* n = addNode(Vec2(5, 5));
    n->setScale(2);
    // Both directions last 0.9 s, which makes 54 + 54 = 108 frames. The scale goes from 2 to (4,
    // 8) and back, and the 400 degree turn must be unwound in full, not just modulo 360.
    auto* forward = Sequence::create({MoveBy::create(0.2f, Vec2(10, -4)), JumpBy::create(0.2f, Vec2(3, 3), 9, 2),
                                      ScaleBy::create(0.2f, 2, 4), RotateBy::create(0.2f, 400),
                                      DelayTime::create(0.1f)});
    auto* back = forward->reverse();
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->getDuration(), forward->getDuration());
    n->runAction(Sequence::create({forward, back}));
    frames(108);
    EXPECT_NEAR(n->getPositionX(), 5, 1e-4f);
    EXPECT_NEAR(n->getPositionY(), 5, 1e-4f);
    EXPECT_NEAR(n->getScaleX(), 2, 1e-5f);
    EXPECT_NEAR(n->getScaleY(), 2, 1e-5f);
    EXPECT_NEAR(n->getRotation(), 0, 1e-3f);
    // A move to a fixed target doesn't know where it will start, so it has no reverse, and one
    // such step leaves the whole sequence without one.
    EXPECT_EQ(MoveTo::create(1, Vec2())->reverse(), nullptr);
    EXPECT_EQ(Sequence::create({MoveTo::create(1, Vec2())})->reverse(), nullptr);
}

TEST_F(ActionTimingTest, NullEntriesOfASequenceAreSkipped) {
    Node* n = addNode();
    // The null must not be taken for the end of the list, which would leave the node at (10, 0),
    // and must not cost a frame.
    n->runAction(Sequence::create({MoveBy::create(0.5f, Vec2(10, 0)), nullptr, MoveBy::create(0.5f, Vec2(0, 10))}));
    frames(60);
    EXPECT_EQ(n->getPosition(), Vec2(10, 10));
}

} // namespace
