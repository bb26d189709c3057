// The home screen and its settings strip, driven through the host's touches, back key
// and bridge natives.
#include <filesystem>

#include "ShellTestSupport.h"
#include "core/LanguageSelection.h"
#include "shell/Quenlit_Vistra_Brundo_Main_Screen.h"
#include "shell/view_selection.h"

namespace {

using Home = Quenlit_Vistra_Brundo_Main_Screen;

// Tests reach the home screen in two ways: toHome() sits through the splash of the session already
// running, while openHome() puts a new home scene in place directly. Use toHome() when the
// start-up path itself is under test, since openHome() skips it.
class HomeTest : public ShellTest {
protected:
    // The splash hands over to the home screen after 2.0 s.
    Home* toHome() {
        session->wait(2.1f);
        Home* home = running<Home>();
        // EXPECT is used because gtest's ASSERT macros return without a value and so can't be used
        // in a function returning a pointer. A null still reaches the caller, which has to check
        // it before use.
        EXPECT_NE(home, nullptr);
        return home;
    }
    Home* openHome() {
        open(Home::scene());
        return running<Home>();
    }
    // Matches the whole file name, so a particle system loaded under a path prefix would not be
    // counted.
    size_t particles(const Home* home, const std::string& file) const {
        size_t n = 0;
        for (auto* p : childrenOf<eng::ParticleSystem>(home))
            if (p->getFile() == file) ++n;
        return n;
    }
};

TEST_F(HomeTest, TitleWordsFollowTheLanguage) {
    // secondY is the resting height of the second word, the only height here that varies: 840 for
    // languages 8 and 9, 815 for 10. The first and fourth words rest at 962 and 612 in all three
    // cases.
    struct Case {
        int language;
        const char* words[4];
        float secondY;
    } cases[] = {
        {8, {"zorabel_Arabic.png", "quenlit_Arabic.png", "vistra_Arabic.png", "brundo_Arabic.png"}, 840},
        {9, {"zorabel_hindi.png", "quenlit_Hindi.png", "vistra_Hindi.png", "brundo_Hindi.png"}, 840},
        {10,
         {"image_title_zorabel.png", "image_title_quenlit.png", "image_title_vistra.png", "image_title_brundo.png"},
         815},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The stored choice has to be in place before the screen is created, because the pictures
        // are checked straight after openHome() with no wait in between.
        session->setDefault("IsLocalAppLanguage", "bool", "true");
        session->setDefault("MyMultiLanguageID", "int", std::to_string(c.language));
        Home* home = openHome();
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(LanguageID, c.language);
        for (int w = 0; w < 4; ++w)
            EXPECT_EQ(home->titleWords[w]->getImageFile(), c.words[w]);
        // Positions are compared only after this wait, when the words are at rest; the pictures
        // above need no wait.
        session->wait(2.2f);
        EXPECT_FLOAT_EQ(home->titleWords[1]->getPositionY(), c.secondY);
        EXPECT_FLOAT_EQ(home->titleWords[0]->getPositionY(), 962);
        EXPECT_FLOAT_EQ(home->titleWords[3]->getPositionY(), 612);
    }
}

// The device language belongs to the session's options, so it is supplied through this override
// instead of being set in a test body.
class FrenchDeviceTest : public HomeTest {
    host::SessionOptions options() const override {
        host::SessionOptions o;
        o.language = "fr";
        return o;
    }
};

// Goes through the splash and stores no language first, so the French pictures must come from the
// device language alone. The Java side must be told the same number, passed as text.
TEST_F(FrenchDeviceTest, FirstHomeScreenIsAlreadyFrench) {
    Home* home = toHome();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(LanguageID, 1);
    EXPECT_EQ(home->titleWords[0]->getImageFile(), "zorabel_French.png");
    EXPECT_EQ(javaArgs("call_multilang").back(), "1");
}

// Each global first gets a value unlike the one a reset gives, so a reset can be told from a
// variable that was never touched. Running_View and sound_flag are the two that must survive.
TEST_F(HomeTest, CreationResetsPlayButKeepsTheRest) {
    Dress_var = 3, Top_var = 2, hair_no = 7, wing_no = 9, var_blush = 4;
    fnd_obj_level = 4, firstLoad = true, pageno = 3;
    Running_View = 5, sound_flag = false;
    openHome();
    // One sum covers five counters seeded with 25 in total; if a single one kept its seed, the sum
    // would not be 0.
    EXPECT_EQ(Dress_var + Top_var + hair_no + wing_no + var_blush, 0);
    EXPECT_EQ(fnd_obj_level, 1);
    EXPECT_FALSE(firstLoad);
    EXPECT_EQ(pageno, 1);
    EXPECT_TRUE(isMinigameComeFromHome);
    EXPECT_EQ(Running_View, 5);
    EXPECT_FALSE(sound_flag);
}

TEST_F(HomeTest, OpeningCallsAndTheTitleVoice) {
    openHome();
    EXPECT_EQ(javaCalls("showMore"), 1u);
    EXPECT_EQ(javaCalls("mainScreenTrue"), 1u);
    EXPECT_EQ(javaArgs("sendScreen").back(), "ZorabelQuenlitVistraBrundo_Quenlit_Vistra_Brundo_Main_Screen");
    // The voice is delayed: creating the screen must not play it, and it has to be recorded within
    // the next 0.55 s.
    EXPECT_EQ(effects("zorabel quenlit vistra brundo.mp3"), 0u);
    session->wait(0.55f);
    EXPECT_EQ(effects("zorabel quenlit vistra brundo.mp3"), 1u);
}

TEST_F(HomeTest, TwoPlayTapsGiveOneBurstAndOneSceneChange) {
    Home* home = openHome();
    session->wait(1.6f);
    ASSERT_TRUE(session->tapNode("image_play_button.png"));
    ASSERT_TRUE(session->tapNode("image_play_button.png"));
    EXPECT_EQ(effects("Play button.mp3"), 1u);
    EXPECT_EQ(particles(home, "playnew.plist"), 1u);
    // Set after the taps on purpose: finding 1 at the end shows that the value is reset after the
    // tap, on the way to the next scene.
    Character_Selected = 4;
    session->wait(0.6f);
    EXPECT_NE(running<view_selection>(), nullptr);
    EXPECT_EQ(Character_Selected, 1);
}

TEST_F(HomeTest, TitleTapIsIgnoredWhileAPlayTapIsBusy) {
    Home* home = openHome();
    session->wait(1.6f);
    // The title voice has normally played by now, so the test compares with this count instead of
    // with zero.
    const size_t voices = effects("zorabel quenlit vistra brundo.mp3");
    ASSERT_TRUE(session->tapNode("image_play_button.png"));
    const eng::Rect panel = host::HostSession::worldBox(home->titlePanel);
    session->tap(panel.getMinX() + 20, panel.getMinY() + 20);
    EXPECT_EQ(effects("zorabel quenlit vistra brundo.mp3"), voices);
    EXPECT_EQ(effects("Play button.mp3"), 1u);
}

// Two taps in a row add one voice, and a third after 2.0 s adds another, so the count goes from
// voices to voices + 1 to voices + 2.
TEST_F(HomeTest, TitleTapPlaysTheVoiceOncePerTwoSeconds) {
    Home* home = openHome();
    session->wait(1.6f);
    const size_t voices = effects("zorabel quenlit vistra brundo.mp3");
    const eng::Rect panel = host::HostSession::worldBox(home->titlePanel);
    const float x = panel.getMinX() + 20, y = panel.getMinY() + 20;
    session->tap(x, y);
    session->tap(x, y);
    EXPECT_EQ(effects("zorabel quenlit vistra brundo.mp3"), voices + 1);
    session->wait(2.0f);
    session->tap(x, y);
    EXPECT_EQ(effects("zorabel quenlit vistra brundo.mp3"), voices + 2);
}

TEST_F(HomeTest, LanguageButtonOpensThePopupOnlyOnceLanded) {
    Home* home = openHome();
    session->wait(0.5f);
    // tapNode() succeeds here although no popup opens, so its result says nothing about whether
    // the button reacted. At 0.5 s the tap is ignored; after 1.1 s more, 1.6 s in all, the same
    // tap works. Other tests here wait 1.6 s before tapping too.
    ASSERT_TRUE(session->tapNode("image_mulity_button.png"));
    EXPECT_EQ(LanguageSelection::findOpen(home), nullptr);
    session->wait(1.1f);
    const size_t hidden = javaCalls("hideMore");
    ASSERT_TRUE(session->tapNode("image_mulity_button.png"));
    LanguageSelection* popup = LanguageSelection::findOpen(home);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), 100000);
    EXPECT_TRUE(isMinigameOpen);
    EXPECT_EQ(javaCalls("hideMore"), hidden + 2); // the button's and the popup's own
}

