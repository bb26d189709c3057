// The two hair strips in both scenes: opening, slide-in, tap versus drag, choices and
// closing.
#include "DressUpTestSupport.h"
#include "MakeupTestSupport.h"
#include "engine/ParticleSystem.h"

using dressup::backThumb;
using dressup::frontThumb;

namespace {
// Opens the hair strips by the dress-up hair button or the makeup hair category, then taps, drags
// and closes them by real touches. Opening shows the menus at once, slides them in for 1.7 s and
// holds isPopupOpen true until a step at 2.0 s, so the waits of 1.8 s and 2.1 s fall on either
// side of that step. Thumbnails write hair_no or haircut_no and change the character's sprites,
// but only back hair counts as done. On closing, dress-up cancels the pending step, while makeup
// lets it run. The helper wants every menu of both strips in the same state, so a mixture fails
// for true and for false.
bool allMenusVisible(const HairStrips& s, bool visible) {
    for (int i = 0; i < HairStrips::kCount; ++i)
        if (s.backHairMenus[size_t(i)]->isVisible() != visible || s.frontHairMenus[size_t(i)]->isVisible() != visible)
            return false;
    return true;
}
} // namespace

TEST_F(DressUpTest, HairButtonOpensTheStripsInPlaceOfTheSidePanel) {
    // The strips are built with the scene and kept hidden until the button is tapped; everything
    // below reads through them.
    ASSERT_NE(dress->hairStrips.backHairStrip, nullptr);
    EXPECT_TRUE(allMenusVisible(dress->hairStrips, false));
    const size_t mark = audioMark();
    tap(dress, dressup::kHairButton);
    EXPECT_EQ(effectsSince(mark), std::vector<std::string>{"tap button.mp3"});
    EXPECT_EQ(popup_open, 1);
    EXPECT_TRUE(dress->hairStripsOpen);
    EXPECT_TRUE(dress->hairSubPanel->isVisible());
    EXPECT_TRUE(dress->stripCloseMenu->isEnabled());
    EXPECT_FALSE(dress->sidePanelBackground->isVisible());
    EXPECT_FALSE(dress->dressButton->isVisible());
    EXPECT_FALSE(dress->wingsButton->isVisible());
    // The side panel's close button is moved out of reach rather than hidden, and closing the
    // strips has to bring it back.
    EXPECT_EQ(dress->popupCloseButton->getPosition(), eng::Vec2(5000, 5000));
    EXPECT_TRUE(allMenusVisible(dress->hairStrips, true));
    EXPECT_TRUE(isPopupOpen);
    // The strips start at thumbnail 1 after their 1.7 s slide.
    session->wait(1.8f);
    EXPECT_EQ(dress->hairStrips.backHairMenus[0]->getPosition(), eng::Vec2(100, 70));
    // Thumbnails stand 150 apart from x = 100, so number 50, at index 49, rests at 7450.
    EXPECT_EQ(dress->hairStrips.frontHairMenus[49]->getPosition(), eng::Vec2(100 + 150 * 49, 70));
    EXPECT_EQ(dress->hairStrips.backHairStrip->getContentOffset(), eng::Vec2(0, 0));
    // 1.8 + 0.3 = 2.1 s, just beyond the 2.0 s step that releases isPopupOpen.
    session->wait(0.3f);
    EXPECT_FALSE(isPopupOpen);
}

TEST_F(DressUpTest, ThumbnailsAnswerWhileTheyStillSlideIn) {
    tap(dress, dressup::kHairButton);
    session->wait(0.5f);
    // Find a back thumbnail that is on screen at this moment.
    int onScreen = 0;
    // Stops at the first match. Numbers start at 1, which leaves 0 free to mean that none was
    // found.
    for (int i = 1; i <= HairStrips::kCount && !onScreen; ++i) {
        const eng::Rect box = host::HostSession::worldBox(dress->hairStrips.backHairItems[size_t(i - 1)]);
        // The box is in window coordinates, and the band from 150 to 500 keeps the tap away from
        // the window's edges.
        if (box.getMidX() > 150 && box.getMidX() < 500) onScreen = i;
    }
    ASSERT_NE(onScreen, 0);
    tapCentre(dress->hairStrips.backHairItems[size_t(onScreen - 1)]);
    // isPopupOpen is still true this early, so the thumbnails must not wait for it as the makeup
    // categories do.
    EXPECT_EQ(hair_no, onScreen);
    EXPECT_TRUE(complete_dressup[4]);
}

