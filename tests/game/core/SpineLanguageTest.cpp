// Device languages, the stored choice and the language popup.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "GameSceneFixture.h"
#include "HostSession.h"
#include "core/GameState.h"
#include "core/LanguageSelection.h"
#include "core/Languages.h"
#include "core/demoClass.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/JavaGlue.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "shell/Quenlit_Vistra_Brundo_Main_Screen.h"

namespace {

// Keeps the order in which the codes were sent, so the first entry is the launch's or the tap's,
// depending on when the calls were last cleared.
std::vector<std::string> languagesSent(host::HostSession& s) {
    std::vector<std::string> out;
    for (const eng::JavaCall& c : s.javaGlue().calls())
        if (c.method == "call_multilang" && !c.args.empty()) out.push_back(c.args[0]);
    return out;
}

// Names come back in call order with nothing filtered out, so comparing the whole list also
// catches an extra or swapped call.
std::vector<std::string> methodsCalled(host::HostSession& s) {
    std::vector<std::string> out;
    for (const eng::JavaCall& c : s.javaGlue().calls())
        out.push_back(c.method);
    return out;
}

// Counts since the recording began, which clearing the Java calls does not touch. Tests that tap
// therefore take a count first and expect one more.
size_t effectsPlayed(const std::string& file) {
    size_t n = 0;
    for (const auto& c : eng::AudioEngine::getInstance()->calls())
        if (c.call == "playEffect" && c.file == file) ++n;
    return n;
}

// Matches a whole line, so a test has to give the complete text, including the number at its end.
bool logContains(const std::string& line) {
    for (const std::string& l : eng::Log::instance().lines())
        if (l == line) return true;
    return false;
}

// A temporary folder that outlives one session, for "the next launch".
struct TempDir {
    std::string path;
    TempDir() {
        // mkdtemp replaces the six X characters in place, so it needs a writable, NUL-terminated
        // buffer instead of the string itself. On failure the path stays empty, which the test
        // checks before using it.
        std::string tmpl = std::filesystem::temp_directory_path().string() + "/spine-lang-XXXXXX";
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back(0);
        path = mkdtemp(buf.data()) ? buf.data() : "";
    }
    ~TempDir() {
        // The error_code overload reports a failed removal instead of throwing, as an exception
        // leaving a destructor would end the whole test run.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// The screen beneath the popup: a standard touch layer with a full-screen menu item.
class ScreenBeneath : public eng::Layer {
public:
    static ScreenBeneath* create() { return eng::createZeroFilled<ScreenBeneath>(); }
    bool init() override {
        if (!eng::Layer::init()) return false;
        // Gives the layer its own touches besides the menu's, so a leak past the popup shows in
        // touchesSeen even where no item is hit.
        setTouchEnabled(true);
        auto* item = eng::MenuItemImage::create("Splash_ipad_Potrait@Normal.png", "Splash_ipad_Potrait@Normal.png",
                                                [this](eng::Ref*) { ++itemTaps; });
        auto* menu = eng::Menu::create(item);
        // The middle of the 768 by 1024 design space, so the picture lies under every place the
        // tests tap.
        menu->setPosition(384, 512);
        addChild(menu);
        return true;
    }
    void touchesBegan(const eng::TouchSet&, eng::Event*) override { ++touchesSeen; }
    int itemTaps = 0;
    int touchesSeen = 0;
};

class LanguagePopup : public ::testing::Test {
protected:
    // Swaps the splash for a plain scene with counters, so a test sees only what the popup does.
    // The launch's own calls are cleared last; left in, they would stand in front of the popup's
    // in the lists compared whole.
    void SetUp() override {
        s.surface();
        s.tick();
        eng::Scene* scene = eng::Scene::create();
        beneath = ScreenBeneath::create();
        scene->addChild(beneath);
        eng::Director::getInstance()->replaceScene(scene);
        s.tick();
        ASSERT_EQ(runningLayer<ScreenBeneath>(), beneath);
        s.javaGlue().clearCalls();
    }
    // The pointer returned is not owned by the caller. It holds while the popup stays attached; a
    // test that uses it after dismissal has to retain it first.
    LanguageSelection* open() {
        auto* p = LanguageSelection::create();
        beneath->addChild(p, 100000);
        s.tick();
        return p;
    }
    // Looks at the direct children by type, independently of findOpen, so a popup that was
    // dismissed but left attached would still be counted.
    int popupsOn(eng::Node* parent) {
        int n = 0;
        for (eng::Node* c : parent->getChildren())
            n += dynamic_cast<LanguageSelection*>(c) != nullptr;
        return n;
    }
    host::HostSession s;
    ScreenBeneath* beneath = nullptr;
};

} // namespace

// --- the device-language table -------------------------------------------------------------

TEST(SpineLanguages, DeviceCodesAndTheirGameLanguages) {
    // Each row goes from device code to device index to game language: "de" is 10, then 2. Codes
    // not in the table, an empty one, capitals and a region suffix all give 13, the index of "en".
    // "ad" is a known code, yet it ends at the same game language 10.
    struct Case {
        const char* code;
        int index, game;
    } cases[] = {{"de", 10, 2},  {"hr", 22, 10}, {"th", 49, 10}, {"zh", 54, 0}, {"ar", 2, 8},   {"fr", 19, 1},
                 {"es", 15, 3},  {"ru", 41, 4},  {"ko", 29, 5},  {"ja", 26, 6}, {"nl", 34, 7},  {"hi", 21, 9},
                 {"en", 13, 10}, {"ad", 0, 10},  {"xx", 13, 10}, {"", 13, 10},  {"DE", 13, 10}, {"de-DE", 13, 10}};
    for (const Case& c : cases) {
        EXPECT_EQ(Languages::deviceLanguageIndex(c.code), c.index) << c.code;
        // Starts from the expected index and not from the lookup's result, so a fault in one step
        // does not show up as a failure of the other.
        EXPECT_EQ(Languages::gameLanguageForDeviceIndex(c.index), c.game) << c.code;
    }
    // The round trip also proves the codes distinct: if two entries shared one, the lookup could
    // return only one of their indexes.
    for (int i = 0; i < Languages::kDeviceLanguageCount; ++i)
        EXPECT_EQ(Languages::deviceLanguageIndex(Languages::deviceLanguageCode(i)), i);
    // "zh" at 54 is the highest index used above. Outside the table the answer is an empty string
    // and not a null pointer, which EXPECT_STREQ would tell apart.
    EXPECT_STREQ(Languages::deviceLanguageCode(55), "");
    EXPECT_STREQ(Languages::deviceLanguageCode(-1), "");
}

// Launch sends the raw device index on purpose; the home screen then sends the mapped one.
TEST(SpineLanguages, LaunchSendsTheRawIndexAndHomeTheMappedOne) {
    struct Case {
        const char* code;
        const char *launch, *home;
    } cases[] = {{"de", "10", "2"}, {"hr", "22", "10"}, {"th", "49", "10"},
                 {"zh", "54", "0"}, {"ar", "2", "8"},   {"en", "13", "10"}};
    for (const Case& c : cases) {
        host::SessionOptions o;
        o.language = c.code;
        host::HostSession s(o);
        s.surface();
        ASSERT_EQ(languagesSent(s), std::vector<std::string>{c.launch}) << c.code;
        // Until the home screen appears, LanguageID holds a device index and not a game language:
        // "hr" leaves 22 here, which is no valid game language, and only later becomes 10.
        EXPECT_EQ(LanguageID, std::atoi(c.launch)) << c.code;
        // The splash lasts 2.0 seconds, so 2.1 is just past the hand-over.
        s.wait(2.1f);
        ASSERT_NE(runningLayer<Quenlit_Vistra_Brundo_Main_Screen>(), nullptr);
        std::vector<std::string> sent = languagesSent(s);
        ASSERT_EQ(sent.size(), 2u) << c.code;
        EXPECT_EQ(sent[1], c.home) << c.code;
        EXPECT_EQ(LanguageID, std::atoi(c.home)) << c.code;
    }
}

TEST(SpineLanguages, StoredChoiceWinsAtLaunchAndAtHome) {
    host::SessionOptions o;
    o.language = "de";
    host::HostSession s(o);
    // Both keys must be stored before the surface arrives, because the launch already reads them.
    // The device's "de" would give 10 and then 2, so a 5 can only be the stored choice.
    ASSERT_TRUE(s.setDefault("IsLocalAppLanguage", "bool", "true"));
    ASSERT_TRUE(s.setDefault("MyMultiLanguageID", "int", "5"));
    s.surface();
    EXPECT_EQ(languagesSent(s), std::vector<std::string>{"5"});
    EXPECT_EQ(Languages::chooseHomeLanguage(), 5);
    EXPECT_TRUE(logContains("LanguageID IsLocalAppLanguage true 5"));
}

TEST(SpineLanguages, StoredIdOutsideTheGameLanguagesFallsBackToTheDevice) {
    // Game languages run from 0 to 10, so 11 and -1 are the nearest values outside on either side.
    for (const char* bad : {"11", "-1", "1000"}) {
        host::SessionOptions o;
        o.language = "de";
        host::HostSession s(o);
        ASSERT_TRUE(s.setDefault("IsLocalAppLanguage", "bool", "true"));
        ASSERT_TRUE(s.setDefault("MyMultiLanguageID", "int", bad));
        s.surface();
        EXPECT_EQ(languagesSent(s), std::vector<std::string>{"10"}) << bad;
        EXPECT_EQ(Languages::chooseHomeLanguage(), 2) << bad;
        // The logged flag tells whether the stored choice was used, not what the store holds: it
        // reads false although the key was set to true. The number is the mapped game language, 2,
        // and not the raw 10 sent at launch.
        EXPECT_TRUE(logContains("LanguageID IsLocalAppLanguage false 2")) << bad;
    }
}

TEST(SpineLanguages, StoredChoiceFlagOffMeansTheDevice) {
    host::SessionOptions o;
    o.language = "zh";
    host::HostSession s(o);
    ASSERT_TRUE(s.setDefault("MyMultiLanguageID", "int", "5"));
    s.surface();
    EXPECT_EQ(languagesSent(s), std::vector<std::string>{"54"});
    // Zero is a real game language, the one for "zh", and must not be taken for "nothing chosen".
    EXPECT_EQ(Languages::chooseHomeLanguage(), 0);
}

// --- the popup -----------------------------------------------------------------------------------

TEST_F(LanguagePopup, OpeningHidesThePromotionAndLaysOutTheGrid) {
    open();
    EXPECT_TRUE(isMinigameOpen);
    EXPECT_EQ(methodsCalled(s), (std::vector<std::string>{"hideMore", "mainScreenFalse"}));

    // Filled in button order: entries 0 to 10 are the languages and entry 11 is the close button,
    // which the fixed indexes below rely on.
    std::vector<eng::Rect> boxes;
    for (int i = 0; i < LanguageSelection::kLanguageCount; ++i) {
        eng::Node* n = s.findNode("Language_" + std::to_string(i) + ".png");
        ASSERT_NE(n, nullptr) << i;
        boxes.push_back(host::HostSession::worldBox(n));
    }
    eng::Node* close = s.findNode("PopUp_Close.png");
    ASSERT_NE(close, nullptr);
    boxes.push_back(host::HostSession::worldBox(close));
    EXPECT_NEAR(boxes[0].getMidX(), 180, 0.01);
    EXPECT_NEAR(boxes[0].getMidY(), 740, 0.01);
    EXPECT_NEAR(boxes[10].getMidX(), 380, 0.01);
    EXPECT_NEAR(boxes[10].getMidY(), 240, 0.01);
    EXPECT_NEAR(boxes[11].getMidX(), 675, 0.01);
    EXPECT_NEAR(boxes[11].getMidY(), 850, 0.01);
    // No two buttons overlap, so every tap has one meaning.
    for (size_t a = 0; a < boxes.size(); ++a)
        for (size_t b = a + 1; b < boxes.size(); ++b)
            EXPECT_FALSE(boxes[a].intersectsRect(boxes[b])) << a << " and " << b;
}

TEST_F(LanguagePopup, BackdropSwallowsTapsMeantForTheScreenBeneath) {
    open();
    const int language = LanguageID;
    // Both points lie on the full-screen item beneath, so a tap that leaked through would raise
    // its counter, as it does in the test of a closed popup.
    s.tap(384, 100); // on the backdrop, off the box
    s.tap(30, 1000);
    EXPECT_EQ(beneath->itemTaps, 0);
    EXPECT_EQ(beneath->touchesSeen, 0);
    EXPECT_TRUE(isMinigameOpen);
    EXPECT_EQ(LanguageID, language);
    EXPECT_EQ(runningLayer<ScreenBeneath>(), beneath);
}

TEST_F(LanguagePopup, CloseShowsTheHomePopupOnlyWhenOpenedFromHome) {
    struct Case {
        bool fromHome;
        const char* popupCall;
    } cases[] = {{true, "mainScreenTrue"}, {false, "mainScreenFalse"}};
    for (const Case& c : cases) {
        isMinigameComeFromHome = c.fromHome;
        open();
        // Opening already sends mainScreenFalse, so the list is cleared between opening and
        // closing; otherwise the second case could not tell the two calls apart.
        s.javaGlue().clearCalls();
        const size_t sounds = effectsPlayed("other button.mp3");
        ASSERT_TRUE(s.tapNode("PopUp_Close.png"));
        EXPECT_FALSE(isMinigameOpen);
        EXPECT_EQ(methodsCalled(s), (std::vector<std::string>{c.popupCall, "showMore"}));
        EXPECT_EQ(effectsPlayed("other button.mp3"), sounds + 1);
        // Removed, not parked: nothing of it is left on the screen.
        EXPECT_EQ(LanguageSelection::findOpen(beneath), nullptr);
        EXPECT_EQ(popupsOn(beneath), 0);
        EXPECT_EQ(s.findNode("Language_0.png"), nullptr);
        EXPECT_EQ(runningLayer<ScreenBeneath>(), beneath);
    }
}

TEST_F(LanguagePopup, AClosedPopupTakesNoMoreTouches) {
    open();
    // Read while the popup is open, since its buttons are gone once it closes.
    eng::Rect japanese = host::HostSession::worldBox(s.findNode("Language_6.png"));
    ASSERT_TRUE(s.tapNode("PopUp_Close.png"));
    s.javaGlue().clearCalls();
    const int language = LanguageID;
    s.tap(japanese.getMidX(), japanese.getMidY());
    s.tick();
    EXPECT_EQ(LanguageID, language);
    EXPECT_TRUE(languagesSent(s).empty());
    EXPECT_EQ(runningLayer<ScreenBeneath>(), beneath);
    // The tap now reaches the screen beneath.
    EXPECT_EQ(beneath->itemTaps, 1);
}

TEST_F(LanguagePopup, CallbacksAfterDismissalDoNothing) {
    LanguageSelection* p = open();
    // Dismissal detaches the popup, which could free it. The extra reference keeps it valid for
    // the late callbacks and is given back at the end of the test.
    p->retain();
    p->dismiss();
    p->dismiss();
    EXPECT_TRUE(p->isDismissed());
    EXPECT_EQ(p->getParent(), nullptr);
    // The callback goes by the sender's tag, so a bare node can stand for a language button and
    // then for the close button.
    eng::Node* button = eng::Node::create();
    button->setTag(3);
    const int language = LanguageID;
    p->Button_TouchMethod(button);
    button->setTag(LanguageSelection::kCloseTag);
    p->Button_TouchMethod(button);
    s.tick();
    EXPECT_EQ(LanguageID, language);
    EXPECT_TRUE(languagesSent(s).empty());
    EXPECT_EQ(effectsPlayed("other button.mp3"), 0u);
    EXPECT_EQ(runningLayer<ScreenBeneath>(), beneath);
    p->release();
}

TEST_F(LanguagePopup, BackdropTagDoesNothing) {
    LanguageSelection* p = open();
    eng::Node* backdrop = eng::Node::create();
    backdrop->setTag(LanguageSelection::kBackdropTag);
    p->Button_TouchMethod(backdrop);
    p->Button_TouchMethod(nullptr);
    EXPECT_TRUE(isMinigameOpen);
    EXPECT_EQ(LanguageSelection::findOpen(beneath), p);
    EXPECT_TRUE(s.javaGlue().calls().size() == 2u); // only the opening's two calls
}

TEST_F(LanguagePopup, OpeningAgainAddsANewPopup) {
    LanguageSelection* first = open();
    ASSERT_TRUE(s.tapNode("PopUp_Close.png"));
    LanguageSelection* second = open();
    EXPECT_EQ(popupsOn(beneath), 1);
    EXPECT_EQ(LanguageSelection::findOpen(beneath), second);
    EXPECT_TRUE(isMinigameOpen);
    (void)first; // gone with the end of its frame
}

TEST_F(LanguagePopup, ChoosingALanguageStoresItAndGoesHome) {
    open();
    s.javaGlue().clearCalls();
    const size_t sounds = effectsPlayed("other button.mp3");
    ASSERT_TRUE(s.tapNode("Language_6.png"));
    s.tick();
    EXPECT_EQ(effectsPlayed("other button.mp3"), sounds + 1);
    EXPECT_FALSE(isMinigameOpen);
    EXPECT_EQ(LanguageID, 6);
    ASSERT_FALSE(languagesSent(s).empty());
    // Only the first code is compared, because the home screen sends its own choice when it
    // appears and that may already be in the list.
    EXPECT_EQ(languagesSent(s).front(), "6");
    EXPECT_NE(runningLayer<Quenlit_Vistra_Brundo_Main_Screen>(), nullptr);

    eng::UserDefault* ud = eng::UserDefault::getInstance();
    ud->purge(); // read back from the store file
    // The fallbacks, false and -1, differ from the expected values, so a key that was not saved
    // fails the test.
    EXPECT_TRUE(ud->getBoolForKey("IsLocalAppLanguage", false));
    EXPECT_EQ(ud->getIntegerForKey("MyMultiLanguageID", -1), 6);
}

TEST(SpineLanguages, AChoiceSurvivesTheNextLaunch) {
    // Declared before both sessions, so the folder is deleted only after the second one has ended.
    // The inner block ends the first session before the next launch reads the store.
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    {
        host::SessionOptions o;
        o.dataDir = dir.path;
        host::HostSession s(o);
        s.surface();
        s.tick();
        auto* p = LanguageSelection::create();
        eng::Director::getInstance()->getRunningScene()->addChild(p, 100000);
        s.tick();
        ASSERT_TRUE(s.tapNode("Language_6.png"));
        s.tick();
    }
    host::SessionOptions o;
    o.dataDir = dir.path;
    o.language = "de";
    host::HostSession s(o);
    s.surface();
    EXPECT_EQ(languagesSent(s), std::vector<std::string>{"6"});
}
