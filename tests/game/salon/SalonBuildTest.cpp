// The salon's build: the roots, the default style, the opening panel, the exits and
// a fresh start on every visit.
#include "SalonTestSupport.h"
#include "shell/SettingPanel.h"
#include "shell/view_selection.h"

namespace {
// Types run from 1 to 3 and are held in arrays parallel to the strand arrays, so index i means the
// same strand in both.
int typeOf(HairSalon* s, bool front, size_t i) { return front ? s->isFrontHairStraight[i] : s->isBackHairStraight[i]; }
// Any type other than 1 or 2 gives the soft curl picture, so a stray type would pass the picture
// check; the totals per type at the end of the style test catch it.
const char* pictureOf(int type) {
    return type == 1 ? "Straight_Hair_1.png" : type == 2 ? "Curl_Hair_1.png" : "Soft_Curl_Hair_1.png";
}
} // namespace

// Checks the build in three passes: chosen rows against exact numbers, then every strand for the
// shared attributes, then totals per hair type.
TEST_F(SalonTest, HeadHasItsRootsAndDefaultStyle) {
    // Asserted, not just expected, because the rows below index up to front 200 and back 80, the
    // last strands of these two sizes.
    ASSERT_EQ(salon->frontCount(), 201u);
    ASSERT_EQ(salon->backCount(), 81u);

    // One expected strand: front picks which set of arrays index refers to, and length is the
    // vertical scale, so 0.449584 means a strand at about 45% of its picture's height.
    struct Row {
        bool front;
        size_t index;
        float x, y, rotation, length;
        int type;
    };
    // Rows picked across the table: both ends, the unreduced angles, the shortest and
    // longest strands, the shared root.
    const Row rows[] = {
        {true, 0, 225.31f, 589.8f, 178.03389f, 0.449584f, 1},    {true, 24, 530.8f, 625.9f, 151.339f, 1.0f, 2},
        {true, 64, 218.39f, 687.71f, -165.34238f, 1.099446f, 1}, {true, 186, 488.87f, 778.48f, 413.28137f, 0.01108f, 1},
        {true, 197, 541.83f, 711.7f, 116.18534f, 0.65928f, 1},   {true, 200, 552.74f, 682.74f, 151.339f, 0.94349f, 1},
        {false, 0, 225.31f, 561.92f, -162.07741f, 0.871745f, 1}, {false, 18, 381.03f, 326.35f, 150.53853f, 1.0f, 1},
        {false, 65, 491.9f, 771.57f, 414.6092f, 0.033241f, 1},   {false, 71, 541.83f, 711.7f, 116.18534f, 0.65928f, 1},
        {false, 80, 548.74f, 584.83f, 171.82692f, 1.0f, 2},
    };
    for (const Row& r : rows) {
        // Names the failing strand in the output, for example F24 or B71.
        SCOPED_TRACE(std::string(r.front ? "F" : "B").append(std::to_string(r.index)));
        eng::Sprite* s = r.front ? salon->FrontHair[r.index] : salon->BackHair[r.index];
        // Places are compared with a small float tolerance, while angle and length must match
        // exactly. An angle such as 413.28137 must therefore stay as it is and not be reduced to
        // 53.28137.
        EXPECT_FLOAT_EQ(s->getPositionX(), r.x);
        EXPECT_FLOAT_EQ(s->getPositionY(), r.y);
        EXPECT_EQ(s->getRotation(), r.rotation);
        EXPECT_EQ(s->getScaleY(), r.length);
        EXPECT_EQ(typeOf(salon, r.front, r.index), r.type);
        EXPECT_EQ(image(s), pictureOf(r.type));
        // Right after the build the saved angle of each strand equals its current one.
        float snapshot = r.front ? salon->prevRotationFront[r.index] : salon->prevRotationBack[r.index];
        EXPECT_EQ(snapshot, r.rotation);
    }
    // The shared root carries two independent strands.
    EXPECT_NE(salon->FrontHair[197], salon->BackHair[71]);

    // First index 0 is front and 1 is back; the second is the hair type, so column 0 stays unused.
    int counts[2][4] = {};
    for (size_t i = 0; i < salon->frontCount(); ++i) {
        eng::Sprite* s = salon->FrontHair[i];
        ++counts[0][typeOf(salon, true, i)];
        EXPECT_EQ(image(s), pictureOf(typeOf(salon, true, i)));
        EXPECT_EQ(s->getScaleX(), 1.0f);
        EXPECT_EQ(s->getAnchorPoint(), eng::Vec2(0.5f, 0.05f));
        EXPECT_EQ(s->getColor(), eng::Color3B(236, 188, 147));
        EXPECT_TRUE(s->isVisible());
        EXPECT_EQ(salon->prevRotationFront[i], s->getRotation());
        // The creation's blower step set the draw order from the distance to (283, 1003).
        float dx = 283 - s->getPositionX(), dy = 1003 - s->getPositionY();
        // The nearer the root is to that point, the higher the order, with the fraction cut off.
        // Front strand 0 at (225.31, 589.8) is about 417.21 away, so 768 - 417.21 = 350.79 gives
        // 350.
        EXPECT_EQ(s->getZOrder(), int(768 - std::sqrt(dx * dx + dy * dy))) << i;
    }
    for (size_t i = 0; i < salon->backCount(); ++i) {
        eng::Sprite* s = salon->BackHair[i];
        ++counts[1][typeOf(salon, false, i)];
        EXPECT_EQ(s->getAnchorPoint(), eng::Vec2(0.5f, 0.04f));
        // Back strands get no distance order: they all share 0 after the build.
        EXPECT_EQ(s->getZOrder(), 0);
        EXPECT_EQ(salon->prevRotationBack[i], s->getRotation());
    }
    // The three front totals add up to 201 and the three back totals to 81, so no strand is left
    // with type 0.
    EXPECT_EQ(counts[0][1], 84);
    EXPECT_EQ(counts[0][2], 14);
    EXPECT_EQ(counts[0][3], 103);
    EXPECT_EQ(counts[1][1], 39);
    EXPECT_EQ(counts[1][2], 35);
    EXPECT_EQ(counts[1][3], 7);
}

