// Who gets a touch, in which order, and what changes while a touch is being
// delivered do: the rules the menus, pagers and scene layers of the game rely on.
#include <functional>

#include "CoreTestSupport.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/TouchDispatcher.h"

namespace {
using coretest::CoreFixture;

using EventLog = std::vector<std::string>;

// A targeted layer that claims touches when told to and records every phase.
class TargetedProbe : public eng::Layer {
public:
    std::string name;
    // Borrowed from the fixture. Every phase writes through it without a null check, so it must be
    // set before the first touch arrives.
    EventLog* log = nullptr;
    // Read anew at each began, so a test can change the answer between two touches.
    bool claim = true;
    std::function<void()> onBegan;
    void setup(const std::string& n, EventLog* l, int priority, bool swallows, bool claims) {
        name = n;
        log = l;
        claim = claims;
        // All settings are made before the layer joins the scene, because targeted() calls
        // addChild only after setup. The layer registers on entering, and by then mode, priority
        // and swallowing are in place.
        setTouchMode(eng::TouchMode::OneByOne);
        setTouchPriority(priority);
        setSwallowsTouches(swallows);
        setTouchEnabled(true);
    }
    bool touchBegan(eng::Touch*, eng::Event*) override {
        log->push_back(name + ":began");
        // The hook runs after the log entry and before the claim is returned, so whatever it
        // changes happens while the dispatcher is still in the middle of this began.
        if (onBegan) onBegan();
        return claim;
    }
    void touchMoved(eng::Touch*, eng::Event*) override { log->push_back(name + ":moved"); }
    void touchEnded(eng::Touch*, eng::Event*) override { log->push_back(name + ":ended"); }
    void touchCancelled(eng::Touch*, eng::Event*) override { log->push_back(name + ":cancelled"); }
};

// A standard multi-touch layer recording phases with the number of touches.
class StandardProbe : public eng::Layer {
public:
    std::string name;
    EventLog* log = nullptr;
    std::function<void()> onBegan;
    void setup(const std::string& n, EventLog* l) {
        name = n;
        log = l;
        setTouchEnabled(true);
    }
    void record(const char* phase, const eng::TouchSet& s) {
        // A single touch leaves the phase bare and any other count is appended: one touch gives
        // "std:began", two give "std:beganx2".
        log->push_back(name + ":" + phase + (s.size() == 1 ? "" : "x" + std::to_string(s.size())));
    }
    void touchesBegan(const eng::TouchSet& s, eng::Event*) override {
        record("began", s);
        if (onBegan) onBegan();
    }
    void touchesMoved(const eng::TouchSet& s, eng::Event*) override { record("moved", s); }
    void touchesEnded(const eng::TouchSet& s, eng::Event*) override { record("ended", s); }
    void touchesCancelled(const eng::TouchSet& s, eng::Event*) override { record("cancelled", s); }
};

// Every probe made here writes to the one log, so a single comparison checks both who was called
// and the order across handlers.
class TouchDispatchTest : public CoreFixture {
protected:
    TargetedProbe* targeted(const std::string& n, int priority, bool swallows, bool claims = true) {
        auto* p = eng::createZeroFilled<TargetedProbe>();
        p->setup(n, &log, priority, swallows, claims);
        scene->addChild(p);
        return p;
    }
    StandardProbe* standard(const std::string& n) {
        auto* p = eng::createZeroFilled<StandardProbe>();
        p->setup(n, &log);
        scene->addChild(p);
        return p;
    }
    // Uses finger 1 and no move, so a handler that claims sees exactly began and ended.
    void tap(float x = 100, float y = 100) {
        down(1, x, y);
        up(1, x, y);
    }
    // Tests with several steps clear it between them, so that each comparison covers one step
    // only.
    EventLog log;
};

// The handlers are added out of order on purpose. Lower numbers go first, so -128 leads and 7 is
// the last targeted one. Of the two at 0, p0b was added later and goes before p0a. The standard
// layer comes last although it was added first. All of them claim, but none swallows, so the touch
// reaches everyone.
TEST_F(TouchDispatchTest, TargetedByPriorityLaterFirstAmongEqualsThenStandard) {
    standard("std");
    targeted("p7", 7, false);
    targeted("p0a", 0, false);
    targeted("menuLevel", -128, false);
    targeted("p0b", 0, false);
    down(1, 100, 100);
    EXPECT_EQ(log, (EventLog{"menuLevel:began", "p0b:began", "p0a:began", "p7:began", "std:began"}));
}

// The pager and the standard layer act as witnesses: an empty log means the menu kept the tap to
// itself, a filled one means it let the tap through.
TEST_F(TouchDispatchTest, MenuSwallowsItsTapsBeforePriorityZeroAndStandardHandlers) {
    int fired = 0;
    auto* item = eng::MenuItem::create([&](eng::Ref*) { ++fired; });
    item->setContentSize(eng::Size(100, 100));
    auto* menu = eng::Menu::create(item);
    menu->setPosition(200, 200);
    scene->addChild(menu);
    targeted("pager", 0, false);
    standard("std");

    tap(200, 200); // on the item
    EXPECT_EQ(fired, 1);
    // The message is evaluated only when the check fails, which means the log has an entry, so
    // front() is never called on an empty vector.
    EXPECT_TRUE(log.empty()) << log.front();

    // 400 units away on both axes from a 100 by 100 item, so the menu does not claim and both
    // witnesses get the whole tap.
    tap(600, 600); // beside it
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(log, (EventLog{"pager:began", "std:began", "pager:ended", "std:ended"}));
}

TEST_F(TouchDispatchTest, SwallowedTouchIsHiddenFromStandardHandlersInEveryPhase) {
    auto* sw = targeted("sw", 0, true);
    standard("std");
    down(1, 10, 10);
    move(1, 20, 20);
    up(1, 20, 20);
    EXPECT_EQ(log, (EventLog{"sw:began", "sw:moved", "sw:ended"}));

    // Once it stops claiming, the standard handler sees the touches again.
    log.clear();
    // The layer is still set to swallow, but that takes effect only together with a claim. It logs
    // its began, gets no ended, and the standard layer sees both phases.
    sw->claim = false;
    down(1, 10, 10);
    up(1, 10, 10);
    EXPECT_EQ(log, (EventLog{"sw:began", "std:began", "std:ended"}));
}

// The order found at began holds for the later phases too: b before a, as the later of two equals,
// and the standard layer after both.
TEST_F(TouchDispatchTest, NonSwallowingClaimersShareTheTouch) {
    targeted("a", 0, false);
    targeted("b", 0, false);
    standard("std");
    down(1, 10, 10);
    move(1, 11, 11);
    up(1, 11, 11);
    EXPECT_EQ(log, (EventLog{"b:began", "a:began", "std:began", "b:moved", "a:moved", "std:moved", "b:ended", "a:ended",
                             "std:ended"}));
}

// The probe is asked once, declines, and is then left out of the move and the lift of that touch.
TEST_F(TouchDispatchTest, UnclaimedTouchGetsNoLaterPhases) {
    targeted("no", 0, false, false);
    down(1, 10, 10);
    move(1, 12, 12);
    up(1, 12, 12);
    EXPECT_EQ(log, (EventLog{"no:began"}));
}

TEST_F(TouchDispatchTest, SwallowingHandlerThatLeavesMidTouchStillHidesTheTouch) {
    auto* sw = targeted("sw", 0, true);
    standard("std");
    down(1, 10, 10);
    // The claim was already made at began. The touch stays swallowed for its whole life, so the
    // standard layer is not handed a moved or ended for a touch whose began it never saw.
    sw->setTouchEnabled(false);
    move(1, 12, 12);
    up(1, 12, 12);
    EXPECT_EQ(log, (EventLog{"sw:began"}));
}

// Changes the handler list from inside a delivery: the running handler leaves and a new one of
// equal priority arrives.
TEST_F(TouchDispatchTest, HandlerThatRemovesItselfAndAddsAnotherDuringBegan) {
    auto* a = targeted("a", 0, false);
    TargetedProbe* b = nullptr;
    a->onBegan = [&] {
        a->setTouchEnabled(false);
        // The guard keeps b unique should the hook run again. The hook captures locals by
        // reference, so it may only run while the test body does.
        if (!b) b = targeted("b", 0, false);
    };
    down(1, 10, 10);
    up(1, 10, 10);
    // a claimed but left: no ended; b came during the began and did not see it.
    EXPECT_EQ(log, (EventLog{"a:began"}));
    ASSERT_NE(b, nullptr);
    log.clear();
    // The second tap shows that both changes have taken hold: a is gone, and b gets a complete
    // began and ended.
    tap();
    EXPECT_EQ(log, (EventLog{"b:began", "b:ended"}));
}

// Priority -1 makes sure the first probe runs before the other two, so both are switched off
// before their turn in the same began. It covers a targeted and a standard handler, since both
// kinds must be skipped. The first probe keeps its own claim and still gets ended.
TEST_F(TouchDispatchTest, HandlerRemovedByAnEarlierOneGetsNothingMoreInThatDispatch) {
    auto* first = targeted("first", -1, false);
    auto* second = targeted("second", 0, false);
    auto* std1 = standard("std");
    first->onBegan = [&] {
        second->setTouchEnabled(false);
        std1->setTouchEnabled(false);
    };
    tap();
    EXPECT_EQ(log, (EventLog{"first:began", "first:ended"}));
}

// Leaves and rejoins within its own began. Were the old entry kept beside the new one, a later tap
// would be logged twice.
TEST_F(TouchDispatchTest, ReRegisteringDuringDispatchDeliversOnce) {
    auto* a = targeted("a", 0, false);
    a->onBegan = [&] {
        a->setTouchEnabled(false);
        a->setTouchEnabled(true);
    };
    tap();
    // The first tap only sets up the state, so its log is dropped. With the hook cleared as well,
    // the second tap runs against a handler list that no longer changes.
    log.clear();
    a->onBegan = nullptr;
    tap();
    EXPECT_EQ(log, (EventLog{"a:began", "a:ended"}));
    EXPECT_TRUE(director()->getTouchDispatcher()->isRegistered(static_cast<eng::Ref*>(a)));
}

// Unlike a swallowing layer that leaves, neither of these hides the touch. What is checked is that
// a layer gets nothing after it is switched off, even though it saw the began.
TEST_F(TouchDispatchTest, LayerSwitchedOffMidTouchGetsNoEnded) {
    auto* t = targeted("t", 0, false);
    auto* s = standard("s");
    down(1, 10, 10);
    t->setTouchEnabled(false);
    s->setTouchEnabled(false);
    move(1, 11, 11);
    up(1, 11, 11);
    EXPECT_EQ(log, (EventLog{"t:began", "s:began"}));
}

// A targeted handler gets later phases only for touches it claimed at began, which a late one
// cannot have done. Standard handlers need no claim, so the late one gets an ended without a
// began.
TEST_F(TouchDispatchTest, StandardLayerAddedMidTouchSeesItsEndTargetedDoesNot) {
    down(1, 10, 10);
    standard("late std");
    targeted("late tgt", 0, false);
    up(1, 10, 10);
    EXPECT_EQ(log, (EventLog{"late std:ended"}));
}

TEST_F(TouchDispatchTest, HandlersOfNodesOffTheRunningSceneAreNeverCalled) {
    auto* offScene = eng::createZeroFilled<TargetedProbe>();
    // This probe never gets a parent, so the test holds its own reference until the release at the
    // end.
    offScene->retain();
    offScene->name = "off";
    offScene->log = &log;
    // Registers with the dispatcher directly, going round the layer's own registration on enter,
    // so that a registered handler exists whose node is not in the running scene.
    director()->getTouchDispatcher()->addTargetedDelegate(offScene, 0, false, offScene);
    tap();
    EXPECT_TRUE(log.empty());
    // Unregistered while the test's reference still keeps the object alive; the release must come
    // after this.
    director()->getTouchDispatcher()->removeDelegate(static_cast<eng::Ref*>(offScene));
    offScene->release();
}

// Setup alone switches touches on, yet nothing is delivered until the layer is in the scene. One
// tap logs two entries, began and ended, and the count stays at two after removal.
TEST_F(TouchDispatchTest, LayerRegistersOnEnterAndLeavesOnExit) {
    auto* p = eng::createZeroFilled<StandardProbe>();
    p->setup("std", &log);
    tap();
    EXPECT_TRUE(log.empty());
    scene->addChild(p);
    tap();
    EXPECT_EQ(log.size(), 2u);
    p->removeFromParent();
    tap();
    EXPECT_EQ(log.size(), 2u);
}

// Multi-touch is left off. Finger 2 is ignored in all its phases while finger 1 is down, and is
// delivered only when it goes down again after finger 1 has lifted.
TEST_F(TouchDispatchTest, SingleTouchDeliversOnlyTheFirstFinger) {
    standard("std");
    down(1, 10, 10);
    down(2, 50, 50);
    move(2, 60, 60);
    up(2, 60, 60);
    up(1, 10, 10);
    down(2, 50, 50);
    up(2, 50, 50);
    EXPECT_EQ(log, (EventLog{"std:began", "std:ended", "std:began", "std:ended"}));
}

TEST_F(TouchDispatchTest, MultiTouchDeliversEveryFinger) {
    view->setMultiTouchEnabled(true);
    standard("std");
    // Both fingers are passed in one call so that they arrive as one set. The view takes its own
    // coordinates, hence toView. The later move is gathered because two fingers are down, and the
    // lift delivers it first, with finger 2 alone in the set.
    view->handleTouchesBegin({1, 2}, {toView(10, 10), toView(50, 50)});
    move(2, 60, 60);
    view->handleTouchesEnd({1, 2}, {toView(10, 10), toView(60, 60)});
    EXPECT_EQ(log, (EventLog{"std:beganx2", "std:moved", "std:endedx2"}));
    EXPECT_EQ(view->activeTouchCount(), 0u);
}

// Two-finger gestures: while two fingers are down their moves wait for the frame and
// arrive together, first finger down first, each with its location of the last frame.
class MoveSetProbe : public eng::Layer {
public:
    // One inner list for each moved call, in the order of the set, so the outer size counts the
    // deliveries.
    std::vector<std::vector<int>> ids;
    std::vector<std::pair<eng::Vec2, eng::Vec2>> firstTouch; // previous, current (GL)
    void touchesMoved(const eng::TouchSet& s, eng::Event*) override {
        std::vector<int> v;
        for (eng::Touch* t : s)
            v.push_back(t->getID());
        ids.push_back(v);
        firstTouch.push_back({s.front()->getPreviousLocation(), s.front()->getLocation()});
    }
};

TEST_F(TouchDispatchTest, MovesOfTwoFingersArriveAsOneSetAtTheNextFrame) {
    view->setMultiTouchEnabled(true);
    auto* p = eng::createZeroFilled<MoveSetProbe>();
    p->setTouchEnabled(true);
    scene->addChild(p);
    // The ids are chosen so that order by id (3, 7) differs from order of going down (7, 3).
    down(7, 100, 100);
    move(7, 110, 100); // one finger: at once
    ASSERT_EQ(p->ids.size(), 1u);
    down(3, 300, 300);
    move(3, 320, 300);
    move(7, 120, 100);
    move(7, 130, 100);
    EXPECT_EQ(p->ids.size(), 1u);
    // Counts fingers and not moves: three moves came in, two of them from finger 7.
    EXPECT_EQ(view->pendingMoveCount(), 2u);
    frame();
    ASSERT_EQ(p->ids.size(), 2u);
    // Finger 7 went down first, whatever the ids and the order of the moves.
    EXPECT_EQ(p->ids[1], (std::vector<int>{7, 3}));
    // Finger 7 went 110, 120, 130, but 110 was the last location delivered. The set therefore
    // reports 110 to 130, and the step at 120 is merged away.
    EXPECT_EQ(p->firstTouch[1].first, eng::Vec2(110, 100));
    EXPECT_EQ(p->firstTouch[1].second, eng::Vec2(130, 100));
    // A lift delivers what is gathered before it.
    move(3, 340, 300);
    up(3, 340, 300);
    ASSERT_EQ(p->ids.size(), 3u);
    EXPECT_EQ(p->ids[2], (std::vector<int>{3}));
    EXPECT_EQ(view->pendingMoveCount(), 0u);
    // With finger 3 lifted only one finger is down, so moves are delivered at once again without a
    // frame.
    move(7, 140, 100);
    EXPECT_EQ(p->ids.size(), 4u);
    up(7, 140, 100);
}

// A claimed touch ends in exactly one way, here cancelled and with no ended, and the view forgets
// the finger.
TEST_F(TouchDispatchTest, CancelAllTouchesCancelsClaimedTouches) {
    targeted("t", 0, false);
    down(1, 10, 10);
    view->cancelAllTouches();
    EXPECT_EQ(log, (EventLog{"t:began", "t:cancelled"}));
    EXPECT_EQ(view->activeTouchCount(), 0u);
}

// The tap made while dispatch is off is dropped and not queued: switching it on again brings only
// the second tap.
TEST_F(TouchDispatchTest, DisabledDispatchDropsTouches) {
    targeted("t", 0, false);
    director()->getTouchDispatcher()->setDispatchEvents(false);
    tap();
    director()->getTouchDispatcher()->setDispatchEvents(true);
    tap();
    EXPECT_EQ(log, (EventLog{"t:began", "t:ended"}));
}

// Scales are frame over design size: 1536/768 = 2 and 1536/1024 = 1.5. View point (200, 300)
// becomes x = 200/2 = 100 and y = 1024 - 300/1.5 = 824, since y counts from the bottom in GL. The
// way back must undo both steps.
TEST(GLViewTest, ExactFitStretchesEachAxisAndFlipsY) {
    eng::GLView v;
    v.setFrameSize(1536, 1536);
    v.setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::ExactFit);
    EXPECT_FLOAT_EQ(v.getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(v.getScaleY(), 1.5f);
    EXPECT_EQ(v.getDesignResolutionSize(), eng::Size(768, 1024));
    const eng::Vec2 gl = v.viewToGL(eng::Vec2(200, 300));
    EXPECT_FLOAT_EQ(gl.x, 100);
    EXPECT_FLOAT_EQ(gl.y, 824);
    const eng::Vec2 back = v.glToView(gl);
    EXPECT_FLOAT_EQ(back.x, 200);
    EXPECT_FLOAT_EQ(back.y, 300);
}

TEST(GLViewTest, WindowIsTheFrameUntilADesignSizeIsSet) {
    eng::GLView v;
    v.setFrameSize(480, 800);
    EXPECT_EQ(v.getDesignResolutionSize(), eng::Size(480, 800));
    // A size with a zero side is not accepted, so the view goes on without a design resolution.
    v.setDesignResolutionSize(0, 1024, eng::ResolutionPolicy::ExactFit);
    EXPECT_FALSE(v.hasDesignResolution());
}

} // namespace
