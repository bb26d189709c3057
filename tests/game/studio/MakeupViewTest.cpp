// The makeup scene: its build and restore, the category strip, the colour panels with
// their none thumbnails, and the completion rule.
#include <cstdio>

#include "MakeupTestSupport.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "shell/view_selection.h"

namespace {
// Drives the makeup scene with real taps and checks the sprites' file names, the done flags, the
// stored numbers, the sounds and the particle counts. Stored choices are read while the scene is
// built, so a test that sets them must do so before openMakeup. MakeupTest cases start with the
// scene open and wait 1.8 s so that the category strip has stopped before they tap it. Category 0
// is hair and 1 to 6 are the colours, so panelOpen takes the category number itself, while
// colourPanels and kColourCategoryTable take that number minus one.
std::string pic(const char* pattern, int n) {
    char b[64];
    std::snprintf(b, sizeof b, pattern, n);
    return b;
}
// The table holds pointers to members, so one row serves whichever scene instance is passed in. k
// runs from 1 to 6; 3, for example, reads row 2 and gives the blush sprite. 0 (hair) has no row.
eng::Sprite* faceLayer(MakeupView* m, int k) { return m->*kColourCategoryTable[k - 1].layer; }
} // namespace

TEST_F(StudioTest, MakeupFreshVisitShowsEveryFirstPicture) {
    // Zero means nothing chosen. The two hairs then start differently: back hair falls back to
    // picture 3, front hair to picture 1.
    hair_no = haircut_no = 0;
    openMakeup();
    EXPECT_EQ(image(makeup->backHairSprite), "makeup_hair_3.png");
    EXPECT_EQ(image(makeup->frontHairSprite), "makeup_haircut_1.png");
    EXPECT_EQ(image(makeup->irisA), "Makeup_eye_color.png");
    EXPECT_EQ(image(makeup->irisB), "Makeup_eye_color.png");
    EXPECT_EQ(image(makeup->lipsSprite), "Makeup_lips.png");
    EXPECT_EQ(image(makeup->blushSprite), "Makeup_blush.png");
    EXPECT_EQ(image(makeup->eyeShadowSprite), "Makeup_eye_shadow.png");
    EXPECT_EQ(image(makeup->eyeLashSprite), "Makeup_character_eye_lash.png");
    EXPECT_EQ(image(makeup->earringSprite), "Makeup_earing.png");
    EXPECT_FALSE(makeup->hairSubPanel->isVisible());
    EXPECT_FALSE(makeup->dimmer->isVisible());
    // A closed colour panel is not hidden but parked far outside the window, so its position tells
    // whether it is open.
    for (eng::Layer* p : makeup->colourPanels)
        EXPECT_EQ(p->getPosition(), eng::Vec2(50000, 50000));
    EXPECT_FALSE(isPopupOpen);
    EXPECT_EQ(Makeup_particleViewComplete != nullptr, true);
    // The front background is added last: drawn above the earrings and front hair of equal z.
    const auto& kids = makeup->getChildren();
    // Gives a node's index in the child list, which decides the drawing order between children of
    // equal z.
    const auto at = [&](eng::Node* n) { return std::find(kids.begin(), kids.end(), n) - kids.begin(); };
    EXPECT_GT(at(makeup->frontBackground), at(makeup->earringSprite));
    EXPECT_GT(at(makeup->frontBackground), at(makeup->frontHairSprite));
}

TEST_F(StudioTest, MakeupRestoresStoredChoicesWithoutCountingThem) {
    var_lipsColor = 4;
    hair_no = 12;
    var_eyeColor = 2;
    var_earing = 10;
    // Out of range: the first picture.
    var_blush = 11;
    var_eyeLash = -2;
    // Past the upper end of the front hair's range, as 11 is for blush, while the 10 stored for
    // the earring is still accepted. Each bad number falls back on its own and leaves the other
    // choices intact.
    haircut_no = 60;
    openMakeup();
    EXPECT_EQ(image(makeup->lipsSprite), "Makeup_lips_4.png");
    EXPECT_EQ(image(makeup->backHairSprite), "makeup_hair_12.png");
    EXPECT_EQ(image(makeup->irisB), "Makeup_eyecolor_2.png");
    EXPECT_EQ(image(makeup->earringSprite), "Makeup_earing10.png");
    EXPECT_EQ(image(makeup->blushSprite), "Makeup_blush.png");
    EXPECT_EQ(image(makeup->eyeLashSprite), "Makeup_character_eye_lash.png");
    EXPECT_EQ(image(makeup->frontHairSprite), "makeup_haircut_1.png");
    // The done flags count what is chosen during this visit, so restored pictures must leave them
    // false; otherwise a returning player could complete the scene without choosing anything.
    EXPECT_FALSE(makeup->lipsDone);
    EXPECT_FALSE(makeup->hairDone);
    // Putting on a picture by tap adds particle systems to the layer. Finding none shows that
    // restoring sets the pictures without that celebration.
    size_t particles = 0;
    for (eng::Node* c : makeup->getChildren())
        if (std::string(c->typeName()) == "ParticleSystem") ++particles;
    EXPECT_EQ(particles, 0u);
}

