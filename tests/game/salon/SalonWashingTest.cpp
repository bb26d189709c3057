// The washing tools (shampoo, shower, towel) and how a stroke ends: lifted, cancelled,
// or joined by a second finger.
#include "SalonTestSupport.h"
#include "salon/SalonGeometry.h"

namespace {
// Visibility is not looked at, because hidden front strands still foam and so must count when a
// spot without front hair is sought.
bool anyFrontUnder(HairSalon* s, const eng::Vec2& p) {
    for (eng::Sprite* f : s->FrontHair)
        if (salon::isUnderFinger(f, p)) return true;
    return false;
}
// Compares with exactly 180, the angle the shower sets. The shower test first asserts a count of
// zero, so that later hits can be put down to the water.
size_t hanging(const std::vector<eng::Sprite*>& strands) {
    size_t n = 0;
    for (eng::Sprite* s : strands)
        n += s->getRotation() == 180 ? 1 : 0;
    return n;
}
} // namespace

TEST_F(SalonTest, ShampooFoamsOverFrontHairOnly) {
    eng::Sprite* s = salon->FrontHair[12];
    // Shampoo is already selected when the salon opens, so no tool is tapped first.
    stroke({onStrand(s, 0.2f), onStrand(s, 0.4f), onStrand(s, 0.6f), onStrand(s, 0.8f)});
    // The counter holds the next free tag: starting at 5000, three bubbles take 5000 to 5002 and
    // leave 5003.
    EXPECT_EQ(salon->bubbleTag, 5003);
    ASSERT_EQ(salon->bubbleBatch->getChildrenCount(), 3u);
    for (int tag = 5000; tag < 5003; ++tag)
        EXPECT_NE(salon->bubbleBatch->getChildByTag(tag), nullptr);
    EXPECT_EQ(countAudio("playEffect", "shampoo rub.mp3"), 1u);
    // The stop has to be the last call recorded. A sound started after it would go on looping with
    // no finger down.
    EXPECT_TRUE(eng::AudioEngine::getInstance()->calls().back().call == "stopAllEffects");
    EXPECT_TRUE(eng::AudioEngine::getInstance()->playingLoopedEffects().empty());
    // The bubbles pulse between 0.9 and 0.7.
    session->wait(0.7f);
    float scale = salon->bubbleBatch->getChildByTag(5000)->getScaleX();
    EXPECT_GT(scale, 0.6f);
    EXPECT_LE(scale, 0.9f);

    // A hidden strand still foams.
    s->setVisible(false);
    strokeOnto(onStrand(s, 0.5f));
    EXPECT_EQ(salon->bubbleTag, 5004);
    s->setVisible(true);

    // Over back hair alone, or right of x 600, nothing foams.
    eng::Vec2 backOnly, rightSide;
    bool foundBack = false, foundRight = false;
    for (eng::Sprite* b : salon->BackHair)
        for (float f = 0.3f; f < 0.95f && !foundBack; f += 0.05f) {
            eng::Vec2 p = onStrand(b, f);
            // The point where strokeOnto goes down, 20 units to the left, must be free of front
            // hair too. Staying below 590 keeps clear of the limit at x 600, so that the lack of
            // foam can only come from the missing front hair.
            if (p.x < 590 && p.y > 250 && !anyFrontUnder(salon, p) && !anyFrontUnder(salon, p + eng::Vec2(-20, 0))) {
                backOnly = p;
                foundBack = true;
            }
        }
    for (eng::Sprite* f : salon->FrontHair)
        for (float t = 0.3f; t < 0.95f && !foundRight; t += 0.05f) {
            eng::Vec2 p = onStrand(f, t);
            // The touch may go down at about 595, left of the limit, but a touch down makes no
            // foam; the move that acts ends beyond 615.
            if (p.x > 615 && p.y > 250) {
                rightSide = p;
                foundRight = true;
            }
        }
    // If a search failed, the stroke would go to a point that was never chosen, and the unchanged
    // tag below would prove nothing.
    ASSERT_TRUE(foundBack);
    ASSERT_TRUE(foundRight);
    strokeOnto(backOnly);
    strokeOnto(rightSide);
    EXPECT_EQ(salon->bubbleTag, 5004);
}

