// The tree picker: three trees on a pager; a tap on the tree shown opens the tree
// decoration with the page shown at the moment of the scene change.
#include "DecorationsTestSupport.h"

#include "shell/PagedScrollLayer.h"

namespace {

class TreePickerTest : public DecorationsTest {
protected:
    void SetUp() override {
        DecorationsTest::SetUp();
        Running_View = 3;
        picker = open<Tree_view_Level_Screen>();
        ASSERT_NE(picker, nullptr);
    }
    void swipeLeft() {
        session->drag(600, 512, 300, 512, 4);
        session->wait(0.4f);
    }
    Tree_view_Level_Screen* picker = nullptr;
};

TEST_F(TreePickerTest, SlidesInOnPageOneWithTouchesOff) {
    EXPECT_EQ(tree_select_level, 1);
    EXPECT_FALSE(isDrawingTouch);
    EXPECT_FALSE(picker->isTouchEnabled());
    EXPECT_LT(picker->pager->getPositionX(), 0);
    session->wait(1.5f);
    EXPECT_EQ(picker->pager->getPosition(), eng::Vec2(0, 0));
    EXPECT_FALSE(isDrawingTouch);
    session->wait(0.2f);
    EXPECT_TRUE(isDrawingTouch);
    EXPECT_TRUE(picker->isTouchEnabled());
    EXPECT_EQ(played("select a tree of your choice .mp3"), 1u);
}

TEST_F(TreePickerTest, PagerCountsThePagesBothWays) {
    session->wait(1.8f);
    swipeLeft();
    EXPECT_EQ(tree_select_level, 2);
    swipeLeft();
    EXPECT_EQ(tree_select_level, 3);
    // There is no fourth page.
    swipeLeft();
    EXPECT_EQ(tree_select_level, 3);
    session->drag(300, 512, 600, 512, 4);
    session->wait(0.4f);
    EXPECT_EQ(tree_select_level, 2);
}

TEST_F(TreePickerTest, TapOutsideTheTreeOpensNothing) {
    session->wait(1.8f);
    session->tap(700, 150);
    session->wait(1.0f);
    EXPECT_NE(running<Tree_view_Level_Screen>(), nullptr);
}

TEST_F(TreePickerTest, ASwipeBeforeTheSceneChangeChoosesTheTreeShownThen) {
    session->wait(1.8f);
    session->tap(340, 512);
    EXPECT_FALSE(picker->isTouchEnabled());
    // A second tap finds the layer's touch off; the pager still turns.
    session->tap(340, 512);
    session->drag(600, 512, 300, 512, 3);
    EXPECT_EQ(tree_select_level, 2);
    session->wait(0.6f);
    auto* tree = running<Phase_5_Tree_View>();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(image(tree->treeSprite), "Phase_5_Tree_2.png");
    EXPECT_EQ(played("particle 2.mp3"), 1u);
}

TEST_F(TreePickerTest, PreviousButtonLeavesForThePicker) {
    tapCentre(picker->previousItem);
    session->tick();
    EXPECT_EQ(running<Tree_view_Level_Screen>(), nullptr);
    EXPECT_EQ(played("other button.mp3"), 1u);
}

} // namespace
