// The frame loop: deferred scene changes, the page turn, teardown without leaks,
// the back key and notifications.
#include <algorithm>
#include <functional>

#include "CoreTestSupport.h"
#include "engine/Action.h"
#include "engine/ActionInterval.h"
#include "engine/KeypadDispatcher.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/NotificationCenter.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"

namespace {
using coretest::CoreFixture;
using coretest::Counted;

// A scene that records entering and leaving.
class TrackedScene : public Counted<eng::Scene> {
public:
    std::vector<std::string>* log = nullptr;
    std::string name;
    void onEnter() override {
        // Logged before the base call, so this scene's entry comes ahead of anything its children
        // log while they are being entered. A null log turns the recording off.
        if (log) log->push_back(name + ":enter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        if (log) log->push_back(name + ":finish");
        Scene::onEnterTransitionDidFinish();
    }
    void onExit() override {
        if (log) log->push_back(name + ":exit");
        Scene::onExit();
    }
};

class DirectorTest : public CoreFixture {
protected:
    TrackedScene* tracked(const std::string& name) {
        // Name and log are set before the scene is handed to the director, so its first callback
        // is already recorded under the right name.
        auto* s = eng::createZeroFilled<TrackedScene>();
        s->name = name;
        s->log = &log;
        return s;
    }
    // A member, so it outlives the teardown that makes the scenes exit.
    std::vector<std::string> log;
};

TEST_F(DirectorTest, ReplaceTakesEffectAtTheStartOfTheNextFrame) {
    TrackedScene* b = tracked("b");
    // The extra reference keeps the old scene readable after the switch. A count of 1 at the end
    // then shows that this is the last one and that the director has let go.
    scene->retain();
    director()->replaceScene(b);
    EXPECT_EQ(director()->getRunningScene(), scene);
    EXPECT_TRUE(scene->isRunning());
    EXPECT_FALSE(b->isRunning());
    frame();
    EXPECT_EQ(director()->getRunningScene(), b);
    EXPECT_FALSE(scene->isRunning());
    EXPECT_EQ(scene->getReferenceCount(), 1u);
    scene->release();
    EXPECT_EQ(log, (std::vector<std::string>{"b:enter", "b:finish"}));
}

TEST_F(DirectorTest, TwoReplacesInOneFrameLeaveTheLastAndFreeTheFirst) {
    director()->replaceScene(tracked("b"));
    director()->replaceScene(tracked("c"));
    frame();
    frame();
    // "b" was replaced while still pending, so it neither enters nor exits.
    EXPECT_EQ(log, (std::vector<std::string>{"c:enter", "c:finish"}));
    // The count is static and shared by all tests in this program, so 1 also relies on earlier
    // tests having freed their scenes.
    EXPECT_EQ(TrackedScene::live(), 1);
}

// A scene built and then dropped for another before it ever ran: the actions and timers
// its nodes started while being built must not keep those nodes alive.
TEST_F(DirectorTest, ADroppedPendingSceneIsFreedWithItsNodes) {
    using Sprite = Counted<eng::Sprite>;
    // Each template instance has its own counter: Ticker objects show up under Counted<eng::Node>
    // and the sprites under their own type, so a leak can be traced to one of the two.
    struct Ticker : Counted<eng::Node> {
        void tick(float) {}
    };
    Sprite::live() = 0;
    Counted<eng::Node>::live() = 0;
    const size_t before = eng::Ref::liveCount();
    for (int i = 0; i < 20; ++i) {
        TrackedScene* dropped = tracked("dropped");
        auto* s = eng::createZeroFilled<Sprite>();
        dropped->addChild(s);
        // The endless action and the timer below never finish by themselves, so only the dropping
        // of the scene can end them.
        s->runAction(eng::RepeatForever::create(
            eng::Sequence::create({eng::ScaleTo::create(0.5f, 2), eng::ScaleTo::create(0.5f, 1)})));
        auto* t = eng::createZeroFilled<Ticker>();
        dropped->addChild(t);
        t->schedule(&Ticker::tick);
        director()->replaceScene(dropped);
        director()->replaceScene(tracked("kept"));
        frame();
        frame();
    }
    EXPECT_EQ(Sprite::live(), 0);
    EXPECT_EQ(Counted<eng::Node>::live(), 0);
    // The next round replaces each "kept" scene in turn, so one of the 40 scenes created is left.
    EXPECT_EQ(TrackedScene::live(), 1);
    // Only the running scene's worth of objects remains: nothing per dropped scene.
    EXPECT_LE(eng::Ref::liveCount(), before + 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "dropped:enter"), 0);
}

// Asking for the scene that is already pending, or for the running one, cleans nothing up.
TEST_F(DirectorTest, ReplacingWithThePendingOrRunningSceneKeepsItsActions) {
    // The action is started before the two requests. If the second one treated its own target as
    // the scene being dropped, the cleanup would remove the endless rotation and the count would
    // be 0.
    auto askTwice = [&](eng::Scene* target) {
        auto* s = eng::createZeroFilled<eng::Sprite>();
        target->addChild(s);
        s->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, 90)));
        director()->replaceScene(target);
        director()->replaceScene(target);
        frame();
        EXPECT_EQ(director()->getRunningScene(), target);
        EXPECT_EQ(s->getNumberOfRunningActions(), 1u);
    };
    askTwice(scene);         // the running scene
    askTwice(tracked("b")); // a new one, pending when asked for again
}