TEST_F(DressUpTest, ADragScrollsTheStripAndAShortTapChooses) {
    tap(dress, dressup::kHairButton);
    session->wait(2.1f);
    // Zero is no thumbnail's number, so any choice made by the drag would show.
    hair_no = 0;
    const size_t mark = audioMark();
    drag(dress, backThumb(3), backThumb(3) + eng::Vec2(-60, 0));
    EXPECT_EQ(hair_no, 0);
    // The bound is loose on purpose: it asks for a clear scroll to the left, not for an exact
    // distance.
    EXPECT_LT(dress->hairStrips.backHairStrip->getContentOffset().x, -30.f);
    EXPECT_EQ(played("1. sparkle for hair.mp3", mark), 0u);
    session->wait(2.0f);

    // A slide under 10 points still counts as a tap.
    eng::MenuItemImage* item = dress->hairStrips.backHairItems[4];
    // The strip has scrolled, so backThumb, which assumes offset 0, no longer fits; the item's
    // present box does.
    const eng::Rect box = host::HostSession::worldBox(item);
    // Six points in three moves stay below the 10-point limit, so the touch still chooses. Index 4
    // is thumbnail 5.
    session->drag(box.getMidX(), box.getMidY(), box.getMidX() + 6, box.getMidY(), 3);
    EXPECT_EQ(hair_no, 5);
    EXPECT_EQ(image(dress->backHairSprite), "Hair_5.png");
}

TEST_F(DressUpTest, BackHairCountsFrontHairDoesNot) {
    tap(dress, dressup::kHairButton);
    session->wait(2.1f);
    size_t mark = audioMark();
    tap(dress, frontThumb(4));
    EXPECT_EQ(haircut_no, 4);
    EXPECT_EQ(image(dress->frontHairSprite), "Hair_Cut_4.png");
    // The front hair changes its global and its sprite but leaves the hair flag alone; the back
    // hair tap further down is what sets it.
    EXPECT_FALSE(complete_dressup[4]);
    auto effects = effectsSince(mark);
    ASSERT_GE(effects.size(), 2u);
    EXPECT_EQ(effects[0], "tap button.mp3");
    EXPECT_EQ(effects[1], "1. sparkle for hair.mp3");
    EXPECT_LE(effects.size(), 3u);

    mark = audioMark();
    tap(dress, backThumb(2));
    EXPECT_EQ(hair_no, 2);
    EXPECT_EQ(image(dress->backHairSprite), "Hair_2.png");
    EXPECT_TRUE(complete_dressup[4]);
    ASSERT_NE(dress->hairBurst, nullptr);
    EXPECT_EQ(dress->hairBurst->getFile(), "task_complete.plist");
    EXPECT_EQ(dress->hairBurst->getPosition(), dress->backHairSprite->getPosition());
    // The hair already worn applies again with all its sounds.
    mark = audioMark();
    tap(dress, backThumb(2));
    EXPECT_EQ(played("1. sparkle for hair.mp3", mark), 1u);
}

TEST_F(DressUpTest, CloseBringsTheSidePanelBackAndKeepsTheHairButtonLit) {
    tap(dress, dressup::kHairButton);
    // Closes well before the 2.0 s step, so that there are still pending steps to cancel.
    session->wait(0.5f);
    const size_t mark = audioMark();
    tap(dress, dressup::kStripClose);
    EXPECT_EQ(played("other button.mp3", mark), 1u);
    EXPECT_EQ(popup_open, 0);
    EXPECT_FALSE(isPopupOpen);
    EXPECT_FALSE(dress->hairStripsOpen);
    EXPECT_FALSE(dress->hairSubPanel->isVisible());
    EXPECT_TRUE(dress->sidePanelBackground->isVisible());
    EXPECT_TRUE(dress->dressButton->isVisible());
    EXPECT_EQ(dress->popupCloseButton->getPosition(), eng::Vec2(691, 870));
    EXPECT_TRUE(allMenusVisible(dress->hairStrips, false));
    // Hidden menus must also be deaf, or a tap on the returned side panel could choose hair.
    EXPECT_FALSE(dress->hairStrips.backHairMenus[0]->isTouchEnabled());
    EXPECT_EQ(image(dress->hairButton), "SidePanel_hair_on.png");
    // The opening's 2.0 s steps were cancelled: nothing switches the strips on later.
    session->wait(2.0f);
    // 0.5 + 2.0 s have passed since the opening, so a step that survived the closing would have
    // enabled this menu by now.
    EXPECT_FALSE(dress->hairStrips.backHairMenus[0]->isTouchEnabled());
    EXPECT_FALSE(isPopupOpen);
    // The side buttons act again.
    tap(dress, dressup::kDressButton);
    EXPECT_EQ(popup_open, 1);
}

