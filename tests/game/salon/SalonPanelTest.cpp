// The tool panel: page turns, selection of tools and bottles, taps elsewhere.
#include "SalonTestSupport.h"

// The pages are visited in rising order because goToPage presses the next button until toolPage
// matches, so each row is checked right after leaving the page before it.
TEST_F(SalonTest, PageTurnsSelectEachPagesFirstItem) {
    struct Page {
        int page;
        std::vector<int> shownTools; // indices into toolSprites
        int firstBottle;             // -1 on tool pages
        int flagIndex;               // into flags()
    };
    const Page pages[] = {
        {2, {3, 4, 5}, -1, 3}, {3, {6, 7, 11}, -1, 6}, {4, {8, 9, 10}, -1, 8}, {5, {}, 0, 12}, {6, {}, 6, 12},
    };
    for (const Page& p : pages) {
        SCOPED_TRACE("page " + std::to_string(p.page));
        goToPage(p.page);
        ASSERT_EQ(salon->toolPage, p.page);
        std::vector<int> expected(13, 0);
        // flags() returns 13 values with colourOn last, so both bottle pages expect index 12.
        // Comparing the whole vector also proves that the flag set by the previous page was
        // cleared.
        expected[p.flagIndex] = 1;
        EXPECT_EQ(flags(), expected);
        for (int i = 0; i < HairSalon::kToolCount; ++i) {
            bool shown = std::find(p.shownTools.begin(), p.shownTools.end(), i) != p.shownTools.end();
            EXPECT_EQ(salon->toolSprites[i]->isVisible(), shown) << "tool " << i;
        }
        for (int i = 0; i < HairSalon::kBottleCount; ++i) {
            // A bottle page shows six bottles: firstBottle 6 gives 6 to 11. The test for >= 0 is
            // needed because -1 would otherwise pass the range check for bottles 0 to 4 on a tool
            // page.
            bool shown = p.firstBottle >= 0 && i >= p.firstBottle && i < p.firstBottle + 6;
            EXPECT_EQ(salon->bottleLiquids[i]->isVisible(), shown) << "bottle " << i;
            EXPECT_EQ(salon->bottleOverlays[i]->isVisible(), shown) << "bottle " << i;
        }
        // The selected item wiggles with its grip and shows no shadow.
        eng::Sprite* first =
            p.firstBottle >= 0 ? salon->bottleLiquids[p.firstBottle] : salon->toolSprites[p.shownTools[0]];
        EXPECT_GT(first->numberOfRunningActions(), 0u);
        EXPECT_EQ(first->getAnchorPoint(), eng::Vec2(0.5f, 0.3f));
        // The neighbour is checked as well, to show that just the selected item loses its shadow
        // and not the whole page.
        if (p.firstBottle >= 0) {
            EXPECT_FALSE(salon->bottleShadows[p.firstBottle]->isVisible());
            EXPECT_TRUE(salon->bottleShadows[p.firstBottle + 1]->isVisible());
        } else {
            EXPECT_FALSE(salon->toolShadows[p.shownTools[0]]->isVisible());
            EXPECT_TRUE(salon->toolShadows[p.shownTools[1]]->isVisible());
        }
    }
    // The loop leaves the salon on page 6, so this is the tint of bottle 6, set by the page turn
    // alone without a tap on the bottle.
    EXPECT_EQ(salon->dyeColour[0], 251);
    EXPECT_EQ(salon->dyeColour[1], 81);
    EXPECT_EQ(salon->dyeColour[2], 0);
    EXPECT_FALSE(salon->nextButton->isVisible());

    // Back down to page 5 (bottle 1's tint again) and on to page 1.
    goToPage(5);
    EXPECT_EQ(salon->dyeColour[0], 26);
    EXPECT_EQ(salon->dyeColour[1], 159);
    EXPECT_EQ(salon->dyeColour[2], 202);
    EXPECT_TRUE(salon->nextButton->isVisible());
    goToPage(1);
    EXPECT_EQ(flags(), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(salon->prevButton->isVisible());
    // One sound for each turn: five from page 1 up to 6, one back to 5 and four down to 1 make
    // ten.
    EXPECT_EQ(countAudio("playEffect", "tap button.mp3"), 10u);
}

TEST_F(SalonTest, BottleSlotsAndDirectBottleSelection) {
    goToPage(5);
    for (int k = 0; k < 6; ++k) {
        // Slots are 115 units apart, so k = 2 stands at 93 + 230 = 323. The second page's bottles
        // (k + 6) share these columns, and their positions can be read here although page 5 hides
        // them.
        EXPECT_FLOAT_EQ(salon->bottleLiquids[k]->getPositionX(), 93.0f + 115 * k);
        EXPECT_FLOAT_EQ(salon->bottleOverlays[k + 6]->getPositionX(), 93.0f + 115 * k);
    }
    // Turning to page 5 has already selected bottle 0, so this tap moves the selection from one
    // bottle to another.
    tapNode(salon->bottleLiquids[2]);
    EXPECT_EQ(salon->colourOn, 1);
    EXPECT_EQ(salon->dyeColour[0], 65);
    EXPECT_EQ(salon->dyeColour[1], 0);
    EXPECT_EQ(salon->dyeColour[2], 112);
    // Tapped directly, a bottle is not lifted; the first bottle went back to its slot.
    session->wait(0.4f);
    // Both bottles rest at the same height, so the position cannot tell which one is selected; the
    // shadows checked below do.
    EXPECT_FLOAT_EQ(salon->bottleLiquids[2]->getPositionY(), 155.0f);
    EXPECT_FLOAT_EQ(salon->bottleLiquids[0]->getPositionY(), 155.0f);
    EXPECT_EQ(salon->bottleLiquids[0]->numberOfRunningActions(), 0u);
    EXPECT_FALSE(salon->bottleShadows[2]->isVisible());
    EXPECT_TRUE(salon->bottleShadows[0]->isVisible());
}

TEST_F(SalonTest, SelectingAToolResetsTheOthers) {
    selectTool(1);
    EXPECT_EQ(flags(), (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Tool 0 is selected when the salon opens. Losing the selection must give it back its centre
    // anchor, its slot height and its shadow.
    EXPECT_FLOAT_EQ(salon->toolSprites[0]->getPositionY(), 176.0f);
    EXPECT_EQ(salon->toolSprites[0]->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_TRUE(salon->toolShadows[0]->isVisible());
    EXPECT_FLOAT_EQ(salon->toolSprites[1]->getPositionY(), 110.0f);
    EXPECT_EQ(salon->toolSprites[1]->getAnchorPoint(), eng::Vec2(0.5f, 0.3f));

    // The shower keeps its own anchor; its two moves run together and it ends 35
    // units above its slot.
    selectTool(2);
    EXPECT_EQ(salon->toolSprites[2]->getAnchorPoint(), eng::Vec2(0.7f, 0.85f));
    EXPECT_EQ(salon->showerOn, 1);
    EXPECT_FLOAT_EQ(salon->toolSprites[2]->getPositionY(), 126.0f + 35.0f);
}

TEST_F(SalonTest, TappingTheSelectedItemIsATapElsewhere) {
    // Both counts are taken before the tap, so calls recorded earlier do not matter and just the
    // difference is checked.
    size_t taps = countAudio("playEffect", "tap button.mp3");
    size_t stops = countAudio("stopAllEffects");
    tapNode(salon->toolSprites[0]);
    EXPECT_EQ(countAudio("playEffect", "tap button.mp3"), taps);
    // The tap still runs as a press and lift on the salon, and the end of a touch stops the
    // effects once. The selection and its wiggle must survive that.
    EXPECT_EQ(countAudio("stopAllEffects"), stops + 1);
    EXPECT_EQ(salon->shampooOn, 1);
    EXPECT_GT(salon->toolSprites[0]->numberOfRunningActions(), 0u);
}

TEST_F(SalonTest, ASecondTapWhileTheButtonBouncesTurnsNoPage) {
    // tapNode does not wait, unlike goToPage, so the second tap arrives while the button is still
    // moving.
    tapNode(salon->nextButton);
    ASSERT_EQ(salon->toolPage, 2);
    tapNode(salon->nextButton);
    EXPECT_EQ(salon->toolPage, 2);
    session->wait(0.35f);
    tapNode(salon->nextButton);
    EXPECT_EQ(salon->toolPage, 3);
}

TEST_F(SalonTest, AStrokeEndingOnTheNextButtonTurnsNoPage) {
    eng::Sprite* s = salon->FrontHair[12];
    eng::Rect next = salon->nextButton->boundingBox();
    stroke({onStrand(s, 0.3f), onStrand(s, 0.5f), eng::Vec2(next.getMidX(), next.getMidY())});
    EXPECT_EQ(salon->toolPage, 1);
    // toolUsed 0 and soundArmed 1 are the state after a finished stroke: the lift over the button
    // ended the stroke instead of pressing the button.
    EXPECT_EQ(salon->toolUsed, 0);
    EXPECT_EQ(salon->soundArmed, 1);
    // The next tap works again.
    tapNode(salon->nextButton);
    EXPECT_EQ(salon->toolPage, 2);
}

TEST_F(SalonTest, PageTurnsRemoveBubblesAndDropsButSelectionDoesNot) {
    eng::Sprite* s = salon->FrontHair[12];
    // The touch down does not foam; the three moves after it leave one bubble each.
    stroke({onStrand(s, 0.2f), onStrand(s, 0.4f), onStrand(s, 0.6f), onStrand(s, 0.8f)});
    ASSERT_EQ(salon->bubbleBatch->getChildrenCount(), 3u);
    selectTool(1);
    EXPECT_EQ(salon->bubbleBatch->getChildrenCount(), 3u);
    goToPage(2);
    EXPECT_EQ(salon->bubbleBatch->getChildrenCount(), 0u);
    // Removing the bubbles does not reset the tag counter. It goes on from 5003, so later bubbles
    // do not reuse earlier tags.
    EXPECT_EQ(salon->bubbleTag, 5003);
}
