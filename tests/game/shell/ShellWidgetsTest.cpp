// The particle burst layer and the in-activity settings panel.
#include <cstdio>
#include <filesystem>

#include "ShellTestSupport.h"
#include "decorations/Phase_5_Tree_View.h"
#include "minigames/Music_view.h"
#include "shell/ParticleSetup.h"
#include "shell/SettingPanel.h"
#include "shell/view_selection.h"
#include "studio/DressUp.h"
#include "studio/MakeupView.h"

namespace {

// Fixture for the burst layer alone in a scene. Tests judge a burst by the particle systems among
// the layer's children and by the effects recorded since the session began.
class BurstTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        eng::Scene* scene = eng::Scene::create();
        burst = ParticleSetup::create();
        scene->addChild(burst);
        open(scene);
    }
    // Collected afresh from the layer's children on each call, so a result held across a tick can
    // be out of date.
    std::vector<eng::ParticleSystem*> systems() const { return childrenOf<eng::ParticleSystem>(burst); }
    ParticleSetup* burst = nullptr;
};

// The layer is shifted so that window space and its own space differ: window (300, 400) minus
// (100, 50) gives (200, 350). With the layer at the origin, a missing conversion would go
// unnoticed. No tick runs between a touch and its check, so the point has to be stored while the
// touch is delivered.
TEST_F(BurstTest, TakesTouchesAndKeepsTheLastPointInItsOwnSpace) {
    burst->setPosition(100, 50);
    auto expectPoint = [&](float x, float y) {
        EXPECT_NEAR(burst->touchPoint.x, x, 1e-3f);
        EXPECT_NEAR(burst->touchPoint.y, y, 1e-3f);
    };
    session->down(0, 300, 400);
    expectPoint(200, 350);
    session->move(0, 310, 420);
    expectPoint(210, 370);
    session->up(0, 320, 430);
    expectPoint(220, 380);
}

// A zero delay takes the same scheduled path as any other: nothing is created inside the call, and
// the system and its sound come with the next tick.
TEST_F(BurstTest, DelayZeroStillWaitsForTheNextTick) {
    burst->ResetParticle(false, eng::Vec2(100, 200), 0);
    EXPECT_TRUE(systems().empty());
    session->tick();
    ASSERT_EQ(systems().size(), 1u);
    eng::ParticleSystem* p = systems()[0];
    EXPECT_EQ(p->getFile(), "playnew.plist");
    EXPECT_EQ(p->getPosition(), eng::Vec2(100, 200));
    EXPECT_FLOAT_EQ(p->getDuration(), 0.02f);
    EXPECT_EQ(p->getZOrder(), 10000);
    EXPECT_EQ(effects("particle 2.mp3"), 1u);
}

// The first call sets the time, 1.0 s, and the second at 0.5 s changes only what is shown. Nothing
// exists at 0.95 s and one system exists at 1.05 s. With the mode flag true the burst stands at
// (384, 512), the window centre, whatever point was passed.
TEST_F(BurstTest, SecondCallWhilePendingKeepsTheFirstTimeAndTakesTheLastModeAndPoint) {
    burst->ResetParticle(false, eng::Vec2(100, 200), 1.0f);
    session->wait(0.5f);
    burst->ResetParticle(true, eng::Vec2(5, 5), 3.0f);
    session->wait(0.45f);
    EXPECT_TRUE(systems().empty());
    session->wait(0.1f);
    ASSERT_EQ(systems().size(), 1u);
    EXPECT_EQ(systems()[0]->getFile(), "Blast.plist");
    EXPECT_EQ(systems()[0]->getPosition(), eng::Vec2(384, 512));
    // This runs on to about 4.05 s, past the 3.5 s at which the second call's own delay would have
    // ended, to show that it queued no burst of its own.
    session->wait(3.0f);
    EXPECT_EQ(systems().size(), 1u);
    EXPECT_EQ(effects("particle 2.mp3"), 1u);
}

// Each system emits for only 0.02 s and each round waits 0.5 s, yet all three stay children of the
// layer. Finished systems are not removed, so the count grows with each burst.
TEST_F(BurstTest, BurstsAreKept) {
    for (int i = 0; i < 3; ++i) {
        burst->ResetParticle(false, eng::Vec2(10.f * float(i), 0), 0);
        session->wait(0.5f);
    }
    EXPECT_EQ(systems().size(), 3u);
}

