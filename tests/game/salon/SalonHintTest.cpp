// The hint hand's cadence and its end, and the face moods.
#include "SalonTestSupport.h"

namespace {
size_t sparkles(const eng::Node* layer) {
    size_t n = 0;
    for (eng::Node* c : layer->getChildren())
        if (auto* p = dynamic_cast<eng::ParticleSystem*>(c))
            if (p->getFile().find("TapPartical.plist") != std::string::npos) ++n;
    return n;
}
} // namespace

TEST_F(SalonTest, HintPlaysAtOnceAndEverySixSeconds) {
    // Frame by frame from the salon's first frame: the hand jumps to its start, blinks
    // 0.8 s (ending visible), sparkles, slides 1.0 s, sparkles, hides; 6 s later again.
    int firstSparkle = -1, secondSparkle = -1, hidden = -1, again = -1, cleared = -1;
    int shownDuringBlink = 0;
    int made = 0;
    size_t alive = 0;
    eng::Vec2 secondAt;
    for (int frame = 2; frame <= 7 * 60; ++frame) {
        session->tick();
        size_t now = sparkles(salon);
        for (size_t k = alive; k < now; ++k) {
            ++made;
            if (made == 1) firstSparkle = frame;
            if (made == 2) {
                secondSparkle = frame;
                // The newest sparkle is the last one in the layer's children.
                eng::ParticleSystem* p = nullptr;
                for (eng::Node* c : salon->getChildren())
                    if (auto* ps = dynamic_cast<eng::ParticleSystem*>(c);
                        ps && ps->getFile().find("TapPartical") != std::string::npos)
                        p = ps;
                ASSERT_NE(p, nullptr);
                secondAt = p->getPosition();
                EXPECT_EQ(p->getZOrder(), 1011);
            }
        }
        alive = now;
        if (firstSparkle < 0 && frame > 2) {
            EXPECT_FLOAT_EQ(salon->hintHand->getPositionX(), 152.0f);
            shownDuringBlink += salon->hintHand->isVisible() ? 1 : 0;
        }
        if (secondSparkle > 0 && hidden < 0 && !salon->hintHand->isVisible()) hidden = frame;
        if (secondSparkle > 0 && cleared < 0 && sparkles(salon) == 0) cleared = frame;
        if (hidden > 0 && again < 0 && salon->hintHand->getPositionX() == 152.0f) again = frame;
    }
    EXPECT_NEAR(firstSparkle, 48, 2);
    EXPECT_NEAR(secondSparkle, 108, 2);
    EXPECT_NEAR(hidden, 108, 2);
    EXPECT_GT(shownDuringBlink, 10);
    EXPECT_LT(shownDuringBlink, 40);
    EXPECT_FLOAT_EQ(secondAt.x, 639.0f);
    EXPECT_FLOAT_EQ(secondAt.y, 722.0f);
    // Finished sparkles leave the layer.
    EXPECT_GT(cleared, secondSparkle);
    EXPECT_LT(cleared, secondSparkle + 2 * 60);
    EXPECT_NEAR(again, 360, 2);
    EXPECT_EQ(made, 3);
}

TEST_F(SalonTest, SparklesDoNotPileUpOverALongVisit) {
    session->wait(60.0f);
    EXPECT_LE(sparkles(salon), 2u);
}

