// The scroll view: dragging, taps, edges and bounce, the glide after a release, the
// view rect that decides which touches it takes, and menus inside it.
#include <gtest/gtest.h>

#include "ActionTestSupport.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/ScrollView.h"
#include "engine/TouchDispatcher.h"

using namespace eng;

namespace {

class ScrollViewTest : public acttest::SceneFixture {
protected:
    // A hair-strip-like view: 860 x 150 at (0, 140), horizontal.
    ScrollView* addStrip(float contentWidth = 7650) {
        ScrollView* v = ScrollView::create(Size(860, 150));
        v->setPosition(Vec2(0, 140));
        v->setContentSize(Size(contentWidth, 200));
        v->setDirection(ScrollDirection::Horizontal);
        scene->addChild(v, 150);
        return v;
    }
    // Touches in design points (GL, origin bottom left); the view is 768 x 1024 pixels.
    void down(float x, float y) { m_view->handleTouchesBegin({0}, {Vec2(x, 1024 - y)}); }
    void move(float x, float y) { m_view->handleTouchesMove({0}, {Vec2(x, 1024 - y)}); }
    void up(float x, float y) { m_view->handleTouchesEnd({0}, {Vec2(x, 1024 - y)}); }
    // A drag along y = 200 through the given x values, one frame per move.
    void dragThrough(std::initializer_list<float> xs) {
        for (float x : xs) {
            move(x, 200);
            frame();
        }
    }
    float offsetX(ScrollView* v) { return v->getContentOffset().x; }
};

TEST_F(ScrollViewTest, ContainerAndContentSize) {
    ScrollView* v = addStrip();
    ASSERT_NE(v->getContainer(), nullptr);
    EXPECT_EQ(v->getContainer()->getParent(), v);
    EXPECT_EQ(v->getContentOffset(), Vec2(0, 0));
    EXPECT_EQ(v->getContentSize(), Size(7650, 200));
    EXPECT_EQ(v->getContainer()->getContentSize(), Size(7650, 200));
    EXPECT_EQ(v->getViewSize(), Size(860, 150));
    // Children of the view go into the container.
    Node* item = Node::create();
    v->addChild(item, 3, 1001);
    EXPECT_EQ(item->getParent(), v->getContainer());
    EXPECT_EQ(v->getContainer()->getChildByTag(1001), item);
    EXPECT_EQ(v->minContainerOffset(), Vec2(860 - 7650, 150 - 200));
    EXPECT_EQ(v->maxContainerOffset(), Vec2(0, 0));
    v->getContainer()->setScale(0.5f);
    // Content smaller than the view rests at 0.
    EXPECT_EQ(v->minContainerOffset(), Vec2(860 - 3825, 0));
    EXPECT_TRUE(v->isClippingToBounds());
    EXPECT_TRUE(v->isBounceable());
}

TEST_F(ScrollViewTest, ViewRectIsInWorldCoordinates) {
    ScrollView* v = addStrip();
    Rect r = v->getViewRect();
    EXPECT_EQ(r.origin, Vec2(0, 140));
    EXPECT_EQ(r.size, Size(860, 150));
}

TEST_F(ScrollViewTest, DragMovesTheContainerByTheFingersTravel) {
    ScrollView* v = addStrip();
    down(400, 200);
    frame();
    dragThrough({396}); // under the drag threshold: nothing moves yet
    EXPECT_EQ(offsetX(v), 0);
    EXPECT_FALSE(v->isDragging());
    dragThrough({390, 340, 300});
    EXPECT_TRUE(v->isDragging());
    EXPECT_FLOAT_EQ(offsetX(v), -100);
    // The strip scrolls sideways only.
    move(280, 260);
    EXPECT_FLOAT_EQ(offsetX(v), -120);
    EXPECT_EQ(v->getContentOffset().y, 0);
    up(280, 260);
    EXPECT_FALSE(v->isDragging());
    EXPECT_TRUE(v->isTouchMoved());
}

TEST_F(ScrollViewTest, TapDoesNotMoveTheContent) {
    ScrollView* v = addStrip();
    down(400, 200);
    frame();
    dragThrough({403});
    up(403, 200);
    frames(30);
    EXPECT_EQ(offsetX(v), 0);
    EXPECT_FALSE(v->isTouchMoved());
    EXPECT_FALSE(v->isDecelerating());
}

TEST_F(ScrollViewTest, GlidesOnAfterAReleaseAndSlowsDown) {
    ScrollView* v = addStrip();
    down(600, 200);
    frame();
    dragThrough({580, 560, 540});
    up(540, 200);
    EXPECT_FLOAT_EQ(offsetX(v), -60);
    ASSERT_TRUE(v->isDecelerating());
    float previous = offsetX(v), lastStep = 20;
    frame();
    EXPECT_NEAR(previous - offsetX(v), 20, 1e-3f); // the last frame's speed
    int glideFrames = 1;
    while (v->isDecelerating() && glideFrames < 200) {
        previous = offsetX(v);
        frame();
        ++glideFrames;
        float stepNow = previous - offsetX(v);
        EXPECT_LE(stepNow, lastStep * 0.95f + 1e-3f);
        lastStep = stepNow;
    }
    EXPECT_FALSE(v->isDecelerating());
    // 20 * 0.95^k falls under 0.5 after 72 steps.
    EXPECT_NEAR(glideFrames, 73, 1);
    float resting = offsetX(v);
    EXPECT_LT(resting, -60 - 350);
    frames(20);
    EXPECT_EQ(offsetX(v), resting);
}

TEST_F(ScrollViewTest, AFingerThatStopsBeforeLiftingDoesNotFling) {
    ScrollView* v = addStrip();
    down(600, 200);
    frame();
    dragThrough({580, 540});
    frames(3);
    up(540, 200);
    frames(10);
    EXPECT_FLOAT_EQ(offsetX(v), -60);
}

TEST_F(ScrollViewTest, PastTheStartItMovesAtHalfRateAndBouncesBack) {
    ScrollView* v = addStrip();
    down(300, 200);
    frame();
    dragThrough({310, 350, 400});
    EXPECT_FLOAT_EQ(offsetX(v), 50);
    // Dragging back retraces the same positions.
    dragThrough({350});
    EXPECT_FLOAT_EQ(offsetX(v), 25);
    dragThrough({400});
    up(400, 200);
    EXPECT_FALSE(v->isDecelerating());
    frames(12);
    EXPECT_NEAR(offsetX(v), 0, 1e-3f);
    EXPECT_EQ(v->getContainer()->getNumberOfRunningActions(), 0u);
}

TEST_F(ScrollViewTest, PastTheEndItBouncesBackToTheLastPosition) {
    ScrollView* v = addStrip(1000); // 140 units to scroll
    down(700, 200);
    frame();
    dragThrough({690, 600, 500});
    EXPECT_FLOAT_EQ(offsetX(v), -140 - 30);
    up(500, 200);
    frames(12);
    EXPECT_NEAR(offsetX(v), -140, 1e-3f);
}

TEST_F(ScrollViewTest, AGlideThatLeavesTheBoundsComesBack) {
    ScrollView* v = addStrip(1000);
    down(700, 200);
    frame();
    dragThrough({680, 640, 600}); // -100, gliding at 40 per frame
    up(600, 200);
    frames(40);
    EXPECT_FALSE(v->isDecelerating());
    EXPECT_NEAR(offsetX(v), -140, 1e-3f);
}

TEST_F(ScrollViewTest, WithoutBounceItStopsAtTheEdges) {
    ScrollView* v = addStrip(1000);
    v->setBounceable(false);
    down(300, 200);
    frame();
    dragThrough({320, 380});
    EXPECT_EQ(offsetX(v), 0);
    dragThrough({300, 100});
    EXPECT_FLOAT_EQ(offsetX(v), -140);
    up(100, 200);
    frames(20);
    EXPECT_FLOAT_EQ(offsetX(v), -140);
}

TEST_F(ScrollViewTest, TouchOutsideTheViewRectIsNotClaimed) {
    ScrollView* v = addStrip();
    down(400, 500); // above the strip
    frame();
    dragThrough({300, 200});
    up(200, 200);
    EXPECT_EQ(offsetX(v), 0);
    EXPECT_FALSE(v->isTouchMoved());
}

TEST_F(ScrollViewTest, HiddenViewTakesNoTouch) {
    ScrollView* v = addStrip();
    v->setVisible(false);
    down(400, 200);
    frame();
    dragThrough({350, 300});
    up(300, 200);
    EXPECT_EQ(offsetX(v), 0);
}

TEST_F(ScrollViewTest, VerticalViewMovesOnlyAlongY) {
    // The colouring palette: 200 x 655 at (662, 173), content 200 x 1040.
    ScrollView* v = ScrollView::create(Size(200, 655));
    v->setPosition(Vec2(562, 173));
    v->setContentSize(Size(200, 1040));
    v->setDirection(ScrollDirection::Vertical);
    scene->addChild(v);
    down(650, 300);
    frame();
    move(600, 250);
    frame();
    move(580, 200);
    EXPECT_EQ(v->getContentOffset().x, 0);
    EXPECT_FLOAT_EQ(v->getContentOffset().y, -100);
    up(580, 200);
}

TEST_F(ScrollViewTest, MenuInsideTheContainerStillGetsItsTaps) {
    ScrollView* v = addStrip();
    int taps = 0;
    MenuItem* item = MenuItem::create([&taps](Ref*) { ++taps; });
    item->setContentSize(Size(100, 100));
    item->setAnchorPoint(Vec2(0.5f, 0.5f));
    Menu* menu = Menu::create(item);
    menu->setPosition(Vec2(0, 0));
    item->setPosition(Vec2(250, 70)); // in the container: world (250, 210)
    v->addChild(menu);
    frame();
    down(250, 210);
    frame();
    up(250, 210);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(offsetX(v), 0);
    // After a scroll the item is found where it now is.
    down(600, 200);
    frame();
    dragThrough({580, 500});
    up(500, 200);
    frame();
    v->setContentOffset(Vec2(-100, 0));
    down(150, 210);
    up(150, 210);
    EXPECT_EQ(taps, 2);
}

TEST_F(ScrollViewTest, AnimatedOffsetArrivesInABounceTime) {
    ScrollView* v = addStrip();
    v->setContentOffset(Vec2(-300, 0), true);
    frames(6);
    EXPECT_NEAR(offsetX(v), -150, 1e-3f);
    frames(6);
    EXPECT_NEAR(offsetX(v), -300, 1e-3f);
}

TEST_F(ScrollViewTest, RemovedWhileTouchedIsSafe) {
    ScrollView* v = addStrip();
    // Kept alive past its removal so the test can read it.
    v->retain();
    down(400, 200);
    frame();
    dragThrough({380, 350});
    ASSERT_TRUE(v->isDragging());
    const float at = offsetX(v);
    v->removeFromParentAndCleanup(true);
    frame();
    move(300, 200);
    up(300, 200);
    frames(3);
    // The rest of the touch never reaches the removed view, and nothing glides it on.
    EXPECT_FLOAT_EQ(offsetX(v), at);
    EXPECT_FALSE(Director::getInstance()->getTouchDispatcher()->isRegistered(v));
    v->release();
    // A new view takes the next drag as usual.
    ScrollView* next = addStrip();
    down(400, 200);
    frame();
    dragThrough({390, 340, 300});
    EXPECT_FLOAT_EQ(offsetX(next), -100);
    up(300, 200);
}

} // namespace
