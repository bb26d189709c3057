// Moves and jumps on one node at once: the stackable position rule and the outcomes
// the screens rely on (the home play button, the pager under the finger).
#include <gtest/gtest.h>

#include "ActionTestSupport.h"
#include "engine/ActionEase.h"
#include "engine/ActionInterval.h"

using namespace eng;

namespace {

class ActionStackTest : public acttest::SceneFixture {};

// The home screen's play button: an elastic-out slide from (205, -400) to (205, 400)
// in 1.5 s while a jump in place of height 50 repeats every 1.5 s.
TEST_F(ActionStackTest, PlayButtonLandsAndKeepsJumping) {
    Node* button = addNode(Vec2(205, -400));
    button->runAction(EaseElasticOut::create(MoveTo::create(1.5f, Vec2(205, 400))));
    button->runAction(RepeatForever::create(JumpBy::create(1.5f, Vec2(0, 0), 50, 1)));

    // Halfway both act: the eased slide (800 * 1.015625) plus the top of the jump.
    frames(45);
    EXPECT_NEAR(button->getPositionY(), -400 + 800 * 1.015625f + 50, 1e-2f);

    frames(45);
    EXPECT_NEAR(button->getPositionY(), 400, 1e-3f);
    EXPECT_EQ(button->getNumberOfRunningActions(), 1u); // the slide is over

    float highest = 0;
    for (int f = 1; f <= 270; ++f) {
        frame();
        EXPECT_NEAR(button->getPositionX(), 205, 1e-4f);
        EXPECT_GE(button->getPositionY(), 400 - 1e-3f) << "frame " << f;
        EXPECT_LE(button->getPositionY(), 450 + 1e-3f) << "frame " << f;
        highest = std::max(highest, button->getPositionY());
        if (f % 90 == 0) {
            EXPECT_NEAR(button->getPositionY(), 400, 1e-3f) << "after jump " << f / 90;
        }
        if (f % 90 == 45) {
            EXPECT_NEAR(button->getPositionY(), 450, 1e-2f) << "top of jump " << f / 90;
        }
    }
    EXPECT_GT(highest, 449.9f);
}

// The pager's 0.3 s back-out page turn while the finger drags the row: both act.
TEST_F(ActionStackTest, PageTurnAndFingerBothMoveTheRow) {
    Node* row = addNode(Vec2(0, 0));
    row->runAction(EaseBackOut::create(MoveTo::create(0.3f, Vec2(-768, 0))));
    frames(6);
    // The finger drags 20 units left over three frames, setting the position itself.
    for (int i = 0; i < 3; ++i) {
        row->setPosition(row->getPosition() + Vec2(-20.0f / 3, 0));
        frame();
    }
    frames(9);
    EXPECT_EQ(row->getNumberOfRunningActions(), 0u);
    EXPECT_NEAR(row->getPositionX(), -788, 1e-3f);
    EXPECT_EQ(row->getPositionY(), 0);
}

struct TwoMovesCase {
    const char* name;
    FiniteTimeAction* (*first)();
    FiniteTimeAction* (*second)();
    int frames;
    Vec2 end;
};

const TwoMovesCase kTwoMoves[] = {
    // Move-bys add up.
    {"SameMoveByTwice", [] { return (FiniteTimeAction*)MoveBy::create(1, Vec2(100, 0)); },
     [] { return (FiniteTimeAction*)MoveBy::create(1, Vec2(100, 0)); }, 60, Vec2(200, 0)},
    {"MoveByOnEachAxisWithOtherLengths", [] { return (FiniteTimeAction*)MoveBy::create(1, Vec2(100, 0)); },
     [] { return (FiniteTimeAction*)MoveBy::create(0.5f, Vec2(0, 50)); }, 60, Vec2(100, 50)},
    // A move-to takes over from a running move-by.
    {"MoveToAfterMoveBy", [] { return (FiniteTimeAction*)MoveBy::create(1, Vec2(100, 0)); },
     [] { return (FiniteTimeAction*)MoveTo::create(0.5f, Vec2(0, 50)); }, 60, Vec2(0, 50)},
    // The salon's shower: a one-unit lift and a 35-unit move-to started together end 35 up.
    {"TwoMoveTosStartedTogether", [] { return (FiniteTimeAction*)MoveTo::create(0.3f, Vec2(0, 1)); },
     [] { return (FiniteTimeAction*)MoveTo::create(0.3f, Vec2(0, 35)); }, 18, Vec2(0, 35)},
    // A jump is not a move: it stacks on top.
    {"MoveByAndJumpBy", [] { return (FiniteTimeAction*)MoveBy::create(0.5f, Vec2(30, 0)); },
     [] { return (FiniteTimeAction*)JumpBy::create(0.5f, Vec2(0, 10), 40, 2); }, 30, Vec2(30, 10)},
};

class TwoMovesTest : public acttest::SceneFixture, public ::testing::WithParamInterface<TwoMovesCase> {};

TEST_P(TwoMovesTest, EndsWhereTheRuleSays) {
    const TwoMovesCase& c = GetParam();
    Node* n = addNode(Vec2(0, 0));
    n->runAction(c.first());
    n->runAction(c.second());
    frames(c.frames);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    EXPECT_NEAR(n->getPositionX(), c.end.x, 1e-3f);
    EXPECT_NEAR(n->getPositionY(), c.end.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Stack, TwoMovesTest, ::testing::ValuesIn(kTwoMoves),
                         [](const ::testing::TestParamInfo<TwoMovesCase>& i) { return std::string(i.param.name); });

// A jump at one node while the game sets its position each frame: the jump rides on it.
TEST_F(ActionStackTest, JumpRidesOnPositionSetByTheGame) {
    Node* n = addNode(Vec2(0, 0));
    n->runAction(JumpBy::create(1.0f, Vec2(0, 0), 20, 1));
    for (int f = 1; f <= 30; ++f) {
        n->setPositionX(float(f));
        frame();
    }
    EXPECT_NEAR(n->getPositionX(), 30, 1e-4f);
    EXPECT_NEAR(n->getPositionY(), 20, 1e-3f); // top of the jump at t = 0.5
}

} // namespace

// A move superseded half way stays where it was left; the move-to starts from there.
TEST_F(ActionStackTest, SupersededMoveStopsWhereItIs) {
    Node* n = addNode(Vec2(0, 0));
    n->runAction(MoveBy::create(1, Vec2(100, 0)));
    frames(30);
    n->runAction(MoveTo::create(0.5f, Vec2(50, 40)));
    frames(30);
    EXPECT_NEAR(n->getPositionX(), 50, 1e-3f);
    EXPECT_NEAR(n->getPositionY(), 40, 1e-3f);
    frames(30);
    EXPECT_NEAR(n->getPositionX(), 50, 1e-3f);
}

// A glance that starts while the previous one is still returning: the move-bys add
// up, so the iris is back home once both have finished.
TEST_F(ActionStackTest, OverlappingGlancesReturnHome) {
    Node* iris = addNode(Vec2(384, 893));
    auto glance = [](float dx) {
        return Sequence::create({MoveBy::create(0.2f, Vec2(dx, 0)), DelayTime::create(1.5f),
                                 MoveBy::create(0.2f, Vec2(-dx, 0))});
    };
    for (int cycle = 0; cycle < 5; ++cycle) {
        iris->runAction(glance(cycle % 2 ? 3.f : -3.f));
        frames(108); // 1.8 s: the next glance starts 0.1 s before this one is back
    }
    frames(120);
    EXPECT_NEAR(iris->getPositionX(), 384, 1e-3f);
    EXPECT_NEAR(iris->getPositionY(), 893, 1e-3f);
}

// A repeating move starts again every cycle; a move-to started mid-cycle still takes
// over from it, and other nodes' moves are left alone.
TEST_F(ActionStackTest, MoveToSupersedesARepeatingMoveOnlyOnItsOwnNode) {
    Node* a = addNode(Vec2(0, 0));
    Node* b = addNode(Vec2(0, 0));
    a->runAction(RepeatForever::create(MoveBy::create(0.5f, Vec2(10, 0))));
    b->runAction(RepeatForever::create(MoveBy::create(0.5f, Vec2(10, 0))));
    frames(45); // one and a half cycles
    EXPECT_NEAR(a->getPositionX(), 15, 1e-3f);
    a->runAction(MoveTo::create(0.25f, Vec2(100, 0)));
    frames(15);
    EXPECT_NEAR(a->getPositionX(), 100, 1e-3f);
    EXPECT_NEAR(b->getPositionX(), 20, 1e-3f);
    // The next cycle of a's repeating move starts fresh and moves it again.
    frames(30);
    EXPECT_GT(a->getPositionX(), 100.5f);
    EXPECT_NEAR(b->getPositionX(), 30, 1e-3f);
}

// A move started by hand on a node that goes away before it: stopping and freeing the
// move afterwards must not reach the dead node (the sanitizer build sees any touch).
TEST_F(ActionStackTest, AMoveOutlivingItsNodeCanStillBeStoppedAndFreed) {
    Node* n = Node::create();
    n->retain();
    MoveBy* move = MoveBy::create(1, Vec2(5, 0));
    MoveBy* other = MoveBy::create(1, Vec2(0, 5));
    move->retain();
    other->retain();
    move->startWithTarget(n);
    other->startWithTarget(n);
    n->release();
    frame(); // drains the pool
    move->stop();
    move->release();
    other->release(); // never stopped
    frame(); // drains the pool
}
