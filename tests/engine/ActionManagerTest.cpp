// The action manager's bookkeeping, with a probe action: when actions start and
// stop stepping, pausing off scene, and who keeps what alive.
#include <functional>

#include "CoreTestSupport.h"
#include "engine/Action.h"
#include "engine/ActionManager.h"

namespace {
using coretest::CoreFixture;
using coretest::Counted;

// Steps a fixed number of times, records each step and stop, and can run a hook.
class ProbeAction : public Counted<eng::Action> {
public:
    // The default is far more steps than the frames run in these tests, so a probe made without a
    // count keeps running until something stops it.
    int stepsToDo = 1000000;
    int steps = 0, stops = 0;
    // Called from inside step(), after the count has gone up, so a test can start or stop actions
    // while the manager is in the middle of a tick.
    std::function<void(ProbeAction*)> onStep;
    eng::Action* clone() const override { return nullptr; }
    void step(float) override {
        ++steps;
        if (onStep) onStep(this);
    }
    void update(float) override {}
    // Counts the call and still passes it to the base class, so the engine's own stop handling
    // takes place as for a real action.
    void stop() override {
        ++stops;
        Action::stop();
    }
    bool isDone() const override { return steps >= stepsToDo; }
};

// Builds probes and nodes for the tests; the nodes go into the fixture's scene, because actions do
// not step on a node that is off scene.
class ActionManagerTest : public CoreFixture {
protected:
    // The probe is autoreleased, so the caller owns no reference. A test that reads a probe after
    // it may have ended must retain it first and release it at the end.
    ProbeAction* probe(int stepsToDo = 1000000) {
        auto* a = new ProbeAction();
        a->stepsToDo = stepsToDo;
        a->autorelease();
        return a;
    }
    eng::Node* node() {
        eng::Node* n = eng::Node::create();
        scene->addChild(n);
        return n;
    }
};

// Five frames for a three-step probe: the two spare ones would show a step or a second stop after
// the end. The retain keeps the counters readable once the manager has let go.
TEST_F(ActionManagerTest, StartsAtOnceStepsEachTickAndIsStoppedWhenDone) {
    eng::Node* n = node();
    ProbeAction* a = probe(3);
    a->retain();
    n->runAction(a);
    EXPECT_EQ(a->getTarget(), n);
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
    frames(5);
    EXPECT_EQ(a->steps, 3);
    EXPECT_EQ(a->stops, 1);
    EXPECT_EQ(a->getTarget(), nullptr);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
    a->release();
}

TEST_F(ActionManagerTest, ActionStartedDuringATickFirstStepsOnTheNext) {
    eng::Node* n = node();
    ProbeAction* later = nullptr;
    // One step only, so the hook runs once; a longer probe would start another action each tick
    // and overwrite `later`.
    ProbeAction* first = probe(1);
    first->onStep = [&](ProbeAction*) {
        later = probe();
        later->retain();
        n->runAction(later);
    };
    n->runAction(first);
    frame();
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->steps, 0);
    frame();
    EXPECT_EQ(later->steps, 1);
    later->release();
}

// `first` was added first and steps first, so it stops `second` before that one's turn in the same
// tick, hence zero steps. The hook repeats the call on the next two ticks, and the stop count of 1
// shows that stopping a stopped action does nothing.
TEST_F(ActionManagerTest, StoppedActionNeverStepsAgainEvenLaterInTheSameTick) {
    eng::Node* n = node();
    ProbeAction* second = probe();
    ProbeAction* first = probe();
    first->onStep = [&](ProbeAction*) { n->stopAction(second); };
    n->runAction(first);
    n->runAction(second);
    second->retain();
    frames(3);
    EXPECT_EQ(second->steps, 0);
    EXPECT_EQ(second->stops, 1);
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
    second->release();
}

// The hook removes the very action that is stepping, along with one still waiting for its turn.
// After one more frame the live count must be zero, so neither probe leaks.
TEST_F(ActionManagerTest, StopAllFromInsideAStepIsSafe) {
    eng::Node* n = node();
    ProbeAction* a = probe();
    a->onStep = [&](ProbeAction* self) { self->getTarget()->stopAllActions(); };
    n->runAction(a);
    n->runAction(probe());
    frames(3);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
    frame();
    EXPECT_EQ(ProbeAction::live(), 0);
}

TEST_F(ActionManagerTest, ActionsWaitOffSceneAndKeepTheirTargetAlive) {
    using Probe = Counted<eng::Node>;
    auto* n = eng::createZeroFilled<Probe>();
    ProbeAction* a = probe(10);
    a->retain();
    n->runAction(a);
    frames(5);
    EXPECT_EQ(a->steps, 0);
    EXPECT_EQ(Probe::live(), 1); // held by the manager although nothing else holds it
    scene->addChild(n);
    frames(10);
    // Fifteen frames have passed but only ten steps were taken: the five off scene were not
    // counted or caught up.
    EXPECT_EQ(a->steps, 10);
    // Given back before the node is removed, so the live counts below depend on no reference held
    // by the test.
    a->release();
    n->removeFromParent();
    frame();
    EXPECT_EQ(Probe::live(), 0);
    EXPECT_EQ(ProbeAction::live(), 0);
}

TEST_F(ActionManagerTest, LookUpAndStopByTag) {
    eng::Node* n = node();
    ProbeAction* a = probe();
    a->setTag(7);
    n->runAction(a);
    // An untagged second action, so the final count of 1 proves that stopping by tag took only the
    // tagged one.
    n->runAction(probe());
    EXPECT_EQ(n->getActionByTag(7), a);
    EXPECT_EQ(n->getActionByTag(8), nullptr);
    n->stopActionByTag(7);
    EXPECT_EQ(n->getActionByTag(7), nullptr);
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
}

} // namespace
