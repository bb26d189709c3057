// The dress-up scene's build, its clothing popups and its completion rule, through
// taps on the real scene.
#include <array>
#include <cstdio>

#include "CaseName.h"
#include "DressUpTestSupport.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "shell/view_selection.h"

namespace {
// Builds a picture file name from a printf pattern that takes exactly one int, so
// pic("Hair_%d.png", 8) gives "Hair_8.png". The buffer holds 63 characters and snprintf cuts off
// the rest, so a longer name would no longer match.
std::string pic(const char* pattern, int n) {
    char b[64];
    std::snprintf(b, sizeof b, pattern, n);
    return b;
}
// Searches all the lines the log holds, not only those written since some mark, so an earlier
// matching line counts too.
bool anyLogContains(const std::string& part) {
    for (const std::string& l : eng::Log::instance().lines())
        if (l.find(part) != std::string::npos) return true;
    return false;
}
} // namespace

// The numbers are read by position, so their order must stay as listed. Character 2's {8, 7, 5,
// 12, 2, 2} means Hair_8, Hair_Cut_7, top 5, dress 12, bottom 2 and shoes 2.
struct OutfitCase {
    int character;
    std::array<int, 6> expected; // back hair, front hair, top, dress, bottom, shoes
};

// Adds a parameter to the common fixture, so that one test body runs once for each OutfitCase
// listed below.
class DressUpDefaultOutfitTest : public StudioTest, public ::testing::WithParamInterface<OutfitCase> {};

TEST_P(DressUpDefaultOutfitTest, FreshVisitWearsTheCharactersDefaultOutfit) {
    const OutfitCase& c = GetParam();
    // As the home screen leaves them (a fresh library starts with hair and wings 1).
    hair_no = haircut_no = wing_no = 0;
    // Must be set before openDressUp(), because the scene picks its pictures from the globals
    // while it is built.
    Character_Selected = c.character;
    openDressUp();
    EXPECT_EQ(image(dress->backHairSprite), pic("Hair_%d.png", c.expected[0]));
    EXPECT_EQ(image(dress->frontHairSprite), pic("Hair_Cut_%d.png", c.expected[1]));
    EXPECT_EQ(image(dress->topSprite), pic("DressUp_top_ (%d).png", c.expected[2]));
    EXPECT_EQ(image(dress->dressSprite), pic("DressUp_dress_ (%d).png", c.expected[3]));
    EXPECT_EQ(image(dress->bottomSprite), pic("DressUp_bottom_ (%d).png", c.expected[4]));
    EXPECT_EQ(image(dress->shoesSprite), pic("DressUp_shoes_ (%d).png", c.expected[5]));
    // The top and bottom are hidden under the default dress but already carry the character's
    // pictures, ready to be shown when one of them is chosen.
    EXPECT_FALSE(dress->topSprite->isVisible());
    EXPECT_FALSE(dress->bottomSprite->isVisible());
    EXPECT_TRUE(dress->dressSprite->isVisible());
    EXPECT_FALSE(dress->wingsSprite->isVisible());
    // The opening bracket in "(1).png" matters: without it, picture 11 would pass as well.
    for (eng::Sprite* s : {dress->blushSprite, dress->earringSprite, dress->eyeLashSprite, dress->eyeShadowSprite,
                           dress->lipsSprite, dress->irisA, dress->irisB})
        EXPECT_NE(image(s).find("(1).png"), std::string::npos) << image(s);
    // Also catches a failed load of a picture that no line above compares by name.
    EXPECT_FALSE(anyLogContains("Failed to load image"));
    EXPECT_EQ(Running_View, 1);
}