TEST_F(SalonTest, ShowerHangsOneStrandEachSideAndRinsesOneBubble) {
    eng::Sprite* s = salon->FrontHair[12];
    stroke({onStrand(s, 0.35f), onStrand(s, 0.45f), onStrand(s, 0.55f)});
    ASSERT_EQ(salon->bubbleBatch->getChildrenCount(), 2u);
    session->wait(0.7f);
    selectTool(2);

    // The water falls at (finger - 120, finger + 11): aim it at the bubbles.
    eng::Vec2 bubbles = salon->bubbleBatch->getChildByTag(5000)->getPosition();
    // The reverse of the water's offset: a finger at bubble + (120, -11) puts the water at finger
    // + (-120, 11), right on the bubble.
    eng::Vec2 p = bubbles + eng::Vec2(120, -11);
    ASSERT_EQ(hanging(salon->FrontHair), 0u);
    // One drop on the front strand (value 1 of 3) halfway down, none at the back.
    down(p + eng::Vec2(20, 0));
    session->tick();
    // Queued after the tick and just before the move, so that nothing else in a frame uses the
    // values up. 0x80000000 is half of the 32-bit range, matching the drop 150 units down a 300
    // unit strand, and 0x40000000 is a quarter, matching the final scale of 0.25.
    session->queueRandom({4, 0x80000000u, 0, 0x40000000u, 0, 3});
    move(p);
    // Read without a tick: the move is handled within the call. One acting move rinses one bubble
    // even when several are in reach.
    EXPECT_EQ(salon->bubbleBatch->getChildrenCount(), 1u);
    EXPECT_EQ(hanging(salon->FrontHair), 1u);
    EXPECT_LE(hanging(salon->BackHair), 1u);
    ASSERT_EQ(salon->dropTag, 2001);
    eng::Node* drop = salon->dropBatch->getChildByTag(2000);
    ASSERT_NE(drop, nullptr);
    eng::Sprite* wet = nullptr;
    // Exactly one front strand hangs at this point, so the search has a single result.
    for (eng::Sprite* f : salon->FrontHair)
        if (f->getRotation() == 180) wet = f;
    ASSERT_NE(wet, nullptr);
    EXPECT_FLOAT_EQ(drop->getPositionX(), wet->getPositionX());
    // The strand hangs straight down from its root, so half of its 300 units lies 150 below it.
    EXPECT_FLOAT_EQ(drop->getPositionY(), wet->getPositionY() - 150);
    // During the stroke the shower head is drawn in front and the menu is parked far off the
    // screen. Both are put back by the lift, as checked further down.
    EXPECT_EQ(salon->showerHead->getZOrder(), 100000000);
    EXPECT_EQ(salon->menuButtonMenu->getPositionX(), 100000000.0f);
    // The snapshot follows the shower.
    for (size_t i = 0; i < salon->frontCount(); ++i)
        EXPECT_EQ(salon->prevRotationFront[i], salon->FrontHair[i]->getRotation());

    session->tick();
    // 12 units is more than the 10 needed to act again. This second act takes the other bubble and
    // hangs a second front strand.
    move(p + eng::Vec2(0, -12));
    EXPECT_EQ(salon->bubbleBatch->getChildrenCount(), 0u);
    EXPECT_EQ(hanging(salon->FrontHair), 2u);
    up(p + eng::Vec2(0, -12));
    session->tick();
    EXPECT_EQ(salon->showerHead->getZOrder(), 1009);
    EXPECT_EQ(salon->menuButtonMenu->getPosition(), eng::Vec2(80, 960));
    // The drop grows, settles at its random size and stays.
    session->wait(1.5f);
    EXPECT_NEAR(drop->getScaleX(), 0.25f, 1e-4);
    EXPECT_EQ(drop->getParent(), salon->dropBatch);
}

TEST_F(SalonTest, ShowerAboveTheLineOnlyPlaysAndMarksTheStroke) {
    selectTool(2);
    stroke({eng::Vec2(300, 900), eng::Vec2(340, 900), eng::Vec2(380, 900)});
    EXPECT_EQ(hanging(salon->FrontHair), 0u);
    EXPECT_EQ(hanging(salon->BackHair), 0u);
    EXPECT_EQ(countAudio("playEffect", "shower.mp3"), 1u);
    // The stroke counts as tool use although no strand got wet, so it still ends the hint.
    EXPECT_EQ(salon->hintPending, 0);
}

