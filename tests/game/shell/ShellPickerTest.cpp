// The activity picker and the way in and out of every activity.
#include <functional>

#include "ShellTestSupport.h"
#include "core/LanguageSelection.h"
#include "decorations/Phase_5_Tree_View.h"
#include "decorations/Phase_6_Cake_Decoration.h"
#include "decorations/Tree_view_Level_Screen.h"
#include "minigames/DrawingView_Paging.h"
#include "minigames/Find_the_objects.h"
#include "minigames/Music_view.h"
#include "minigames/Phase6_DrawingView.h"
#include "salon/HairSalon.h"
#include "shell/Quenlit_Vistra_Brundo_Main_Screen.h"
#include "shell/SettingPanel.h"
#include "shell/view_selection.h"
#include "spa/phase7_SpaView.h"
#include "studio/DressUp.h"
#include "studio/MakeupView.h"

namespace {

using Home = Quenlit_Vistra_Brundo_Main_Screen;

// Drives the activity picker, and then the activities' own screens, through a host session and
// checks what a player would see, hear and cause. PickerTest starts every test with a picker whose
// rows have finished sliding in; a test taps nodes by image name, advances session time, and looks
// at the running scene, the recorded audio and Java calls, and globals such as Running_View.
// FrameTest opens activity scenes directly and checks their way back to the picker. Scene changes
// take effect on a later tick, so each check of the running scene comes after a tick, a tap or a
// wait.
class PickerTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        openPicker();
    }
    view_selection* openPicker() {
        // open() must come first: it replaces the scene and runs one tick, and running<>() can
        // find the new picker only after that.
        open(view_selection::scene());
        picker = running<view_selection>();
        EXPECT_NE(picker, nullptr);
        // The rows slide in within 0.5 s.
        session->wait(0.6f);
        return picker;
    }
    // Counts on the picker stored by the last openPicker(), so call it only while that picker is
    // still the running screen.
    size_t bursts() const {
        size_t n = 0;
        for (auto* p : childrenOf<eng::ParticleSystem>(picker))
            if (p->getFile() == "Level_select_Particle.plist") ++n;
        return n;
    }
    view_selection* picker = nullptr;
};

// One picker button and what it must lead to. isRunning is a function because the activity's scene
// does not exist until well after the tap, so the question has to be asked at check time.
struct Activity {
    const char* button;
    int runningView;
    std::function<bool()> isRunning;
};

// Wraps the protected helper for the table below.
struct Access : ShellTest {
    using ShellTest::running;
};

// runningView goes from 1 to 9 in table order. The tree and paint buttons lead to a chooser first
// (Tree_view_Level_Screen and DrawingView_Paging), not straight to the tree or the canvas.
const Activity kActivities[] = {
    {"Dress_View_Button.png", 1, [] { return Access::running<DressUp>() != nullptr; }},
    {"view_cake_decoration_.png", 2, [] { return Access::running<Phase_6_Cake_Decoration>() != nullptr; }},
    {"Tree_View_Button.png", 3, [] { return Access::running<Tree_view_Level_Screen>() != nullptr; }},
    {"sap-view.png", 4, [] { return Access::running<phase7_SpaView>() != nullptr; }},
    {"make-up.png", 5, [] { return Access::running<MakeupView>() != nullptr; }},
    {"Music_View_Button.png", 6, [] { return Access::running<Music_view>() != nullptr; }},
    {"Paint_View_Button.png", 7, [] { return Access::running<DrawingView_Paging>() != nullptr; }},
    {"Find_The_Object_View_Button.png", 8, [] { return Access::running<Find_the_objects>() != nullptr; }},
    {"level_Hair_salon.png", 9, [] { return Access::running<HairSalon>() != nullptr; }},
};

