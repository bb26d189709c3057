// The wings popup over the dress-up scene: its tap lock, paging, dots, choice and close.
#include "DressUpTestSupport.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "shell/PagedScrollLayer.h"
#include "shell/view_selection.h"

using dressup::kWingsButton;
using dressup::pageDot;

class DressUpWingsTest : public DressUpTest {
protected:
    void SetUp() override {
        DressUpTest::SetUp();
        wing_no = 0;
    }
    Dressup_paging* openWings() {
        tap(dress, kWingsButton);
        Dressup_paging* p = wingsPopup();
        EXPECT_NE(p, nullptr);
        return p;
    }
    static eng::Vec2 slot(int s) { return Dressup_paging::slotPosition(s); }
};

// The popup is added during the wings button's touch began; it still receives that
// touch's end, judged as a tap, so the opening tap itself takes the 1.3 s lock.
TEST_F(DressUpWingsTest, TheOpeningTapHoldsTheThumbnailsForOnePointThreeSeconds) {
    const size_t mark = audioMark();
    Dressup_paging* popup = openWings();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup_open, 1);
    EXPECT_TRUE(wing_flag);
    EXPECT_TRUE(dress->wingsButtonOn);
    EXPECT_EQ(played("now choose a wings .mp3", mark), 1u);
    EXPECT_TRUE(popup->tapLocked);
    // Its pager claims touches only from 0.2 s on.
    EXPECT_FALSE(isDrawingTouch);
    session->wait(0.2f);
    EXPECT_TRUE(isDrawingTouch);

    tap(dress, slot(1));
    EXPECT_FALSE(isWingSet);
    EXPECT_EQ(wing_no, 0);
    session->wait(0.95f);
    tap(dress, slot(1));
    EXPECT_EQ(wing_no, 0);
    session->wait(0.2f);
    tap(dress, slot(1));
    EXPECT_EQ(wing_no, 1);
}

TEST_F(DressUpWingsTest, AChoiceIsWornAndThePopupGoesASecondLater) {
    openWings();
    session->wait(1.4f);
    tap(dress, pageDot(3));
    EXPECT_EQ(pageno, 3);
    session->wait(0.4f);
    EXPECT_EQ(image(wingsPopup()->pageIndicator), "PopUp_slide-3.png");
    EXPECT_FLOAT_EQ(wingsPopup()->pager->getPositionX(), -2.f * float(wingsPopup()->pager->pageWidth));
    session->wait(1.0f);

    const size_t mark = audioMark();
    tap(dress, slot(2));
    EXPECT_EQ(wing_no, 22);
    EXPECT_TRUE(complete_dressup[5]);
    const auto effects = effectsSince(mark);
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0], "5. sparkle for shoe.mp3");
    const std::vector<std::string> praise = {"looking very nice .mp3", "looking very preety .mp3", "nice choice .mp3",
                                             "it's looking very beatiful .mp3", "it's so beautiful.mp3"};
    EXPECT_NE(std::find(praise.begin(), praise.end(), effects[1]), praise.end()) << effects[1];
    ASSERT_NE(wingsPopup()->wingParticle, nullptr);
    EXPECT_EQ(wingsPopup()->wingParticle->getPosition(), slot(2));

    session->wait(0.9f);
    EXPECT_NE(wingsPopup(), nullptr);
    session->wait(0.2f);
    EXPECT_EQ(wingsPopup(), nullptr);
    EXPECT_EQ(popup_open, 0);
    EXPECT_EQ(played("6. sparkle for wings.mp3", mark), 1u);
    EXPECT_EQ(played("4.sparkle for full dress.mp3", mark), 1u);
    EXPECT_TRUE(dress->wingsSprite->isVisible());
    EXPECT_EQ(image(dress->wingsSprite), "DressUp1_wings_22.png");
    // pageno outlives the popup: it opens again on page 3.
    openWings();
    session->wait(0.4f);
    EXPECT_EQ(wingsPopup()->pager->currentPage, 3);
}

TEST_F(DressUpWingsTest, WingsFiftyTakeTheWingsOffWithoutMarkingTheSlot) {
    wing_no = 7;
    openDressUp();
    ASSERT_TRUE(dress->wingsSprite->isVisible());
    const size_t mark = audioMark();
    chooseWings(50);
    EXPECT_EQ(wing_no, 50);
    EXPECT_FALSE(complete_dressup[5]);
    EXPECT_EQ(played("5. sparkle for shoe.mp3", mark), 0u);
    EXPECT_EQ(played("4.sparkle for full dress.mp3", mark), 0u);
    EXPECT_EQ(played("6. sparkle for wings.mp3", mark), 1u);
    EXPECT_EQ(wingsPopup(), nullptr);
    EXPECT_FALSE(dress->wingsSprite->isVisible());
}

