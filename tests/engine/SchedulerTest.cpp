// The timer rules the game's timings rest on: when one-shots fire, what a repeated
// request changes, repeat counts, cadence, pausing off scene and changes mid-tick.
#include <functional>

#include "CaseName.h"
#include "CoreTestSupport.h"
#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Scheduler.h"

namespace {
using coretest::CoreFixture;

// The 1-based number of the frame being run (0 before the first).
unsigned long tickNow() { return eng::Director::getInstance()->getFrameCount() + 1; }

// Writes down the frame number of each call, so a test can compare the whole history of a timer
// with the expected ticks. Two separate callbacks let one node hold two timers at once.
class TimerProbe : public eng::Node {
public:
    std::vector<unsigned long> steps, others, updates;
    // When set, all callbacks add their names to this one shared list, which shows their order
    // within a tick. It is not owned and must outlive the ticks that use it.
    std::vector<std::string>* order = nullptr;
    std::function<void(TimerProbe*)> onStep, onOther;
    void step(float) {
        // The run is recorded before the hook is called, so a hook that looks at steps.size()
        // finds 1 on the first run.
        steps.push_back(tickNow());
        if (order) order->push_back("timer");
        // The hook comes last because it may take the probe off its parent; no field is read after
        // it returns.
        if (onStep) onStep(this);
    }
    void other(float) {
        others.push_back(tickNow());
        if (order) order->push_back("other");
        if (onOther) onOther(this);
    }
    void update(float) override {
        updates.push_back(tickNow());
        if (order) order->push_back("update");
    }
};

class SchedulerTest : public CoreFixture {
protected:
    // The scene keeps the probe alive. Tests that detach it and go on using it retain it first.
    TimerProbe* addProbe() {
        auto* p = eng::createZeroFilled<TimerProbe>();
        scene->addChild(p);
        return p;
    }
};

// At 60 ticks a second the expected tick is the first one whose elapsed time reaches the delay.
// 0.02 s is 1.2 ticks and fires on tick 2; 0.01 s is 0.6 ticks and fires on tick 1, as does a
// delay of 0.
struct OnceCase {
    float delay;
    unsigned long tick;
};

class OneShotTest : public SchedulerTest, public ::testing::WithParamInterface<OnceCase> {};

TEST_P(OneShotTest, FiresOnceOnTheFirstTickThatReachesTheDelay) {
    TimerProbe* p = addProbe();
    p->scheduleOnce(&TimerProbe::step, GetParam().delay);
    // Runs past the longest delay of 180 ticks, and far enough past the others that a second
    // firing would appear in the list.
    frames(200);
    EXPECT_EQ(p->steps, (std::vector<unsigned long>{GetParam().tick}));
    EXPECT_FALSE(p->isScheduled(&TimerProbe::step));
}

INSTANTIATE_TEST_SUITE_P(Delays, OneShotTest,
                         ::testing::Values(OnceCase{0.f, 1}, OnceCase{1.f / 60.f, 1}, OnceCase{0.01f, 1},
                                           OnceCase{0.02f, 2}, OnceCase{0.5f, 30}, OnceCase{0.6f, 36},
                                           OnceCase{1.0f, 60}, OnceCase{2.0f, 120}, OnceCase{3.0f, 180}),
                         [](const ::testing::TestParamInfo<OnceCase>& i) {
                             // gtest allows only letters, digits and underscores in these names,
                             // so the delay cannot be printed as a plain decimal number.
                             return "after" + testsupport::numberName(i.param.delay) + "s";
                         });

TEST_F(SchedulerTest, RepeatedRequestKeepsThePendingTime) {
    TimerProbe* p = addProbe();
    p->scheduleOnce(&TimerProbe::step, 2.0f);
    // At this point 60 of the 120 ticks have passed. If the second request took over, the timer
    // would fire on tick 90; if it restarted the wait of 2 s, nothing would have fired by the end
    // at tick 160.
    frames(60);
    // A second, shorter request must not move the first one.
    p->scheduleOnce(&TimerProbe::step, 0.5f);
    frames(100);
    EXPECT_EQ(p->steps, (std::vector<unsigned long>{120}));
}

TEST_F(SchedulerTest, OneShotRequestOnARepeatingTimerMakesItRunEveryFrame) {
    // The idle expressions: a 3 s repeating timer asked once more (interval 0) keeps
    // repeating, now on every frame.
    TimerProbe* p = addProbe();
    p->schedule(&TimerProbe::step, 3.0f);
    p->onStep = [](TimerProbe* self) {
        // The size check makes the request once, on tick 180. The timer is still registered then,
        // so the request only changes its interval to 0: the 2 s are not waited for, and the
        // repeating is not ended.
        if (self->steps.size() == 1) self->scheduleOnce(&TimerProbe::step, 2.0f);
    };
    frames(183);
    ASSERT_EQ(p->steps.size(), 4u);
    EXPECT_EQ(p->steps, (std::vector<unsigned long>{180, 181, 182, 183}));
}

TEST_F(SchedulerTest, RepeatedRequestOnAOneShotKeepsItOneShot) {
    TimerProbe* p = addProbe();
    p->scheduleOnce(&TimerProbe::step, 1.0f);
    // The timer is already pending, so neither the shorter interval nor the repeating is taken
    // over. An interval of 0.25 s would have fired on tick 15.
    p->schedule(&TimerProbe::step, 0.25f);
    frames(200);
    EXPECT_EQ(p->steps, (std::vector<unsigned long>{60}));
}

// The repeat count does not include the first run, so a timer runs repeat + 1 times. A delay other
// than 0 replaces the interval before the first run: interval 0.5, repeat 2 and delay 1.0 give
// ticks 60, 90 and 120. The case with interval 1.5 lists just two runs because its third, on tick
// 270, is past the 200 frames played.
struct RepeatCase {
    float interval;
    unsigned repeat;
    float delay;
    std::vector<unsigned long> ticks;
};

class RepeatTest : public SchedulerTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatTest, RunsFirstAfterDelayOrIntervalThenRepeatTimes) {
    TimerProbe* p = addProbe();
    const RepeatCase& c = GetParam();
    p->schedule(&TimerProbe::step, c.interval, c.repeat, c.delay);
    frames(200);
    EXPECT_EQ(p->steps, c.ticks);
}