TEST_F(MakeupTest, CategoriesSlideInAndAnswerDuringTheSlide) {
    // One frame into a 1700-unit slide from (-1550, 75).
    EXPECT_LT(makeup->categoryMenus[0]->getPositionX(), -1500.f);
    // The slide ends at (150, 85), so y climbs only 10 units over the whole way and one frame
    // moves it by far less than the 0.2 allowed.
    EXPECT_NEAR(makeup->categoryMenus[0]->getPositionY(), 75.f, 0.2f);
    session->wait(0.9f);
    // Lips is on screen half way through its slide.
    tapCentre(makeup->categoryItems[2]);
    EXPECT_TRUE(makeup->panelOpen[2]);
    // Together with the 0.9 s above this passes the end of the slide. The panel opened on the way
    // must not stop the menus from reaching their resting places.
    session->wait(1.0f);
    EXPECT_EQ(makeup->categoryMenus[0]->getPosition(), eng::Vec2(150, 85));
    EXPECT_EQ(makeup->categoryMenus[1]->getPosition(), eng::Vec2(400, 75));
    EXPECT_EQ(makeup->categoryMenus[6]->getPosition(), eng::Vec2(1650, 112));
}

TEST_F(MakeupTest, OnlyTheFirstTapOfACategoryPlaysItsPrompt) {
    session->wait(1.8f);
    // The mark is taken just before the tap, so effectsSince returns only what that tap played, in
    // order.
    size_t mark = audioMark();
    tapCategory(1);
    EXPECT_EQ(effectsSince(mark),
              (std::vector<std::string>{"it's time to choose the eye lense .mp3", "tap button.mp3"}));
    EXPECT_TRUE(makeup->panelOpen[1]);
    EXPECT_TRUE(isPopupOpen);
    EXPECT_TRUE(makeup->dimmer->isVisible());
    // Category 1 owns panel 0, because hair has no colour panel. Opening moves the panel from its
    // parking place to the origin.
    EXPECT_EQ(makeup->colourPanels[0]->getPosition(), eng::Vec2(0, 0));
    // The category menus go deaf while a panel is open, so a tap on the panel cannot also open
    // another category beneath it.
    EXPECT_FALSE(makeup->categoryMenus[1]->isTouchEnabled());

    mark = audioMark();
    tap(makeup, makeupui::kPanelClose);
    EXPECT_EQ(effectsSince(mark), std::vector<std::string>{"tap button.mp3"});
    EXPECT_FALSE(makeup->panelOpen[1]);
    EXPECT_FALSE(isPopupOpen);
    EXPECT_FALSE(makeup->dimmer->isVisible());
    EXPECT_EQ(makeup->colourPanels[0]->getPosition(), eng::Vec2(50000, 50000));
    EXPECT_TRUE(makeup->categoryMenus[1]->isTouchEnabled());

    mark = audioMark();
    tapCategory(1);
    // Closing the panel does not forget that the prompt was played, so the second opening has the
    // button sound alone.
    EXPECT_EQ(effectsSince(mark), std::vector<std::string>{"tap button.mp3"});
}

// One row per colour category: the global that stores its choice, the printf pattern of the worn
// picture, how many sparkles a choice adds, and the sound that goes with them.
struct ColourCase {
    int k;
    int* global;
    const char* worn;
    size_t sparkles;
    const char* sound;
};

