// The cucumbers, the tools of page 3, the dark circles, the final check, and how the
// touch phases treat a cancelled touch and a second finger.
#include "SpaTestSupport.h"
#include "shell/SettingPanel.h"

namespace {

using namespace spaui;

const eng::Vec2 kPimplesA[5] = {{315, 764}, {473, 770}, {552, 650}, {263, 532}, {345, 444}};
const eng::Vec2 kPimplesB[5] = {{334, 646}, {432, 810}, {335, 567}, {743, 633}, {431, 460}};

TEST_F(SpaTest, SliceOnAnEyeStopsTheBlinkAndMakesTheShowerUsable) {
    goToPage(4);
    const size_t mark = audioMark();
    rub(kSliceA, kLeftEyeDrop, 3);
    EXPECT_EQ(effectsSince(mark), (std::vector<std::string>{"Cucumber pick out.mp3", "Cucumber put.mp3"}));
    EXPECT_EQ(opacity(spa->eyeCucumberA), 255);
    EXPECT_EQ(opacity(spa->plateSliceA), 0);
    EXPECT_EQ(spa->plateSliceA->getPosition(), eng::Vec2(kLeftEyeDrop.x, kLeftEyeDrop.y + 100));
    EXPECT_EQ(opacity(spa->page4Shower), 255);
    EXPECT_TRUE(spa->stepDone[4]);
    EXPECT_EQ(spa->openEyes->numberOfRunningActions(), 0u);
    EXPECT_EQ(spa->closedEyes->numberOfRunningActions(), 0u);
    // Hidden on the eye, it cannot be picked again.
    down(eng::Vec2(kLeftEyeDrop.x, kLeftEyeDrop.y + 100));
    EXPECT_EQ(spa->cucumberAState, phase7_SpaView::kIdle);
    up(eng::Vec2(kLeftEyeDrop.x, kLeftEyeDrop.y + 100));

    // Slice B dropped between the eyes goes home without a sound or a flag; on the left
    // eye it lights the left cucumber (the spot decides) and sets its own flag.
    const size_t mark2 = audioMark();
    rub(kSliceB, eng::Vec2(384, 604), 3);
    EXPECT_EQ(spa->plateSliceB->getPosition(), eng::Vec2(413, 220));
    EXPECT_EQ(effectsSince(mark2), std::vector<std::string>{"Cucumber pick out.mp3"});
    EXPECT_FALSE(spa->stepDone[5]);
    rub(kSliceB, kLeftEyeDrop, 3);
    EXPECT_TRUE(spa->stepDone[5]);
    EXPECT_EQ(opacity(spa->eyeCucumberB), 0);
    EXPECT_EQ(opacity(spa->plateSliceB), 0);
}

TEST_F(SpaTest, NinePimplesInADragCompleteTheStepTenDoNot) {
    struct Case {
        int removed;
        bool step;
    } cases[] = {{9, true}, {10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        spa = openSpa();
        goToPage(3);
        std::vector<eng::Vec2> points;
        for (int i = 0; i < c.removed; ++i)
            points.push_back(onPimple(i < 5 ? kPimplesA[i] : kPimplesB[i - 5]));
        const size_t mark = audioMark();
        path(kPimpleIcon, points);
        EXPECT_EQ(played("pimple remove.mp3", mark), size_t(c.removed));
        EXPECT_EQ(played("remove the pimple .mp3", mark), 1u);
        EXPECT_EQ(spa->pimpleCount, c.step ? 100 : 10);
        EXPECT_EQ(spa->stepDone[2], c.step);
        EXPECT_EQ(spa->pimpleState, phase7_SpaView::kIdle);
        EXPECT_TRUE(parked(spa->pimpleRemoverTool));
        EXPECT_EQ(spa->pimplesA[0]->getTag(), 100);
        session->wait(0.5f);
        EXPECT_TRUE(parked(spa->pimplesA[0]));
        EXPECT_EQ(opacity(spa->pimplesA[0]), 0);
    }
}

TEST_F(SpaTest, PimplesSharingATagGoOneAtATimeAndNeverTwice) {
    goToPage(3);
    down(kPimpleIcon);
    // Pimple A of tag 1 taken; moving there again takes nothing more.
    move(onPimple(kPimplesA[0]));
    move(onPimple(kPimplesA[0]));
    EXPECT_EQ(spa->pimpleCount, 1);
    // B of tag 1 is still there and goes on its own.
    move(onPimple(kPimplesB[0]));
    EXPECT_EQ(spa->pimpleCount, 2);
    EXPECT_EQ(spa->pimplesB[0]->getTag(), 100);
    up(onPimple(kPimplesB[0]));
    EXPECT_FALSE(spa->stepDone[2]);
}

TEST_F(SpaTest, OnlyARightDownHairIsTheEyebrowStep) {
    goToPage(3);
    auto pluckedOf = [](eng::Sprite* const* hairs, int n) {
        int k = 0;
        for (int i = 0; i < n; ++i)
            k += parked(hairs[i]);
        return k;
    };
    const size_t childrenBefore = spa->getChildrenCount();
    // One hair per row and move: over the left brow's lower end, two lower hairs lie
    // under the hit box and only the first of them goes.
    path(kTweezerIcon, {onHair(eng::Vec2(258, 754))});
    EXPECT_EQ(pluckedOf(spa->hairsLeftDown, 4), 1);
    EXPECT_FALSE(spa->stepDone[7]);
    EXPECT_EQ(played("plucker.mp3"), 1u);
    // A plucked hair falls as a new sprite.
    EXPECT_EQ(spa->getChildrenCount(), childrenBefore + 1);
    path(kTweezerIcon, {onHair(eng::Vec2(522, 754))});
    EXPECT_EQ(pluckedOf(spa->hairsRightDown, 4), 1);
    EXPECT_TRUE(spa->stepDone[7]);
    EXPECT_EQ(played("let's pluck the hair.mp3"), 1u);
    EXPECT_TRUE(parked(spa->tweezerTool));
}

// Aimed at one hair, the tweezers take that hair alone; only the right-down brow's
// hairs are the eyebrow step, so it stays clear until the last four.
TEST_F(SpaTest, EachHairCanBePluckedAloneAndOnlyRightDownOnesSetTheStep) {
    goToPage(3);
    std::vector<eng::Sprite*> hairs;
    for (eng::Sprite* h : spa->hairsLeftUp)
        hairs.push_back(h);
    for (eng::Sprite* h : spa->hairsRightUp)
        hairs.push_back(h);
    for (eng::Sprite* h : spa->hairsLeftDown)
        hairs.push_back(h);
    for (eng::Sprite* h : spa->hairsRightDown)
        hairs.push_back(h);
    for (size_t k = 0; k < hairs.size(); ++k) {
        const eng::Vec2 at = hairs[k]->getPosition();
        path(kTweezerIcon, {onHair(at)});
        for (size_t i = 0; i < hairs.size(); ++i)
            EXPECT_EQ(parked(hairs[i]), i <= k) << "aimed at hair " << k << " (" << at.x << ", " << at.y << ")";
        EXPECT_EQ(spa->stepDone[7], k >= 12) << k;
    }
}

TEST_F(SpaTest, FiftySteamHitsCompleteTheSteamStepMidDrag) {
    goToPage(3);
    rub(kSteamerIcon, kSteam, 30);
    EXPECT_EQ(spa->steamCount, 30);
    EXPECT_TRUE(parked(spa->steamerTool));
    const size_t mark = audioMark();
    rub(kSteamerIcon, kSteam, 25, false);
    EXPECT_EQ(spa->steamCount, -1);
    EXPECT_TRUE(spa->stepDone[8]);
    EXPECT_EQ(spa->steamerState, phase7_SpaView::kIdle);
    EXPECT_TRUE(parked(spa->steamerTool));
    EXPECT_EQ(spa->steamParticle->getPosition(), eng::Vec2(200000, 200000));
    EXPECT_FALSE(scroll_disable);
    EXPECT_EQ(played("particle 2.mp3", mark), 1u);
    up(kSteam);
    // Later hits count no more.
    rub(kSteamerIcon, kSteam, 5);
    EXPECT_EQ(spa->steamCount, -1);
}

TEST_F(SpaTest, EachDarkCircleTakesFiftyRubsAndItsOwnDrag) {
    goToPage(5);
    rub(kDarkCircleIcon, kRubLeft, 49, false);
    EXPECT_EQ(opacity(spa->darkCircleLeft), 10);
    EXPECT_EQ(spa->darkCircleState, 500);
    move(kRubLeft);
    EXPECT_EQ(opacity(spa->darkCircleLeft), 0);
    EXPECT_EQ(spa->darkCircleState, phase7_SpaView::kIdle);
    EXPECT_TRUE(parked(spa->darkCircleTool));
    // The rest of this drag does nothing, and the lift judges nothing yet.
    move(kRubRight);
    EXPECT_EQ(opacity(spa->darkCircleRight), 255);
    up(kRubRight);
    EXPECT_FALSE(spa->stepDone[6]);

    rub(kDarkCircleIcon, kRubRight, 50, false);
    EXPECT_EQ(opacity(spa->darkCircleRight), 0);
    const size_t mark = audioMark();
    up(kRubRight);
    EXPECT_EQ(opacity(spa->darkCircleLeft), 1);
    EXPECT_EQ(opacity(spa->darkCircleRight), 1);
    EXPECT_TRUE(spa->stepDone[6]);
    EXPECT_EQ(played("wow face is glowing good job .mp3", mark), 1u);
    // The other steps were not done: no completion.
    EXPECT_FALSE(stored("level1_view"));
    EXPECT_EQ(Phase7_setting->panelState, 1);
}

TEST_F(SpaTest, EveryTouchEndOnPageFiveSilencesTheTools) {
    goToPage(5);
    spa->soundLock = true;
    const size_t mark = audioMark();
    down(eng::Vec2(600, 600));
    up(eng::Vec2(600, 600));
    EXPECT_EQ(stops(mark), 1u);
    EXPECT_FALSE(spa->soundLock);
}

// The whole treatment: every step, the dark circles last.
TEST_F(SpaTest, AllNineStepsThenTheDarkCirclesStoreTheKey) {
    blueMaskWashAndTowel();
    ASSERT_FALSE(towel_touch);
    goToPage(3);
    std::vector<eng::Vec2> nine;
    for (int i = 0; i < 9; ++i)
        nine.push_back(onPimple(i < 5 ? kPimplesA[i] : kPimplesB[i - 5]));
    path(kPimpleIcon, nine);
    path(kTweezerIcon, {onHair(eng::Vec2(522, 754))});
    rub(kSteamerIcon, kSteam, 50);
    goToPage(4);
    rub(kPinkBrush, kPaint, 120);
    rub(kSliceA, kLeftEyeDrop, 2);
    rub(kSliceB, kRightEyeDrop, 2);
    for (int i = 0; i < 9; ++i) {
        if (i == 6) continue;
        EXPECT_TRUE(spa->stepDone[i]) << i;
    }
    goToPage(5);
    rub(kDarkCircleIcon, kRubLeft, 50);
    EXPECT_FALSE(stored("level1_view"));
    rub(kDarkCircleIcon, kRubRight, 50);
    EXPECT_TRUE(stored("level1_view"));
    EXPECT_EQ(Phase7_setting->panelState, 2);
    EXPECT_GT(Phase7_setting->menuItem->numberOfRunningActions(), 0u);
}

TEST_F(SpaTest, ACancelledTouchPutsTheToolDownAsALiftDoes) {
    down(kBlueBrush);
    move(kPaint);
    ASSERT_TRUE(scroll_disable);
    const eng::Vec2 w = world(kPaint);
    session->cancel(0, w.x, w.y);
    session->tick();
    EXPECT_EQ(spa->mask1State, phase7_SpaView::kIdle);
    EXPECT_TRUE(parked(spa->mask1Tool));
    EXPECT_FLOAT_EQ(spa->page1MaskBrush->getScaleX(), 1);
    EXPECT_FALSE(scroll_disable);
    EXPECT_FALSE(spa->soundLock);
}

TEST_F(SpaTest, ASecondFingerNeitherStartsNorEndsTheDrag) {
    eng::Director::getInstance()->getOpenGLView()->setMultiTouchEnabled(true);
    down(kBlueBrush);
    move(kPaint);
    const int painted = opacity(spa->mask1Overlay);
    // Finger 1 lands on the shower spot and lifts: the brush stays in the hand.
    down(kShower, 1);
    move(kPaint, 1);
    up(kShower, 1);
    EXPECT_EQ(spa->mask1State, 101);
    EXPECT_EQ(opacity(spa->mask1Overlay), painted);
    EXPECT_TRUE(scroll_disable);
    move(kPaint);
    EXPECT_EQ(opacity(spa->mask1Overlay), painted + 2);
    up(kPaint);
    EXPECT_EQ(spa->mask1State, phase7_SpaView::kIdle);
}

} // namespace