// Characters outside 1..6 have no outfit of their own and wear the first one.
INSTANTIATE_TEST_SUITE_P(Characters, DressUpDefaultOutfitTest,
                         ::testing::Values(OutfitCase{1, {1, 1, 1, 1, 1, 1}}, OutfitCase{2, {8, 7, 5, 12, 2, 2}},
                                           OutfitCase{3, {21, 21, 3, 13, 2, 5}}, OutfitCase{4, {26, 26, 5, 14, 7, 7}},
                                           OutfitCase{5, {16, 16, 5, 15, 2, 3}}, OutfitCase{6, {11, 11, 3, 11, 2, 4}},
                                           OutfitCase{0, {1, 1, 1, 1, 1, 1}}, OutfitCase{7, {1, 1, 1, 1, 1, 1}},
                                           OutfitCase{-3, {1, 1, 1, 1, 1, 1}}),
                         [](const ::testing::TestParamInfo<OutfitCase>& i) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so a value such as -3 has to be turned into words.
                             return "character" + testsupport::numberName(i.param.character);
                         });

// Builds the scene three times from the same globals: with values in range, with values out of
// range, and with wings 50.
TEST_F(StudioTest, DressUpRestoresChoicesAndIgnoresOutOfRangeOnes) {
    Top_var = 3;
    Bottom_var = 4;
    Dress_var = 6;
    Shoes_var = 17;
    hair_no = 12;
    haircut_no = 40;
    wing_no = 9;
    var_lipsColor = 4;
    var_eyeColor = 7;
    openDressUp();
    EXPECT_TRUE(dress->topSprite->isVisible());
    EXPECT_TRUE(dress->bottomSprite->isVisible());
    // The dress is shown too and drawn above them (z 4 over z 3).
    EXPECT_TRUE(dress->dressSprite->isVisible());
    EXPECT_GT(dress->dressSprite->getZOrder(), dress->topSprite->getZOrder());
    EXPECT_EQ(image(dress->topSprite), "DressUp_top_ (3).png");
    EXPECT_EQ(image(dress->bottomSprite), "DressUp_bottom_ (4).png");
    EXPECT_EQ(image(dress->dressSprite), "DressUp_dress_ (6).png");
    EXPECT_EQ(image(dress->shoesSprite), "DressUp_shoes_ (17).png");
    EXPECT_EQ(image(dress->backHairSprite), "Hair_12.png");
    EXPECT_EQ(image(dress->frontHairSprite), "Hair_Cut_40.png");
    EXPECT_EQ(image(dress->wingsSprite), "DressUp1_wings_9.png");
    EXPECT_TRUE(dress->wingsSprite->isVisible());
    EXPECT_EQ(image(dress->lipsSprite), "DressUp_lips_ (4).png");
    EXPECT_EQ(image(dress->irisA), "DressUp_eye_color_ (7).png");
    // preValue keeps the worn item per slot: index 1 is the dress, 2 the top, 3 the bottom. A
    // rebuilt scene fills it from the restored globals, here 6, 3 and 4.
    EXPECT_EQ(preValue[1], 6);
    EXPECT_EQ(preValue[2], 3);
    EXPECT_EQ(preValue[3], 4);

    // Values no picture exists for fall back to the default look.
    Character_Selected = 2;
    // Top 11 and shoes 21 lie one past the popups' 10 and 20 items, and dress -1 lies below the
    // range.
    Top_var = 11;
    Dress_var = -1;
    Shoes_var = 21;
    hair_no = 51;
    wing_no = 77;
    var_blush = 12;
    openDressUp();
    EXPECT_FALSE(dress->topSprite->isVisible());
    // Dress 12, shoes 2 and back hair 8 are character 2's defaults from the table above.
    EXPECT_EQ(image(dress->dressSprite), "DressUp_dress_ (12).png");
    EXPECT_EQ(image(dress->shoesSprite), "DressUp_shoes_ (2).png");
    EXPECT_EQ(image(dress->backHairSprite), "Hair_8.png");
    EXPECT_FALSE(dress->wingsSprite->isVisible());
    EXPECT_EQ(image(dress->blushSprite), "DressUp_blush_ (1).png");
    EXPECT_FALSE(anyLogContains("Failed to load image"));

    // Wings 50 is a choice the wings popup offers, but it stands for wearing none, so the sprite
    // stays hidden.
    wing_no = 50;
    openDressUp();
    EXPECT_FALSE(dress->wingsSprite->isVisible());
}

