// The three mask kits, their showers and washes, the towel that follows every wash,
// and the sound lock that spaces the tool sounds.
#include "SpaTestSupport.h"

namespace {

using namespace spaui;

TEST_F(SpaTest, BlueMaskTakes120MovesAndItsWash84) {
    down(kBlueBrush);
    EXPECT_EQ(spa->mask1State, 101);
    EXPECT_FLOAT_EQ(spa->page1MaskBrush->getScaleX(), 0);
    for (int i = 0; i < 119; ++i)
        move(eng::Vec2(kPaint.x + float(i % 2), kPaint.y));
    EXPECT_EQ(opacity(spa->mask1Overlay), 238);
    EXPECT_EQ(opacity(spa->page1Shower), 155);
    move(kPaint);
    EXPECT_EQ(opacity(spa->mask1Overlay), 255);
    EXPECT_EQ(spa->mask1State, phase7_SpaView::kIdle);
    EXPECT_TRUE(parked(spa->mask1Tool));
    EXPECT_FLOAT_EQ(spa->page1MaskBrush->getScaleX(), 1);
    EXPECT_EQ(opacity(spa->page1Shower), 255);
    EXPECT_TRUE(spa->stepDone[0]);
    EXPECT_FALSE(scroll_disable);
    up(kPaint);

    const size_t mark = audioMark();
    down(kShower);
    EXPECT_EQ(spa->wash1State, 102);
    EXPECT_EQ(played("wash it properly.mp3", mark), 1u);
    EXPECT_TRUE(spa->showerParticle->isActive());
    for (int i = 0; i < 83; ++i)
        move(eng::Vec2(kWash.x + float(i % 2), kWash.y));
    EXPECT_EQ(opacity(spa->mask1Overlay), 6);
    EXPECT_FALSE(towel_touch);
    move(kWash);
    EXPECT_EQ(opacity(spa->mask1Overlay), 0);
    EXPECT_EQ(opacity(spa->dirtLayer), 0);
    EXPECT_EQ(opacity(spa->dotsLayer), 255);
    for (eng::Sprite* d : spa->drops)
        EXPECT_EQ(opacity(d), 255);
    EXPECT_EQ(spa->page1Shower->getPosition(), eng::Vec2(581, 257));
    EXPECT_EQ(opacity(spa->page1Shower), 155);
    EXPECT_FALSE(spa->showerParticle->isActive());
    EXPECT_TRUE(spa->stepDone[1]);
    EXPECT_TRUE(towel_touch);
    EXPECT_EQ(played("wipe the face .mp3", mark), 1u);
    EXPECT_EQ(played("particle 2.mp3", mark), 1u);
    up(kWash);
}

TEST_F(SpaTest, HalfPaintedMaskStaysAndTheBrushGoesOnFromIt) {
    rub(kBlueBrush, kPaint, 40);
    EXPECT_EQ(opacity(spa->mask1Overlay), 80);
    EXPECT_EQ(spa->mask1State, phase7_SpaView::kIdle);
    EXPECT_TRUE(parked(spa->mask1Tool));
    EXPECT_TRUE(parked(spa->hitSprite));
    EXPECT_FALSE(scroll_disable);
    down(kBlueBrush);
    EXPECT_EQ(spa->progress, 80);
    // Outside the mask area the brush only moves.
    move(eng::Vec2(600, 900));
    EXPECT_EQ(opacity(spa->mask1Overlay), 80);
    move(kPaint);
    EXPECT_EQ(opacity(spa->mask1Overlay), 82);
    up(kPaint);
}

TEST_F(SpaTest, ADimShowerCannotBePicked) {
    const size_t mark = audioMark();
    down(kShower);
    EXPECT_EQ(spa->wash1State, 0);
    EXPECT_TRUE(effectsSince(mark).empty());
    up(kShower);
}

TEST_F(SpaTest, GreenKitSetsTheFlagsCrossWise) {
    nextPage();
    rub(kGreenBrush, kPaint, 120);
    EXPECT_TRUE(spa->stepDone[1]);
    EXPECT_FALSE(spa->stepDone[0]);
    rub(kShower, kWash, 84);
    EXPECT_TRUE(spa->stepDone[0]);
    EXPECT_EQ(opacity(spa->dotsLayer), 0);
    EXPECT_EQ(opacity(spa->dirtLayer), 255);
    EXPECT_EQ(played("apply another mask .mp3"), 1u);
    EXPECT_EQ(played("wash the face .mp3"), 1u);
    EXPECT_EQ(played("green mask.mp3") > 0, true);
}

TEST_F(SpaTest, ShowerFollowsOnlySidewaysNearTheTop) {
    spa->page1Shower->setOpacity(255);
    down(kShower);
    move(eng::Vec2(300, 900));
    EXPECT_EQ(spa->page1Shower->getPosition(), eng::Vec2(300, 700));
    EXPECT_EQ(spa->hitSprite->getPosition(), eng::Vec2(220, 780));
    up(eng::Vec2(300, 900));
    // The release sends it home still usable.
    EXPECT_EQ(spa->page1Shower->getPosition(), eng::Vec2(581, 257));
    EXPECT_EQ(opacity(spa->page1Shower), 255);
    EXPECT_EQ(spa->wash1State, phase7_SpaView::kIdle);
}

TEST_F(SpaTest, TowelWipesTheFifteenDropsAndLeaves) {
    rub(kBlueBrush, kPaint, 120);
    rub(kShower, kWash, 84);
    EXPECT_EQ(opacity(spa->page1MaskBrush), 155);
    EXPECT_EQ(opacity(spa->page1MaskJar), 155);
    session->wait(0.6f);
    EXPECT_EQ(spa->towelIcon->getPosition(), eng::Vec2(650, 512));
    EXPECT_GT(spa->towelIcon->numberOfRunningActions(), 0u);

    // A part wipe, lifted: the towel rests beside the face and keeps its count.
    down(kTowel);
    EXPECT_EQ(spa->towelState, 800);
    EXPECT_EQ(opacity(spa->towelIcon), 0);
    EXPECT_EQ(spa->towelIcon->numberOfRunningActions(), 0u);
    move(eng::Vec2(357, 778 - 200));
    const int partCount = spa->dropCount;
    EXPECT_GT(partCount, 0);
    EXPECT_LT(partCount, 75);
    EXPECT_EQ(partCount % 5, 0);
    up(eng::Vec2(357, 578));
    EXPECT_EQ(spa->towelTool->getPosition(), eng::Vec2(650, 512));
    EXPECT_EQ(spa->towelState, phase7_SpaView::kIdle);
    EXPECT_TRUE(towel_touch);
    EXPECT_EQ(spa->dropCount, partCount);

    const size_t mark = audioMark();
    wipeFace();
    for (eng::Sprite* d : spa->drops)
        EXPECT_EQ(opacity(d), 0);
    EXPECT_EQ(spa->dropCount, 0);
    EXPECT_FALSE(towel_touch);
    EXPECT_TRUE(parked(spa->towelTool));
    EXPECT_EQ(opacity(spa->towelIcon), 255);
    EXPECT_EQ(opacity(spa->page1MaskBrush), 255);
    EXPECT_GE(played("towel drag.mp3", mark), 1u);
    EXPECT_EQ(played("particle 2.mp3", mark), 1u);
    // It leaves 0.3 s later, in 0.5 s.
    session->wait(0.9f);
    EXPECT_EQ(spa->towelIcon->getPosition(), eng::Vec2(1900, 512));
    // No step flag of its own.
    int flags = 0;
    for (bool f : spa->stepDone)
        flags += f;
    EXPECT_EQ(flags, 2);
}

TEST_F(SpaTest, PinkWashRinsesTheCucumbersAndRestartsTheBlink) {
    goToPage(4);
    rub(kPinkBrush, kPaint, 120);
    EXPECT_TRUE(spa->stepDone[3]);
    EXPECT_TRUE(spa->mask3On);
    // The lock stays until the last pink painting sound's timer.
    EXPECT_TRUE(spa->soundLock);
    rub(kSliceA, kLeftEyeDrop, 2);
    rub(kSliceB, kRightEyeDrop, 2);
    ASSERT_EQ(opacity(spa->eyeCucumberA), 255);
    ASSERT_EQ(opacity(spa->eyeCucumberB), 255);
    EXPECT_EQ(spa->openEyes->numberOfRunningActions(), 0u);

    // The pink wash hit box sits over both eyes' cucumbers only when it reaches them:
    // here a wash path over the mask and then over each eye.
    down(kPinkShower);
    EXPECT_EQ(spa->wash3State, 401);
    for (int i = 0; i < 40; ++i)
        move(eng::Vec2(kWash.x + float(i % 2), kWash.y));
    EXPECT_EQ(opacity(spa->mask3Overlay), 135);
    // The hit box (80 left, 80 up of the finger) on the wash area's edge over the left eye.
    move(kRinseLeft);
    EXPECT_EQ(opacity(spa->eyeCucumberA), 0);
    EXPECT_EQ(spa->plateSliceA->getPosition(), eng::Vec2(344, 220));
    EXPECT_EQ(opacity(spa->plateSliceA), 255);
    for (int i = 0; i < 60 && spa->wash3State == 401; ++i)
        move(eng::Vec2(kWash.x + float(i % 2), kWash.y));
    EXPECT_EQ(spa->wash3State, phase7_SpaView::kIdle);
    EXPECT_TRUE(spa->stepDone[2]);
    EXPECT_FALSE(spa->mask3On);
    EXPECT_EQ(opacity(spa->mask3Overlay), 0);
    EXPECT_EQ(opacity(spa->page4Shower), 155);
    EXPECT_GT(spa->openEyes->numberOfRunningActions(), 0u);
    up(kWash);
}

TEST_F(SpaTest, PinkShowerWithoutAMaskOnlyRinsesThenGoesHome) {
    goToPage(4);
    rub(kSliceA, kLeftEyeDrop, 2);
    rub(kSliceB, kRightEyeDrop, 2);
    ASSERT_EQ(opacity(spa->page4Shower), 255);
    down(kPinkShower);
    EXPECT_EQ(spa->progress, 0);
    move(kRinseLeft);
    EXPECT_EQ(opacity(spa->eyeCucumberA), 0);
    EXPECT_EQ(opacity(spa->eyeCucumberB), 255);
    EXPECT_EQ(spa->wash3State, 401);
    move(kRinseRight);
    EXPECT_EQ(opacity(spa->eyeCucumberB), 0);
    EXPECT_EQ(spa->plateSliceB->getPosition(), eng::Vec2(413, 220));
    // Both slices home and no mask: the shower's work is over.
    EXPECT_EQ(spa->wash3State, phase7_SpaView::kIdle);
    EXPECT_EQ(spa->page4Shower->getPosition(), eng::Vec2(644, 273));
    EXPECT_EQ(opacity(spa->page4Shower), 155);
    EXPECT_GT(spa->openEyes->numberOfRunningActions(), 0u);
    EXPECT_FALSE(spa->stepDone[2]);
    EXPECT_FALSE(towel_touch);
    up(kRinseRight);
}

TEST_F(SpaTest, SoundLockHoldsTheMaskVoiceAndSpacesThePaintingSound) {
    // Another tool's sound holds the lock: the first pick plays only the tap sound.
    spa->soundLock = true;
    size_t mark = audioMark();
    down(kBlueBrush);
    up(kBlueBrush);
    EXPECT_EQ(effectsSince(mark), std::vector<std::string>{"tap button.mp3"});
    EXPECT_FALSE(spa->voiceMask1Done);
    EXPECT_FALSE(spa->soundLock);

    mark = audioMark();
    down(kBlueBrush);
    EXPECT_EQ(effectsSince(mark), (std::vector<std::string>{"tap button.mp3", "apply the facial mask .mp3"}));
    // The voice locks for 2 s: no painting sound before that.
    for (int i = 0; i < 60; ++i)
        move(eng::Vec2(kPaint.x + float(i % 2), kPaint.y));
    EXPECT_EQ(played("blue mask.mp3", mark), 0u);
    session->wait(1.1f);
    move(kPaint);
    EXPECT_EQ(played("blue mask.mp3", mark), 1u);
    // Then one per 0.9 s.
    for (int i = 0; i < 30; ++i)
        move(eng::Vec2(kPaint.x + float(i % 2), kPaint.y));
    EXPECT_EQ(played("blue mask.mp3", mark), 1u);
    for (int i = 0; i < 28; ++i)
        move(eng::Vec2(kPaint.x + float(i % 2), kPaint.y));
    EXPECT_EQ(played("blue mask.mp3", mark), 2u);
    up(kPaint);
    // A second pick of the same brush has no voice.
    mark = audioMark();
    down(kBlueBrush);
    EXPECT_EQ(effectsSince(mark), std::vector<std::string>{"tap button.mp3"});
    up(kBlueBrush);
}

} // namespace