TEST_F(HomeTest, BackKeyClosesThePopupFirst) {
    Home* home = openHome();
    session->wait(1.6f);
    ASSERT_TRUE(session->tapNode("image_mulity_button.png"));
    ASSERT_NE(LanguageSelection::findOpen(home), nullptr);
    const size_t popups = javaCalls("mainScreenTrue");
    session->back();
    session->tick();
    EXPECT_EQ(LanguageSelection::findOpen(home), nullptr);
    EXPECT_FALSE(isMinigameOpen);
    EXPECT_EQ(javaCalls("mainScreenTrue"), popups + 1);
    EXPECT_TRUE(logHas("Back Key Click in tag"));
    // The getInstance call marks a back press that the home screen handled itself. The first press
    // is used up by the popup and leaves the count at 0; the second brings it to 1.
    EXPECT_EQ(javaCalls("getInstance"), 0u);
    // Compares the layer's address, so a home screen that had been rebuilt would be noticed.
    EXPECT_EQ(running<Home>(), home);
    session->back();
    session->tick();
    EXPECT_EQ(javaCalls("getInstance"), 1u);
    EXPECT_EQ(running<Home>(), home);
}

TEST_F(HomeTest, BackKeyAfterThePopupClosedItselfIsSafe) {
    Home* home = openHome();
    session->wait(1.6f);
    ASSERT_TRUE(session->tapNode("image_mulity_button.png"));
    ASSERT_TRUE(session->tapNode("PopUp_Close.png"));
    session->tick();
    EXPECT_EQ(LanguageSelection::findOpen(home), nullptr);
    // With the popup gone by its own close button, the very first press must reach the home
    // screen, not be spent on a popup that no longer exists.
    session->back();
    session->tick();
    EXPECT_EQ(javaCalls("getInstance"), 1u);
}