TEST_F(PickerTest, EachButtonOpensItsActivityOneSecondLater) {
    for (const Activity& a : kActivities) {
        SCOPED_TRACE(a.button);
        // The previous round ended inside an activity, so each button needs a new picker; this
        // also renews the pointer that bursts() reads.
        openPicker();
        // Taken after the picker is built, so its own creation calls stay out of the exact
        // comparison below.
        const size_t mark = audioMark();
        ASSERT_TRUE(session->tapNode(a.button));
        EXPECT_EQ(Running_View, a.runningView);
        // The space after stopAllEffects is real: audioSince() joins call and file with a space,
        // and this call has no file.
        EXPECT_EQ(audioSince(mark), (std::vector<std::string>{"stopAllEffects ", "playEffect particle 2.mp3",
                                                              "playEffect other button.mp3"}));
        EXPECT_EQ(bursts(), 1u);
        // The two waits bracket the delay: at 0.95 s the picker must still be there, at 1.05 s the
        // activity must be running.
        session->wait(0.95f);
        EXPECT_NE(running<view_selection>(), nullptr);
        session->wait(0.1f);
        EXPECT_TRUE(a.isRunning());
    }
}

TEST_F(PickerTest, CreationCallsAndLayout) {
    // SetUp has built exactly one picker, so one ad request is the count for a single creation.
    EXPECT_EQ(javaCalls("showInterstitialAd"), 1u);
    EXPECT_EQ(javaArgs("sendScreen").back(), "ZorabelQuenlitVistraBrundo_view_selection");
    EXPECT_EQ(pageno, 1);
    EXPECT_FALSE(isMinigameComeFromHome);
    for (int r = 0; r < 3; ++r)
        EXPECT_FLOAT_EQ(picker->rowMenus[r]->getPositionX(), 375);
    // Three buttons a row, side by side inside the screen.
    for (int r = 0; r < 3; ++r) {
        // Items are stored row by row: row 2, k = 1 is item 7. The first item of a row has no left
        // neighbour and skips the overlap check.
        for (int k = 0; k < 3; ++k) {
            const eng::Rect box = host::HostSession::worldBox(picker->activityItems[3 * r + k]);
            EXPECT_GE(box.getMinX(), 0);
            EXPECT_LE(box.getMaxX(), 768);
            if (k == 0) continue;
            const eng::Rect left = host::HostSession::worldBox(picker->activityItems[3 * r + k - 1]);
            // Strictly less, so two neighbouring boxes may not even share an edge.
            EXPECT_LT(left.getMaxX(), box.getMinX());
        }
    }
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(picker->activityItems[i]->getOpacity(), 255);
    // The ninth item is drawn fainter than the other eight, which is why the loop above stops
    // before it.
    EXPECT_EQ(picker->activityItems[8]->getOpacity(), 160);
    // The backdrop leaves the back control free.
    EXPECT_FALSE(host::HostSession::worldBox(picker->backdropItem)
                     .intersectsRect(host::HostSession::worldBox(picker->backButton)));
}

TEST_F(PickerTest, RescaleFollowsTheHost) {
    // The host sends a percentage as text: "80" must end as a vertical scale of 0.8 once the 0.55
    // s wait is over.
    session->java("ScaleMyView", "80");
    session->wait(0.55f);
    EXPECT_NEAR(picker->getScaleY(), 0.8f, 1e-4);
}

TEST_F(PickerTest, SecondTapWithinTheSecondIsIgnored) {
    ASSERT_TRUE(session->tapNode("Music_View_Button.png"));
    // tapNode() returning true means the tap was delivered, not that the picker acted on it.
    // Running_View staying at 6 and the single burst show that both later taps were ignored.
    ASSERT_TRUE(session->tapNode("Music_View_Button.png"));
    ASSERT_TRUE(session->tapNode("sap-view.png"));
    EXPECT_EQ(Running_View, 6);
    EXPECT_EQ(bursts(), 1u);
    session->wait(1.0f);
    EXPECT_NE(running<Music_view>(), nullptr);
}

TEST_F(PickerTest, SalonTapDuringAnotherWaitOpensTheSalonAtTheFirstTime) {
    ASSERT_TRUE(session->tapNode("Music_View_Button.png"));
    session->wait(0.5f);
    ASSERT_TRUE(session->tapNode("level_Hair_salon.png"));
    // Unlike the other buttons, the salon is accepted while an opening is pending: it overwrites
    // the 6 of the music tap and adds its own burst. The waiting time is not restarted, so the
    // salon opens about 1 s after the music tap, not 1.5 s.
    EXPECT_EQ(Running_View, 9);
    EXPECT_EQ(bursts(), 2u);
    // 0.5 s + two tap frames + 0.45 s: the first tap's second is over; the scene enters next frame.
    session->wait(0.45f);
    EXPECT_NE(running<view_selection>(), nullptr);
    session->wait(0.05f);
    EXPECT_NE(running<HairSalon>(), nullptr);
}

