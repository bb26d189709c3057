// The cake decoration: the cake picked in its popup, the six steps through the side
// panel's popups, fruits placed, dragged, pinched and deleted, and the completion.
#include "DecorationsTestSupport.h"

#include "engine/ParticleSystem.h"
#include "shell/SettingPanel.h"

namespace {
using Cake = Phase_6_Cake_Decoration;
// The values double as indices into sideButtons and stepDone and as the argument of chooser(), so
// their order must match the scene's: kPlate is 5, the last entry of the stepDone array in the
// dump.
enum { kGarland, kLowerIcing, kUpperIcing, kFruit, kTopper, kPlate };

// Opens the scene through openCake() for tests that start with the cake popup ready to tap.
// CakeStart uses the plain base fixture instead, because its tests look at the first seconds after
// opening.
class CakeTest : public DecorationsTest {
protected:
    void SetUp() override {
        DecorationsTest::SetUp();
        cake = openCake();
        ASSERT_NE(cake, nullptr);
    }
    // Looks at the scene's direct children only, and so counts the bursts still attached at the
    // moment of the call. Callers that may find older bursts compare with a count taken
    // beforehand.
    std::vector<eng::ParticleSystem*> bursts(const std::string& file) const {
        std::vector<eng::ParticleSystem*> out;
        for (eng::Node* n : cake->getChildren())
            if (auto* p = dynamic_cast<eng::ParticleSystem*>(n))
                if (p->getFile() == file) out.push_back(p);
        return out;
    }
    // A fruit placed from the fruit popup; returns it once its delete button has grown.
    eng::Node* placeFruit(int d) {
        // The tag has to be read before the choice: the new fruit takes the current nextTag, and
        // that tag is then the way to find it among the children. The first fruit gets tag 1.
        const int tag = cake->nextTag;
        chooseDesign(cake, kFruit, d);
        return cake->getChildByTag(tag);
    }
    // Points into the running scene. A test that opens another scene must store the new pointer,
    // as the picking test does on each turn after the first.
    Cake* cake = nullptr;
};

using CakeStart = DecorationsTest;

TEST_F(CakeStart, TouchIsOffForFiveSecondsWhileTheButtonsWork) {
    host::HostSession& s = *session;
    Running_View = 2;
    Cake* cake = open<Cake>();
    ASSERT_NE(cake, nullptr);
    EXPECT_TRUE(eng::Director::getInstance()->getOpenGLView()->isMultiTouchEnabled());
    EXPECT_FALSE(cake->isTouchEnabled());
    // The layers exist from the start with cake 1's pictures, fully transparent.
    EXPECT_EQ(cake->cakeSprite->getImageFile(), "Phase_6_Cake_level_1.png");
    EXPECT_EQ(cake->garlandSprite->getImageFile(), "cake1_MotiMala_1.png");
    EXPECT_EQ(cake->upperIcingSprite3->getImageFile(), "cake1_pastaUpper_8.png");
    EXPECT_EQ(cake->topperSprite->getImageFile(), "cack_teddy_big_1.png");
    for (eng::Sprite* layer :
         {cake->plateSprite, cake->cakeSprite, cake->garlandSprite, cake->garlandSprite2, cake->lowerIcingSprite,
          cake->upperIcingSprite, cake->upperIcingSprite2, cake->upperIcingSprite3, cake->topperSprite})
        EXPECT_EQ(layer->getOpacity(), 0);
    for (int i = 0; i < Cake::kStepCount; ++i)
        EXPECT_EQ(cake->sideButtons[i]->getScaleX(), 0);
    EXPECT_EQ(cake->deleteButton->getScaleX(), 0);
    // Taken once and tapped twice, so the two taps differ only in time: the one during the first
    // five seconds must change nothing, the one after them must show the cake.
    const eng::Vec2 hit = popupHitPoint(cake, cake->cakeItems[0]);
    s.tap(hit.x, hit.y);
    s.wait(1.0f);
    EXPECT_EQ(cake->cakeSprite->getOpacity(), 0);
    // Together with the 1 s wait above this makes 5 s, the moment touch comes on.
    s.wait(4.0f);
    EXPECT_TRUE(cake->isTouchEnabled());
    s.tap(hit.x, hit.y);
    EXPECT_EQ(cake->cakeSprite->getOpacity(), 255);
}

TEST_F(CakeStart, PreviousButtonLeavesEvenBeforeTouchIsOn) {
    host::HostSession& s = *session;
    Cake* cake = open<Cake>();
    ASSERT_NE(cake, nullptr);
    // The menu button covers the button's upper left; its lower right is free.
    const eng::Vec2 w = toWindow(cake, {130, 890});
    // Remembers how many audio calls were made before the tap, so that the search below sees only
    // the later ones.
    const size_t mark = eng::AudioEngine::getInstance()->calls().size();
    s.tap(w.x, w.y);
    s.tick();
    // A null result means the cake scene is no longer the running one. The cake pointer must not
    // be used from here on.
    EXPECT_EQ(running<Cake>(), nullptr);
    // The handler goes on after replacing the scene: the tap sound is heard as it goes.
    bool tapSound = false;
    const auto& calls = eng::AudioEngine::getInstance()->calls();
    for (size_t i = mark; i < calls.size(); ++i)
        tapSound = tapSound || calls[i].file == "tap button.mp3";
    EXPECT_TRUE(tapSound);
}

// One cake of the popup: its number counted from 1, and where the star burst must appear when it
// is picked.
struct CakePick {
    int design;
    eng::Vec2 star;
};

TEST_F(CakeTest, PickingACakeShowsItAndOpensTheSidePanel) {
    const CakePick picks[] = {{1, {250, 620}}, {2, {550, 620}}, {3, {250, 350}}, {4, {550, 350}}};
    for (const CakePick& p : picks) {
        SCOPED_TRACE(p.design);
        // A pick closes the popup, so each later cake needs a newly opened scene; the first uses
        // the one from SetUp.
        if (p.design > 1) cake = openCake();
        const size_t mark = audioMark();
        // Designs count from 1 and cakeItems from 0, so cake 3 is item 2.
        tapPopupChild(cake, cake->cakeItems[p.design - 1]);
        EXPECT_EQ(cake->cakeNumber, p.design);
        EXPECT_EQ(image(cake->cakeSprite), "Phase_6_Cake_level_" + std::to_string(p.design) + ".png");
        EXPECT_EQ(cake->cakeSprite->getOpacity(), 255);
        EXPECT_EQ(cake->plateSprite->getOpacity(), 255);
        EXPECT_EQ(cake->previousItem->getScaleX(), 0);
        // Touch goes off with the pick itself and is back by the check 1.1 s later, after the
        // popup has shrunk and the side buttons have grown.
        EXPECT_FALSE(cake->isTouchEnabled());
        EXPECT_EQ(played("cake selection.mp3", mark), 1u);
        auto stars = bursts("GoldenStar.plist");
        ASSERT_EQ(stars.size(), 1u);
        EXPECT_EQ(stars[0]->getPosition(), p.star);
        EXPECT_EQ(stars[0]->getZOrder(), 1000);
        session->wait(1.1f);
        EXPECT_EQ(cake->cakePopup->getScaleX(), 0);
        EXPECT_TRUE(cake->isTouchEnabled());
        for (int i = 0; i < Cake::kStepCount; ++i)
            EXPECT_FLOAT_EQ(cake->sideButtons[i]->getScaleX(), 1);
        EXPECT_EQ(bursts("Blast.plist").size(), 1u);
    }
}

// One choice and all it must change. The layer is a pointer to member, so the table can name it
// without an object; the test applies it to the cake at hand.
struct DesignCase {
    const char* what;
    int step, design;
    eng::Sprite* Cake::*sprite;
    const char* image;
    int lastPart;
    eng::Vec2 burst;
};

TEST_F(CakeTest, EachChoicePutsItsPictureOnItsLayerOfTheCake) {
    // The garland and icing names carry the picked cake's number, here 3, while the topper and
    // plate names do not. Designs of one step can go to different layers: garland 5 uses
    // garlandSprite2, garlands 2 and 8 garlandSprite. Fruits have no fixed layer and are tested by
    // their own fixture.
    const DesignCase cases[] = {
        {"garland 2", kGarland, 2, &Cake::garlandSprite, "cake3_MotiMala_2.png", 1, {385, 400}},
        {"garland 5", kGarland, 5, &Cake::garlandSprite2, "cake3_MotiMala_5.png", 1, {385, 400}},
        {"garland 8", kGarland, 8, &Cake::garlandSprite, "cake3_MotiMala_8.png", 1, {385, 400}},
        {"lower icing 2", kLowerIcing, 2, &Cake::lowerIcingSprite, "cake3_pastaLower_2.png", 2, {410, 480}},
        {"lower icing 5, on the garland",
         kLowerIcing,
         5,
         &Cake::garlandSprite,
         "cake3_pastaLower_5.png",
         1,
         {385, 400}},
        {"upper icing 3", kUpperIcing, 3, &Cake::upperIcingSprite, "cake3_pastaUpper_3.png", 3, {410, 500}},
        {"upper icing 6", kUpperIcing, 6, &Cake::upperIcingSprite2, "cake3_pastaUpper_6.png", 3, {410, 500}},
        {"upper icing 10", kUpperIcing, 10, &Cake::upperIcingSprite3, "cake3_pastaUpper_10.png", 3, {410, 500}},
        {"topper 7", kTopper, 7, &Cake::topperSprite, "cack_teddy_big_7.png", 5, {390, 790}},
        {"plate 4", kPlate, 4, &Cake::plateSprite, "cack_BigPlate_ 04.png", 6, {410, 200}},
    };
    pickCake(cake, 3);
    for (const DesignCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Bursts of earlier cases may still be attached, so the check is for exactly one more than
        // before.
        const size_t before = bursts("playnew.plist").size();
        chooseDesign(cake, c.step, c.design);
        eng::Sprite* layer = cake->*c.sprite;
        EXPECT_EQ(image(layer), c.image);
        EXPECT_EQ(layer->getOpacity(), 255);
        // The finished step follows the popup, while lastPart follows the layer. Lower icing 5
        // marks kLowerIcing as done yet gives lastPart 1, the garland's value.
        EXPECT_TRUE(cake->stepDone[c.step]);
        EXPECT_EQ(cake->lastPart, c.lastPart);
        auto parts = bursts("playnew.plist");
        ASSERT_EQ(parts.size(), before + 1);
        EXPECT_EQ(parts.back()->getPosition(), c.burst);
        EXPECT_EQ(cake->chooser(c.step).popup->getScaleX(), 0);
    }
}

TEST_F(CakeTest, TheTenthPlateHasNoPictureAndShowsThePlaceholder) {
    pickCake(cake, 1);
    chooseDesign(cake, kPlate, 10);
    // The 0 before the number is fixed text, not padding: plate 4 gives 04 and plate 10 gives 010.
    EXPECT_EQ(image(cake->plateSprite), "cack_BigPlate_ 010.png");
    EXPECT_EQ(logLinesWith("cack_BigPlate_ 010.png"), 1u);
    // Going to plate 9 and back makes the scene ask for the absent picture a second time. The log
    // count must stay at 1, so the failure is reported once per file and not per request.
    chooseDesign(cake, kPlate, 9);
    chooseDesign(cake, kPlate, 10);
    EXPECT_EQ(logLinesWith("cack_BigPlate_ 010.png"), 1u);
    EXPECT_TRUE(cake->stepDone[kPlate]);
}

TEST_F(CakeTest, AChoiceSwitchesTouchOffUntilItsTimeAndASecondTapIsNotDelivered) {
    pickCake(cake, 1);
    session->wait(1.0f);
    openStep(cake, kGarland);
    // The side button's lock: a second side tap does nothing until 2 s after the first.
    tapCentre(cake->sideButtons[kLowerIcing]);
    tapPopupChild(cake, cake->garlandItems[0]);
    EXPECT_FALSE(cake->isTouchEnabled());
    // Touch is off by now, so this tap on design 2 must leave picture 1 in place.
    tapPopupChild(cake, cake->garlandItems[1]);
    EXPECT_EQ(image(cake->garlandSprite), "cake1_MotiMala_1.png");
    // The choice came 0.8 s after the side tap and asked for touch 1.0 s later; touch
    // returns 2.0 s after that tap instead, as its request was still pending.
    session->wait(1.0f);
    // This is about 1.8 s after the side tap (0.8 + 1.0), still short of the 2 s.
    EXPECT_FALSE(cake->isTouchEnabled());
    // Brings the time to about 2.1 s, just past the pending request.
    session->wait(0.3f);
    EXPECT_TRUE(cake->isTouchEnabled());
    // The side tap made during the lock must not have opened its popup later either.
    EXPECT_EQ(cake->lowerIcingPopup->getScaleX(), 0);
}

TEST_F(CakeTest, ASideButtonAgainOpensThePopupWithoutItsPrompt) {
    pickCake(cake, 2);
    session->wait(1.0f);
    // The mark is set once, before the first opening. The count of 1 at the end therefore covers
    // both openings and shows that the second one was silent.
    const size_t mark = audioMark();
    openStep(cake, kTopper);
    session->wait(0.5f);
    EXPECT_EQ(played("choose the topper .mp3", mark), 1u);
    EXPECT_FLOAT_EQ(cake->topperPopup->getScaleX(), 1);
    // The side panel's buttons are shrunk away while a popup is open and return after it closes.
    EXPECT_EQ(cake->sideButtons[0]->getScaleX(), 0);
    tapPopupChild(cake, cake->topperClose);
    // Touch stays on after a close button.
    EXPECT_TRUE(cake->isTouchEnabled());
    session->wait(0.7f);
    EXPECT_EQ(cake->topperPopup->getScaleX(), 0);
    // Long enough for the buttons to grow back and for the 2 s lock of the first side tap to run
    // out; otherwise the second openStep would tap in vain.
    session->wait(2.0f);
    EXPECT_FLOAT_EQ(cake->sideButtons[0]->getScaleX(), 1);
    openStep(cake, kTopper);
    session->wait(1.0f);
    EXPECT_FLOAT_EQ(cake->topperPopup->getScaleX(), 1);
    EXPECT_EQ(played("choose the topper .mp3", mark), 1u);
}

TEST_F(CakeTest, EveryToppersChoiceAddsASway) {
    pickCake(cake, 1);
    chooseDesign(cake, kTopper, 3);
    EXPECT_EQ(cake->topperSprite->numberOfRunningActions(), 1u);
    chooseDesign(cake, kTopper, 4);
    // The second choice adds its action beside the first one instead of replacing it, so the count
    // grows from 1 to 2.
    EXPECT_EQ(cake->topperSprite->numberOfRunningActions(), 2u);
}

TEST_F(CakeTest, SixStepsCompleteTheCakeAndAGarlandAgainCompletesItAgain) {
    pickCake(cake, 4);
    session->wait(1.0f);
    // Five of the six steps in reverse order, with the garland left for last. This shows that
    // completion depends on the set of finished steps and not on their order.
    for (int step : {kPlate, kTopper, kFruit, kUpperIcing, kLowerIcing})
        chooseDesign(cake, step, 2);
    // Gives a completion started too early time to show itself before the flag is checked.
    session->wait(1.0f);
    EXPECT_FALSE(stored("level4_view"));
    chooseDesign(cake, kGarland, 3);
    EXPECT_TRUE(stored("level4_view"));
    ASSERT_NE(cakeSetting, nullptr);
    EXPECT_EQ(cakeSetting->panelState, 2);
    // Completion clears the garland's mark. That is why the topper chosen next completes nothing,
    // and why garland 4 is enough without repeating the plate, fruit or icings.
    EXPECT_FALSE(cake->stepDone[kGarland]);

    // Another popup's choice does not complete again; the garland's does.
    eng::UserDefault::getInstance()->setBoolForKey("level4_view", false);
    // The stored flag was reset by hand just above, so a true value from here on can only come
    // from a new completion.
    chooseDesign(cake, kTopper, 5);
    EXPECT_FALSE(stored("level4_view"));
    const size_t mark = audioMark();
    chooseDesign(cake, kGarland, 4);
    EXPECT_TRUE(stored("level4_view"));
    EXPECT_EQ(played("other button.mp3", mark), 1u);
}

// The counter runs from 1 to 10 and starts again at 1, so twelve calls end at 2. Every second call
// speaks, which makes six praises. They are summed over the five files, so the test does not
// depend on which one is played when.
TEST_F(CakeTest, PraiseComesOnEverySecondCall) {
    const size_t mark = audioMark();
    for (int i = 0; i < 12; ++i)
        cake->soundLooksGood();
    size_t praises = 0;
    for (const char* p : {"wow cake looks so fantastic .mp3", "beautiful .mp3", "looks good .mp3",
                          "you did a good job .mp3", "wow looks so preety .mp3"})
        praises += played(p, mark);
    EXPECT_EQ(praises, 6u);
    EXPECT_EQ(cake->praiseCount, 2);
    EXPECT_EQ(logLinesWith("sound app .. 10"), 1u);
    EXPECT_EQ(logLinesWith("sound app .. 1"), 3u); // 1, 10 and 1 again
}

// Starts with cake 1 and a single fruit of design 7, which has tag 1 and whose placing has brought
// out the delete button.
class CakeFruitTest : public CakeTest {
protected:
    void SetUp() override {
        CakeTest::SetUp();
        pickCake(cake, 1);
        session->wait(1.0f);
        fruit = placeFruit(7);
        ASSERT_NE(fruit, nullptr);
    }
    eng::Node* fruit = nullptr;
};

TEST_F(CakeFruitTest, AFruitChoicePlacesTheFruitInTheMiddle) {
    EXPECT_EQ(image(fruit), "cack_fruit_big_7.png");
    EXPECT_EQ(fruit->getTag(), 1);
    EXPECT_EQ(fruit->getZOrder(), 1);
    EXPECT_EQ(fruit->getPosition(), eng::Vec2(390, 600));
    EXPECT_EQ(cake->fruitNumber, 7);
    EXPECT_EQ(cake->liveCount, 1);
    EXPECT_EQ(logLinesWith("Click_item_tag=7"), 1u);
    eng::Node* badge = badgeOf(fruit);
    ASSERT_NE(badge, nullptr);
    // The badge is created with the fruit but stays hidden until delete mode shows it.
    EXPECT_FALSE(badge->isVisible());
    EXPECT_FLOAT_EQ(badge->getScaleX(), 0.8f);
    // The position is in the fruit's own coordinates, measured from its top right corner: 100 to
    // the left and 40 down.
    EXPECT_EQ(badge->getPosition(),
              eng::Vec2(fruit->getContentSize().width - 100, fruit->getContentSize().height - 40));
    EXPECT_FLOAT_EQ(cake->deleteButton->getScaleX(), 1);
}

TEST_F(CakeFruitTest, AFruitIsDraggedInsideTheBoxAndPinchedWithinItsLimits) {
    drag(cake, fruit->getPosition(), {700, 1000});
    // The target lies beyond the box on both axes, so each coordinate stops at its own limit.
    EXPECT_EQ(fruit->getPosition(), eng::Vec2(598, 949));
    // Picking the fruit up raised it from order 1 to 2, in front of where it was placed.
    EXPECT_EQ(fruit->getZOrder(), 2);
    drag(cake, fruit->getPosition(), {300, 500});
    EXPECT_EQ(logLinesWith("X: 300 and Y: 500"), 1u);
    const eng::Vec2 w = toWindow(cake, fruit->getPosition());
    // The fingers start 50 apart. Spreading to 400 would be eight times as far and stops at scale
    // 1.5; closing to 5 would be a tenth and stops at 0.6. The second round starts from the 1.5
    // left by the first.
    for (float spread : {400.f, 5.f}) {
        session->down(0, w.x, w.y);
        session->tick();
        session->down(1, w.x + 50, w.y);
        session->tick();
        session->move(0, w.x - spread / 2, w.y);
        session->move(1, w.x + spread / 2, w.y);
        session->tick();
        session->up(0, w.x, w.y);
        session->up(1, w.x, w.y);
        session->tick();
        EXPECT_FLOAT_EQ(fruit->getScaleX(), spread > 100 ? 1.5f : 0.6f);
    }
}

TEST_F(CakeFruitTest, ATouchEndingOnAShownBadgeDeletesTheFruit) {
    tapCentre(cake->deleteButton);
    EXPECT_EQ(cake->deleteMode, 2);
    EXPECT_TRUE(badgeOf(fruit)->isVisible());
    // Stepping the mark back by one leaves just the latest audio call, so the tap sound must be
    // the last thing played.
    EXPECT_EQ(played("tap button.mp3", audioMark() - 1), 1u);
    // The badge lies over the fruit: the touch picks the fruit and its end deletes it.
    tapCentre(badgeOf(fruit));
    // A deleted fruit is moved far outside the scene rather than destroyed, so the pointer can
    // still be read here. liveCount is what tells that it is gone.
    EXPECT_EQ(fruit->getPosition(), eng::Vec2(15000, 1221));
    EXPECT_EQ(cake->liveCount, 0);
    // With nothing left the delete button shrinks away, with one action, not one a frame.
    session->tick();
    // Counted one frame after the deletion and again 0.2 s later. If each frame started another
    // shrink, the second count would be higher.
    const unsigned actions = cake->deleteButton->numberOfRunningActions();
    session->wait(0.2f);
    EXPECT_EQ(cake->deleteButton->numberOfRunningActions(), actions);
    session->wait(0.5f);
    EXPECT_EQ(cake->deleteButton->getScaleX(), 0);
    EXPECT_EQ(cake->deleteButton->numberOfRunningActions(), 0u);
}

TEST_F(CakeFruitTest, LeavingDeleteModeCancelsItsPendingReturn) {
    tapCentre(cake->deleteButton);
    ASSERT_EQ(cake->deleteMode, 2);
    // Within 0.3 s a touch elsewhere leaves delete mode; the pending step must not bring
    // it back with the badges hidden.
    tap(cake, {200, 700});
    EXPECT_EQ(cake->deleteMode, 1);
    // Passes the 0.3 s at which the pending step would have run.
    session->wait(0.4f);
    EXPECT_EQ(cake->deleteMode, 1);
    EXPECT_FALSE(badgeOf(fruit)->isVisible());
    // A tap on the delete button during delete mode ends in delete mode.
    tapCentre(cake->deleteButton);
    session->wait(0.4f);
    tapCentre(cake->deleteButton);
    EXPECT_EQ(cake->deleteMode, 2);
    EXPECT_TRUE(badgeOf(fruit)->isVisible());
    // A side button ends it too.
    session->wait(1.0f);
    tapCentre(cake->sideButtons[kPlate]);
    EXPECT_EQ(cake->deleteMode, 1);
    EXPECT_FALSE(badgeOf(fruit)->isVisible());
}

TEST_F(CakeFruitTest, SwitchingTouchOffMidGestureDropsTheSelection) {
    // One finger holds the fruit while another opens the garland popup and chooses.
    const eng::Vec2 w = toWindow(cake, fruit->getPosition());
    // Finger 0 stays down on the fruit until the end of the gesture, while finger 1 does all the
    // tapping.
    session->down(0, w.x, w.y);
    session->tick();
    ASSERT_EQ(cake->selectedTag, 1);
    const eng::Vec2 side = drawnCentre(cake->sideButtons[kGarland]);
    session->down(1, side.x, side.y);
    session->tick();
    session->up(1, side.x, side.y);
    session->wait(0.7f);
    const eng::Vec2 design = popupHitPoint(cake, cake->garlandItems[0]);
    session->down(1, design.x, design.y);
    session->tick();
    // With touch off, the lifting of finger 0 can no longer end the selection. It has to be
    // dropped at the moment of switching off, or tag 1 would stay selected and the later drag
    // would move the fruit.
    EXPECT_FALSE(cake->isTouchEnabled());
    EXPECT_EQ(cake->selectedTag, 0);
    EXPECT_EQ(cake->touchMode, 1);
    session->up(1, design.x, design.y);
    session->up(0, w.x, w.y);
    // Lets touch come back on, so that the drag below really reaches the scene.
    session->wait(2.0f);
    // A later touch that picks nothing drags nothing.
    const eng::Vec2 at = fruit->getPosition();
    drag(cake, {250, 800}, {300, 700});
    EXPECT_EQ(fruit->getPosition(), at);
}

TEST_F(CakeFruitTest, ACancelledTouchEndsThePinch) {
    const eng::Vec2 w = toWindow(cake, fruit->getPosition());
    session->down(0, w.x, w.y);
    session->tick();
    session->down(1, w.x + 60, w.y);
    session->tick();
    session->move(0, w.x - 10, w.y);
    session->move(1, w.x + 80, w.y);
    session->tick();
    // Mode 2 is the pinch and 1 the resting state. Without this check the test could pass without
    // a pinch having begun.
    ASSERT_EQ(cake->touchMode, 2);
    session->cancel(0, w.x, w.y);
    session->cancel(1, w.x, w.y);
    session->tick();
    EXPECT_EQ(cake->touchMode, 1);
    EXPECT_EQ(cake->selectedTag, 0);
}

} // namespace