TEST_F(HomeTest, RescaleSqueezesFromTheTop) {
    Home* home = openHome();
    // The report is a percentage sent as text: "85" becomes a vertical scale of 0.85.
    session->java("ScaleMyView", "85");
    session->wait(0.55f);
    EXPECT_NEAR(home->getScaleY(), 0.85f, 1e-4);
    EXPECT_FALSE(IsScaleWithAnimation);
    // An anchor at y = 1 keeps the top edge in place while the height shrinks, so the free space
    // opens at the bottom.
    EXPECT_EQ(home->getAnchorPoint(), eng::Vec2(0.5f, 1.0f));
}

TEST_F(HomeTest, RequestBeforeAnyReportKeepsTheFullHeight) {
    Home* home = openHome();
    // Zero stands for no report yet. Taken as a percentage it would flatten the screen to nothing,
    // so a pending request must leave the scale at 1.
    ScalePixels = 0;
    IsScaleWithAnimation = true;
    session->wait(0.55f);
    EXPECT_FLOAT_EQ(home->getScaleY(), 1.0f);
}

// --- the settings strip ----------------------------------------------------------

class StripTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        home = openHome();
        // A fatal failure in SetUp() makes gtest skip the test body, so the strip tests can use
        // home without checking it again.
        ASSERT_NE(home, nullptr);
    }
    void openStrip() {
        ASSERT_TRUE(session->tapNode("ms_setting_button.png"));
        // Just over the one second after which the sound and share buttons become enabled.
        session->wait(1.05f);
    }
    Home* home = nullptr;
};

TEST_F(StripTest, BuiltClosedBehindTheGear) {
    EXPECT_EQ(home->stripMenu->getPosition(), eng::Vec2(0, 270));
    EXPECT_EQ(home->stripMenu->getZOrder(), 10);
    for (auto* i : {home->gearItem, home->soundItem, home->shareItem})
        EXPECT_EQ(i->getPosition(), eng::Vec2(60, 700));
    EXPECT_FALSE(home->soundItem->isEnabled());
    EXPECT_FALSE(home->shareItem->isEnabled());
    // The three buttons share one spot while closed; the gear comes last among the children so
    // that it is drawn over the other two.
    EXPECT_EQ(home->stripMenu->getChildren().back(), home->gearItem);
}