TEST_F(DressUpWingsTest, SwipesTurnPagesAndNeverChoose) {
    Dressup_paging* popup = openWings();
    session->wait(1.4f);
    const size_t mark = audioMark();
    // Ends on thumbnail 7's place of the next page: still no choice.
    drag(dress, {600, 455}, {390, 455});
    session->wait(0.4f);
    EXPECT_EQ(pageno, 2);
    EXPECT_EQ(popup->pager->currentPage, 2);
    EXPECT_EQ(played("scroll.mp3", mark), 1u);
    EXPECT_FALSE(isWingSet);
    EXPECT_EQ(wing_no, 0);
    EXPECT_EQ(image(popup->pageIndicator), "PopUp_slide-2.png");

    // A short swipe springs back.
    drag(dress, {500, 455}, {420, 455});
    session->wait(0.4f);
    EXPECT_EQ(pageno, 2);
    EXPECT_FLOAT_EQ(popup->pager->getPositionX(), -float(popup->pager->pageWidth));
    EXPECT_FALSE(isWingSet);

    // After the swipes a plain tap still chooses.
    session->wait(1.4f);
    tap(dress, slot(5));
    EXPECT_EQ(wing_no, 15);
}

TEST_F(DressUpWingsTest, ADotJumpsToItsPageAndTakesTheTapLock) {
    Dressup_paging* popup = openWings();
    session->wait(1.4f);
    tap(dress, pageDot(4));
    EXPECT_EQ(pageno, 4);
    session->wait(0.4f);
    EXPECT_EQ(popup->pager->currentPage, 4);
    tap(dress, slot(9));
    EXPECT_FALSE(isWingSet);
    session->wait(1.0f);
    tap(dress, slot(9));
    EXPECT_EQ(wing_no, 39);
}

TEST_F(DressUpWingsTest, CloseLeavesTheWingsButtonLitAndTheSidePanelFree) {
    openWings();
    const size_t mark = audioMark();
    tap(dress, {670, 880});
    EXPECT_EQ(wingsPopup(), nullptr);
    EXPECT_EQ(popup_open, 0);
    EXPECT_FALSE(isPopupOpen);
    EXPECT_EQ(played("other button.mp3", mark), 1u);
    session->tick();
    EXPECT_EQ(image(dress->wingsButton), "SidePanel_wings_on.png");
    tap(dress, dressup::kShoesButton);
    EXPECT_FLOAT_EQ(dress->shoesPanel->getScaleX(), 1.f);
}

// The clothing close box clears popup_open under the wings popup; the wings button
// may then be tapped again, but a second popup is not stacked on the first.
TEST_F(DressUpWingsTest, NeverTwoWingsPopups) {
    openWings();
    session->wait(1.4f);
    tap(dress, {715, 845});
    EXPECT_EQ(popup_open, 0);
    tap(dress, kWingsButton);
    EXPECT_EQ(popup_open, 1);
    EXPECT_EQ(wingsPopups(), 1u);
    // The one popup still works and still goes away after a choice.
    session->wait(1.4f);
    tap(dress, slot(3));
    EXPECT_EQ(wing_no, 3);
    session->wait(1.2f);
    EXPECT_EQ(wingsPopups(), 0u);
    EXPECT_EQ(popup_open, 0);
}

TEST_F(DressUpWingsTest, BackKeyWithThePopupOpenReplacesTheSceneFromBothHandlers) {
    openWings();
    const size_t mark = audioMark();
    session->back();
    // Both the popup and the scene answer the key (intended): two presses of the sound.
    EXPECT_EQ(played("other button.mp3", mark), 2u);
    session->tick();
    EXPECT_NE(running<view_selection>(), nullptr);
    session->wait(0.5f);
    EXPECT_NE(running<view_selection>(), nullptr);
}

TEST_F(DressUpWingsTest, APageNumberNoPageHasOpensTheFirstPage) {
    pageno = 9;
    Dressup_paging* popup = openWings();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(pageno, 1);
    session->wait(1.5f);
    EXPECT_EQ(popup->pager->currentPage, 1);
    tap(dress, slot(4));
    EXPECT_EQ(wing_no, 4);
}