INSTANTIATE_TEST_SUITE_P(Repeats, RepeatTest,
                         ::testing::Values(RepeatCase{0.5f, 2, 0.f, {30, 60, 90}},
                                           RepeatCase{0.5f, 2, 1.0f, {60, 90, 120}},
                                           RepeatCase{0.f, 3, 0.f, {1, 2, 3, 4}}, RepeatCase{0.f, 1, 0.5f, {30, 31}},
                                           RepeatCase{1.0f, 0, 0.f, {60}}, RepeatCase{1.5f, 5, 0.f, {90, 180}}),
                         [](const ::testing::TestParamInfo<RepeatCase>& i) {
                             return "every" + testsupport::numberName(i.param.interval) + "s_repeat" +
                                    std::to_string(i.param.repeat) + "_delay" + testsupport::numberName(i.param.delay) +
                                    "s";
                         });

// The intervals are whole numbers of ticks, which gives the expected values: 0.7 s is 42 ticks,
// 600 / 42 allows 14 runs, and the last is on tick 14 * 42 = 588.
struct CadenceCase {
    float interval;
    int runsIn10s;
    unsigned long last;
};

class CadenceTest : public SchedulerTest, public ::testing::WithParamInterface<CadenceCase> {};

TEST_P(CadenceTest, StaysExactOverTenSeconds) {
    TimerProbe* p = addProbe();
    p->schedule(&TimerProbe::step, GetParam().interval);
    frames(600);
    // A fatal check, because back() on an empty list is undefined.
    ASSERT_EQ(int(p->steps.size()), GetParam().runsIn10s);
    EXPECT_EQ(p->steps.back(), GetParam().last);
    // Evenly spaced: no drift from resetting instead of subtracting.
    for (size_t i = 1; i < p->steps.size(); ++i) {
        const long gap = long(p->steps[i] - p->steps[i - 1]);
        // One tick of play is allowed for a single gap, as float rounding may move a run to the
        // neighbouring tick. The count and the last tick above are exact, so such shifts must not
        // add up.
        EXPECT_NEAR(double(gap), GetParam().interval * 60.0, 1.0) << "run " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Intervals, CadenceTest,
                         ::testing::Values(CadenceCase{0.5f, 20, 600}, CadenceCase{1.0f, 10, 600},
                                           CadenceCase{1.8f, 5, 540}, CadenceCase{0.1f, 100, 600},
                                           CadenceCase{0.25f, 40, 600}, CadenceCase{0.7f, 14, 588}),
                         [](const ::testing::TestParamInfo<CadenceCase>& i) {
                             return "every" + testsupport::numberName(i.param.interval) + "s";
                         });

TEST_F(SchedulerTest, EveryFrameTimerAndUpdateRunOncePerTick) {
    TimerProbe* p = addProbe();
    p->schedule(&TimerProbe::step);
    p->scheduleUpdate();
    frames(5);
    EXPECT_EQ(p->steps, (std::vector<unsigned long>{1, 2, 3, 4, 5}));
    EXPECT_EQ(p->updates, (std::vector<unsigned long>{1, 2, 3, 4, 5}));
}

TEST_F(SchedulerTest, UnscheduleAllAlsoStopsTheUpdate) {
    TimerProbe* p = addProbe();
    // The first run would be on tick 6. Everything is unscheduled after tick 1, when only the
    // update has run.
    p->schedule(&TimerProbe::step, 0.1f);
    p->scheduleUpdate();
    frames(1);
    p->unscheduleAllSelectors();
    frames(30);
    EXPECT_TRUE(p->steps.empty());
    EXPECT_EQ(p->updates.size(), 1u);
    EXPECT_FALSE(p->isScheduled(&TimerProbe::step));
}

// A timer can be requested before its node is on a scene, but its time does not run there. The 60
// ticks before addChild() count for nothing, so the half second ends on tick 60 + 30 = 90.
TEST_F(SchedulerTest, OffSceneTimersWaitAndResumeOnEnter) {
    auto* p = eng::createZeroFilled<TimerProbe>();
    p->scheduleOnce(&TimerProbe::step, 0.5f);
    frames(60);
    EXPECT_TRUE(p->steps.empty());
    scene->addChild(p);
    frames(29);
    EXPECT_TRUE(p->steps.empty());
    frames(1);
    EXPECT_EQ(p->steps, (std::vector<unsigned long>{90}));
}

TEST_F(SchedulerTest, RemovedWithoutCleanupFreezesAndKeepsElapsedTime) {
    TimerProbe* p = addProbe();
    p->retain();
    p->scheduleOnce(&TimerProbe::step, 1.0f);
    frames(30);
    // Without cleanup the timer is kept and only paused. It has used 30 of its 60 ticks, the 100
    // off scene are not counted, and the remaining 30 end on tick 160. The retain() above keeps
    // the probe alive while it has no parent.
    p->removeFromParentAndCleanup(false);
    frames(100);
    EXPECT_TRUE(p->steps.empty());
    scene->addChild(p);
    p->release();
    frames(30);
    EXPECT_EQ(p->steps, (std::vector<unsigned long>{160}));
}

TEST_F(SchedulerTest, CleanupStopsTimersForGood) {
    TimerProbe* p = addProbe();
    p->retain();
    p->schedule(&TimerProbe::step, 0.1f);
    // Unlike the removal without cleanup, this drops the timer altogether, so adding the node back
    // does not bring it to life again.
    p->removeFromParent();
    EXPECT_FALSE(p->isScheduled(&TimerProbe::step));
    scene->addChild(p);
    p->release();
    frames(60);
    EXPECT_TRUE(p->steps.empty());
}

TEST_F(SchedulerTest, TimerAddedDuringATickStartsNextTick) {
    TimerProbe* p = addProbe();
    p->scheduleOnce(&TimerProbe::step, 0.f);
    // A delay of 0 is due at once, yet the new timer does not join the tick that is running: it
    // first runs on tick 2.
    p->onStep = [](TimerProbe* self) { self->scheduleOnce(&TimerProbe::other, 0.f); };
    frames(3);
    EXPECT_EQ(p->steps, (std::vector<unsigned long>{1}));
    EXPECT_EQ(p->others, (std::vector<unsigned long>{2}));
}

// A callback that schedules many timers at once (the timers' storage grows under the
// running tick): the timers after it still run this tick, the new ones from the next.
TEST_F(SchedulerTest, ManyTimersAddedDuringATickStartNextTickAndLeaveTheRestInPlace) {
    TimerProbe* first = addProbe();
    TimerProbe* last = addProbe();
    std::vector<TimerProbe*> added;
    first->scheduleOnce(&TimerProbe::step, 0.f);
    last->schedule(&TimerProbe::step);
    // The callback is a one-shot, so the 300 probes are added once. `first` was scheduled before
    // `last`, so the list grows while `last` is still waiting for its turn in the same tick.
    first->onStep = [&](TimerProbe*) {
        for (int i = 0; i < 300; ++i) {
            added.push_back(addProbe());
            added.back()->schedule(&TimerProbe::other);
        }
    };
    frames(2);
    EXPECT_EQ(first->steps, (std::vector<unsigned long>{1}));
    EXPECT_EQ(last->steps, (std::vector<unsigned long>{1, 2}));
    ASSERT_EQ(added.size(), 300u);
    for (TimerProbe* p : added)
        EXPECT_EQ(p->others, (std::vector<unsigned long>{2}));
}

TEST_F(SchedulerTest, TimerRemovedDuringATickNeverRunsAgain) {
    TimerProbe* p = addProbe();
    p->schedule(&TimerProbe::step, 0.5f);
    p->schedule(&TimerProbe::other, 0.5f);
    // Both are due on tick 30; the first cancels the second before its turn.
    p->onStep = [](TimerProbe* self) { self->unschedule(&TimerProbe::other); };
    frames(120);
    // 120 ticks hold four runs of 30 ticks each, so the remaining timer is not disturbed by the
    // removal next to it.
    EXPECT_EQ(p->steps.size(), 4u);
    EXPECT_TRUE(p->others.empty());
}

TEST_F(SchedulerTest, OneShotCanScheduleItselfAgain) {
    TimerProbe* p = addProbe();
    p->scheduleOnce(&TimerProbe::step, 0.5f);
    // A request on a pending timer would be merged into it. Here each one starts a new wait of 30
    // ticks, so the one-shot has to count as finished by the time its callback runs.
    p->onStep = [](TimerProbe* self) {
        if (self->steps.size() < 3) self->scheduleOnce(&TimerProbe::step, 0.5f);
    };
    frames(200);
    EXPECT_EQ(p->steps, (std::vector<unsigned long>{30, 60, 90}));
}

// The callback drops the reference held by the scene in the middle of a tick, while the second
// timer of the same node is due as well. After the ticks no counted probe may be left alive, and p
// must no longer be used.
TEST_F(SchedulerTest, CallbackThatRemovesItsOwnNodeIsSafe) {
    int alive = 0;
    {
        using Probe = coretest::Counted<TimerProbe>;
        auto* p = eng::createZeroFilled<Probe>();
        scene->addChild(p);
        p->schedule(&TimerProbe::step);
        p->schedule(&TimerProbe::other);
        p->onStep = [](TimerProbe* self) { self->removeFromParent(); };
        frames(3);
        alive = Probe::live();
        EXPECT_EQ(alive, 0);
    }
}

TEST_F(SchedulerTest, TickOrderIsActionsThenUpdatesThenTimersInSchedulingOrder) {
    std::vector<std::string> order;
    // A never-ending action that only records its steps.
    struct ProbeAction : eng::Action {
        std::vector<std::string>* order = nullptr;
        eng::Action* clone() const override { return nullptr; }
        void step(float) override { order->push_back("action"); }
        void update(float) override {}
        // Never done, so the action stays registered and is stepped on each tick.
        bool isDone() const override { return false; }
    };
    TimerProbe* p = addProbe();
    p->order = &order;
    // Timers are scheduled first and the action is started last, the reverse of the expected
    // order, so the kind of callback must decide and not the order of the requests. Only between
    // the two timers does the request order count: "other" comes before "timer".
    p->schedule(&TimerProbe::other);
    p->schedule(&TimerProbe::step);
    p->scheduleUpdate();
    auto* a = new ProbeAction();
    a->order = &order;
    p->runAction(a);
    // Gives up the reference from `new`; the running action is kept alive by the engine's own.
    a->release();
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"action", "update", "other", "timer"}));
}