TEST_F(DressUpTest, ClothingButtonOpensItsPopupAndAChoiceClosesItASecondLater) {
    const size_t mark = audioMark();
    tap(dress, dressup::kDressButton);
    EXPECT_EQ(popup_open, 1);
    // Popups open and close by scale: the container and one panel go to 1 while the other panels
    // stay at 0. That is why the tests read the scale rather than the visibility.
    EXPECT_FLOAT_EQ(dress->popupContainer->getScaleX(), 1.f);
    EXPECT_FLOAT_EQ(dress->dressPanel->getScaleX(), 1.f);
    EXPECT_FLOAT_EQ(dress->topPanel->getScaleX(), 0.f);
    EXPECT_TRUE(dress->dressButtonOn);
    EXPECT_EQ(effectsSince(mark), (std::vector<std::string>{"choose a dress.mp3", "tap button.mp3"}));
    // The settings panel's menus are switched off while a popup is open.
    EXPECT_FALSE(Dressup_setting->gearMenu->isTouchEnabled());

    // Must be queued before the tap. The praise line is otherwise random, and the exact list of
    // effects compared below would not be stable.
    eng::Random::instance().queue(2); // the praise line
    const size_t chose = audioMark();
    tap(dress, garmentThumbPosition(10, 4));
    EXPECT_EQ(Dress_var, 4);
    EXPECT_EQ(preValue[1], 4);
    EXPECT_TRUE(complete_dressup[0]);
    EXPECT_EQ(image(dress->dressSprite), "DressUp_dress_ (4).png");
    // The flag drops at the tap itself, while the popup stays on screen for another second. During
    // that second the side buttons already act again.
    EXPECT_EQ(popup_open, 0);
    EXPECT_TRUE(Dressup_setting->gearMenu->isTouchEnabled());
    EXPECT_EQ(effectsSince(chose), (std::vector<std::string>{"2.sparkle for top.mp3", "nice choice .mp3"}));
    ASSERT_NE(dress->dressBurst, nullptr);
    EXPECT_EQ(dress->dressBurst->getFile(), "click_parti.plist");
    // Items count from 1 but dressMenus from 0, so item 4 is at index 3.
    EXPECT_EQ(dress->dressBurst->getPosition(), dress->dressMenus[3]->getPosition());

    // The popup stays up for one second after the tap; the sparkle comes at 1.2 s.
    session->wait(0.85f);
    EXPECT_FLOAT_EQ(dress->popupContainer->getScaleX(), 1.f);
    // This brings the total to 1.05 s: past the close at 1 s, but before the sparkle at 1.2 s, so
    // the lock must still hold.
    session->wait(0.2f);
    EXPECT_FLOAT_EQ(dress->popupContainer->getScaleX(), 0.f);
    EXPECT_FLOAT_EQ(dress->dressPanel->getScaleX(), 0.f);
    EXPECT_EQ(played("4.sparkle for full dress.mp3", chose), 0u);
    EXPECT_TRUE(dress->dressLock);
    // At 1.25 s the sparkle has played, and the slot's lock is released with it.
    session->wait(0.2f);
    EXPECT_EQ(played("4.sparkle for full dress.mp3", chose), 1u);
    EXPECT_FALSE(dress->dressLock);
    ASSERT_NE(dress->sparkle, nullptr);
    EXPECT_EQ(dress->sparkle->getPosition(), dress->dressSprite->getPosition());
}

// The slot number indexes both dressup::kSideButtons and kGarmentSlots, so the two must keep the
// same order.
struct SlotSounds {
    int slot;
    const char* prompt;
    const char* choice;
};