// A settings panel in a scene of its own (or of an activity) with its buttons in place.
class PanelTest : public ShellTest {
protected:
    // Leaves `panel` pointing at a closed panel, child of the given layer at z-order 500, after
    // one tick in the running scene. The scene tree keeps it alive, so the pointer is good only
    // while that scene is.
    void openPanelIn(eng::Layer* layer) {
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(layer);
        panel = SettingPanel::create();
        layer->addChild(panel, 500);
        open(scene);
    }
    // Items' touch is on exactly when their menus take touches.
    bool itemsTouchOn() const {
        // This and itemsTouchOff are not opposites: if only some of the three menus take touches,
        // both return false. Tests therefore expect the one they mean to be true instead of
        // negating the other.
        return panel->menuButtonMenu->isTouchEnabled() && panel->soundMenu->isTouchEnabled() &&
               panel->shareMenu->isTouchEnabled();
    }
    bool itemsTouchOff() const {
        return !panel->menuButtonMenu->isTouchEnabled() && !panel->soundMenu->isTouchEnabled() &&
               !panel->shareMenu->isTouchEnabled();
    }
    // Set by openPanelIn or copied from an activity's global panel; it stays null in tests that
    // use such a global directly.
    SettingPanel* panel = nullptr;
};

// State 1 is closed and 2 is open. A closed panel's share menu is parked far above the window and
// its menu item has zero width. Hide_Buttons goes further and moves all four menus, gear included,
// to (1e8, 1e8).
TEST_F(PanelTest, BuiltClosedWithTheGearAloneTakingTouches) {
    openPanelIn(eng::Layer::create());
    EXPECT_EQ(panel->panelState, 1);
    EXPECT_TRUE(panel->gearMenu->isTouchEnabled());
    EXPECT_TRUE(itemsTouchOff());
    EXPECT_EQ(panel->gearMenu->getPosition(), eng::Vec2(80, 960));
    EXPECT_EQ(panel->shareMenu->getPosition(), eng::Vec2(390, 9600000));
    EXPECT_FLOAT_EQ(panel->menuItem->getScaleX(), 0);
    panel->Hide_Buttons();
    for (eng::Menu* m : {panel->gearMenu, panel->menuButtonMenu, panel->soundMenu, panel->shareMenu})
        EXPECT_EQ(m->getPosition(), eng::Vec2(1e8f, 1e8f));
}

// The state flips at the tap, the animations are over by 0.85 s, and touches come on only after
// 1.5 s. The two waits add up to 1.55 s, just past that point.
TEST_F(PanelTest, OpenFansOutAndTakesTouchesFromOneAndAHalfSeconds) {
    openPanelIn(eng::Layer::create());
    session->tapNode("ms_setting_button.png");
    EXPECT_EQ(panel->panelState, 2);
    EXPECT_EQ(effects("other button.mp3"), 1u);
    session->wait(0.85f);
    EXPECT_FLOAT_EQ(panel->shareItem->getScaleX(), 1);
    EXPECT_FLOAT_EQ(panel->menuItem->getScaleY(), 0.95f);
    EXPECT_FLOAT_EQ(panel->gearItem->getRotation(), 0);
    EXPECT_TRUE(itemsTouchOff());
    session->wait(0.7f);
    EXPECT_TRUE(itemsTouchOn());
}

// The second call closes the panel at 0.5 s, while the first one's switch-on of touches is still
// pending. The 2.0 s wait reaches 2.5 s, past 1.5 s after either call, so a late switch-on of a
// closed panel would show here.
TEST_F(PanelTest, TwoGearTapsWithinTheWaitLeaveTouchOff) {
    openPanelIn(eng::Layer::create());
    panel->Setting();
    session->wait(0.5f);
    panel->Setting();
    EXPECT_EQ(panel->panelState, 1);
    session->wait(2.0f);
    EXPECT_TRUE(itemsTouchOff());
    EXPECT_FLOAT_EQ(panel->menuItem->getScaleX(), 0);
}