TEST_F(PickerTest, TwoSalonTapsGiveTwoBurstsAndOneOpening) {
    ASSERT_TRUE(session->tapNode("level_Hair_salon.png"));
    session->wait(0.3f);
    ASSERT_TRUE(session->tapNode("level_Hair_salon.png"));
    EXPECT_EQ(bursts(), 2u);
    EXPECT_EQ(effects("particle 2.mp3"), 2u);
    // About 1 s after the first tap. Had the second tap at 0.3 s restarted the wait, the picker
    // would still be up until about 1.3 s.
    session->wait(0.7f);
    EXPECT_NE(running<HairSalon>(), nullptr);
}

TEST_F(PickerTest, BackDuringTheWaitGoesHomeAndNothingOpens) {
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "back control" : "back key");
        // The first way ends on the home screen, so the second needs a picker of its own.
        openPicker();
        ASSERT_TRUE(session->tapNode("sap-view.png"));
        session->wait(0.3f);
        if (way == 0)
            ASSERT_TRUE(session->tapNode("Phse_5_previous_button.png"));
        else
            session->back();
        session->tick();
        EXPECT_NE(running<Home>(), nullptr);
        // Runs to about 1.8 s after the tap, well past the one-second delay, so an opening that
        // survived the leaving would show up here as a different scene.
        session->wait(1.5f);
        EXPECT_NE(running<Home>(), nullptr);
    }
}

TEST_F(PickerTest, BackControlCountsWhereTheTouchEnds) {
    const eng::Rect box = host::HostSession::worldBox(picker->backButton);
    // The press starts at (600, 100) and slides to the middle of the back control before it is
    // released there.
    session->down(0, 600, 100);
    session->tick();
    session->move(0, box.getMidX(), box.getMidY());
    session->up(0, box.getMidX(), box.getMidY());
    session->tick();
    session->tick();
    EXPECT_NE(running<Home>(), nullptr);
}

TEST_F(PickerTest, BackKeyClosesThePopupFirst) {
    session->wait(0.6f); // the language button pops up by 1.1 s
    ASSERT_TRUE(session->tapNode("ms_mulity-button.png"));
    LanguageSelection* popup = LanguageSelection::findOpen(picker);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), 200001);
    // Read once the popup is up, so the comparison below counts just the call made by closing it.
    const size_t shown = javaCalls("showMore");
    session->back();
    session->tick();
    EXPECT_EQ(LanguageSelection::findOpen(picker), nullptr);
    EXPECT_FALSE(isMinigameOpen);
    EXPECT_EQ(javaCalls("showMore"), shown + 1);
    // Compares with the stored pointer: the first back press must keep this very picker, not build
    // another one.
    EXPECT_EQ(running<view_selection>(), picker);
    session->back();
    session->tick();
    EXPECT_NE(running<Home>(), nullptr);
}

TEST_F(PickerTest, EveryReturnBuildsAFreshPicker) {
    ASSERT_TRUE(session->tapNode("Music_View_Button.png"));
    session->wait(1.1f);
    // A value the picker never sets, so the 1 expected below proves that the new picker resets it.
    pageno = 4;
    session->back();
    session->tick();
    // The member picker still points to the one that was left, so the new one is kept in its own
    // variable.
    auto* again = running<view_selection>();
    ASSERT_NE(again, nullptr);
    // A total for the session: one request from SetUp's picker and one from this return.
    EXPECT_EQ(javaCalls("showInterstitialAd"), 2u);
    EXPECT_EQ(pageno, 1);
    // The rows start off screen and slide in again.
    EXPECT_GT(again->rowMenus[0]->getPositionX(), 768);
    // Rows enter from opposite sides: row 0 starts beyond the right edge at 768, row 1 beyond the
    // left edge at 0.
    EXPECT_LT(again->rowMenus[1]->getPositionX(), 0);
    session->wait(0.5f);
    EXPECT_FLOAT_EQ(again->rowMenus[0]->getPositionX(), 375);
}

