// The spa scene as it opens, its idle face, its ways out, and the pager's reset of the
// masks, showers and cucumbers after a page turn.
#include "SpaTestSupport.h"
#include "shell/ParticleSetup.h"
#include "shell/SettingPanel.h"
#include "shell/view_selection.h"

namespace {

TEST_F(SpaTest, OpensWithEverythingUnusedAndTheLayerScaled) {
    EXPECT_FLOAT_EQ(spa->getScaleX(), 1.1f);
    EXPECT_FLOAT_EQ(spa->getScaleY(), 0.85f);
    EXPECT_EQ(pageno, 1);
    EXPECT_TRUE(isDrawingTouch);
    ASSERT_NE(Phase7_setting, nullptr);
    EXPECT_EQ(Phase7_setting->getParent(), spa);
    EXPECT_EQ(ph7_particleViewComplete->getParent(), spa);
    for (eng::Sprite* s : {spa->page1Shower, spa->page2Shower, spa->page4Shower})
        EXPECT_EQ(opacity(s), 155);
    for (eng::Sprite* s :
         {spa->mask1Overlay, spa->mask2Overlay, spa->mask3Overlay, spa->eyeCucumberA, spa->eyeCucumberB})
        EXPECT_EQ(opacity(s), 0);
    for (eng::Sprite* d : spa->drops)
        EXPECT_EQ(opacity(d), 0);
    EXPECT_EQ(opacity(spa->plateSliceA), 255);
    EXPECT_EQ(spa->plateSliceB->getPosition(), eng::Vec2(413, 220));
    // Pimple B of tag 4 lies far right of the face, and both sets use tags 1 to 5.
    EXPECT_EQ(spa->pimplesB[3]->getPosition(), eng::Vec2(743, 633));
    EXPECT_EQ(spa->pimplesA[3]->getTag(), 4);
    EXPECT_EQ(spa->pimplesB[3]->getTag(), 4);
    EXPECT_EQ(spa->towelIcon->getTag(), 600);
    EXPECT_EQ(spa->towelIcon->getPosition(), eng::Vec2(900, 512));
    for (eng::Sprite* tool : {spa->mask1Tool, spa->towelTool, spa->steamerTool, spa->hitSprite})
        EXPECT_TRUE(parked(tool));
    for (bool done : spa->stepDone)
        EXPECT_FALSE(done);
    EXPECT_EQ(spa->pager->pageCount, 5);
    EXPECT_EQ(spa->pager->getTag(), 10000);
}

TEST_F(SpaTest, OpeningVoicesComeAt05And175SecondsAndIgnoreTheLock) {
    spa->soundLock = true;
    session->wait(0.45f);
    EXPECT_EQ(played("it's spa time.mp3"), 0u);
    session->wait(0.1f);
    EXPECT_EQ(played("it's spa time.mp3"), 1u);
    EXPECT_EQ(played("lady need s a spa let's help her .mp3"), 0u);
    session->wait(1.25f);
    EXPECT_EQ(played("lady need s a spa let's help her .mp3"), 1u);
    EXPECT_TRUE(spa->soundLock);
}

TEST_F(SpaTest, LeavingEarlyCutsTheOpeningVoices) {
    session->wait(1.0f);
    session->back();
    session->wait(1.5f);
    EXPECT_EQ(played("it's spa time.mp3"), 1u);
    EXPECT_EQ(played("lady need s a spa let's help her .mp3"), 0u);
    EXPECT_EQ(played("Other button.mp3"), 1u);
    EXPECT_NE(running<view_selection>(), nullptr);
}

TEST_F(SpaTest, MenuButtonBouncesAndLeaves) {
    const eng::Rect box = host::HostSession::worldBox(spa->menuButtonItem);
    session->tap(box.getMidX(), box.getMidY());
    session->tick();
    EXPECT_EQ(played("other button.mp3"), 1u);
    EXPECT_NE(running<view_selection>(), nullptr);
}

TEST_F(SpaTest, BlinkIsThreeSecondsOpenAndAThirdClosed) {
    session->tick();
    EXPECT_EQ(opacity(spa->openEyes), 255);
    EXPECT_EQ(opacity(spa->closedEyes), 0);
    session->wait(3.05f);
    EXPECT_EQ(opacity(spa->openEyes), 0);
    EXPECT_EQ(opacity(spa->closedEyes), 255);
    session->wait(0.3f);
    EXPECT_EQ(opacity(spa->openEyes), 255);
    EXPECT_EQ(opacity(spa->closedEyes), 0);
}

TEST_F(SpaTest, GlancesStartAtThreeSecondsThenEvery18) {
    // The idle steam cloud draws from the same generator: still it, then queue
    // 0 left, 1 right, 2 stay, 1 right.
    spa->steamParticle->stopSystem();
    for (unsigned v : {0u, 1u, 2u, 1u})
        eng::Random::instance().queue(v);
    const float x0 = spa->irises[0]->getPositionX(), x1 = spa->irises[1]->getPositionX();
    EXPECT_FLOAT_EQ(x1, 608);
    session->wait(2.9f);
    EXPECT_FLOAT_EQ(spa->irises[0]->getPositionX(), x0);
    session->wait(0.4f); // 3.3 s: the left glance is out
    EXPECT_NEAR(spa->irises[0]->getPositionX(), x0 - 9, 0.01);
    EXPECT_NEAR(spa->irises[1]->getPositionX(), x1 - 9, 0.01);
    session->wait(1.8f); // 5.1 s: the right glance began at 4.8 s; the left one has returned
    EXPECT_NEAR(spa->irises[0]->getPositionX(), x0 + 9, 0.01);
    session->wait(1.8f); // 6.9 s: a still face, the right glance coming home
    session->wait(1.0f);
    EXPECT_NEAR(spa->irises[0]->getPositionX(), x0, 0.01);
    session->wait(1.0f); // 8.9 s: the fourth, right again, began at 8.4 s
    EXPECT_NEAR(spa->irises[1]->getPositionX(), x1 + 9, 0.01);
}

// Leaving during a towel phase or a drag must not freeze the pagers of later screens.
TEST_F(SpaTest, PagerFlagsAreClearedOnOpeningAndOnLeaving) {
    towel_touch = true;
    scroll_disable = true;
    spa = openSpa();
    EXPECT_FALSE(towel_touch);
    EXPECT_FALSE(scroll_disable);

    // Mid-drag with the blue brush, the towel out from an earlier wash: then back.
    spa->use_of_towel();
    down(spaui::kBlueBrush);
    move(spaui::kPaint);
    ASSERT_TRUE(scroll_disable);
    ASSERT_TRUE(towel_touch);
    session->back();
    session->wait(1.5f);
    EXPECT_FALSE(towel_touch);
    EXPECT_FALSE(scroll_disable);
}

TEST_F(SpaTest, PageTurnClearsMasksDimsShowersAndPutsSlicesBack) {
    rub(spaui::kBlueBrush, spaui::kPaint, 50);
    ASSERT_EQ(opacity(spa->mask1Overlay), 100);
    spa->page1Shower->setOpacity(255);
    nextPage();
    EXPECT_EQ(pageno, 2);
    EXPECT_EQ(opacity(spa->mask1Overlay), 0);
    EXPECT_EQ(opacity(spa->page1Shower), 155);

    // On page 4 a slice goes on an eye; turning to page 4 keeps it, leaving takes it off.
    goToPage(4);
    rub(spaui::kSliceA, spaui::kLeftEyeDrop, 3);
    ASSERT_EQ(opacity(spa->eyeCucumberA), 255);
    nextPage();
    EXPECT_EQ(pageno, 5);
    EXPECT_EQ(opacity(spa->eyeCucumberA), 0);
    EXPECT_EQ(opacity(spa->plateSliceA), 255);
    EXPECT_EQ(spa->plateSliceA->getPosition(), eng::Vec2(344, 220));
    EXPECT_EQ(opacity(spa->page4Shower), 155);
    // A mask begun again after the turn starts from nothing.
    goToPage(1);
    down(spaui::kBlueBrush);
    EXPECT_EQ(spa->progress, 0);
    up(spaui::kBlueBrush);
}

TEST_F(SpaTest, NoPageTurnsWhileAToolMovesOrTheTowelIsOut) {
    // The brush is held by finger 0 while finger 1 swipes in the pager band.
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    view->setMultiTouchEnabled(true);
    down(spaui::kBlueBrush);
    move(spaui::kPaint);
    down(eng::Vec2(740, 100), 1);
    for (int i = 1; i <= 4; ++i)
        move(eng::Vec2(740 - 80.f * float(i), 100), 1);
    up(eng::Vec2(420, 100), 1);
    EXPECT_EQ(pageno, 1);
    up(spaui::kPaint);
    spa->use_of_towel();
    nextPage();
    EXPECT_EQ(pageno, 1);
}

} // namespace