// Setting toggles on panelState, so a caller that wants the panel open regardless first forces the
// state to 1. Calling it on an open panel then replays the opening without stopping the pulse
// already running, which is why pulses add up.
TEST_F(PanelTest, CompletionStepWhileOpenOpensAgainAndPulsesStack) {
    openPanelIn(eng::Layer::create());
    panel->Hide_Buttons();
    const float s = POSX();
    auto completion = [&] {
        panel->panelState = 1;
        panel->Setting();
        panel->menuItem->runAction(eng::RepeatForever::create(
            eng::Sequence::create({eng::ScaleTo::create(0.2f, 1.2f * s, 1.2f * s), eng::ScaleTo::create(0.2f, s, s)})));
    };
    panel->Setting();
    session->wait(1.0f);
    ASSERT_EQ(panel->panelState, 2);
    completion();
    EXPECT_EQ(panel->panelState, 2);
    session->wait(1.0f);
    completion();
    session->wait(1.0f);
    // Two forever pulses on the item (the open animations have ended).
    EXPECT_EQ(panel->menuItem->numberOfRunningActions(), 2u);
    panel->Setting(); // closing stops them
    // The one action left is the closing animation itself; both endless pulses are gone, and a
    // second later nothing runs.
    EXPECT_EQ(panel->menuItem->numberOfRunningActions(), 1u);
    session->wait(1.0f);
    EXPECT_EQ(panel->menuItem->numberOfRunningActions(), 0u);
}

// sound_flag is global, so its starting value is asserted before the toggling. Switching back on
// restores 0.2 for music but 1.0 for effects.
TEST_F(PanelTest, SoundTwiceRestoresFlagAndVolume) {
    openPanelIn(eng::Layer::create());
    ASSERT_TRUE(sound_flag);
    panel->Sound();
    EXPECT_FALSE(sound_flag);
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0);
    EXPECT_EQ(panel->soundItem->getNormalImage()->getImageFile(), "ms_sound_off_buton.png");
    panel->Sound();
    EXPECT_TRUE(sound_flag);
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.2f);
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance()->getEffectsVolume(), 1.0f);
    EXPECT_EQ(panel->soundItem->getSelectedImage()->getImageFile(), "ms_sound_on_button.png");
}

TEST_F(PanelTest, MenuLeavesForThePicker) {
    openPanelIn(eng::Layer::create());
    panel->Setting();
    // Marked after Setting, so the sound of opening the panel is not among the calls compared.
    const size_t mark = audioMark();
    panel->Menu();
    EXPECT_EQ(panel->panelState, 1);
    std::vector<std::string> calls = audioSince(mark);
    // If fewer than two calls were recorded, resize pads with empty strings and the comparison
    // fails cleanly. The space after stopAllEffects comes from audioSince joining the call to an
    // empty file name. Stopping has to come first, or it would cut off the click as well.
    calls.resize(2); // then the new picker's volumes
    EXPECT_EQ(calls, (std::vector<std::string>{"stopAllEffects ", "playEffect other button.mp3"}));
    // The scene change takes effect on this tick, which is why panelState is read before it.
    session->tick();
    EXPECT_NE(running<view_selection>(), nullptr);
}

// The tree layer is drawn 1.1 wide and 0.85 high about the window centre.
eng::Vec2 treeToWindow(float x, float y) { return eng::Vec2(384 + (x - 384) * 1.1f, 512 + (y - 512) * 0.85f); }

// The saved file is deleted after each success, so its return shows whether a Share went through.
// The call at 1.4 s is refused and does not restart the wait, since the one at 1.6 s succeeds. Two
// Java calls in total confirm that the refused one sent nothing.
TEST_F(PanelTest, ShareIsBlockedForOneAndAHalfSeconds) {
    openPanelIn(eng::Layer::create());
    panel->Share();
    EXPECT_TRUE(std::filesystem::exists(savedShotPath()));
    EXPECT_EQ(javaArgs("SaveImageAndroidJNI"), std::vector<std::string>{"Image_Save.png"});
    EXPECT_TRUE(logHas("Image Captured Successfully"));
    std::filesystem::remove(savedShotPath());
    session->wait(1.4f);
    panel->Share();
    EXPECT_FALSE(std::filesystem::exists(savedShotPath()));
    session->wait(0.2f);
    panel->Share();
    EXPECT_TRUE(std::filesystem::exists(savedShotPath()));
    EXPECT_EQ(javaCalls("SaveImageAndroidJNI"), 2u);
}

TEST_F(PanelTest, ShareThatCannotBeSavedSaysWhyAndSharesNothing) {
    openPanelIn(eng::Layer::create());
    for (const testsupport::PlantedObstacle& o : testsupport::plantedObstacles()) {
        SCOPED_TRACE(o.why);
        o.plant(savedShotPath());
        // Cleared each round, so that a message from an earlier obstacle cannot satisfy the
        // checks.
        eng::Log::instance().reset();
        panel->Share();
        EXPECT_TRUE(logHas(std::string("Share: Image_Save.png could not be saved (") + o.why + "); nothing is shared"));
        EXPECT_FALSE(logHas("Image Captured Successfully"));
        EXPECT_EQ(javaCalls("SaveImageAndroidJNI"), 0u);
        EXPECT_FALSE(std::filesystem::is_regular_file(savedShotPath()));
        std::filesystem::remove(savedShotPath());
        // Outlasts the 1.5 s share block, so the next round meets its obstacle and not the block.
        session->wait(1.6f);
    }
}