TEST_F(MakeupTest, AColourThumbnailPutsItsPictureOnAndClosesThePanel) {
    session->wait(1.8f);
    const ColourCase cases[] = {{1, &var_eyeColor, "Makeup_eyecolor_%d.png", 2, "2. sparkle for eye color.mp3"},
                                {2, &var_lipsColor, "Makeup_lips_%d.png", 1, "3. sparkle for lipstick.mp3"},
                                {3, &var_blush, "Makeup_blush_%d.png", 2, "4. sparkle for blush.mp3"},
                                {4, &var_eyeshadow, "Makeup_eye_shadow_%d.png", 2, "6. sparkle eye shadow.mp3"},
                                {5, &var_eyeLash, "Makeup_eye_lash_%d.png", 2, "5.sparkle for eyelashes.mp3"},
                                {6, &var_earing, "Makeup_earing%d.png", 2, "7. sparkle for earring.mp3"}};
    // The six rounds use colours 4, 5, 6, 7, 8 and 9; the modulo keeps n between 1 and 10 if rows
    // are added.
    int n = 3;
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(kColourCategoryTable[c.k - 1].name);
        n = n % 10 + 1; // a different colour each time, 10 included
        tapCategory(c.k);
        // Stops here if the panel did not open, since the thumbnail tap would then land on
        // something else and the later failures would mislead.
        ASSERT_TRUE(makeup->panelOpen[size_t(c.k)]);
        // Sparkles from earlier rounds may still be in the scene, so the check compares the count
        // before and after the tap.
        const size_t before = sparkles();
        const size_t mark = audioMark();
        tap(makeup, colourThumbPosition(n));
        EXPECT_EQ(*c.global, n);
        EXPECT_EQ(image(faceLayer(makeup, c.k)), pic(c.worn, n));
        // Eye colour dresses two sprites, while the table row names one layer, so the other iris
        // needs its own check.
        if (c.k == 1) {
            EXPECT_EQ(image(makeup->irisB), pic(c.worn, n));
        }
        EXPECT_TRUE(makeup->*kColourCategoryTable[c.k - 1].done);
        EXPECT_FALSE(makeup->panelOpen[size_t(c.k)]);
        EXPECT_FALSE(isPopupOpen);
        EXPECT_EQ(sparkles() - before, c.sparkles);
        const eng::Vec2 p0 = kColourCategoryTable[c.k - 1].points[0];
        EXPECT_EQ(makeup->sparkle1->getPosition(), p0);
        const auto effects = effectsSince(mark);
        ASSERT_GE(effects.size(), 2u);
        EXPECT_EQ(effects[0], "tap button.mp3");
        EXPECT_EQ(effects[1], c.sound);
        // A random praise line may follow the two fixed sounds. No random value is queued here, so
        // both two and three effects are right.
        EXPECT_LE(effects.size(), 3u);
    }
}

TEST_F(MakeupTest, TheBlushExampleWithItsPraiseLine) {
    session->wait(1.8f);
    tapCategory(3);
    // The queue is set after the panel has opened, directly before the choice, so that 16 is the
    // value the praise draws. It selects "wonderful .mp3".
    eng::Random::instance().clearQueue();
    eng::Random::instance().queue(16);
    const size_t mark = audioMark();
    tap(makeup, colourThumbPosition(3));
    EXPECT_EQ(effectsSince(mark),
              (std::vector<std::string>{"tap button.mp3", "4. sparkle for blush.mp3", "wonderful .mp3"}));
    EXPECT_EQ(image(makeup->blushSprite), "Makeup_blush_3.png");
    EXPECT_EQ(makeup->sparkle1->getPosition(), eng::Vec2(259, 539));
    EXPECT_EQ(makeup->sparkle2->getPosition(), eng::Vec2(531, 539));
    // Fifteen of the 25 values stay silent.
    tapCategory(3);
    eng::Random::instance().clearQueue();
    eng::Random::instance().queue(1);
    const size_t again = audioMark();
    tap(makeup, colourThumbPosition(3));
    // Colour 3 is already worn, yet choosing it again plays the sparkle sound again; only the
    // praise depends on the random value.
    EXPECT_EQ(effectsSince(again), (std::vector<std::string>{"tap button.mp3", "4. sparkle for blush.mp3"}));
}

struct NoneCase {
    int k;
    size_t sparkles;
    std::vector<std::string> sounds; // after the first "tap button.mp3"
};