TEST_F(SalonTest, ShowerLeavesHiddenAndShavedStrandsDry) {
    for (eng::Sprite* f : salon->FrontHair)
        f->setVisible(false);
    // The two groups cover the two reasons for skipping a strand: the front is hidden at its
    // normal scale, the back is visible but shaved in width.
    for (size_t i = 0; i < salon->backCount(); ++i)
        salon->BackHair[i]->setScaleX(0.04f);
    selectTool(2);
    // The three moves are between about 41 and 90 units long, so each is long enough to act, and
    // they cross different parts of the hair.
    stroke({eng::Vec2(540, 700), eng::Vec2(500, 690), eng::Vec2(460, 680), eng::Vec2(420, 600)});
    EXPECT_EQ(hanging(salon->FrontHair), 0u);
    EXPECT_EQ(hanging(salon->BackHair), 0u);
}

TEST_F(SalonTest, TowelWipesWhatItCoversAndTurnsStrandsLikeTheComb) {
    eng::Sprite* s = salon->FrontHair[12];
    stroke({onStrand(s, 0.35f), onStrand(s, 0.5f), onStrand(s, 0.65f)});
    ASSERT_EQ(salon->bubbleBatch->getChildrenCount(), 2u);
    session->wait(0.7f);
    selectTool(1);
    eng::Vec2 p = onStrand(s, 0.5f);
    // Drag straight down onto the strand: strands under the finger point down (180).
    stroke({p + eng::Vec2(0, 40), p});
    // A single acting move wipes both bubbles, unlike the shower, which takes one at a time.
    EXPECT_EQ(salon->bubbleBatch->getChildrenCount(), 0u);
    EXPECT_NEAR(s->getRotation(), 180.0f, 1e-3);
    // After the lift the towel is parked far outside the screen.
    EXPECT_EQ(salon->faceTowel->getPositionX(), 64445564.0f);
    EXPECT_EQ(countAudio("playEffect", "towel.mp3"), 1u);
}

TEST_F(SalonTest, CancelledTouchEndsTheStroke) {
    eng::Sprite* s = salon->FrontHair[12];
    down(onStrand(s, 0.3f));
    session->tick();
    move(onStrand(s, 0.5f));
    session->tick();
    // These two asserts make sure a stroke is really running; otherwise the checks after the
    // cancel would pass with nothing to end.
    ASSERT_EQ(eng::AudioEngine::getInstance()->playingLoopedEffects().size(), 1u);
    ASSERT_EQ(salon->toolUsed, 1);
    cancel(onStrand(s, 0.5f));
    session->tick();
    EXPECT_TRUE(eng::AudioEngine::getInstance()->playingLoopedEffects().empty());
    EXPECT_EQ(salon->toolUsed, 0);
    EXPECT_EQ(salon->soundArmed, 1);
    EXPECT_EQ(salon->shampooHand->getPositionX(), 645564.0f);
    EXPECT_EQ(salon->menuButtonMenu->getPosition(), eng::Vec2(80, 960));
    // A cancel ends the stroke but not the selection: tool and page stay as they were.
    EXPECT_EQ(salon->shampooOn, 1);
    EXPECT_EQ(salon->toolPage, 1);
    // The next stroke starts its sound again.
    strokeOnto(onStrand(s, 0.7f));
    // The second sound depends on soundArmed being back at 1 after the cancel.
    EXPECT_EQ(countAudio("playEffect", "shampoo rub.mp3"), 2u);
}

TEST_F(SalonTest, GoingToTheBackgroundMidStrokeStopsTheToolSound) {
    eng::Sprite* s = salon->FrontHair[12];
    down(onStrand(s, 0.3f));
    session->tick();
    move(onStrand(s, 0.5f));
    ASSERT_EQ(eng::AudioEngine::getInstance()->playingLoopedEffects().size(), 1u);
    // No lift is sent, so the pause itself has to end the stroke. The check comes after the resume
    // and a frame, to show that the loop does not start again either.
    session->pause();
    session->resume();
    session->tick();
    EXPECT_TRUE(eng::AudioEngine::getInstance()->playingLoopedEffects().empty());
    EXPECT_EQ(salon->toolUsed, 0);
}