// --- the activities' frames ----------------------------------------------------

struct Frame {
    const char* name;
    std::function<eng::Scene*()> scene;
    // Effect played by the back key. Spa and canvas spell it with a capital O, and the comparison
    // is case sensitive. The menu button's sound is the lower-case one for all six.
    const char* backSound;
    const char* screen;
    // Reads the global when called. A plain pointer in the table would be copied at start-up,
    // before any scene had set it.
    std::function<SettingPanel*()> panel;
};

// Starts without a picker, so each test opens the scene it needs.
class FrameTest : public ShellTest {};

const Frame kFrames[] = {
    {"spa", phase7_SpaView::scene, "Other button.mp3", "phase7_SpaView", [] { return Phase7_setting; }},
    {"tree", Phase_5_Tree_View::scene, "other button.mp3", "Phase_5_Tree_View", [] { return TreeView_setting; }},
    {"cake", Phase_6_Cake_Decoration::scene, "other button.mp3", "Phase_6_Cake_Decoration", [] { return cakeSetting; }},
    {"pairs", Find_the_objects::scene, "other button.mp3", "Find_the_objects", [] { return Find_setting; }},
    {"music", Music_view::scene, "other button.mp3", "Music_view", [] { return Music_setting; }},
    {"canvas", Phase6_DrawingView::scene, "Other button.mp3", "Phase6_DrawingView", [] { return Phase6_setting; }},
};

TEST_F(FrameTest, MenuButtonAndBackKeyReturnToThePicker) {
    for (const Frame& f : kFrames) {
        SCOPED_TRACE(f.name);
        open(f.scene());
        EXPECT_EQ(javaArgs("sendScreen").back(), std::string("ZorabelQuenlitVistraBrundo_") + f.screen);
        SettingPanel* panel = f.panel();
        ASSERT_NE(panel, nullptr);
        // Parked far outside the window: while an activity is freshly opened its gear cannot be
        // seen or tapped.
        EXPECT_EQ(panel->gearMenu->getPosition(), eng::Vec2(1e8f, 1e8f));

        size_t mark = audioMark();
        ASSERT_TRUE(session->tapNode("ms_menu_button.png"));
        std::vector<std::string> calls = audioSince(mark);
        // If fewer than two calls were made, resize() pads with empty strings and the comparison
        // fails cleanly instead of reading past the end.
        calls.resize(2); // then the new picker's volumes
        EXPECT_EQ(calls, (std::vector<std::string>{"stopAllEffects ", "playEffect other button.mp3"}));
        EXPECT_NE(running<view_selection>(), nullptr);

        // The menu button has left the activity, so it is opened again for the back key.
        open(f.scene());
        mark = audioMark();
        session->back();
        // The sounds are recorded during back() itself; the picker enters only with the tick
        // further down.
        calls = audioSince(mark);
        calls.resize(2);
        EXPECT_EQ(calls, (std::vector<std::string>{"stopAllEffects ", std::string("playEffect ") + f.backSound}));
        session->tick();
        EXPECT_NE(running<view_selection>(), nullptr);
    }
}

TEST_F(FrameTest, ShellMembersHaveTheirPlaces) {
    open(Phase_5_Tree_View::scene());
    auto* tree = running<Phase_5_Tree_View>();
    ASSERT_NE(tree, nullptr);
    // Mode 1 is delete mode off, which goes with the hidden delete button; 2 is on.
    EXPECT_EQ(tree->deleteMode, 1);
    EXPECT_FALSE(tree->deleteButton->isVisible());
    EXPECT_EQ(tree->deleteButton->getImageFile(), "Phase_5_Close-Button.png");

    open(Phase_6_Cake_Decoration::scene());
    auto* cake = running<Phase_6_Cake_Decoration>();
    ASSERT_NE(cake, nullptr);
    EXPECT_EQ(cake->deleteMode, 1);
    EXPECT_EQ(cake->deleteButton->getZOrder(), 15);
    EXPECT_FALSE(cakeSetting->gearItem->isVisible()); // hidden before it was parked

    open(phase7_SpaView::scene());
    auto* spa = running<phase7_SpaView>();
    ASSERT_NE(spa, nullptr);
    EXPECT_EQ(spa->mask1Overlay->getImageFile(), "phase7_Face Mask_01.png");
    EXPECT_EQ(spa->eyeCucumberB->getImageFile(), "phase7_Cucumber_02.png");
    EXPECT_EQ(spa->page2Shower->getOpacity(), 155);
    EXPECT_EQ(spa->plateSliceA->getImageFile(), "phase7_Cucumber_1_button.png");
    EXPECT_TRUE(isDrawingTouch);

    // Must be set before scene() runs, because the game takes its level from this global while it
    // is being built.
    fnd_obj_level = 4;
    open(Find_the_objects::scene());
    ASSERT_NE(running<Find_the_objects>(), nullptr);
    EXPECT_EQ(running<Find_the_objects>()->level, 4);
}