// The file type is read with symlink_status, which does not follow links; a plain is_regular_file
// on the path would also accept a link that still points at the victim.
TEST_F(PanelTest, ShareNeverWritesThroughAPlantedLink) {
    openPanelIn(eng::Layer::create());
    // Has to stand before Share runs and lives to the end of the test, so the victim can still be
    // read; its destructor then removes the folder.
    PlantedLinks links(savedShotPath());
    panel->Share();
    EXPECT_EQ(links.victimText(), "precious");
    // The link at the picture's name is replaced by the picture itself.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(savedShotPath())));
    eng::Image shot;
    EXPECT_TRUE(shot.initWithFile(savedShotPath()));
    EXPECT_EQ(javaCalls("SaveImageAndroidJNI"), 1u);
}

// Share hides controls, takes the picture and shows them again within one call, so the visibility
// checks need no tick and the saved pixels are the only evidence of what was hidden.
TEST_F(PanelTest, ShareLeavesThePanelAndTheDeleteControlsOutOfThePicture) {
    Running_View = 3;
    open(Phase_5_Tree_View::scene());
    auto* tree = running<Phase_5_Tree_View>();
    ASSERT_NE(tree, nullptr);
    panel = TreeView_setting;
    // One placed ornament with its badge, delete mode on; panel buttons back on screen.
    eng::Sprite* ornament = eng::Sprite::create("Phase_5_object_1.png");
    ornament->setPosition(650, 500);
    eng::Sprite* badge = eng::Sprite::create("close.png");
    badge->setPosition(60, 60);
    ornament->addChild(badge, 100, 1);
    // Taking the tag from the tree's own counter and advancing it keeps later ornaments from
    // getting the same one.
    tree->addChild(ornament, 5, tree->nextTag++);
    tree->deleteMode = 2;
    badge->setVisible(true);
    tree->deleteButton->setVisible(true);
    // The gear somewhere on screen where nothing else is.
    panel->gearMenu->setPosition(400, 300);
    session->wait(1.5f);

    panel->Share();
    EXPECT_TRUE(badge->isVisible());
    // The delete button comes back even though it was hidden before (kept on purpose).
    EXPECT_TRUE(tree->deleteButton->isVisible());
    EXPECT_TRUE(panel->gearItem->isVisible());

    eng::Image shot;
    ASSERT_TRUE(shot.initWithFile(savedShotPath()));
    // The probes read window points as pixels one to one, which holds only at this size.
    ASSERT_EQ(shot.getWidth(), 768);
    ASSERT_EQ(shot.getHeight(), 1024);
    struct Probe {
        const char* what;
        eng::Vec2 at; // tree layer coordinates
        Rgb expected;
    };
    // The room's wall where the delete button and the gear would be, the red bauble
    // where its badge would be, and the tree's green.
    const Probe probes[] = {
        {"delete button left out", {601, 949}, {212, 232, 248}},
        {"gear left out", {400, 300}, {231, 241, 251}},
        {"badge left out, its ornament shown", {650, 500}, {227, 101, 119}},
        {"tree shown", {346, 750}, {95, 175, 114}},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        // For the ornament, (650, 500) becomes x = 384 + 266 * 1.1 = 676.6 and y = 512 - 12 * 0.85
        // = 501.8. pixelAt cuts these to 676 and 501 and reads row 1024 - 1 - 501 = 522 from the
        // top.
        const eng::Vec2 w = treeToWindow(p.at.x, p.at.y);
        const Rgb px = pixelAt(shot, w.x, w.y);
        // Colours must match exactly, so a change to the artwork, the layer's scale or a probe
        // point needs new expected values.
        EXPECT_EQ(px.r, p.expected.r);
        EXPECT_EQ(px.g, p.expected.g);
        EXPECT_EQ(px.b, p.expected.b);
    }
}

