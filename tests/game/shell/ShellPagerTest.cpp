// The paged scroll layer through the real touch path: page turns, spring-backs, the
// tap verdict, the page counters and the spa hook.
#include "ShellTestSupport.h"
#include "shell/PagedScrollLayer.h"
#include "spa/phase7_SpaView.h"

namespace {

// Drives a three-page scroll layer with simulated fingers and checks where the row rests, which
// page is current and what the shared globals say. PagerTest puts the pager in a bare scene, and
// its swipe helper drags and then waits until the row has settled, so one gesture never runs into
// the next. SpaPagerTest opens the real spa scene instead, to see that a page turn also resets the
// nodes there. The page is held in several counters at once, some starting at one and DrawingPage
// at zero, and they have to move in step.
class PagerTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        build(eng::Rect(0, 0, 768, 1024));
    }
    // A test may call this again for another touch rect; host and pager then point into the new
    // scene, and the old pointers are gone.
    void build(const eng::Rect& rect) {
        eng::Scene* scene = eng::Scene::create();
        host = eng::Layer::create();
        scene->addChild(host);
        std::vector<eng::Layer*> pages;
        for (int i = 0; i < 3; ++i)
            pages.push_back(eng::Layer::create());
        pager = PagedScrollLayer::create(pages, 0, rect);
        host->addChild(pager);
        // The pager ignores touches while this is off, so it has to be on before the first
        // gesture.
        isDrawingTouch = true;
        open(scene);
    }
    // A swipe by dx at y 500, with integer end points, then the 0.3 s page move.
    void swipe(float x, float dx, int steps = 4) {
        session->drag(x, 500, x + dx, 500, steps);
        session->wait(0.4f);
    }

    // Both are owned by the scene, not by the fixture.
    eng::Layer* host = nullptr;
    PagedScrollLayer* pager = nullptr;
};

TEST_F(PagerTest, CreationLaysPagesOutAndResetsCounters) {
    // The width comes from the touch rect, and pages stand one width apart, so the third starts at
    // 2 * 768 = 1536.
    EXPECT_EQ(pager->pageWidth, 768);
    EXPECT_EQ(pager->pageCount, 3);
    EXPECT_EQ(pager->currentPage, 1);
    const auto& pages = pager->getChildren();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_FLOAT_EQ(pages[2]->getPositionX(), 1536);
    EXPECT_EQ(tree_select_level, 1);
    EXPECT_EQ(DrawingPage, 0);
}

TEST_F(PagerTest, SeventhOfThePageWidthDecides) {
    struct {
        float dx;
        int page;
    } cases[] = {{-109, 1}, {-110, 2}};
    // 768 / 7 is about 109.7: a drag of 109 falls short and springs back, while 110 turns the
    // page.
    for (auto c : cases) {
        SCOPED_TRACE(c.dx);
        // Each case starts from page 1 at rest, with pageno set to match.
        pager->moveToPage(1);
        session->wait(0.4f);
        pageno = 1;
        const size_t scrolls = effects("scroll.mp3");
        swipe(500, c.dx);
        EXPECT_EQ(pager->currentPage, c.page);
        EXPECT_EQ(effects("scroll.mp3"), scrolls + (c.page == 2 ? 1 : 0));
        // The row moves left by one width for each page passed: 0 on page 1, -768 on page 2.
        EXPECT_FLOAT_EQ(pager->getPositionX(), 768.f * float(1 - c.page));
        EXPECT_EQ(Touch_Tap, 2);
    }
}

TEST_F(PagerTest, TurnsMoveAllThreeCountersTogether) {
    pageno = 1;
    swipe(600, -300);
    swipe(600, -300);
    EXPECT_EQ(pager->currentPage, 3);
    EXPECT_EQ(pageno, 3);
    // Counts from zero, so it stays one below the other counters.
    EXPECT_EQ(DrawingPage, 2);
    EXPECT_EQ(tree_select_level, 3);
    swipe(200, 300);
    EXPECT_EQ(pager->currentPage, 2);
    EXPECT_EQ(pageno, 2);
    EXPECT_EQ(DrawingPage, 1);
    EXPECT_EQ(tree_select_level, 2);
}