TEST_F(FrameTest, TreePickerTakesTapsFromOnePointSevenSeconds) {
    open(Tree_view_Level_Screen::scene());
    session->wait(1.0f);
    // At 1.0 s the picker is not yet listening, so this tap on the tree must have no effect even a
    // second later.
    session->tap(340, 512);
    session->wait(1.0f);
    EXPECT_NE(running<Tree_view_Level_Screen>(), nullptr);
    // Swipe to the third tree and tap it.
    session->drag(600, 512, 300, 512, 4);
    // Lets the page settle before the next swipe. Two swipes lead to level 3, so the numbering
    // starts at 1.
    session->wait(0.4f);
    session->drag(600, 512, 300, 512, 4);
    session->wait(0.4f);
    EXPECT_EQ(tree_select_level, 3);
    session->tap(340, 512);
    // The selection burst runs on the tick after the tap.
    EXPECT_EQ(effects("particle 2.mp3"), 1u);
    session->wait(0.6f);
    auto* tree = running<Phase_5_Tree_View>();
    ASSERT_NE(tree, nullptr);
    // The level chosen by swiping must reach the tree screen as its picture number.
    EXPECT_EQ(tree->treeSprite->getImageFile(), "Phase_5_Tree_3.png");
}

TEST_F(FrameTest, TreePickerSwipeEndingOnTheTreeOpensNothing) {
    open(Tree_view_Level_Screen::scene());
    // Past the 1.7 s from which taps count, so if nothing opens it is the swipe that was refused,
    // not an early touch.
    session->wait(1.8f);
    session->drag(420, 512, 360, 512, 4);
    session->wait(1.0f);
    EXPECT_NE(running<Tree_view_Level_Screen>(), nullptr);
}

TEST_F(FrameTest, ColouringPickerOpensTheCanvasOfThePageShown) {
    open(DrawingView_Paging::scene());
    session->wait(1.0f);
    // Too early at 1.0 s, so nothing opens. The 4.1 s wait below brings the screen to about 5.6 s,
    // when touches work.
    session->tap(384, 512);
    session->wait(0.5f);
    EXPECT_NE(running<DrawingView_Paging>(), nullptr);
    session->wait(4.1f);
    session->drag(600, 600, 300, 600, 4);
    session->wait(0.4f);
    EXPECT_EQ(DrawingPage, 1);
    session->tap(384, 512);
    session->wait(0.6f);
    auto* canvas = running<Phase6_DrawingView>();
    ASSERT_NE(canvas, nullptr);
    // DrawingPage counts from 0 and the picture files from 1: one swipe gives page 1 and file
    // number 2.
    EXPECT_EQ(canvas->lineArt->getImageFile(), "drwaingObjectBig_2.png");
}

TEST_F(FrameTest, ColouringPickerBeforeAnyReportKeepsTheFullHeight) {
    open(DrawingView_Paging::scene());
    auto* pages = running<DrawingView_Paging>();
    ASSERT_NE(pages, nullptr);
    // Without a ScaleMyView report from the host there is no ad to make room for, so the scale
    // must stay 1 rather than fall to an unset value.
    EXPECT_FLOAT_EQ(pages->getScaleY(), 1.0f);
    session->java("ScaleMyView", "90");
    session->wait(0.55f);
    EXPECT_NEAR(pages->getScaleY(), 0.9f, 1e-4);
}

} // namespace
