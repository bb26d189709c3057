// The characters' faces: the idle glance cadence that the engine's one-timer rule
// gives (3.0 s, then every 1.8 s), blinks, and the dress-up eyes following the finger.
#include "StudioTestSupport.h"
#include "engine/Random.h"

namespace {
// Seconds since the scene opened, as whole frames of the session.
struct Clock {
    host::HostSession& s;
    unsigned long start;
    float now() const { return float(s.frame() - start) / 60.f; }
    void until(float t) {
        while (now() + 1e-4f < t)
            s.tick();
    }
};
} // namespace

class FaceTest : public StudioTest {
protected:
    void openDressUpWithQueue(std::initializer_list<uint32_t> picks) {
        eng::Random::instance().clearQueue();
        for (uint32_t p : picks)
            eng::Random::instance().queue(p);
        openDressUp();
        clock = std::make_unique<Clock>(Clock{*session, session->frame() - 1});
        homeA = dress->irisAHome.x;
    }
    float irisOffset() const { return dress->irisA->getPositionX() - homeA; }
    std::unique_ptr<Clock> clock;
    float homeA = 0;
};

TEST_F(FaceTest, FirstGlanceAtThreeSecondsThenOneEveryOnePointEight) {
    // Picks: left, left, stay still, right.
    openDressUpWithQueue({0, 0, 2, 1});
    clock->until(2.98f);
    EXPECT_FLOAT_EQ(irisOffset(), 0.f);
    clock->until(3.25f);
    EXPECT_NEAR(irisOffset(), -3.f, 1e-3f);
    // The glance holds until 4.7 s and is on its way back when the next one starts,
    // 1.8 s after it: at 4.8 s the eyes turn left again.
    clock->until(4.72f);
    const float returning = irisOffset();
    clock->until(4.78f);
    EXPECT_GT(irisOffset(), returning);
    const float atStart = irisOffset();
    clock->until(5.05f);
    EXPECT_LT(irisOffset(), atStart - 1.f);
    // The third expression (6.6 s) keeps still: nothing moves from 6.75 s to 8.35 s.
    clock->until(6.75f);
    const float still = irisOffset();
    clock->until(8.35f);
    EXPECT_FLOAT_EQ(irisOffset(), still);
    // The fourth, at 8.4 s, glances right.
    clock->until(8.7f);
    EXPECT_NEAR(irisOffset(), still + 3.f, 1e-3f);
}

TEST_F(FaceTest, AMovingFingerHoldsTheCycleAndTheEyesFollowIt) {
    openDressUpWithQueue({0, 0});
    const eng::Vec2 homeB = dress->irisBHome;
    clock->until(1.0f);
    down(dress, {100, 100});
    const eng::Vec2 finger(600, 300);
    while (clock->now() < 4.0f) {
        move(dress, finger);
        session->tick();
    }
    // 0.2 % of the finger's offset, no glance on top.
    const eng::Vec2 expectA = dress->irisAHome + (finger - dress->irisAHome) * 0.002f;
    const eng::Vec2 expectB = homeB + (finger - homeB) * 0.002f;
    EXPECT_NEAR(dress->irisA->getPositionX(), expectA.x, 1e-3f);
    EXPECT_NEAR(dress->irisA->getPositionY(), expectA.y, 1e-3f);
    EXPECT_NEAR(dress->irisB->getPositionX(), expectB.x, 1e-3f);
    up(dress, finger);
    clock->until(4.25f);
    EXPECT_NEAR(dress->irisA->getPositionX(), homeA, 1e-3f);
    EXPECT_EQ(dress->irisB->getPosition(), homeB);
    // The 3 s timer came round while the finger was down; the next one is at 6.0 s.
    clock->until(5.95f);
    EXPECT_FLOAT_EQ(irisOffset(), 0.f);
    clock->until(6.3f);
    EXPECT_NEAR(irisOffset(), -3.f, 1e-3f);
}

TEST_F(FaceTest, OnceTheCycleRunsEveryFrameATouchEndStartsTheNextExpression) {
    // Two still expressions (3.0 s, 4.8 s), then a left glance.
    openDressUpWithQueue({2, 2, 0});
    clock->until(5.0f);
    tap(dress, {100, 600});
    const float released = clock->now();
    clock->until(released + 0.25f);
    EXPECT_NEAR(irisOffset(), -3.f, 1e-3f);
}

TEST_F(FaceTest, BlinkEveryFiveSecondsWhateverTheGlancesDo) {
    openDressUpWithQueue({0});
    clock->until(4.98f);
    EXPECT_EQ(image(dress->eyelids), "DressUp_eye_blink1.png");
    clock->until(5.1f);
    EXPECT_EQ(image(dress->eyelids), "DressUp_eye_blink2.png");
    clock->until(5.3f);
    EXPECT_EQ(image(dress->eyelids), "DressUp_eye_blink1.png");
    clock->until(10.1f);
    EXPECT_EQ(image(dress->eyelids), "DressUp_eye_blink2.png");
}

TEST_F(FaceTest, MakeupGlancesAreWiderAndTouchesNeverPauseThem) {
    eng::Random::instance().clearQueue();
    eng::Random::instance().queue(1);
    openMakeup();
    Clock c{*session, session->frame() - 1};
    const float home = makeup->irisA->getPositionX();
    c.until(1.0f);
    down(makeup, {100, 600});
    while (c.now() < 3.3f) {
        move(makeup, {120 + c.now(), 600});
        session->tick();
    }
    EXPECT_NEAR(makeup->irisA->getPositionX() - home, 9.f, 1e-3f);
    EXPECT_NEAR(makeup->irisB->getPositionX() - 500.f, 9.f, 1e-3f);
    up(makeup, {120, 600});
}