TEST_F(PagerTest, NoTurnPastTheEndsSpringsBack) {
    // 300 is well over the turning distance, so only the end of the row can stop this.
    swipe(200, 300); // right on the first page
    EXPECT_EQ(pager->currentPage, 1);
    EXPECT_FLOAT_EQ(pager->getPositionX(), 0);
    swipe(600, -300);
    swipe(600, -300);
    // Taken after the two real turns, so the refused third swipe must add no sound.
    const size_t scrolls = effects("scroll.mp3");
    swipe(600, -300); // left on the last page
    EXPECT_EQ(pager->currentPage, 3);
    EXPECT_EQ(effects("scroll.mp3"), scrolls);
    EXPECT_FLOAT_EQ(pager->getPositionX(), -1536);
}

TEST_F(PagerTest, TheRowFollowsTheFinger) {
    // Down and move get a frame each, so the row's position can be read while the finger is still
    // on the screen.
    session->down(0, 500, 500);
    session->tick();
    session->move(0, 450, 500);
    session->tick();
    EXPECT_FLOAT_EQ(pager->getPositionX(), -50);
    EXPECT_EQ(Touch_Tap, 2);
    // 50 units are short of a turn, so the release brings the row back to 0.
    session->up(0, 450, 500);
    session->wait(0.4f);
    EXPECT_FLOAT_EQ(pager->getPositionX(), 0);
}

TEST_F(PagerTest, SwipeEndingOutsideTheTouchRectSpringsBack) {
    // The rect covers heights 300 to 700. The touch starts inside at 500 and ends outside at 900,
    // so its 400 units of travel must not turn the page.
    build(eng::Rect(0, 300, 768, 400));
    session->down(0, 600, 500);
    session->tick();
    session->move(0, 400, 500);
    session->tick();
    session->move(0, 200, 900);
    session->tick();
    session->up(0, 200, 900);
    session->wait(0.4f);
    EXPECT_EQ(pager->currentPage, 1);
    EXPECT_FLOAT_EQ(pager->getPositionX(), 0);
}

// Each flag is tried alone and cleared at the end of its pass, so the second pass does not depend
// on the first.
TEST_F(PagerTest, SpaDragAndTowelFlagsFreezeTheRow) {
    for (bool* flag : {&scroll_disable, &towel_touch}) {
        *flag = true;
        session->down(0, 600, 500);
        session->tick();
        session->move(0, 300, 500);
        session->tick();
        EXPECT_FLOAT_EQ(pager->getPositionX(), 0);
        session->up(0, 300, 500);
        session->wait(0.4f);
        EXPECT_EQ(pager->currentPage, 1);
        EXPECT_EQ(Touch_Tap, 2); // the gesture is still judged
        *flag = false;
    }
}

TEST_F(PagerTest, SetTouchOffHoldsOnlyUntilTheNextHandledTouchEnds) {
    pager->SetTouchOff(true);
    EXPECT_FALSE(pager->pagingEnabled);
    // This swipe turns nothing, but its end switches paging on again, which is why the next one
    // works.
    swipe(600, -300);
    EXPECT_EQ(pager->currentPage, 1);
    EXPECT_TRUE(pager->pagingEnabled);
    swipe(600, -300);
    EXPECT_EQ(pager->currentPage, 2);
    pager->SetTouchOff(false);
    EXPECT_TRUE(pager->pagingEnabled);
    swipe(600, -300);
    EXPECT_EQ(pager->currentPage, 3);
}

TEST_F(PagerTest, TapVerdict) {
    // Starts from the swipe value, so the 1 below must come from the tap.
    Touch_Tap = 2;
    session->tap(300, 500);
    EXPECT_EQ(Touch_Tap, 1);
    // 14 units of travel is still a tap, 15 a swipe.
    session->drag(300, 500, 314, 500, 2);
    EXPECT_EQ(Touch_Tap, 1);
    session->drag(300, 500, 285, 500, 2);
    EXPECT_EQ(Touch_Tap, 2);
    // 14 units to the left, matching the 14 to the right above: the limit applies to the distance,
    // not the direction.
    session->drag(300, 500, 286, 500, 2);
    EXPECT_EQ(Touch_Tap, 1);
}

TEST_F(PagerTest, ClaimsNothingWhileDrawingTouchIsOff) {
    isDrawingTouch = false;
    swipe(600, -300);
    EXPECT_EQ(pager->currentPage, 1);
    EXPECT_FLOAT_EQ(pager->getPositionX(), 0);
}