TEST_F(SchedulerTest, StoppedAnimationFreezesTimeAndPauseFreezesTimers) {
    TimerProbe* p = addProbe();
    p->scheduleOnce(&TimerProbe::step, 0.5f);
    // With the animation stopped, frames are not even counted. While paused, the timer gains no
    // time, so it still needs its full 30 ticks after resume().
    director()->stopAnimation();
    frames(100);
    EXPECT_EQ(director()->getFrameCount(), 0u);
    director()->startAnimation();
    director()->pause();
    frames(100);
    EXPECT_TRUE(p->steps.empty());
    director()->resume();
    frames(30);
    EXPECT_EQ(p->steps.size(), 1u);
}

} // namespace

#ifndef NDEBUG
namespace {
// A node removed with cleanup, scheduled again and resumed by hand: debug builds
// refuse to run its timer and say so, instead of calling into a dead node.
TEST_F(SchedulerTest, DebugBuildsRefuseTimersOfCleanedUpNodes) {
    TimerProbe* p = addProbe();
    p->retain();
    p->removeFromParentAndCleanup(true);
    EXPECT_TRUE(p->isCleanedUp());
    p->schedule(&TimerProbe::step, 0.f);
    // A node off scene would normally just wait. Resuming it by hand makes the timer due, so that
    // only the cleaned-up state can hold it back.
    p->resumeSchedulerAndActions();
    frames(3);
    EXPECT_TRUE(p->steps.empty());
    bool logged = false;
    for (const std::string& l : eng::Log::instance().lines())
        logged = logged || l.find("cleaned-up") != std::string::npos;
    EXPECT_TRUE(logged);
    // Entering a scene again makes it a live node.
    scene->addChild(p);
    EXPECT_FALSE(p->isCleanedUp());
    // The flag is cleared by addChild() above, so this timer is accepted and runs on the very next
    // tick.
    p->schedule(&TimerProbe::step, 0.f);
    frames(1);
    EXPECT_EQ(p->steps.size(), 1u);
    p->release();
}
} // namespace
#endif