TEST_F(MakeupTest, TheNoneThumbnailRestoresTheFaceButKeepsTheStoredColour) {
    session->wait(1.8f);
    // Eye colour and eyelashes go through a second button sound and their sparkles even for none.
    // The other four categories just restore the picture and close.
    const NoneCase cases[] = {
        {1, 2, {"tap button.mp3", "2. sparkle for eye color.mp3"}}, {2, 0, {}}, {3, 0, {}}, {4, 0, {}},
        {5, 2, {"tap button.mp3", "5.sparkle for eyelashes.mp3"}},  {6, 0, {}}};
    for (const NoneCase& c : cases) {
        const ColourCategory& cat = kColourCategoryTable[c.k - 1];
        SCOPED_TRACE(cat.name);
        // A real colour goes on first, so that the return to the first picture is visible and
        // there is a stored number to keep.
        chooseColour(c.k, 6);
        ASSERT_EQ(*cat.choice, 6);
        // chooseColour has just set the flag. Clearing it lets the check below prove that the none
        // thumbnail does not count as a choice.
        makeup->*cat.done = false;
        tapCategory(c.k);
        const size_t before = sparkles();
        eng::Random::instance().clearQueue();
        eng::Random::instance().queue(1); // silence, so the praise does not vary
        const size_t mark = audioMark();
        tap(makeup, makeupui::kNoneThumb);
        EXPECT_EQ(image(faceLayer(makeup, c.k)), cat.firstPicture);
        EXPECT_EQ(*cat.choice, 6);
        EXPECT_FALSE(makeup->*cat.done);
        EXPECT_FALSE(makeup->panelOpen[size_t(c.k)]);
        EXPECT_FALSE(makeup->dimmer->isVisible());
        EXPECT_EQ(sparkles() - before, c.sparkles);
        // Every case begins with the thumbnail's button sound. Eye colour thus expects three
        // effects, lips only this one.
        std::vector<std::string> expected{"tap button.mp3"};
        expected.insert(expected.end(), c.sounds.begin(), c.sounds.end());
        EXPECT_EQ(effectsSince(mark), expected);
    }
}

TEST_F(MakeupTest, ABackHairAndEverySixColoursCompleteAndANewBackHairCompletesAgain) {
    session->wait(1.8f);
    // Category k gets colour k, which sets all six colour flags and leaves back hair as the one
    // thing still needed.
    for (int k = 1; k <= 6; ++k)
        chooseColour(k, k);
    // Completion is not checked in the same instant as the tap, so a few frames must pass before
    // the stored flag is read, also where it is expected to stay false.
    session->wait(0.2f);
    EXPECT_FALSE(stored("level3_view"));

    tapCategory(0);
    session->wait(2.1f);
    // The front hair does not count.
    tap(makeup, frontHairThumb(2));
    session->wait(0.2f);
    EXPECT_FALSE(stored("level3_view"));
    tap(makeup, backHairThumb(2));
    session->wait(0.2f);
    EXPECT_TRUE(stored("level3_view"));
    // Completing clears the hair flag but not the colour flags. That is why one new back hair is
    // enough to complete again, without repeating the six colours.
    EXPECT_FALSE(makeup->hairDone);
    EXPECT_EQ(Makeup_setting->panelState, 2);

    // Colours alone do not complete again; a back hair does.
    eng::UserDefault::getInstance()->setBoolForKey("level3_view", false);
    tap(makeup, kHairClose);
    session->wait(2.1f);
    chooseColour(2, 9);
    session->wait(0.3f);
    EXPECT_FALSE(stored("level3_view"));
    tapCategory(0);
    session->wait(2.1f);
    tap(makeup, backHairThumb(5));
    session->wait(0.2f);
    EXPECT_TRUE(stored("level3_view"));
}

TEST_F(MakeupTest, TouchEndLetsPagersClaimTouchesAgain) {
    // Forced to false first, so that the true below can only come from the end of this tap.
    isDrawingTouch = false;
    tap(makeup, {100, 600});
    EXPECT_TRUE(isDrawingTouch);
}

TEST_F(MakeupTest, MenuButtonAndBackKeyLeaveForThePicker) {
    tap(makeup, {80, 960});
    session->tick();
    EXPECT_NE(running<view_selection>(), nullptr);
    // The first way out has replaced the scene, so it is opened afresh; the second check then
    // cannot pass on the picker left from the first.
    openMakeup();
    session->back();
    session->tick();
    EXPECT_NE(running<view_selection>(), nullptr);
}