TEST_F(SalonTest, OpensOnPageOneWithTheShampooSelected) {
    EXPECT_EQ(salon->toolPage, 1);
    // Just the first of the thirteen flags is set, matching tool 0, the shampoo.
    EXPECT_EQ(flags(), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Both tags begin at fixed bases. The bubble tag rises as shampoo strokes add bubbles, so 5000
    // means that none has been made yet.
    EXPECT_EQ(salon->bubbleTag, 5000);
    EXPECT_EQ(salon->dropTag, 2000);
    EXPECT_EQ(salon->soundArmed, 1);
    EXPECT_EQ(salon->hintPending, 1);
    EXPECT_EQ(salon->getScaleX(), 1.0f);
    EXPECT_EQ(salon->getScaleY(), 0.85f);
    // Page one holds tools 0 to 2; the tools of the other pages exist already but are hidden.
    for (int i = 0; i < HairSalon::kToolCount; ++i)
        EXPECT_EQ(salon->toolSprites[i]->isVisible(), i <= 2) << i;
    for (int i = 0; i < HairSalon::kBottleCount; ++i)
        EXPECT_FALSE(salon->bottleLiquids[i]->isVisible()) << i;
    // The selected shampoo rocks and shows no shadow; the towel's and shower's show.
    EXPECT_GT(salon->toolSprites[0]->numberOfRunningActions(), 0u);
    EXPECT_FALSE(salon->toolShadows[0]->isVisible());
    EXPECT_TRUE(salon->toolShadows[1]->isVisible());
    EXPECT_TRUE(salon->toolShadows[2]->isVisible());
    EXPECT_TRUE(salon->nextButton->isVisible());
    EXPECT_TRUE(salon->prevButton->isVisible());
    // The lift ends one unit above the slot.
    session->wait(0.35f);
    // The wait lets the lift finish first; read earlier, the height would still be changing.
    EXPECT_FLOAT_EQ(salon->toolSprites[0]->getPositionY(), 177.0f);
    // The settings panel exists but its buttons are parked.
    ASSERT_NE(phase_hairsalon, nullptr);
    EXPECT_EQ(phase_hairsalon->getParent(), salon);
    // At this distance no tap on the screen can reach the gear menu.
    EXPECT_EQ(phase_hairsalon->gearMenu->getPosition(), eng::Vec2(1e8f, 1e8f));
    // The intended invisible blink: the lids sit far off screen.
    EXPECT_GT(salon->eyelids->getPositionX(), 10000.0f);
}

TEST_F(SalonTest, MakesNoJavaCallsAndStoresNothing) {
    session->javaGlue().clearCalls();
    // This is a copy taken before the visit, so a key added or changed during it shows up in the
    // comparison below.
    auto keysBefore = eng::UserDefault::getInstance()->all();
    const size_t audioBefore = eng::AudioEngine::getInstance()->calls().size();
    // A visit: a shampoo stroke, a page turn, a cut, and leaving.
    eng::Sprite* s = salon->FrontHair[12];
    strokeOnto(onStrand(s, 0.5f));
    goToPage(3);
    strokeOnto(onStrand(s, 0.4f));
    session->wait(1.0f);
    EXPECT_TRUE(session->javaGlue().calls().empty());
    EXPECT_EQ(eng::UserDefault::getInstance()->all(), keysBefore);
    const auto& calls = eng::AudioEngine::getInstance()->calls();
    // Starts at the count taken before the visit, so sounds from earlier scenes are not judged.
    for (size_t i = audioBefore; i < calls.size(); ++i) {
        EXPECT_NE(calls[i].call, "playBackgroundMusic") << "the salon plays only tool sounds";
        EXPECT_NE(calls[i].call, "setBackgroundMusicVolume");
    }
}

TEST_F(SalonTest, BackKeyLeavesAtOnceEvenMidStroke) {
    eng::Sprite* s = salon->FrontHair[12];
    down(onStrand(s, 0.5f) + eng::Vec2(-20, 0));
    session->tick();
    move(onStrand(s, 0.5f));
    // The stroke is still held and its loop is sounding. Without this precondition the later check
    // for no looped effects would prove nothing.
    ASSERT_EQ(eng::AudioEngine::getInstance()->playingLoopedEffects().size(), 1u);
    const size_t before = eng::AudioEngine::getInstance()->calls().size();
    session->back();
    const auto& calls = eng::AudioEngine::getInstance()->calls();
    ASSERT_GE(calls.size(), before + 2);
    // The order matters: stopping all effects after the button sound would cut that sound off too.
    // Both calls are checked before the next tick, so they have to happen within the key press
    // itself.
    EXPECT_EQ(calls[before].call, "stopAllEffects");
    EXPECT_EQ(calls[before + 1].call, "playEffect");
    EXPECT_EQ(calls[before + 1].file, "other button.mp3");
    EXPECT_TRUE(eng::AudioEngine::getInstance()->playingLoopedEffects().empty());
    // The scene change takes effect on the next tick, so the running scene is read only after it.
    session->tick();
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    ASSERT_NE(running, nullptr);
    ASSERT_FALSE(running->getChildren().empty());
    EXPECT_NE(dynamic_cast<view_selection*>(running->getChildren().front()), nullptr);
}

TEST_F(SalonTest, MenuButtonStopsEffectsAndLeaves) {
    // The button's place is given in the salon's own coordinates and must be converted, since the
    // layer is squeezed to 0.85 in height.
    eng::Vec2 w = toWorld(eng::Vec2(80, 960));
    size_t stops = countAudio("stopAllEffects");
    session->tap(w.x, w.y);
    EXPECT_EQ(countAudio("stopAllEffects"), stops + 1);
    EXPECT_EQ(countAudio("playEffect", "other button.mp3"), 1u);
    session->tick();
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(runningSalon(), nullptr);
}

TEST_F(SalonTest, EveryVisitStartsFromTheDefaultStyle) {
    // Cut, dye and curl some hair, pile up bubbles, then leave and come back.
    eng::Sprite* s = salon->FrontHair[12];
    strokeOnto(onStrand(s, 0.5f));
    // Makes sure the visit really left something behind to reset; the same goes for the length
    // check below, as strand 12 starts at 0.614958.
    ASSERT_GT(salon->bubbleTag, 5000);
    goToPage(3);
    strokeOnto(onStrand(s, 0.3f));
    ASSERT_LT(s->getScaleY(), 0.6f);
    goToPage(5);
    strokeOnto(onStrand(salon->FrontHair[40], 0.2f));
    session->back();
    session->tick();
    session->wait(1.0f);

    openSalon();
    EXPECT_EQ(salon->toolPage, 1);
    EXPECT_EQ(salon->bubbleTag, 5000);
    EXPECT_EQ(salon->dropTag, 2000);
    EXPECT_EQ(flags(), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Read through the new salon, because s still points to a strand of the scene that was left.
    EXPECT_EQ(salon->FrontHair[12]->getScaleY(), 0.614958f);
    EXPECT_EQ(salon->FrontHair[12]->getRotation(), 90.78067f);
    for (eng::Sprite* strand : allStrands()) {
        EXPECT_EQ(strand->getColor(), eng::Color3B(236, 188, 147));
        EXPECT_TRUE(strand->isVisible());
        EXPECT_EQ(strand->getScaleX(), 1.0f);
    }
    EXPECT_EQ(salon->bubbleBatch->getChildrenCount(), 0u);
}

TEST_F(SalonTest, OtherRootTableSizesGiveThatManyStrands) {
    const std::vector<eng::Vec2> front = {{300, 650}, {350, 700}, {400, 700}};
    const std::vector<eng::Vec2> back(320, eng::Vec2(380, 500));
    // Must come before the salon opens, since the strands are built from the tables then.
    HairSalon::overrideRootsForTesting(&front, &back);
    openSalon();
    // Reset before the first assertion: a failed one leaves the test at once, and the override
    // would then reach later tests with pointers to vectors that are gone.
    HairSalon::overrideRootsForTesting(nullptr, nullptr);
    ASSERT_EQ(salon->frontCount(), 3u);
    ASSERT_EQ(salon->backCount(), 320u);
    EXPECT_EQ(salon->FrontHair.size(), 3u);
    EXPECT_EQ(salon->BackHair.size(), 320u);
    EXPECT_EQ(salon->prevRotationBack.size(), 320u);
    // Strands beyond the style table keep what the creation's blower step gave them.
    EXPECT_EQ(salon->BackHair[300]->getRotation(), salon->BackHair[100]->getRotation());
    EXPECT_EQ(salon->BackHair[300]->getScaleY(), 1.0f);
    // Front strand 2 is inside the style table, so it takes the angle of that row even though its
    // root is now at (400, 700).
    EXPECT_EQ(salon->FrontHair[2]->getRotation(), -165.34238f);
    // Every tool loop follows: a blower stroke turns all of them.
    goToPage(2);
    // Page 2 opens with the oil in hand, so the blower has to be picked before the stroke.
    selectTool(5);
    strokeOnto(eng::Vec2(600, 400));
    // The last strand is the one a loop with a fixed limit of 81 would miss.
    EXPECT_NE(salon->BackHair[319]->getRotation(), 0.0f);
}