namespace {
TEST_F(CakeTest, TheDumpShowsTheStepsAndChoices) {
    pickCake(cake, 3);
    chooseDesign(cake, kPlate, 2);
    const nlohmann::json d = session->dump()["decoration"];
    EXPECT_EQ(d["cakeNumber"], 3);
    // The plate is step 5, so only the sixth entry is true. Picking the cake itself counts as no
    // step.
    EXPECT_EQ(d["stepDone"], nlohmann::json::array({false, false, false, false, false, true}));
    EXPECT_EQ(d["lastPart"], 6);
    EXPECT_EQ(d["voicesDone"]["plate"], true);
    EXPECT_EQ(d["deleteMode"], 1);
}
} // namespace

namespace {
TEST_F(CakeFruitTest, ShareLeavesTheDeleteButtonAndBadgesOutAndPutsThemBack) {
    tapCentre(cake->deleteButton);
    ASSERT_EQ(cake->deleteMode, 2);
    // Waits out the delayed step that follows a tap on the delete button, so delete mode is
    // settled before anything is hidden.
    session->wait(0.4f);
    ASSERT_NE(cakeSetting, nullptr);
    std::vector<bool> seen;
    // The screenshot is taken between hiding and restoring: look at the badge from the
    // picture-taking step's point of view through the seam itself.
    cake->hideControlsForShare();
    seen.push_back(cake->deleteButton->isVisible());
    seen.push_back(badgeOf(fruit)->isVisible());
    cake->restoreControlsAfterShare();
    seen.push_back(cake->deleteButton->isVisible());
    seen.push_back(badgeOf(fruit)->isVisible());
    // The first pair was read while hidden and the second after restoring, each as delete button,
    // then badge.
    EXPECT_EQ(seen, (std::vector<bool>{false, false, true, true}));
    // The panel's own share step goes through the same seam while Running_View is 2.
    cakeSetting->Share();
    EXPECT_TRUE(cake->deleteButton->isVisible());
    EXPECT_TRUE(badgeOf(fruit)->isVisible());
    // Hiding the controls for the picture must not end delete mode, or the badges would be visible
    // without it.
    EXPECT_EQ(cake->deleteMode, 2);
}
} // namespace