TEST_F(DressUpTest, ReopeningWithinTwoSecondsRunsOnlyTheSecondOpeningsTimers) {
    tap(dress, dressup::kHairButton);
    session->wait(0.5f);
    tap(dress, dressup::kStripClose);
    session->wait(0.5f);
    tap(dress, dressup::kHairButton);
    EXPECT_TRUE(isPopupOpen);
    // 2.1 s after the first opening: its allowTouch was cancelled.
    session->wait(1.0f);
    EXPECT_TRUE(isPopupOpen);
    // 1.0 + 1.1 = 2.1 s since the second opening, just past its own 2.0 s step.
    session->wait(1.1f);
    EXPECT_FALSE(isPopupOpen);
    EXPECT_TRUE(dress->hairStrips.backHairMenus[0]->isTouchEnabled());
    // A reopened strip starts at thumbnail 1 again.
    EXPECT_EQ(dress->hairStrips.backHairMenus[0]->getPosition(), eng::Vec2(100, 70));
}

// --- the makeup scene's copy -------------------------------------------------------

TEST_F(MakeupTest, HairCategoryOpensTheStripsAndChoicesDressTheMakeupCharacter) {
    // The fixture's scene is already built, so it is opened again to start from no stored hair.
    hair_no = haircut_no = 0;
    openMakeup();
    session->wait(1.8f);
    const size_t mark = audioMark();
    tapCategory(0);
    EXPECT_EQ(effectsSince(mark), (std::vector<std::string>{"choose the hair style .mp3", "tap button.mp3"}));
    EXPECT_TRUE(hair_panel_open);
    EXPECT_TRUE(isSubScrlOpen);
    EXPECT_TRUE(isPopupOpen);
    // Below zero the category strip lies behind the hair strips; closing them restores 50.
    EXPECT_EQ(makeup->categoryStrip->getZOrder(), -1);
    EXPECT_TRUE(makeup->hairSubPanel->isVisible());
    EXPECT_TRUE(allMenusVisible(makeup->hairStrips, true));
    EXPECT_FALSE(makeup->categoryMenus[1]->isTouchEnabled());

    session->wait(2.1f);
    EXPECT_FALSE(isPopupOpen);
    tap(makeup, backThumb(7));
    EXPECT_EQ(hair_no, 7);
    EXPECT_TRUE(makeup->hairDone);
    EXPECT_EQ(image(makeup->backHairSprite), "makeup_hair_7.png");
    ASSERT_NE(makeup->hairBurst, nullptr);
    EXPECT_EQ(makeup->hairBurst->getFile(), "Level_select_Particle.plist");
    EXPECT_EQ(makeup->hairBurst->getZOrder(), 22);
    // Here the burst sits 270 above the sprite's position, while in dress-up it sits exactly on
    // it.
    EXPECT_EQ(makeup->hairBurst->getPosition(), makeup->backHairSprite->getPosition() + eng::Vec2(0, 270));

    // Cleared by hand after the back hair set it, so that the front hair tap can show it does not.
    makeup->hairDone = false;
    tap(makeup, frontThumb(9));
    EXPECT_EQ(haircut_no, 9);
    EXPECT_EQ(image(makeup->frontHairSprite), "makeup_haircut_9.png");
    EXPECT_TRUE(makeup->frontHairSprite->isVisible());
    EXPECT_FALSE(makeup->hairDone);
}

TEST_F(MakeupTest, ClosingTheStripsLeavesCategoriesDeafUntilTheTwoSecondMark) {
    session->wait(1.8f);
    tapCategory(0);
    session->wait(0.5f);
    // Scrolls the strip away from its start, so that the zero offset checked after closing proves
    // a reset.
    drag(makeup, backThumb(3), backThumb(3) + eng::Vec2(-200, 0));
    const size_t mark = audioMark();
    tap(makeup, kHairClose);
    EXPECT_EQ(effectsSince(mark), std::vector<std::string>{"tap button.mp3"});
    EXPECT_FALSE(hair_panel_open);
    EXPECT_FALSE(makeup->hairSubPanel->isVisible());
    EXPECT_EQ(makeup->categoryStrip->getZOrder(), 50);
    EXPECT_TRUE(allMenusVisible(makeup->hairStrips, false));
    EXPECT_EQ(makeup->hairStrips.backHairStrip->getContentOffset(), eng::Vec2(0, 0));
    // The menus take touches again at once, but the category handler still refuses while
    // isPopupOpen is true. Both conditions must hold before a panel opens.
    EXPECT_TRUE(makeup->categoryMenus[1]->isTouchEnabled());
    // isPopupOpen waits for allowTouch: a category tap now is ignored.
    EXPECT_TRUE(isPopupOpen);
    tapCategory(1);
    EXPECT_FALSE(makeup->panelOpen[1]);
    // With the 0.5 s before closing this reaches the opening's 2.0 s mark, the frames spent on the
    // drag and taps coming on top.
    session->wait(1.5f);
    EXPECT_FALSE(isPopupOpen);
    tapCategory(1);
    EXPECT_TRUE(makeup->panelOpen[1]);
}
