// The pass-through menu through the real touch path: which releases fire, and that the
// scroll view around it still gets the same touch.
#include "ShellTestSupport.h"
#include "shell/PassThroughMenu.h"

namespace {

class PassThroughMenuTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        eng::Scene* scene = eng::Scene::create();
        layer = eng::Layer::create();
        scene->addChild(layer);
        scroll = eng::ScrollView::create(eng::Size(768, 400));
        scroll->setDirection(eng::ScrollDirection::Horizontal);
        scroll->setContentSize(eng::Size(2000, 400));
        scroll->setPosition(0, 300);
        layer->addChild(scroll);
        // Two thumbnails side by side, 90 wide, in scroll content coordinates.
        for (int i = 0; i < 2; ++i) {
            items[i] = eng::MenuItemImage::create("ms_share_button.png", "ms_share_button.png",
                                                  [this, i](eng::Ref*) { ++fired[i]; });
            menus[i] = PassThroughMenu::create(items[i], nullptr);
            menus[i]->setPosition(300 + 100 * i, 200);
            scroll->getContainer()->addChild(menus[i]);
        }
        open(scene);
    }
    // World x of thumbnail i's centre; its y is 500.
    static float itemX(int i) { return 300.f + 100.f * float(i); }

    eng::Layer* layer = nullptr;
    eng::ScrollView* scroll = nullptr;
    eng::MenuItemImage* items[2] = {};
    PassThroughMenu* menus[2] = {};
    int fired[2] = {0, 0};
};

TEST_F(PassThroughMenuTest, TapWithoutMoveFiresAtTouchEndOnly) {
    session->down(0, itemX(0), 500);
    session->tick();
    EXPECT_EQ(fired[0], 0);
    EXPECT_TRUE(items[0]->isSelected());
    session->up(0, itemX(0), 500);
    session->tick();
    EXPECT_EQ(fired[0], 1);
    EXPECT_FALSE(items[0]->isSelected());
}

struct TravelCase {
    const char* name;
    std::vector<float> moves; // x offsets from the start, in order
    float end;                // x offset of the release
    bool fires;
};

TEST_F(PassThroughMenuTest, SidewaysTravelRule) {
    const TravelCase cases[] = {
        {"9 right", {9}, 9, true},
        {"10 right", {10}, 10, false},
        {"9 left", {-9}, -9, true},
        {"10 left", {-10}, -10, false},
        {"40 right and back to 5", {20, 40, 5}, 5, true},
        {"30 left then 50 right", {-30, 50}, 50, false},
        // The last move lay left of the start; an end on the right always passes.
        {"last move left, end right", {-30}, 35, true},
    };
    // Starting 10 left of the centre keeps every finger position on the 90-wide item.
    const float x0 = itemX(0) - 10;
    for (const TravelCase& c : cases) {
        SCOPED_TRACE(c.name);
        fired[0] = 0;
        session->down(0, x0, 500);
        session->tick();
        for (float dx : c.moves) {
            session->move(0, x0 + dx, 500);
            session->tick();
        }
        session->up(0, x0 + c.end, 500);
        session->tick();
        EXPECT_EQ(fired[0], c.fires ? 1 : 0);
        session->wait(0.6f); // the strip glides and settles back
        scroll->setContentOffset(eng::Vec2(0, 0));
    }
}

TEST_F(PassThroughMenuTest, TouchWithoutMovesIsJudgedByAnEarlierTouchsLastMove) {
    // A drag ends with its last move 30 right of its start (no fire) ...
    session->down(0, itemX(0), 500);
    session->move(0, itemX(0) + 30, 500);
    session->up(0, itemX(0) + 30, 500);
    session->tick();
    EXPECT_EQ(fired[0], 0);
    session->wait(0.5f);
    // ... then a tap 10 units further left: movedX > beganX, ended - began = 0 < 10: fires.
    const float x = itemX(0) - 10;
    ASSERT_GT(menus[0]->movedX, x);
    session->tap(x, 500);
    EXPECT_EQ(fired[0], 1);
}

TEST_F(PassThroughMenuTest, ReleaseOutsideTheBandNeverFires) {
    // Move the thumbnail low, then high; its menus are inside the scroll view's container.
    struct {
        float y;
        bool fires;
    } cases[] = {{149, false}, {150, true}, {820, true}, {821, false}};
    for (auto c : cases) {
        SCOPED_TRACE(c.y);
        fired[0] = 0;
        menus[0]->setPosition(300, c.y - 300);
        // The touch must begin inside the scroll view's rect for the strip, not for the menu.
        session->tap(itemX(0), c.y);
        EXPECT_EQ(fired[0], c.fires ? 1 : 0);
    }
}

TEST_F(PassThroughMenuTest, SlidingOntoAnotherThumbnailFiresNothing) {
    session->down(0, itemX(0), 500);
    session->tick();
    session->move(0, itemX(1), 500);
    session->tick();
    // Only the first menu tracks; its item lost the finger and is no longer selected.
    EXPECT_FALSE(items[0]->isSelected());
    EXPECT_FALSE(items[1]->isSelected());
    session->up(0, itemX(1), 500);
    session->tick();
    EXPECT_EQ(fired[0], 0);
    EXPECT_EQ(fired[1], 0);
}

TEST_F(PassThroughMenuTest, EndingOffEveryItemIsSafeAndFiresNothing) {
    // The finger leaves the item sideways-less (straight up): nothing selected at the end.
    session->down(0, itemX(0), 500);
    session->tick();
    session->move(0, itemX(0), 650);
    session->tick();
    session->up(0, itemX(0), 650);
    session->tick();
    EXPECT_EQ(fired[0], 0);
    // The menu is waiting again and takes the next tap.
    session->tap(itemX(0), 500);
    EXPECT_EQ(fired[0], 1);
}

TEST_F(PassThroughMenuTest, TheStripScrollsWithTheSameFinger) {
    const float before = scroll->getContentOffset().x;
    session->drag(itemX(0), 500, itemX(0) - 200, 500, 10);
    EXPECT_LT(scroll->getContentOffset().x, before - 100);
    EXPECT_EQ(fired[0], 0);
}

TEST_F(PassThroughMenuTest, HiddenAncestorStopsTheMenu) {
    scroll->getContainer()->setVisible(false);
    session->tap(itemX(0), 500);
    EXPECT_EQ(fired[0], 0);
    scroll->getContainer()->setVisible(true);
    // The menu's own enabled flag is not consulted.
    menus[0]->setEnabled(false);
    session->tap(itemX(0), 500);
    EXPECT_EQ(fired[0], 1);
}

TEST(PassThroughMenuCreate, ListAndArrayForms) {
    host::HostSession s;
    s.surface();
    auto* a = eng::MenuItemImage::create("ms_share_button.png", "ms_share_button.png", nullptr);
    auto* b = eng::MenuItemImage::create("ms_menu_button.png", "ms_menu_button.png", nullptr);
    PassThroughMenu* two = PassThroughMenu::create(a, b, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->getChildrenCount(), 2u);
    PassThroughMenu* empty = PassThroughMenu::createWithArray({});
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getChildrenCount(), 0u);
}

} // namespace