TEST_F(SalonTest, ASecondFingerNeitherRestartsNorEndsTheStroke) {
    // The view must accept several touches, or the second finger would not put the salon to the
    // test.
    eng::Director::getInstance()->getOpenGLView()->setMultiTouchEnabled(true);
    eng::Sprite* s = salon->FrontHair[12];
    eng::Vec2 start = onStrand(s, 0.3f);
    down(start, 0);
    session->tick();
    // A copy and not a reference, so it keeps the old point if the salon overwrites its own.
    const eng::Vec2 startSeen = salon->touchStartPoint;
    move(onStrand(s, 0.45f), 0);
    session->tick();
    ASSERT_EQ(salon->bubbleTag, 5001);

    // A second finger lands, moves and lifts elsewhere on the hair.
    eng::Sprite* other = salon->FrontHair[40];
    down(onStrand(other, 0.3f), 1);
    session->tick();
    EXPECT_EQ(salon->touchStartPoint, startSeen);
    move(onStrand(other, 0.6f), 1);
    session->tick();
    EXPECT_EQ(salon->bubbleTag, 5001);
    up(onStrand(other, 0.6f), 1);
    session->tick();
    // Lifting the second finger must neither clear the stroke nor silence the loop, which both
    // belong to the first finger.
    EXPECT_EQ(salon->toolUsed, 1);
    EXPECT_EQ(eng::AudioEngine::getInstance()->playingLoopedEffects().size(), 1u);

    // The first finger goes on and ends the stroke.
    move(onStrand(s, 0.6f), 0);
    session->tick();
    // The first finger adds exactly one more bubble, so the stroke went on from where it was.
    EXPECT_EQ(salon->bubbleTag, 5002);
    up(onStrand(s, 0.6f), 0);
    session->tick();
    EXPECT_EQ(salon->toolUsed, 0);
    EXPECT_TRUE(eng::AudioEngine::getInstance()->playingLoopedEffects().empty());
}

TEST_F(SalonTest, ShortMovesDoNothing) {
    eng::Sprite* s = salon->FrontHair[12];
    eng::Vec2 p = onStrand(s, 0.5f);
    // Each move is under 10 units from the point where the touch went down.
    stroke({p, p + eng::Vec2(4, 0), p + eng::Vec2(8, 3), p + eng::Vec2(6, -6)});
    // The distance is straight from the touch down, not the length of the path: (8, 3) is about
    // 8.5 away and so is (6, -6), although the finger has travelled about 18 in total.
    EXPECT_EQ(salon->bubbleTag, 5000);
    EXPECT_EQ(countAudio("playEffect", "shampoo rub.mp3"), 0u);
    EXPECT_EQ(salon->hintPending, 1);
    EXPECT_EQ(salon->menuButtonMenu->getPosition(), eng::Vec2(80, 960));
    // Slow drags act in steps of at least 10 units from the last acting point.
    stroke({p, p + eng::Vec2(6, 0), p + eng::Vec2(11, 0), p + eng::Vec2(17, 0), p + eng::Vec2(22, 0)});
    // At 6 nothing happens, 11 acts, 17 is just 6 beyond that, and 22 is 11 beyond it and acts:
    // two bubbles.
    EXPECT_EQ(salon->bubbleTag, 5002);
}

TEST_F(SalonTest, ATouchWhoseEndNeverArrivedDoesNotLockTheSalon) {
    eng::Director::getInstance()->getOpenGLView()->setMultiTouchEnabled(true);
    eng::Sprite* s = salon->FrontHair[12];
    down(onStrand(s, 0.3f), 3);
    session->tick();
    // The lift is lost to the salon (its touch switched off meanwhile).
    salon->setTouchEnabled(false);
    // The lift comes while the layer takes no touches, so the salon still holds finger 3 as the
    // one that owns the stroke.
    up(onStrand(s, 0.3f), 3);
    session->tick();
    salon->setTouchEnabled(true);
    // A new finger with another id must be able to take over the stroke, or each later touch would
    // be ignored as a second finger.
    down(onStrand(s, 0.3f), 4);
    session->tick();
    move(onStrand(s, 0.5f), 4);
    session->tick();
    EXPECT_EQ(salon->bubbleTag, 5001);
    up(onStrand(s, 0.5f), 4);
    session->tick();
    EXPECT_EQ(salon->toolUsed, 0);
}