TEST_F(SalonTest, AToolStrokeEndsTheHintUntilTheNextSelection) {
    eng::Sprite* s = salon->FrontHair[12];
    strokeOnto(onStrand(s, 0.5f));
    EXPECT_EQ(salon->hintPending, 0);
    EXPECT_FALSE(salon->hintHand->isVisible());
    EXPECT_EQ(salon->hintHand->numberOfRunningActions(), 0u);
    // It stays away over several hint ticks.
    for (int i = 0; i < 12 * 60; ++i) {
        session->tick();
        ASSERT_FALSE(salon->hintHand->isVisible()) << "frame " << i;
    }
    // Moves with no effect (under 10 units) neither act nor end a re-armed hint.
    selectTool(1);
    EXPECT_EQ(salon->hintPending, 1);
    eng::Vec2 p = onStrand(s, 0.5f);
    stroke({p, p + eng::Vec2(3, 3), p + eng::Vec2(6, 0)});
    EXPECT_EQ(salon->hintPending, 1);
    // The re-armed hint shows on the next 6 s tick.
    bool shown = false;
    for (int i = 0; i < 6 * 60 + 2 && !shown; ++i) {
        session->tick();
        shown = salon->hintHand->isVisible();
    }
    EXPECT_TRUE(shown);
}

TEST_F(SalonTest, FaceMoodsLastOneSecondAndBlinksLeaveTheFace) {
    struct Mood {
        unsigned value;
        const char* brows;
        const char* lips;
    };
    const Mood moods[] = {{10, "Eyebrow_Happy.png", "Lips_Happy.png"},
                          {21, "Eyebrow_Angry.png", "Lips_Angry.png"},
                          {32, "Eyebrow_Sad.png", "Lips_Angry.png"}};
    // The 3 s schedule is tested on its own; here the moods are called directly.
    salon->unschedule(&HairSalon::Random_Animation);
    for (const Mood& m : moods) {
        SCOPED_TRACE(m.brows);
        session->queueRandom({m.value});
        salon->Random_Animation(0);
        EXPECT_EQ(image(salon->eyebrows), m.brows);
        EXPECT_EQ(image(salon->lips), m.lips);
        session->wait(0.9f);
        EXPECT_EQ(image(salon->eyebrows), m.brows);
        session->wait(0.15f);
        EXPECT_EQ(image(salon->eyebrows), "Eyebrow_Normal.png");
        EXPECT_EQ(image(salon->lips), "Lips_Normal.png");
    }
    // A second mood within the second cancels the first one's return.
    session->queueRandom({10});
    salon->Random_Animation(0);
    session->wait(0.6f);
    session->queueRandom({32});
    salon->Random_Animation(0);
    session->wait(0.6f);
    EXPECT_EQ(image(salon->eyebrows), "Eyebrow_Sad.png");

    session->wait(1.0f);
    session->queueRandom({7});
    salon->Random_Animation(0);
    session->tick();
    EXPECT_EQ(image(salon->eyelids), "Character_EyeAnimation2.png");
    session->wait(0.16f);
    EXPECT_EQ(image(salon->eyelids), "Character_EyeAnimation1.png");
    EXPECT_EQ(image(salon->eyebrows), "Eyebrow_Normal.png");
    session->wait(0.4f);
    EXPECT_EQ(image(salon->eyelids), "Character_EyeAnimation2.png");
    EXPECT_EQ(salon->eyelids->numberOfRunningActions(), 0u);
    EXPECT_EQ(image(salon->lips), "Lips_Normal.png");
}

TEST_F(SalonTest, FaceChangesEveryThreeSeconds) {
    // Whatever the random value, each 3 s tick either shows a mood or starts a blink.
    std::vector<int> events;
    bool lidsWereBusy = false;
    std::string lastBrows = image(salon->eyebrows);
    for (int frame = 1; frame <= 10 * 60; ++frame) {
        session->tick();
        bool lidsBusy = salon->eyelids->numberOfRunningActions() > 0;
        std::string brows = image(salon->eyebrows);
        if ((lidsBusy && !lidsWereBusy) || (brows != lastBrows && brows != "Eyebrow_Normal.png"))
            events.push_back(frame);
        lidsWereBusy = lidsBusy;
        lastBrows = brows;
    }
    ASSERT_EQ(events.size(), 3u);
    for (size_t i = 0; i < events.size(); ++i)
        EXPECT_NEAR(events[i], 180 * int(i + 1), 2) << i;
}