TEST_F(PagerTest, RunningViewFourOutsideTheSpaIsHarmless) {
    // A stale Running_View of 4 with the pager in another scene: the spa hook finds no
    // spa, and the turn is a whole ordinary one.
    Running_View = 4;
    pageno = 1;
    const size_t scrolls = effects("scroll.mp3");
    // The child count and the running scene are compared afterwards, to show that the hook left
    // nothing behind.
    const size_t hostChildren = host->getChildren().size();
    swipe(600, -300);
    EXPECT_EQ(pager->currentPage, 2);
    EXPECT_FLOAT_EQ(pager->getPositionX(), -768);
    EXPECT_EQ(pageno, 2);
    EXPECT_EQ(DrawingPage, 1);
    EXPECT_EQ(tree_select_level, 2);
    EXPECT_EQ(effects("scroll.mp3"), scrolls + 1);
    EXPECT_EQ(host->getChildren().size(), hostChildren);
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), host->getParent());
    // And the pager goes on turning both ways.
    swipe(200, 300);
    EXPECT_EQ(pager->currentPage, 1);
    // A global outlives the test, so it is put back for those that follow.
    Running_View = 0;
}

class SpaPagerTest : public ShellTest {};

TEST_F(SpaPagerTest, PageTurnResetsTheSpaNodes) {
    // The value 4 is what makes a page turn look for the spa.
    Running_View = 4;
    open(phase7_SpaView::scene());
    auto* spa = running<phase7_SpaView>();
    ASSERT_NE(spa, nullptr);
    ASSERT_NE(spa->pager, nullptr);
    EXPECT_EQ(pageno, 1);
    // The tool pager lies in the band 70..220 of the spa layer, drawn at 85 % height about
    // the centre: window y = 512 + (y - 512) * 0.85.
    const float y = 512 + (150 - 512) * 0.85f;
    // Height 150 in the layer is drawn at 512 - 362 * 0.85 = 204.3 in the window.
    auto turn = [&](float dx) {
        session->drag(500, y, 500 + dx, y, 4);
        session->wait(0.4f);
    };
    // Gets to page 3 before the nodes are changed, since these turns could reset them too.
    turn(-300);
    turn(-300);
    ASSERT_EQ(pageno, 3);
    // The spa has used things: masks on, showers dimmed, slices moved onto the eyes.
    for (eng::Sprite* s : {spa->mask1Overlay, spa->mask2Overlay, spa->mask3Overlay})
        s->setOpacity(200);
    for (eng::Sprite* s : {spa->page1Shower, spa->page2Shower, spa->page4Shower})
        s->setOpacity(255);
    for (eng::Sprite* s : {spa->eyeCucumberA, spa->eyeCucumberB})
        s->setOpacity(255);
    for (eng::Sprite* s : {spa->plateSliceA, spa->plateSliceB}) {
        s->setOpacity(0);
        // A place away from the plate, so the return to it can be seen.
        s->setPosition(10, 10);
    }
    turn(-300); // on to page 4: the slices stay used
    ASSERT_EQ(pageno, 4);
    // Masks and showers are reset by this turn, whereas the cucumber slices wait for the next one.
    EXPECT_EQ(spa->mask1Overlay->getOpacity(), 0);
    EXPECT_EQ(spa->page4Shower->getOpacity(), 155);
    EXPECT_EQ(spa->eyeCucumberA->getOpacity(), 255);
    EXPECT_EQ(spa->plateSliceA->getOpacity(), 0);
    turn(-300); // page 5
    ASSERT_EQ(pageno, 5);
    // Now the slices swap back: hidden on the eyes, visible on the plate and at their own places
    // again.
    EXPECT_EQ(spa->eyeCucumberA->getOpacity(), 0);
    EXPECT_EQ(spa->eyeCucumberB->getOpacity(), 0);
    EXPECT_EQ(spa->plateSliceA->getOpacity(), 255);
    EXPECT_EQ(spa->plateSliceB->getOpacity(), 255);
    EXPECT_EQ(spa->plateSliceA->getPosition(), eng::Vec2(344, 220));
    EXPECT_EQ(spa->plateSliceB->getPosition(), eng::Vec2(413, 220));
}

} // namespace