// In mode 1 the badge is already hidden, and Share must not show it when it puts things back. The
// delete button, in contrast, is visible afterwards in this mode too.
TEST_F(PanelTest, ShareHidesTheBadgesOnlyInDeleteMode) {
    Running_View = 3;
    open(Phase_5_Tree_View::scene());
    auto* tree = running<Phase_5_Tree_View>();
    ASSERT_NE(tree, nullptr);
    eng::Sprite* ornament = eng::Sprite::create("Phase_5_object_1.png");
    eng::Sprite* badge = eng::Sprite::create("close.png");
    badge->setVisible(false);
    ornament->addChild(badge, 100, 1);
    tree->addChild(ornament, 5, tree->nextTag++);
    ASSERT_EQ(tree->deleteMode, 1);
    TreeView_setting->Share();
    EXPECT_FALSE(badge->isVisible());
    EXPECT_TRUE(tree->deleteButton->isVisible());
}

// Running_View alone does not tell what the panel's parent is, so Share has to cope when the two
// disagree or when there is no parent at all.
TEST_F(PanelTest, ShareWithAParentOfAnotherClassTouchesNothingElse) {
    // The panel of the music game while Running_View still says dress-up, tree or makeup.
    for (int view : {1, 2, 3, 5}) {
        SCOPED_TRACE(view);
        Running_View = view;
        open(Music_view::scene());
        panel = Music_setting;
        ASSERT_NE(panel, nullptr);
        panel->Share();
        EXPECT_TRUE(panel->shareItem->isVisible());
    }
    // And a panel that was never added anywhere.
    SettingPanel* orphan = SettingPanel::create();
    orphan->Share();
    // Four music panels and the orphan make five. They share without waiting in between, so the
    // 1.5 s block belongs to each panel and is not common to all.
    EXPECT_EQ(javaCalls("SaveImageAndroidJNI"), 5u);
}

TEST_F(PanelTest, ShareInTheDressUpWithTheHairStripsOpen) {
    Running_View = 1;
    open(DressUp::scene());
    auto* dress = running<DressUp>();
    ASSERT_NE(dress, nullptr);
    dress->openHairStrips();
    session->wait(2.5f);
    ASSERT_TRUE(dress->hairStripsOpen);
    // A reference picture with the strips open, taken before Share and kept apart from the share
    // picture so that the two can be compared.
    const std::string frame = session->dataDir() + "/frame.png";
    ASSERT_TRUE(session->shot(frame));

    Dressup_setting->Share();
    // The strips are back, the side panel and its background stay hidden as before.
    EXPECT_TRUE(dress->hairSubPanel->isVisible());
    EXPECT_FALSE(dress->sidePanelBackground->isVisible());

    // Where the strips' panel stands on screen, the picture shows something else.
    eng::Image before, shot;
    ASSERT_TRUE(before.initWithFile(frame));
    ASSERT_TRUE(shot.initWithFile(savedShotPath()));
    // The box can be measured after Share because the strips are showing again by then.
    const eng::Rect box = host::HostSession::worldBox(dress->hairSubPanel->getChildren().front());
    const Rgb a = pixelAt(before, box.getMidX(), box.getMidY());
    const Rgb b = pixelAt(shot, box.getMidX(), box.getMidY());
    // One differing channel is enough; the check fails only if all three are equal, meaning the
    // strips' panel probably got into the picture.
    EXPECT_FALSE(a.r == b.r && a.g == b.g && a.b == b.b);
}

TEST_F(PanelTest, ShareInTheMakeupPutsTheCategoryStripBack) {
    Running_View = 5;
    open(MakeupView::scene());
    auto* makeup = running<MakeupView>();
    ASSERT_NE(makeup, nullptr);
    // Pins the case under test: with the hair panel closed, the category strip has to return to
    // z-order 50.
    ASSERT_FALSE(hair_panel_open);
    Makeup_setting->Share();
    EXPECT_EQ(makeup->categoryStrip->getZOrder(), 50);
}

// Share rewrites the scene's vertical scale from the stored ad settings: 0.9 is applied as it is,
// while 0 gives full height, 1.0.
TEST_F(PanelTest, ShareRestoresTheAdSqueezeOnlyForAValidRatio) {
    openPanelIn(eng::Layer::create());
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    session->setDefault("isAdLoaded", "bool", "true");
    session->setDefault("AdScaleRatio", "float", "0.9");
    panel->Share();
    EXPECT_FLOAT_EQ(scene->getScaleY(), 0.9f);
    // Without this wait the second Share would be refused by the block and the scale would still
    // read 0.9.
    session->wait(1.6f);
    // A ratio the host never wrote would flatten the screen.
    session->setDefault("AdScaleRatio", "float", "0");
    panel->Share();
    EXPECT_FLOAT_EQ(scene->getScaleY(), 1.0f);
}

} // namespace
