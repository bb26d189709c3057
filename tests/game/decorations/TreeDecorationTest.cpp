// The tree decoration: ornaments spawned from the strip, dragged inside the clamp box,
// pinched and turned with two fingers, deleted through their badges, and the fifth
// spawn completing the tree.
#include "DecorationsTestSupport.h"

#include "engine/ParticleSystem.h"
#include "engine/ScrollView.h"
#include "shell/SettingPanel.h"

namespace {

// Each test starts with the strip already slid in, because openTree waits 3.1 s. Ornament numbers
// count from 1, as do the tags that spawned ornaments get.
class TreeTest : public DecorationsTest {
protected:
    void SetUp() override {
        DecorationsTest::SetUp();
        // Tree 2 instead of openTree's default of 1, so the picture check can tell a chosen tree
        // from the first one.
        tree = openTree(2);
        ASSERT_NE(tree, nullptr);
    }
    // Spawns ornament n and waits out the spawn lock.
    eng::Node* spawn(int n) {
        // The tag must be read before the tap, since a spawn takes nextTag and then raises it. If
        // the tap spawns nothing, no child has this tag and the result is null, which is why
        // callers assert on it.
        const int tag = tree->nextTag;
        tapOrnament(tree, n);
        session->wait(1.05f);
        return tree->getChildByTag(tag);
    }
    Phase_5_Tree_View* tree = nullptr;
};

TEST_F(TreeTest, OpensWithTheChosenTreeAndSwitchesMultiTouchOn) {
    EXPECT_EQ(image(tree->treeSprite), "Phase_5_Tree_2.png");
    EXPECT_TRUE(eng::Director::getInstance()->getOpenGLView()->isMultiTouchEnabled());
    // deleteMode is 1 while off and 2 while the badges are shown.
    EXPECT_EQ(tree->deleteMode, 1);
    EXPECT_FALSE(tree->deleteButton->isVisible());
    EXPECT_FLOAT_EQ(tree->getScaleX(), 1.1f);
    EXPECT_FLOAT_EQ(tree->getScaleY(), 0.85f);
    // The strip has slid in: items 205 apart from x 100.
    EXPECT_EQ(tree->ornamentMenus[0]->getPosition(), eng::Vec2(100, 70));
    // The last of twenty items: 100 + 19 * 205 = 3995.
    EXPECT_EQ(tree->ornamentMenus[19]->getPosition(), eng::Vec2(3995, 70));
    EXPECT_EQ(played("let's decorate the tree.mp3"), 1u);
}

TEST_F(TreeTest, StripTapSpawnsTheOrnamentInTheMiddle) {
    // Sounds are counted from this mark on, so the opening voice line and anything before the tap
    // stay out of the totals.
    const size_t mark = audioMark();
    tapOrnament(tree, 3);
    eng::Node* o = tree->getChildByTag(1);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(image(o), "Phase_5_object_3.png");
    EXPECT_EQ(o->getPosition(), eng::Vec2(390, 600));
    EXPECT_EQ(o->getZOrder(), 5);
    eng::Node* badge = badgeOf(o);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(image(badge), "close.png");
    EXPECT_FALSE(badge->isVisible());
    EXPECT_EQ(badge->getZOrder(), 100);
    // The position is in the ornament's own coordinates, so the badge sits on its top right corner
    // and follows it when it moves, turns or scales.
    EXPECT_EQ(badge->getPosition(), eng::Vec2(o->getContentSize().width, o->getContentSize().height));
    EXPECT_EQ(tree->nextTag, 2);
    EXPECT_EQ(tree->liveCount, 1);
    EXPECT_EQ(tree->spawnCount, 1);
    EXPECT_TRUE(tree->deleteButton->isVisible());
    EXPECT_EQ(played("Phse_6_tap button.mp3", mark), 1u);
    EXPECT_EQ(played("particle 2.mp3", mark), 1u);
    ASSERT_NE(tree->lastBurst, nullptr);
    EXPECT_EQ(tree->lastBurst->getFile(), "Blast.plist");
    EXPECT_EQ(tree->lastBurst->getZOrder(), 10);
    EXPECT_EQ(logLinesWith("Click_item_tag=3"), 1u);

    // A second tap within the second only logs.
    tapOrnament(tree, 4);
    // The log line proves that the tap reached the handler; the unchanged nextTag proves that it
    // spawned nothing.
    EXPECT_EQ(logLinesWith("Click_item_tag=4"), 1u);
    EXPECT_EQ(tree->nextTag, 2);
    session->wait(1.0f);
    // Any one of five praise lines may play, so the counts are added up and the sum must be
    // exactly one.
    const size_t praises = played("doing good .mp3", mark) + played("beautiful .mp3", mark) +
                           played("amazing .mp3", mark) + played("preety .mp3", mark) +
                           played("it's looking beautiful .mp3", mark);
    EXPECT_EQ(praises, 1u);
    tapOrnament(tree, 4);
    ASSERT_NE(tree->getChildByTag(2), nullptr);
    EXPECT_EQ(image(tree->getChildByTag(2)), "Phase_5_object_4.png");
}

TEST_F(TreeTest, ScrolledStripSpawnsTheOrnamentOfTheItem) {
    // Swipe the strip left by about 700 units and let it settle.
    drag(tree, {700, 225}, {0, 225}, 6);
    session->wait(2.0f);
    int shown = 0;
    for (int n = 1; n <= Phase_5_Tree_View::kOrnamentCount; ++n) {
        const eng::Vec2 c = drawnCentre(tree->ornamentItems[n - 1]);
        // Later matches overwrite earlier ones, so the loop ends with the highest-numbered item
        // whose centre is well inside the window.
        if (c.x > 80 && c.x < 690) shown = n;
    }
    // A strip that had not scrolled would show only its first items, and the tap below would then
    // prove nothing about scrolling.
    ASSERT_GT(shown, 4);
    tapOrnament(tree, shown);
    ASSERT_NE(tree->getChildByTag(1), nullptr);
    EXPECT_EQ(image(tree->getChildByTag(1)), "Phase_5_object_" + std::to_string(shown) + ".png");
}

// Both points are layer coordinates: where the finger ends and where the ornament must then be.
struct ClampCase {
    const char* what;
    eng::Vec2 to, expected;
};

TEST_F(TreeTest, DragStaysInsideTheClampBox) {
    eng::Node* o = spawn(1);
    ASSERT_NE(o, nullptr);
    // Corners have limits of their own, slightly off those of the plain edges: the bottom right
    // corner stops x at 608, the right edge at 598. A finger at (600, 300) is past 598 but short
    // of 608, so it counts as the right edge alone: x becomes 598 and y stays 300, although the
    // bottom edge by itself would lift it to 348.
    const ClampCase cases[] = {
        {"inside", {400, 600}, {400, 600}},       {"top left", {100, 1000}, {184, 952}},
        {"bottom left", {150, 300}, {184, 349}},  {"top right", {700, 1000}, {598, 949}},
        {"bottom right", {650, 300}, {608, 348}}, {"bottom, between 598 and 608: only x", {600, 300}, {598, 300}},
        {"left", {100, 600}, {184, 600}},         {"right", {700, 600}, {598, 600}},
        {"top", {400, 1000}, {400, 949}},         {"bottom", {400, 300}, {400, 348}},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each drag starts where the previous case left the ornament, so the finger always lands
        // on it. The last step of a drag is exactly the target, and that step decides the final
        // position.
        drag(tree, o->getPosition(), c.to);
        EXPECT_EQ(o->getPosition(), c.expected);
        EXPECT_EQ(tree->selectedTag, 0);
        EXPECT_FALSE(tree->objectGrabbed);
    }
    // Up from 5 at the spawn: an ornament that has been dragged lies in front of freshly spawned
    // ones.
    EXPECT_EQ(o->getZOrder(), 501);
}

// The finger jumps from y 600 to 200 in a single move. The drag helper would not do here: its
// steps in between, such as y 500 and 400, are above the strip and would carry the ornament along.
TEST_F(TreeTest, OneFingerDoesNotFollowIntoTheStrip) {
    eng::Node* o = spawn(1);
    ASSERT_NE(o, nullptr);
    down(tree, {390, 600});
    session->tick();
    EXPECT_EQ(tree->selectedTag, 1);
    EXPECT_TRUE(tree->objectGrabbed);
    EXPECT_EQ(logLinesWith("Objects_Move_Tag=1"), 1u);
    move(tree, {390, 200});
    session->tick();
    EXPECT_EQ(o->getPosition(), eng::Vec2(390, 600));
    up(tree, {390, 200});
    session->tick();
}

// The helpers here take window points, unlike down, move and up of the base fixture, which take
// layer points. Finger 0 is the one that picks the ornament.
class TreePinchTest : public TreeTest {
protected:
    // First finger on the ornament, the second in a later event.
    void holdTwo(eng::Vec2 a, eng::Vec2 b) {
        session->down(0, a.x, a.y);
        // The tick keeps the two touches apart; landing together is a different case with its own
        // test.
        session->tick();
        session->down(1, b.x, b.y);
        session->tick();
    }
    void moveBoth(eng::Vec2 a, eng::Vec2 b) {
        session->move(0, a.x, a.y);
        session->move(1, b.x, b.y);
        session->tick();
    }
    void liftBoth(eng::Vec2 a, eng::Vec2 b) {
        session->up(0, a.x, a.y);
        session->up(1, b.x, b.y);
        session->tick();
    }
    // The 3.14 must stay as it is. For fingers 110 apart in x and 90 in y it gives -39.309 degrees
    // where the exact pi would give -39.289, and that gap is larger than the 1e-3 the tests allow.
    static float turnOf(eng::Vec2 a, eng::Vec2 b) {
        return float(-(std::atan2(double(b.y - a.y), double(b.x - a.x)) * 180 / 3.14));
    }
};

TEST_F(TreePinchTest, TwoFingersScaleByTheirDistanceAndTurnToTheirDirection) {
    eng::Node* o = spawn(5);
    ASSERT_NE(o, nullptr);
    const eng::Vec2 w = toWindow(tree, o->getPosition());
    holdTwo(w, w + eng::Vec2(100, 0));
    // Separate events: the first finger picked; no two-finger step in touch began.
    EXPECT_EQ(tree->selectedTag, 1);
    EXPECT_EQ(tree->touchMode, 1);
    const eng::Vec2 a = w + eng::Vec2(-10, 0), b = w + eng::Vec2(100, 90);
    moveBoth(a, b);
    EXPECT_EQ(tree->touchMode, 2);
    // The fingers go from 100 apart to sqrt(12100 + 8100), about 142.1, so the scale becomes about
    // 1.421.
    const float expected = std::sqrt(110.f * 110.f + 90.f * 90.f) / 100.f;
    EXPECT_NEAR(o->getScaleX(), expected, 1e-4);
    EXPECT_NEAR(o->getScaleY(), expected, 1e-4);
    EXPECT_NEAR(o->getRotation(), turnOf(a, b), 1e-3);
    // The midpoint of the fingers in window coordinates, as it is.
    EXPECT_EQ(o->getPosition(), (a + b) * 0.5f);
    // Lifting one finger ends the whole manipulation.
    session->up(1, b.x, b.y);
    session->tick();
    EXPECT_EQ(tree->selectedTag, 0);
    EXPECT_EQ(tree->touchMode, 1);
    session->up(0, a.x, a.y);
    session->tick();
}

struct PinchCase {
    const char* what;
    eng::Vec2 a, b; // the fingers' second positions, relative to the ornament in the window
    float scale;
};

TEST_F(TreePinchTest, ScaleStaysWithinItsLimits) {
    // The unlimited ratios to the starting distance of 100 would be 400 / 100 = 4, 15 / 100 = 0.15
    // and 0.1 / 100 = 0.001; the limits turn them into 2, 0.5 and 0.5.
    const PinchCase cases[] = {
        {"spread far", {-150, 0}, {250, 0}, 2.0f},
        {"squeezed", {40, 0}, {55, 0}, 0.5f},
        {"fingers together", {50, 0}, {50.1f, 0}, 0.5f},
    };
    for (const PinchCase& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Node* o = spawn(2);
        ASSERT_NE(o, nullptr);
        const eng::Vec2 w = toWindow(tree, o->getPosition());
        holdTwo(w, w + eng::Vec2(100, 0));
        // Earlier ornaments lie there too: the lowest tag under the finger is picked.
        eng::Node* picked = tree->getChildByTag(tree->selectedTag);
        // The node has to be looked up while the fingers are down, because lifting them sets
        // selectedTag back to 0.
        ASSERT_NE(picked, nullptr);
        moveBoth(w + c.a, w + c.b);
        EXPECT_FLOAT_EQ(picked->getScaleX(), c.scale);
        liftBoth(w + c.a, w + c.b);
    }
}

TEST_F(TreePinchTest, AfterAPinchOneFingerMovesNothingUntilTheLift) {
    eng::Node* o = spawn(2);
    ASSERT_NE(o, nullptr);
    const eng::Vec2 w = toWindow(tree, o->getPosition());
    holdTwo(w, w + eng::Vec2(100, 0));
    moveBoth(w + eng::Vec2(-20, 0), w + eng::Vec2(120, 0));
    const eng::Vec2 at = o->getPosition();
    // Only finger 0 moves while finger 1 still rests on the glass. The ornament must not jump to
    // it as it would in a one-finger drag.
    session->move(0, w.x - 100, w.y + 100);
    session->tick();
    EXPECT_EQ(o->getPosition(), at);
    liftBoth(w, w);
}

TEST_F(TreePinchTest, PinchOverTheStripTurnsAndScalesWithoutMoving) {
    eng::Node* o = spawn(2);
    ASSERT_NE(o, nullptr);
    drag(tree, o->getPosition(), {300, 400});
    const eng::Vec2 w = toWindow(tree, o->getPosition());
    holdTwo(w, w + eng::Vec2(60, 0));
    // The first finger goes down to the strip's height (layer y < 230).
    const eng::Vec2 a = toWindow(tree, {300, 200}), b = a + eng::Vec2(90, 90);
    // Layer y 200 is window y 512 + (200 - 512) * 0.85 = 246.8, so the finger counts as over the
    // strip by its layer height, not its window height.
    moveBoth(a, b);
    EXPECT_EQ(o->getPosition(), eng::Vec2(300, 400));
    EXPECT_NEAR(o->getRotation(), turnOf(a, b), 1e-3);
    // The distance grows from 60 to about 127, so the scale has to leave 1 even though the
    // position is held.
    EXPECT_NE(o->getScaleX(), 1.0f);
    liftBoth(a, b);
}

TEST_F(TreePinchTest, TwoFingersLandingTogetherOnAPickedOrnamentPlaceItBetweenThem) {
    eng::Node* o = spawn(3);
    ASSERT_NE(o, nullptr);
    const eng::Vec2 w = toWindow(tree, o->getPosition());
    session->down(0, w.x, w.y);
    session->tick();
    ASSERT_EQ(tree->selectedTag, 1);
    // Two more fingers in one event, as the platform may report them.
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    const eng::Vec2 a(200, 500), b(300, 600);
    // Calling the view directly puts both fingers into one began event, which separate
    // session->down calls are not meant to show. Only here does the two-finger step run before any
    // move.
    view->handleTouchesBegin({1, 2}, {view->glToView(a), view->glToView(b)});
    EXPECT_EQ(tree->touchMode, 2);
    // The midpoint of (200, 500) and (300, 600), again taken as window coordinates without
    // conversion.
    EXPECT_EQ(o->getPosition(), eng::Vec2(250, 550));
    EXPECT_NEAR(o->getRotation(), turnOf(a, b), 1e-3);
    // Fingers 1 and 2 were given straight to the view, so they are ended there too, together with
    // finger 0.
    view->cancelAllTouches();
}

TEST_F(TreeTest, ACancelledTouchEndsTheDrag) {
    eng::Node* o = spawn(1);
    ASSERT_NE(o, nullptr);
    down(tree, {390, 600});
    session->tick();
    move(tree, {450, 650});
    session->tick();
    const eng::Vec2 w = toWindow(tree, {450, 650});
    session->cancel(0, w.x, w.y);
    session->tick();
    EXPECT_EQ(tree->selectedTag, 0);
    EXPECT_EQ(tree->touchMode, 1);
    EXPECT_FALSE(tree->objectGrabbed);
    // A later touch that picks nothing drags nothing.
    drag(tree, {250, 800}, {300, 700});
    EXPECT_EQ(o->getPosition(), eng::Vec2(450, 650));
}

class TreeDeleteTest : public TreeTest {
protected:
    // A layer point inside the badge's hit rectangle and outside the ornament's box.
    eng::Vec2 badgeHitPoint(eng::Node* o) {
        // This is a window point, yet the result is tapped as a layer point: the badge's hit
        // rectangle is placed by the window position read as layer coordinates.
        const eng::Vec2 b = o->convertToWorldSpace(badgeOf(o)->getPosition());
        const eng::Vec2 p(b.x + 30, b.y - 50 + 5);
        // The point must miss the ornament's box, since a touch on the box picks the ornament and
        // leaves the badge alone.
        EXPECT_FALSE(o->boundingBox().containsPoint(p));
        return p;
    }
    void tapDeleteButton() { tapCentre(tree->deleteButton); }
};

TEST_F(TreeDeleteTest, DeleteButtonShowsTheBadgesAndABadgeParksItsOrnament) {
    eng::Node* first = spawn(1);
    // Moved away from the middle, where the second ornament will appear, so that the two and their
    // badges can be touched separately.
    drag(tree, first->getPosition(), {250, 800});
    eng::Node* second = spawn(2);
    ASSERT_NE(second, nullptr);
    const size_t mark = audioMark();
    tapDeleteButton();
    EXPECT_EQ(tree->deleteMode, 2);
    EXPECT_TRUE(badgeOf(first)->isVisible());
    EXPECT_TRUE(badgeOf(second)->isVisible());
    EXPECT_EQ(played("Phse_6_tap button.mp3", mark), 1u);
    // Touched again in delete mode: nothing changes.
    tapDeleteButton();
    EXPECT_EQ(tree->deleteMode, 2);
    EXPECT_EQ(played("Phse_6_tap button.mp3", mark), 1u);

    tap(tree, badgeHitPoint(second));
    // Deleting does not remove the node: it stays a child of the tree, far outside the window, and
    // only liveCount goes down.
    EXPECT_EQ(second->getPosition(), eng::Vec2(15000, 1221));
    EXPECT_EQ(second->getParent(), tree);
    EXPECT_EQ(tree->liveCount, 1);
    EXPECT_EQ(tree->deleteMode, 2);
    // Its former place picks nothing now (and, on the background, ends delete mode).
    down(tree, {390, 600});
    session->tick();
    EXPECT_EQ(tree->selectedTag, 0);
    EXPECT_EQ(tree->deleteMode, 1);
    up(tree, {390, 600});
    session->tick();

    // The background touch ended delete mode, so it has to be switched on again before the next
    // badge can work.
    tapDeleteButton();
    tap(tree, badgeHitPoint(first));
    EXPECT_EQ(tree->liveCount, 0);
    session->tick();
    // No live ornament: the delete button goes and cannot start delete mode.
    EXPECT_FALSE(tree->deleteButton->isVisible());
    eng::Node* third = spawn(3);
    // Parked ornaments keep tags 1 and 2, so numbering goes on at 3 although liveCount had fallen
    // to 0.
    EXPECT_EQ(third->getTag(), 3);
}

TEST_F(TreeDeleteTest, ATouchOnTheOrnamentAndItsBadgeAreaPicksAndDeletesNothing) {
    eng::Node* o = spawn(1);
    tapDeleteButton();
    ASSERT_EQ(tree->deleteMode, 2);
    const eng::Vec2 b = o->convertToWorldSpace(badgeOf(o)->getPosition());
    // Ten units left of the badge point instead of thirty to the right: still in the hit area, but
    // now inside the ornament's box as well.
    const eng::Vec2 p(b.x - 10, b.y - 50);
    ASSERT_TRUE(o->boundingBox().containsPoint(p));
    down(tree, p);
    session->tick();
    // Where the two overlap the ornament wins: it is picked and liveCount stays at 1.
    EXPECT_EQ(tree->selectedTag, 1);
    EXPECT_EQ(tree->liveCount, 1);
    up(tree, p);
    session->tick();
}

TEST_F(TreeDeleteTest, BackgroundTouchOrANewSpawnEndsDeleteMode) {
    eng::Node* o = spawn(1);
    tapDeleteButton();
    ASSERT_EQ(tree->deleteMode, 2);
    tap(tree, badgeHitPoint(o));
    ASSERT_EQ(tree->liveCount, 0);
    // Deletions leave delete mode on; a touch on the background that picks nothing ends it.
    spawn(2);
    // The new ornament has tag 2, because the parked one still holds tag 1.
    EXPECT_EQ(tree->deleteMode, 1);
    EXPECT_FALSE(badgeOf(tree->getChildByTag(2))->isVisible());
    tapDeleteButton();
    ASSERT_EQ(tree->deleteMode, 2);
    tap(tree, {250, 850});
    EXPECT_EQ(tree->deleteMode, 1);
    EXPECT_FALSE(badgeOf(tree->getChildByTag(2))->isVisible());
}

TEST_F(TreeDeleteTest, BadgeWalkSkipsChildrenWithoutABadge) {
    spawn(1);
    // A tagged child that has no badge (nothing of the scene makes one, but the walk
    // must not assume it).
    eng::Sprite* stray = eng::Sprite::create("Phase_5_object_9.png");
    stray->setPosition(300, 800);
    tree->addChild(stray, 5, 0);
    // The stray has no child with tag 1, so looking up its badge gives null. Both walks are called
    // directly first, and getting through them without a crash is part of the check.
    tree->ShowCloseButton();
    tree->HideCloseButton();
    tapDeleteButton();
    tap(tree, {150, 500});
    EXPECT_EQ(tree->deleteMode, 1);
}

TEST_F(TreeTest, FifthSpawnCompletesTheTreeOnce) {
    for (int n = 1; n <= 4; ++n)
        spawn(n);
    // A deletion in between does not undo a spawn.
    tapCentre(tree->deleteButton);
    const eng::Vec2 b = tree->getChildByTag(4)->convertToWorldSpace(badgeOf(tree->getChildByTag(4))->getPosition());
    // The same offset that badgeHitPoint uses, 30 right and 45 down from the badge.
    tap(tree, {b.x + 30, b.y - 45});
    // Four spawned and one deleted leaves three live, while spawnCount stays at 4, so the next
    // spawn is still the fifth.
    ASSERT_EQ(tree->liveCount, 3);
    EXPECT_FALSE(stored("level2_view"));
    tapOrnament(tree, 5);
    // Completion comes about one second after the fifth tap: nothing is stored at 0.9 s, and 0.2 s
    // later everything has happened.
    session->wait(0.9f);
    EXPECT_FALSE(stored("level2_view"));
    const size_t mark = audioMark();
    session->wait(0.2f);
    EXPECT_TRUE(stored("level2_view"));
    ASSERT_NE(TreeView_setting, nullptr);
    EXPECT_EQ(TreeView_setting->panelState, 2);
    EXPECT_EQ(played("other button.mp3", mark), 1u);
    EXPECT_GE(TreeView_setting->menuItem->numberOfRunningActions(), 1u);
    // A sixth spawn goes past the count of five, so the panel must not be opened again nor its
    // sound repeated.
    spawn(6);
    session->wait(1.5f);
    EXPECT_EQ(played("other button.mp3", mark), 1u);
    EXPECT_EQ(TreeView_setting->panelState, 2);
}

TEST_F(TreeTest, MenuButtonAndBackKeyLeaveForThePicker) {
    session->back();
    session->tick();
    session->tick();
    EXPECT_EQ(logLinesWith("click btn"), 0u);
    EXPECT_NE(eng::Director::getInstance()->getRunningScene(), nullptr);
    // The second tick gives the scene change time to finish; by then the running scene no longer
    // holds the tree decoration.
    EXPECT_EQ(running<Phase_5_Tree_View>(), nullptr);
}

} // namespace

namespace {
TEST_F(TreeTest, TheDumpShowsTheStateNoNodeShows) {
    spawn(1);
    tapCentre(tree->deleteButton);
    const nlohmann::json d = session->dump()["decoration"];
    EXPECT_EQ(d["deleteMode"], 2);
    EXPECT_EQ(d["liveCount"], 1);
    EXPECT_EQ(d["nextTag"], 2);
    EXPECT_EQ(d["spawnCount"], 1);
    EXPECT_EQ(d["selectedTag"], 0);
    EXPECT_EQ(d["touchMode"], 1);
    // 1 is the panel's state before completion; the fifth spawn turns it to 2.
    EXPECT_EQ(d["panelState"], 1);
    EXPECT_EQ(session->dump()["multiTouch"], true);
}

TEST_F(TreeTest, TheDumpShowsTheCompletionOpeningThePanel) {
    for (int n = 1; n <= 5; ++n)
        spawn(n);
    // spawn already waits 1.05 s after the fifth tap, so this leaves ample time for the
    // completion.
    session->wait(1.1f);
    EXPECT_EQ(session->dump()["decoration"]["panelState"], 2);
}
} // namespace