TEST_F(DressUpTest, EachSlotPlaysItsPromptChoiceSoundAndOneOfItsFivePraiseLines) {
    const SlotSounds cases[] = {{kSlotDress, "choose a dress.mp3", "2.sparkle for top.mp3"},
                                {kSlotTop, "choose a top for her .mp3", "4.sparkle for full dress.mp3"},
                                {kSlotBottom, "select the skirt .mp3", "3.sparkle for bottom.mp3"},
                                {kSlotShoes, "select the footwear .mp3", "5. sparkle for shoe.mp3"}};
    for (const SlotSounds& c : cases) {
        SCOPED_TRACE(kGarmentSlots[c.slot].name);
        const size_t mark = audioMark();
        tap(dress, dressup::kSideButtons[c.slot]);
        EXPECT_EQ(played(c.prompt, mark), 1u);
        const size_t chose = audioMark();
        tap(dress, garmentThumbPosition(kGarmentSlots[c.slot].itemCount, 2));
        const auto effects = effectsSince(chose);
        // An ASSERT, because effects[1] is read below and must exist.
        ASSERT_EQ(effects.size(), 2u);
        EXPECT_EQ(effects[0], c.choice);
        const auto& praise = kGarmentSlots[c.slot].praise;
        // Nothing is queued for the random choice here, so any of the slot's own lines is
        // accepted.
        EXPECT_NE(std::find(std::begin(praise), std::end(praise), effects[1]), std::end(praise)) << effects[1];
        EXPECT_EQ(*kGarmentSlots[c.slot].choice, 2);
        EXPECT_TRUE(complete_dressup[kGarmentSlots[c.slot].completeIndex]);
        // Outlasts both the close at 1 s and the sparkle at 1.2 s, so the late sounds fall before
        // the next slot's mark and its side button is free.
        session->wait(1.3f);
    }
}

TEST_F(DressUpTest, TappingTheWornItemAgainTakesItOffWithPictureOne) {
    Character_Selected = 3;
    openDressUp();
    chooseGarment(kSlotDress, 5);
    EXPECT_EQ(Dress_var, 5);
    chooseGarment(kSlotDress, 5);
    // Picture 1, not the character's default dress 13 (intended).
    EXPECT_EQ(image(dress->dressSprite), "DressUp_dress_ (1).png");
    // Taking the item off stores 0, although picture 1 is shown. The next tap on item 5 therefore
    // counts as a new choice and puts it on again.
    EXPECT_EQ(Dress_var, 0);
    EXPECT_EQ(preValue[1], 0);
    // Taking the dress off does not undo the slot's completion.
    EXPECT_TRUE(complete_dressup[0]);
    chooseGarment(kSlotDress, 5);
    EXPECT_EQ(Dress_var, 5);
    EXPECT_EQ(image(dress->dressSprite), "DressUp_dress_ (5).png");
}

TEST_F(DressUpTest, TopOrBottomShowsBothAndHidesTheDressShoesStandAlone) {
    Character_Selected = 4;
    openDressUp();
    chooseGarment(kSlotBottom, 7);
    EXPECT_TRUE(dress->bottomSprite->isVisible());
    EXPECT_TRUE(dress->topSprite->isVisible());
    EXPECT_FALSE(dress->dressSprite->isVisible());
    // No top was chosen: the character's default top comes with the bottom.
    EXPECT_EQ(image(dress->topSprite), "DressUp_top_ (5).png");
    // Still 0 because no dress was ever chosen; the one hidden here was only the character's
    // default.
    EXPECT_EQ(Dress_var, 0);

    // Shoes must leave the top and bottom as they are and not bring the dress back.
    chooseGarment(kSlotShoes, 20);
    EXPECT_EQ(image(dress->shoesSprite), "DressUp_shoes_ (20).png");
    EXPECT_FALSE(dress->dressSprite->isVisible());

    chooseGarment(kSlotDress, 9);
    EXPECT_TRUE(dress->dressSprite->isVisible());
    EXPECT_FALSE(dress->topSprite->isVisible());
    EXPECT_FALSE(dress->bottomSprite->isVisible());
    // The choice globals do not clear each other.
    EXPECT_EQ(Bottom_var, 7);
}