TEST_F(StripTest, GearFansTheButtonsOutSideBySide) {
    openStrip();
    EXPECT_EQ(home->stripState, 1);
    const float w = home->soundItem->boundingBox().size.width;
    // Each button moves one step of its width plus 15 further right. With a width of 90 the step
    // is 105, giving x = 165 for sound and 270 for share.
    EXPECT_FLOAT_EQ(home->soundItem->getPositionX(), 60 + (w + 15));
    EXPECT_FLOAT_EQ(home->shareItem->getPositionX(), 60 + 2 * (w + 15));
    EXPECT_FLOAT_EQ(home->shareItem->getPositionY(), 700);
    // The two stand apart, right of the gear.
    EXPECT_LT(home->gearItem->boundingBox().getMaxX(), home->soundItem->boundingBox().getMinX());
    EXPECT_LT(home->soundItem->boundingBox().getMaxX(), home->shareItem->boundingBox().getMinX());
    EXPECT_TRUE(home->soundItem->isEnabled());
    EXPECT_TRUE(home->shareItem->isEnabled());
}

TEST_F(StripTest, SecondGearTapWithinASecondCancelsTheEnabling) {
    ASSERT_TRUE(session->tapNode("ms_setting_button.png"));
    session->wait(0.4f);
    ASSERT_TRUE(session->tapNode("ms_setting_button.png"));
    // Runs well past the one-second mark of both taps, so an enabling left over from the first tap
    // would show up below.
    session->wait(2.0f);
    EXPECT_EQ(home->stripState, 0);
    EXPECT_FALSE(home->soundItem->isEnabled());
    EXPECT_FALSE(home->shareItem->isEnabled());
    EXPECT_EQ(home->soundItem->getPosition(), eng::Vec2(60, 700));
    EXPECT_EQ(home->shareItem->getPosition(), eng::Vec2(60, 700));
}

TEST_F(StripTest, GearClickStopsThePreviousClick) {
    ASSERT_TRUE(session->tapNode("ms_setting_button.png"));
    // Saved before the second tap, which replaces lastClickId; the loop then looks for a stop call
    // with this id.
    const unsigned first = home->lastClickId;
    ASSERT_TRUE(session->tapNode("ms_setting_button.png"));
    bool stopped = false;
    for (const auto& c : eng::AudioEngine::getInstance()->calls())
        if (c.call == "stopEffect" && c.id == first) stopped = true;
    EXPECT_TRUE(stopped);
    EXPECT_NE(home->lastClickId, first);
}

TEST_F(StripTest, SoundSwitchTurnsMusicOffAndBackOnAtFullVolume) {
    openStrip();
    ASSERT_TRUE(session->tapNode("ms_sound_on_button.png"));
    EXPECT_FALSE(sound_flag);
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0);
    // The button is now looked up by its other picture, so this line also proves that the picture
    // changed. The file name is really spelled this way.
    ASSERT_TRUE(session->tapNode("ms_sound_off_buton.png"));
    EXPECT_TRUE(sound_flag);
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance()->getBackgroundMusicVolume(), 1.0f);
}

TEST_F(StripTest, TapsAreIgnoredWhileThePopupIsOpen) {
    isMinigameOpen = true;
    // Calls the handler directly with the flag set by hand, so the handler's own check is tested
    // and not a popup covering the button.
    home->ActionOnSettingPanel(home->gearItem);
    EXPECT_EQ(home->stripState, 0);
}

TEST_F(StripTest, ShareThatCannotBeSavedSaysWhyAndSharesNothing) {
    openStrip();
    for (const testsupport::PlantedObstacle& o : testsupport::plantedObstacles()) {
        SCOPED_TRACE(o.why);
        o.plant(savedShotPath());
        // Cleared in each round so that the message found below comes from this obstacle and not
        // from an earlier one.
        eng::Log::instance().reset();
        ASSERT_TRUE(session->tapNode("ms_share_button.png"));
        EXPECT_TRUE(logHas(std::string("Share: Image_Save.png could not be saved (") + o.why + "); nothing is shared"));
        EXPECT_EQ(javaCalls("SaveImageAndroidJNI"), 0u);
        // The strip comes back all the same.
        for (auto* i : {home->gearItem, home->soundItem, home->shareItem})
            EXPECT_TRUE(i->isVisible());
        // Frees the path for the next obstacle. The wait after it outlasts the two seconds during
        // which the share button stays disabled.
        std::filesystem::remove(savedShotPath());
        session->wait(2.1f);
    }
}

