// The cutting tools: scissors, trimmer, razor and their falling pieces.
#include "SalonTestSupport.h"
#include "salon/SalonGeometry.h"

namespace {
size_t pieces(HairSalon* s) {
    size_t n = 0;
    for (eng::Node* c : s->getChildren()) {
        auto* sp = dynamic_cast<eng::Sprite*>(c);
        if (!sp) continue;
        bool strand = std::find(s->FrontHair.begin(), s->FrontHair.end(), sp) != s->FrontHair.end() ||
                      std::find(s->BackHair.begin(), s->BackHair.end(), sp) != s->BackHair.end();
        if (!strand && sp->getImageFile().find("Hair_") != std::string::npos) ++n;
    }
    return n;
}
float cutRatioAt(const eng::Sprite* s, const eng::Vec2& p) {
    float q = -1;
    EXPECT_TRUE(salon::cutRatio(s, p, q));
    return q;
}
bool allFinite(const std::vector<eng::Sprite*>& strands) {
    for (eng::Sprite* s : strands)
        if (!std::isfinite(s->getScaleX()) || !std::isfinite(s->getScaleY()) || !std::isfinite(s->getRotation()))
            return false;
    return true;
}
} // namespace

TEST_F(SalonTest, ScissorsCutWhereTheFingerCrosses) {
    goToPage(3);
    ASSERT_EQ(salon->scissorsOn, 1);
    eng::Sprite* s = salon->FrontHair[12];
    eng::Vec2 p = onStrand(s, 0.4f);
    // One piece for every strand cut (all coin flips up): it drops and fades.
    std::vector<unsigned> ones(64, 1u);
    down(p + eng::Vec2(0, 25));
    session->tick();
    session->queueRandom(ones);
    move(p);
    session->tick();
    const eng::Vec2 f = salon->lastToolPoint;
    // q = whole units from the root over the 300-unit picture; the new length is q x S.
    float q = float(int(salon::distance(s->getPosition(), f))) / 300.0f;
    EXPECT_EQ(s->getScaleY(), q);
    EXPECT_NEAR(q, 64.0f / 300.0f, 1.0f / 300.0f);
    EXPECT_GT(pieces(salon), 0u);
    up(p);
    session->tick();
    session->wait(0.55f);
    EXPECT_EQ(pieces(salon), 0u) << "finished pieces leave the layer";

    // Strands at or below 0.2 x POSY are never cut by the scissors.
    eng::Sprite* shorty = salon->FrontHair[150]; // 0.038781
    float length = shorty->getScaleY();
    strokeOnto(onStrand(shorty, 0.6f), eng::Vec2(0, 20));
    EXPECT_EQ(shorty->getScaleY(), length);
    EXPECT_EQ(countAudio("playEffect", "scissor cut.mp3"), 2u);
}

TEST_F(SalonTest, TrimmerShavesShortStrandsToAStub) {
    goToPage(3);
    selectTool(7);
    eng::Sprite* shorty = salon->FrontHair[150];
    eng::Vec2 p = onStrand(shorty, 0.6f);
    size_t before = pieces(salon);
    strokeOnto(p, eng::Vec2(0, 20));
    EXPECT_FLOAT_EQ(shorty->getScaleX(), 0.04f);
    EXPECT_FLOAT_EQ(shorty->getScaleY(), 0.04f);
    EXPECT_FALSE(salon::isPresent(shorty, 1.0f));
    EXPECT_TRUE(shorty->isVisible());
    EXPECT_GT(pieces(salon), before);

    // A long strand is cut like the scissors do.
    eng::Sprite* s = salon->FrontHair[12];
    eng::Vec2 c = onStrand(s, 0.5f);
    strokeOnto(c, eng::Vec2(0, 20));
    float q = float(int(salon::distance(s->getPosition(), salon->lastToolPoint))) / 300.0f;
    EXPECT_EQ(s->getScaleY(), q);
    session->wait(0.6f);
    EXPECT_EQ(pieces(salon), 0u);
}

TEST_F(SalonTest, RazorHidesShortStrandsAndCutsInPosy) {
    goToPage(3);
    selectTool(11);
    eng::Sprite* shorty = salon->FrontHair[150];
    strokeOnto(onStrand(shorty, 0.6f), eng::Vec2(0, 20));
    EXPECT_FALSE(shorty->isVisible());
    EXPECT_EQ(shorty->getScaleY(), 0.038781f) << "a hidden strand keeps its other attributes";
    // Played once per touch, not looped.
    ASSERT_EQ(countAudio("playEffect", "razer.mp3"), 1u);
    for (const auto& c : eng::AudioEngine::getInstance()->calls()) {
        if (c.file == "razer.mp3") {
            EXPECT_FALSE(c.loop);
        }
    }

    eng::Sprite* s = salon->FrontHair[12];
    strokeOnto(onStrand(s, 0.5f), eng::Vec2(0, 20));
    float q = float(int(salon::distance(s->getPosition(), salon->lastToolPoint))) / 300.0f;
    EXPECT_EQ(s->getScaleY(), q * 1.0f);

    // Oil brings the hidden strand back, present again.
    goToPage(2);
    strokeOnto(shorty->getPosition(), eng::Vec2(-15, 0));
    EXPECT_TRUE(shorty->isVisible());
    EXPECT_EQ(shorty->getScaleX(), 1.0f);
}

TEST_F(SalonTest, RazorCatchesShavedStubsWithItsWidenedDot) {
    goToPage(3);
    eng::Sprite* stub = salon->FrontHair[12];
    stub->setScale(0.04f);
    selectTool(11);
    // The finger is 25 units beyond the stub's tip: only the 90-unit dot reaches it.
    eng::Vec2 p = stub->getPosition() + eng::Vec2(25, 0);
    strokeOnto(p, eng::Vec2(0, 20));
    EXPECT_FALSE(stub->isVisible());
    EXPECT_EQ(salon->brushDot->getScaleX(), 1.0f);
}

TEST_F(SalonTest, ZeroLengthAndEmptyStrandsNeverBreakTheHitTests) {
    eng::Sprite* zero = salon->FrontHair[12];
    zero->setScaleY(0);
    eng::Vec2 root = zero->getPosition();
    EXPECT_FALSE(salon::isUnderFinger(zero, root));
    EXPECT_FALSE(salon::isUnderFinger(zero, root + eng::Vec2(0.5f, 0)));
    eng::Sprite* flat = salon->FrontHair[13];
    flat->setTextureRect(eng::Rect(0, 0, 40, 0));
    float q = 0;
    EXPECT_FALSE(salon::cutRatio(flat, root, q));

    // Every tool over them keeps every strand's numbers finite.
    struct Tool {
        int page, index;
    };
    const Tool tools[] = {{3, 6}, {3, 7}, {3, 11}, {2, 4}, {2, 5}, {2, 3}, {1, 1}, {1, 2}, {4, 9}};
    for (const Tool& t : tools) {
        SCOPED_TRACE(t.index);
        goToPage(t.page);
        selectTool(t.index);
        stroke({root + eng::Vec2(-30, 0), root, root + eng::Vec2(15, 0), root + eng::Vec2(30, 5)});
        EXPECT_TRUE(allFinite(allStrands()));
        zero->setScaleY(0);
    }
    EXPECT_EQ(cutRatioAt(salon->FrontHair[20], salon->FrontHair[20]->getPosition()), 0.0f);
}