TEST_F(DressUpTest, ASecondThumbnailOfTheSlotIsIgnoredWhileItsLockHolds) {
    tap(dress, dressup::kShoesButton);
    tap(dress, garmentThumbPosition(20, 3));
    EXPECT_EQ(Shoes_var, 3);
    // The popup is still up and still answers, but the lock holds until the sparkle.
    tap(dress, garmentThumbPosition(20, 8));
    // A second choice would have stored 8, so the 3 shows that the tap was dropped.
    EXPECT_EQ(Shoes_var, 3);
    session->wait(1.2f);
    EXPECT_FALSE(dress->shoesLock);
}

// The pending close of a choice must not hide a popup opened within that second.
TEST_F(DressUpTest, APopupReopenedWithinTheSecondAfterAChoiceStaysOpen) {
    tap(dress, dressup::kDressButton);
    tap(dress, garmentThumbPosition(10, 2));
    session->wait(0.3f);
    tap(dress, dressup::kTopButton);
    EXPECT_EQ(popup_open, 1);
    // Runs to about 1.8 s after the dress choice, past its close at 1 s and its sparkle at 1.2 s,
    // so neither can still be pending.
    session->wait(1.5f);
    EXPECT_EQ(popup_open, 1);
    EXPECT_FLOAT_EQ(dress->popupContainer->getScaleX(), 1.f);
    EXPECT_FLOAT_EQ(dress->topPanel->getScaleX(), 1.f);
    EXPECT_FLOAT_EQ(dress->dressPanel->getScaleX(), 0.f);
    // And it works: a top can be chosen, after which the side panel acts again.
    tap(dress, garmentThumbPosition(10, 6));
    EXPECT_EQ(Top_var, 6);
    EXPECT_EQ(popup_open, 0);
    // The top's own close must still work; only the outdated one from the dress is ignored.
    session->wait(1.1f);
    EXPECT_FLOAT_EQ(dress->popupContainer->getScaleX(), 0.f);
    tap(dress, dressup::kShoesButton);
    EXPECT_FLOAT_EQ(dress->shoesPanel->getScaleX(), 1.f);
}

TEST_F(DressUpTest, CloseButtonClosesThePopupAndSideButtonsWaitWhileOneIsOpen) {
    tap(dress, dressup::kBottomButton);
    // While a popup is open no side button acts.
    const size_t mark = audioMark();
    tap(dress, dressup::kWingsButton);
    tap(dress, dressup::kHairButton);
    // A refused button stays silent too, so an empty list shows that neither tap got as far as its
    // prompt.
    EXPECT_TRUE(effectsSince(mark).empty());
    EXPECT_EQ(wingsPopups(), 0u);
    EXPECT_FALSE(dress->hairStripsOpen);
    EXPECT_TRUE(dress->bottomButtonOn);

    tap(dress, dressup::kPopupClose);
    EXPECT_EQ(popup_open, 0);
    EXPECT_FLOAT_EQ(dress->popupContainer->getScaleX(), 0.f);
    EXPECT_FLOAT_EQ(dress->bottomPanel->getScaleX(), 0.f);
    EXPECT_EQ(played("other button.mp3", mark), 1u);
    // The button stays lit until another side button is tapped.
    session->tick();
    EXPECT_EQ(image(dress->bottomButton), "SidePanel_bottom_on.png");
    tap(dress, dressup::kTopButton);
    // The lit flag changes with the tap, but the button pictures are compared only after a frame
    // has run.
    session->tick();
    EXPECT_EQ(image(dress->bottomButton), "SidePanel_bottom_off.png");
    EXPECT_EQ(image(dress->topButton), "SidePanel_top_on.png");
}