TEST_F(DirectorTest, OldSceneStaysValidInsideTheCallbackThatReplacedIt) {
    int fired = 0;
    // The callback runs inside the release of the touch, while the scene's own menu and this very
    // lambda are still in use. Freeing the scene at once would pull them away in the middle of the
    // call, so the switch has to wait for the next frame.
    auto* item = eng::MenuItem::create([&](eng::Ref*) {
        ++fired;
        director()->replaceScene(tracked("next"));
        // Still the running scene, still entered.
        EXPECT_TRUE(scene->isRunning());
    });
    // The item has no picture to take a size from, so it is given an area for the touch to hit.
    item->setContentSize(eng::Size(100, 100));
    auto* menu = eng::Menu::create(item);
    menu->setPosition(100, 100);
    scene->addChild(menu);
    down(1, 100, 100);
    up(1, 100, 100);
    EXPECT_EQ(fired, 1);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"next:enter", "next:finish"}));
}

TEST_F(DirectorTest, OldSceneTimersStopWithTheSwitch) {
    struct Ticker : eng::Node {
        int runs = 0;
        void tick(float) { ++runs; }
    };
    auto* t = eng::createZeroFilled<Ticker>();
    scene->addChild(t);
    t->retain();
    t->schedule(&Ticker::tick);
    frame();
    director()->replaceScene(eng::Scene::create());
    frames(3);
    // The one frame before the switch gives one run, and the three after it must add none. The
    // extra reference taken above allows the node to be read here although its scene has been
    // replaced.
    EXPECT_EQ(t->runs, 1);
    EXPECT_FALSE(t->isScheduled(&Ticker::tick));
    t->release();
}

TEST_F(DirectorTest, PageTurnKeepsTheOldSceneAndBlocksTouchesUntilItEnds) {
    auto* old = static_cast<eng::Scene*>(scene);
    old->retain();
    TrackedScene* b = tracked("b");
    // Half a second is 30 frames.
    director()->replaceSceneWithPageTurn(b, 0.5f);
    frame();
    EXPECT_EQ(director()->getRunningScene(), b);
    EXPECT_TRUE(director()->isInTransition());
    // During the turn the old scene has already exited, but the director still holds it as the
    // outgoing one.
    EXPECT_EQ(director()->transitionOutgoingScene(), old);
    EXPECT_FALSE(old->isRunning());
    EXPECT_FALSE(director()->getTouchDispatcher()->isDispatchEvents());
    // "finish" is missing at this point because it is held back until the turn ends.
    EXPECT_EQ(log, (std::vector<std::string>{"b:enter"}));
    // The frame that made the switch counts as the first of the 30, so 28 more bring the progress
    // to 29/30 and the next one completes it.
    frames(28);
    EXPECT_TRUE(director()->isInTransition());
    EXPECT_NEAR(director()->transitionProgress(), 29.f / 30.f, 1e-3);
    frame();
    EXPECT_FALSE(director()->isInTransition());
    EXPECT_EQ(director()->transitionOutgoingScene(), nullptr);
    EXPECT_TRUE(director()->getTouchDispatcher()->isDispatchEvents());
    EXPECT_EQ(log, (std::vector<std::string>{"b:enter", "b:finish"}));
    // Only the test's own reference is left, so the end of the turn released the outgoing scene.
    EXPECT_EQ(old->getReferenceCount(), 1u);
    old->release();
}

