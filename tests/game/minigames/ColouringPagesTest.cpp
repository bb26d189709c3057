// The colouring page picker: fourteen pages that slide in, take swipes and taps from
// 5.5 s, and open the canvas of the page on screen with a page turn.
#include "ShellTestSupport.h"
#include "minigames/DrawingView_Paging.h"
#include "minigames/Phase6_DrawingView.h"
#include "shell/PagedScrollLayer.h"
#include "shell/view_selection.h"

namespace {

// The fixture behind the tests below. openPages runs a fresh picker and keeps its layer in pages,
// and the other helpers drive that picker through session time. Swipes and taps on a picture count
// only after waitForTouch, so a test that skips it is testing the intro. The pointer belongs to
// the running scene: read it before the wait that lets another scene take over, and call openPages
// again for a new one.
class ColouringPagesTest : public ShellTest {
protected:
    DrawingView_Paging* openPages() {
        open(DrawingView_Paging::scene());
        pages = running<DrawingView_Paging>();
        EXPECT_NE(pages, nullptr);
        return pages;
    }
    // Past the intro: the strip is in and touches count.
    void waitForTouch() { session->wait(5.6f); }
    // Once touches count, each call moves on by one page, so page - 1 calls from the start reach
    // page.
    void swipeLeft() {
        session->drag(600, 600, 300, 600, 4);
        session->wait(0.4f);
    }
    // Compares whole lines, so counting "click 1" does not pick up "click 14".
    size_t logCount(const std::string& line) const {
        const auto& lines = eng::Log::instance().lines();
        return size_t(std::count(lines.begin(), lines.end(), line));
    }

    DrawingView_Paging* pages = nullptr;
};

TEST_F(ColouringPagesTest, BuildsFourteenPagesThatSlideInToPageOne) {
    openPages();
    // Indexes count from 0 but picture files from 1: i = 2 must show drwaingViewPanel_3.png on a
    // layer at x = 1536.
    for (int i = 0; i < DrawingView_Paging::kPageCount; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(pages->pagePictures[i]->getImageFile(), "drwaingViewPanel_" + std::to_string(i + 1) + ".png");
        EXPECT_EQ(pages->pagePictures[i]->getParent(), pages->pageLayers[i]);
        EXPECT_EQ(pages->pagePictures[i]->getPosition(), eng::Vec2(384, 512));
        EXPECT_EQ(pages->pageLayers[i]->getPosition(), eng::Vec2(768.0f * float(i), 0));
    }
    EXPECT_EQ(pages->previousMenu->getPosition(), eng::Vec2(100, 890));
    EXPECT_EQ(pages->previousMenu->getZOrder(), 99);
    EXPECT_EQ(pages->pager->getZOrder(), 100);
    EXPECT_LT(pages->pager->getPositionX(), -10000);
    EXPECT_FALSE(isDrawingTouch);
    EXPECT_EQ(DrawingPage, 0);
    EXPECT_EQ(javaArgs("sendScreen").back(), "ZorabelQuenlitVistraBrundo_DrawingView_Paging");
    // The waits add up: the voice is silent at 0.9 s and has played once by 1.1 s, the strip rests
    // at 4.6 s, and touches count by 5.6 s.
    session->wait(0.9f);
    EXPECT_EQ(effects("let's color the objects .mp3"), 0u);
    session->wait(0.2f);
    EXPECT_EQ(effects("let's color the objects .mp3"), 1u);
    session->wait(3.5f);
    EXPECT_EQ(pages->pager->getPosition(), eng::Vec2(0, 0));
    EXPECT_FALSE(isDrawingTouch);
    session->wait(1.0f);
    EXPECT_TRUE(isDrawingTouch);
}

TEST_F(ColouringPagesTest, TapsAndSwipesOfTheIntroDoNothing) {
    openPages();
    // At 4.6 s the strip is in place but touches are still off. The swipe's 0.4 s and the 0.6 s
    // after it run past 5.5 s, so input held back until then would show too.
    session->wait(4.6f);
    session->tap(384, 512);
    swipeLeft();
    session->wait(0.6f);
    EXPECT_NE(running<DrawingView_Paging>(), nullptr);
    EXPECT_EQ(DrawingPage, 0);
    EXPECT_EQ(effects("scroll.mp3"), 0u);
}

TEST_F(ColouringPagesTest, ASwipeEndingOnThePictureOpensNothing) {
    openPages();
    waitForTouch();
    // The finger lifts 16 units from the picture's centre, so a check of the release point alone
    // would open the canvas.
    session->drag(500, 512, 400, 512, 4);
    session->wait(1.0f);
    EXPECT_EQ(Touch_Tap, 2);
    EXPECT_NE(running<DrawingView_Paging>(), nullptr);
}

TEST_F(ColouringPagesTest, ATapBesideThePictureOpensNothing) {
    openPages();
    waitForTouch();
    for (auto [x, y] : {std::pair{60.f, 512.f}, {384.f, 200.f}, {700.f, 700.f}}) {
        session->tap(x, y);
        session->wait(0.7f);
        EXPECT_NE(running<DrawingView_Paging>(), nullptr) << x << ", " << y;
    }
}

TEST_F(ColouringPagesTest, ATapOpensTheCanvasOfThePageOnScreenOnce) {
    const int cases[] = {1, 4, 14};
    for (int page : cases) {
        SCOPED_TRACE(page);
        openPages();
        waitForTouch();
        for (int k = 1; k < page; ++k)
            swipeLeft();
        // The last page has no next one.
        if (page == 14) swipeLeft();
        ASSERT_EQ(DrawingPage, page - 1);
        // Clears the lines of earlier rounds and swipes, so the counts below come from this tap
        // alone.
        eng::Log::instance().reset();
        session->tap(384, 512);
        // Every page's box stands where the picture on screen stands: all fourteen bounce,
        // and the page turn is asked for once.
        EXPECT_EQ(logCount("click 1"), 1u);
        EXPECT_EQ(logCount("click 14"), 1u);
        for (eng::Sprite* s : pages->pagePictures)
            EXPECT_GT(s->getNumberOfRunningActions(), 0u);
        session->wait(0.6f);
        auto* canvas = running<Phase6_DrawingView>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->lineArt->getImageFile(), "drwaingObjectBig_" + std::to_string(page) + ".png");
    }
}

TEST_F(ColouringPagesTest, ThePreviousButtonLetsTheVoiceFinishAndTheBackKeyStopsIt) {
    openPages();
    session->wait(1.1f);
    const size_t stops = audioCalls("stopAllEffects");
    // Pressed at 1.1 s, which also shows that the button works while the pages still ignore
    // touches.
    session->tapNode("ms_previous_button.png");
    session->tick();
    EXPECT_NE(running<view_selection>(), nullptr);
    EXPECT_EQ(audioCalls("stopAllEffects"), stops);
    EXPECT_EQ(effects("other button.mp3"), 1u);

    openPages();
    session->back();
    session->tick();
    EXPECT_NE(running<view_selection>(), nullptr);
    // Measured from the same baseline, so reopening the picker must add no stop of its own.
    EXPECT_EQ(audioCalls("stopAllEffects"), stops + 1);
    EXPECT_EQ(effects("other button.mp3"), 2u);
}

} // namespace