namespace {

TEST_F(SpaTest, TheDumpShowsStepFlagsToolStatesAndCounters) {
    rub(spaui::kBlueBrush, spaui::kPaint, 120);
    down(spaui::kShower);
    const nlohmann::json j = session->dump();
    ASSERT_TRUE(j.contains("spa"));
    EXPECT_EQ(j["spa"]["stepDone"][0], true);
    EXPECT_EQ(j["spa"]["stepDone"][1], false);
    EXPECT_EQ(j["spa"]["mask1State"], 1000);
    EXPECT_EQ(j["spa"]["wash1State"], 102);
    EXPECT_EQ(j["spa"]["progress"], 255);
    EXPECT_EQ(j["spa"]["voiceDone"]["mask1"], true);
    EXPECT_EQ(j["spa"]["voiceDone"]["wash1"], true);
    EXPECT_EQ(j["spa"]["voiceDone"]["mask2"], false);
    EXPECT_EQ(j["spa"]["panelState"], 1);
    EXPECT_NEAR(j["spa"]["touchPoint"][0].get<float>(), spaui::kShower.x, 0.01);
    EXPECT_NEAR(j["spa"]["touchPoint"][1].get<float>(), spaui::kShower.y, 0.01);
    up(spaui::kShower);
    session->back();
    session->wait(1.5f);
    EXPECT_FALSE(session->dump().contains("spa"));
}

// The panel global follows the last spa built; the dump reads the running spa's own.
TEST_F(SpaTest, TheDumpReadsTheRunningSpasOwnPanel) {
    SettingPanel* own = Phase7_setting;
    own->panelState = 2;
    eng::Scene* other = phase7_SpaView::scene();
    other->retain();
    ASSERT_NE(Phase7_setting, own);
    EXPECT_EQ(session->dump()["spa"]["panelState"], 2);
    other->release();
}

} // namespace