TEST_F(DressUpTest, TheCloseBoxAnswersEvenWithNoClothingPopupOpen) {
    const size_t mark = audioMark();
    tap(dress, dressup::kCloseBoxOnly);
    EXPECT_EQ(played("other button.mp3", mark), 1u);
    EXPECT_EQ(popup_open, 0);
    // Its box reaches into the hair button's; a tap on the hair button's centre opens
    // the strips and parks the box first, so it does not close anything.
    const size_t hair = audioMark();
    // A fresh mark is needed, since the close sound has already played once in this test.
    tap(dress, dressup::kHairButton);
    EXPECT_TRUE(dress->hairStripsOpen);
    EXPECT_EQ(played("other button.mp3", hair), 0u);
}

TEST_F(DressUpTest, AllSixSlotsCompleteTheSceneAndANewDressCompletesItAgain) {
    chooseGarment(kSlotDress, 1);
    chooseGarment(kSlotTop, 2);
    chooseGarment(kSlotBottom, 3);
    chooseGarment(kSlotShoes, 4);
    // The front hair does not count.
    tap(dress, dressup::kHairButton);
    // The strips need time to slide in before their thumbnails can be tapped in place.
    session->wait(1.8f);
    tap(dress, dressup::frontThumb(3));
    tap(dress, dressup::kStripClose);
    session->wait(1.0f);
    EXPECT_FALSE(complete_dressup[4]);
    chooseBackHair(2);
    session->wait(1.0f);
    // Five of the six flags are set now, and only the wings are missing.
    EXPECT_FALSE(stored("level5_view"));

    // Wings 12 are on page (12 - 1) / 10 + 1 = 2, in place (12 - 1) % 10 + 1 = 2.
    chooseWings(12);
    EXPECT_TRUE(complete_dressup[5]);
    session->wait(0.6f);
    EXPECT_TRUE(stored("level5_view"));
    // Completing clears the dress flag and stops the check. This is why a later top changes
    // nothing, while a new dress sets the flag and completes the scene again.
    EXPECT_FALSE(complete_dressup[0]);
    EXPECT_EQ(Dressup_setting->panelState, 2);
    EXPECT_FALSE(dress->isScheduled(&DressUp::checkComplete));
    session->wait(1.0f);
    EXPECT_EQ(Dressup_setting->menuItem->getNumberOfRunningActions(), 1u);

    // A top alone does not complete again; a dress does.
    eng::UserDefault::getInstance()->setBoolForKey("level5_view", false);
    // The stored key was just reset, so if it turns true again, that can only come from a second
    // completion.
    chooseGarment(kSlotTop, 5);
    session->wait(0.6f);
    EXPECT_FALSE(stored("level5_view"));
    chooseGarment(kSlotDress, 8);
    session->wait(0.6f);
    EXPECT_TRUE(stored("level5_view"));
    session->wait(1.0f);
    // A second completion adds a second pulse to the (parked) menu item.
    EXPECT_EQ(Dressup_setting->menuItem->getNumberOfRunningActions(), 2u);
}

TEST_F(DressUpTest, MenuButtonAndBackKeyLeaveForThePickerAtOnce) {
    tap(dress, dressup::kDressButton);
    const size_t mark = audioMark();
    tap(dress, eng::Vec2(80, 960));
    // The scenes are swapped on the next frame, so the running scene is checked only after a tick.
    session->tick();
    EXPECT_NE(running<view_selection>(), nullptr);
    EXPECT_EQ(running<DressUp>(), nullptr);
    EXPECT_EQ(played("other button.mp3", mark), 1u);

    // The first half left the scene, so it is opened anew to try the back key, this time with the
    // hair strips open instead of a clothing popup.
    openDressUp();
    tap(dress, dressup::kHairButton);
    session->back();
    session->tick();
    EXPECT_EQ(running<DressUp>(), nullptr);
    EXPECT_NE(running<view_selection>(), nullptr);
}