TEST_F(StripTest, ShareNeverWritesThroughAPlantedLink) {
    openStrip();
    PlantedLinks links(savedShotPath());
    ASSERT_TRUE(session->tapNode("ms_share_button.png"));
    EXPECT_EQ(links.victimText(), "precious");
    // symlink_status() does not follow links, so a regular file here means the link itself was
    // replaced, not merely that its target is a file.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(savedShotPath())));
    EXPECT_EQ(javaCalls("SaveImageAndroidJNI"), 1u);
}

TEST_F(StripTest, ShareWritesTheFullScreenWithoutTheStrip) {
    session->java("ScaleMyView", "85");
    session->wait(0.6f);
    openStrip();
    ASSERT_TRUE(session->tapNode("ms_share_button.png"));
    // Comparing the whole list also proves that there was exactly one call, and that it carries
    // the bare file name instead of the full path.
    EXPECT_EQ(javaArgs("SaveImageAndroidJNI"), std::vector<std::string>{"Image_Save.png"});
    for (auto* i : {home->gearItem, home->soundItem, home->shareItem})
        EXPECT_TRUE(i->isVisible());

    eng::Image shot;
    ASSERT_TRUE(shot.initWithFile(savedShotPath()));
    ASSERT_EQ(shot.getWidth(), 768);
    ASSERT_EQ(shot.getHeight(), 1024);
    // Gear and sound button left out: the background shows where they stand.
    for (float x : {60.f, 165.f}) {
        SCOPED_TRACE(x);
        // Rows count from the bottom. The buttons' centres lie at 270 + 700 = 970, so row 1000 is
        // 30 units above them.
        const Rgb px = pixelAt(shot, x, 1000);
        EXPECT_EQ(px.r, 0xE4);
        EXPECT_EQ(px.g, 0xF3);
        EXPECT_EQ(px.b, 0xFC);
    }
    // Full height although squeezed: the character (her dress) reaches the bottom row.
    const Rgb foot = pixelAt(shot, 546, 5);
    // Squeezed to 0.85 from the top, the layer would end 0.15 x 1024 = 153.6 units above the
    // bottom. Finding the dress at row 5 shows that the picture was taken at full height.
    EXPECT_EQ(foot.r, 0xF0);
    EXPECT_EQ(foot.g, 0x8C);

    // Afterwards the squeeze stays and later reports no longer change it.
    EXPECT_NEAR(home->getScaleY(), 0.85f, 1e-4);
    session->java("ScaleMyView", "70");
    session->wait(1.0f);
    // A report of 70 would normally give 0.70, and 1.0 s is longer than the rescale needs
    // elsewhere in these tests, so an unchanged 0.85 means the report was ignored.
    EXPECT_NEAR(home->getScaleY(), 0.85f, 1e-4);
}

TEST_F(StripTest, ShareBeforeAnyReportKeepsTheFullHeight) {
    openStrip();
    ASSERT_TRUE(session->tapNode("ms_share_button.png"));
    // No report has arrived, so there is no squeeze to return to and the scale after the share
    // must be 1.
    EXPECT_FLOAT_EQ(home->getScaleY(), 1.0f);
}

TEST_F(StripTest, ShareIsDisabledForTwoSeconds) {
    openStrip();
    ASSERT_TRUE(session->tapNode("ms_share_button.png"));
    EXPECT_FALSE(home->shareItem->isEnabled());
    // The tap is delivered to the disabled button, but the save count must stay at 1 until two
    // seconds have passed.
    ASSERT_TRUE(session->tapNode("ms_share_button.png"));
    EXPECT_EQ(javaCalls("SaveImageAndroidJNI"), 1u);
    session->wait(2.0f);
    ASSERT_TRUE(session->tapNode("ms_share_button.png"));
    EXPECT_EQ(javaCalls("SaveImageAndroidJNI"), 2u);
}

} // namespace