TEST_F(DirectorTest, ResetFreesEverything) {
    using Probe = Counted<eng::Layer>;
    // Busy adds no counter of its own, so outer and inner layers are all counted by Probe.
    struct Busy : Probe {
        void tick(float) {}
        void keyBackClicked() override {}
    };
    // Each layer is registered in several places at once: touches, keypad, a timer, the per-frame
    // update and its parent. A reference left behind in any of them would show in the live count.
    for (int i = 0; i < 3; ++i) {
        auto* l = eng::createZeroFilled<Busy>();
        l->setTouchEnabled(true);
        l->setKeypadEnabled(true);
        l->schedule(&Busy::tick, 0.5f);
        l->scheduleUpdate();
        l->addChild(eng::Sprite::create("missing.png"));
        auto* inner = eng::createZeroFilled<Busy>();
        inner->schedule(&Busy::tick);
        l->addChild(inner);
        scene->addChild(l);
    }
    // One never added anywhere, but scheduled.
    eng::createZeroFilled<Busy>()->schedule(&Busy::tick, 1.0f);
    // Neither this request nor the touch below gets a frame to be dealt with, so the reset meets a
    // pending scene and a finger still down.
    director()->replaceScene(eng::Scene::create());
    down(1, 10, 10);
    // Makes sure there is something to free; otherwise the zero below would prove nothing.
    EXPECT_GT(Probe::live(), 0);
    // TearDown() resets once more, so a reset also has to work with no scene and no view left.
    director()->reset();
    EXPECT_EQ(Probe::live(), 0);
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(director()->getOpenGLView(), nullptr);
    EXPECT_EQ(eng::AutoreleasePool::instance().size(), 0u);
}

// keyBackClicked() uses log without a null check, so it has to be set before a press can arrive.
// The name is logged before onBack runs, so the record stands even if the callback changes the
// scene.
class BackKeyLayer : public eng::Layer {
public:
    std::string name;
    std::vector<std::string>* log = nullptr;
    std::function<void()> onBack;
    void keyBackClicked() override {
        log->push_back(name);
        if (onBack) onBack();
    }
};

TEST_F(DirectorTest, BackKeyReachesEveryLayerInRegistrationOrder) {
    auto make = [&](const std::string& n) {
        auto* l = eng::createZeroFilled<BackKeyLayer>();
        l->name = n;
        l->log = &log;
        l->setKeypadEnabled(true);
        return l;
    };
    BackKeyLayer* a = make("a");
    BackKeyLayer* b = make("b");
    BackKeyLayer* c = make("c");
    BackKeyLayer* late = nullptr;
    scene->addChild(a);
    scene->addChild(b);
    scene->addChild(c);
    // a removes c and adds a newcomer: c is skipped, the newcomer waits for the next press.
    a->onBack = [&] {
        c->removeFromParent();
        // The callback runs on each press; the check keeps the second press from adding another
        // newcomer.
        if (!late) {
            late = make("late");
            scene->addChild(late);
        }
    };
    director()->getKeypadDispatcher()->dispatchBackClicked();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    log.clear();
    director()->getKeypadDispatcher()->dispatchBackClicked();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "late"}));
    // Switched off: no more presses.
    log.clear();
    // b stays in the scene, so this shows that leaving the keypad is enough to miss the press.
    b->setKeypadEnabled(false);
    a->onBack = nullptr;
    director()->getKeypadDispatcher()->dispatchBackClicked();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "late"}));
}

TEST_F(DirectorTest, NotificationsReachObserversInOrderAndChangesWaitForThePostToEnd) {
    eng::NotificationCenter* nc = director()->getNotificationCenter();
    eng::Node* o1 = eng::Node::create();
    eng::Node* o2 = eng::Node::create();
    // In the first post o1 runs before o2 and removes it, so o2 is passed over in that same post
    // and never logs. The handler for "other" is in place by the time the next post asks for it.
    // The last post runs this callback again, repeating the removal and the registration.
    nc->addObserver(o1, "event_come_to_foreground", [&](eng::Ref*) {
        log.push_back("o1");
        nc->removeObserver(o2, "event_come_to_foreground");
        nc->addObserver(o1, "other", [&](eng::Ref*) { log.push_back("o1 other"); });
    });
    nc->addObserver(o2, "event_come_to_foreground", [&](eng::Ref*) { log.push_back("o2"); });
    nc->postNotification("event_come_to_foreground");
    nc->postNotification("other");
    nc->postNotification("event_come_to_foreground");
    EXPECT_EQ(log, (std::vector<std::string>{"o1", "o1 other", "o1"}));
    // Repeated names are kept, one entry for each post and in the order they were made.
    EXPECT_EQ(nc->posted(),
              (std::vector<std::string>{"event_come_to_foreground", "other", "event_come_to_foreground"}));
}

} // namespace
