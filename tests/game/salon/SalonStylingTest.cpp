// The styling tools: comb, blower, hair oil, straightener family and the dyes.
#include "SalonTestSupport.h"
#include "salon/SalonGeometry.h"

namespace {
// Returns the indices in rising order, which the offset test below relies on when it treats hit[0]
// as the strand turned first. Using the salon's own hit test keeps the expected set in step with
// the game. Take the list before the stroke, while the strands have not been turned yet.
std::vector<size_t> frontUnder(HairSalon* s, const eng::Vec2& p) {
    std::vector<size_t> out;
    for (size_t i = 0; i < s->frontCount(); ++i)
        if (salon::isUnderFinger(s->FrontHair[i], p)) out.push_back(i);
    return out;
}
} // namespace

TEST_F(SalonTest, CombPointsStrandsAlongTheDragFromItsStart) {
    goToPage(2);
    selectTool(4);
    eng::Sprite* s = salon->FrontHair[12];
    eng::Vec2 p = onStrand(s, 0.5f);
    std::vector<size_t> hit = frontUnder(salon, p);
    // An empty list would let the loop below pass without checking a single strand.
    ASSERT_FALSE(hit.empty());
    // Start above-left, wander off the head, come back onto the strand: the direction
    // counts from the start (down-right, 135 degrees), whatever the path.
    eng::Vec2 start = p + eng::Vec2(-40, 40);
    // From the start to p the finger has gone (40, -40), right and down. Rotation counts clockwise
    // with 180 as straight down, which gives 135. Measured from the detour point instead, the
    // angle would be different.
    stroke({start, eng::Vec2(700, 950), p});
    for (size_t i : hit)
        EXPECT_NEAR(salon->FrontHair[i]->getRotation(), 135.0f, 1e-3) << i;
    // After a comb stroke the snapshot equals the current rotations. The next turn is worked out
    // against it, so a stale entry would show up as an offset.
    for (size_t i = 0; i < salon->frontCount(); ++i)
        EXPECT_EQ(salon->prevRotationFront[i], salon->FrontHair[i]->getRotation());
    EXPECT_EQ(countAudio("playEffect", "comb.mp3"), 1u);

    // Hidden and shaved strands are left alone.
    eng::Sprite* hidden = salon->FrontHair[40];
    eng::Sprite* shaved = salon->FrontHair[41];
    hidden->setVisible(false);
    // Only the width is reduced and the strand stays visible, so the small scale alone has to keep
    // the comb away.
    shaved->setScaleX(0.04f);
    // Read after the first stroke, which may have turned these two strands as well.
    float r1 = hidden->getRotation(), r2 = shaved->getRotation();
    eng::Vec2 q1 = onStrand(hidden, 0.5f);
    stroke({q1 + eng::Vec2(0, 30), q1});
    eng::Vec2 q2 = onStrand(shaved, 0.5f);
    stroke({q2 + eng::Vec2(0, 30), q2});
    EXPECT_EQ(hidden->getRotation(), r1);
    EXPECT_EQ(shaved->getRotation(), r2);
}

TEST_F(SalonTest, BlowerFluttersTurnsAwayAndReordersFrontStrands) {
    goToPage(2);
    selectTool(5);
    eng::Sprite* hidden = salon->FrontHair[30];
    eng::Sprite* shaved = salon->BackHair[10];
    hidden->setVisible(false);
    shaved->setScale(0.04f);
    float hiddenRotation = hidden->getRotation();

    eng::Vec2 p(650, 760);
    // The touch goes down 20 units above p, so the later move is long enough to act. The flutter
    // is checked before that move because the touch down alone starts it.
    down(p + eng::Vec2(0, 20));
    session->tick();
    // Every present strand flutters, hidden ones included; shaved ones do not.
    EXPECT_GT(hidden->numberOfRunningActions(), 0u);
    EXPECT_EQ(shaved->numberOfRunningActions(), 0u);
    EXPECT_GT(salon->FrontHair[0]->numberOfRunningActions(), 0u);
    move(p);
    session->tick();
    // The finger point as the salon received it, through the layer's transform.
    const eng::Vec2 f = salon->lastToolPoint;
    // The point has gone to window coordinates and back, which can leave a rounding error. The
    // exact comparisons below therefore use f, the value the salon worked with, and not p.
    EXPECT_NEAR(f.x, p.x, 1e-3);
    EXPECT_NEAR(f.y, p.y, 1e-3);
    for (size_t i = 0; i < salon->frontCount(); ++i) {
        eng::Sprite* s = salon->FrontHair[i];
        eng::Vec2 r = s->getPosition();
        float d = salon::distance(r, f);
        // Strands nearer to the finger are drawn on top, and the fraction is cut off: a distance
        // of 100.5 gives 667. Hidden strands are reordered too, so this check comes before the
        // skip.
        EXPECT_EQ(s->getZOrder(), int(768 - d)) << i;
        if (s == hidden) continue;
        // 57.29578 converts radians to degrees. With the finger straight above the root, atan2
        // gives 90 and the result is -90 + 270 = 180: the strand points down, away from the
        // finger.
        float expected = -(atan2f(f.y - r.y, f.x - r.x) * 57.29578f) + 270;
        EXPECT_EQ(s->getRotation(), expected) << i;
    }
    EXPECT_EQ(hidden->getRotation(), hiddenRotation);
    EXPECT_EQ(salon->dryerParticle->getPosition(), f);
    up(p);
    session->tick();
    for (eng::Sprite* s : allStrands()) {
        EXPECT_EQ(s->numberOfRunningActions(), 0u);
        // The lift may stop the flutter on either of its two pictures, so both are accepted. The
        // part of the name before _Hair_ depends on the strand's style and is left open.
        std::string img = image(s);
        EXPECT_TRUE(img.find("_Hair_1.png") != std::string::npos || img.find("_Hair_2.png") != std::string::npos)
            << img;
    }
}

TEST_F(SalonTest, BlowerTurnStaysAsAnOffsetForTheNextComb) {
    goToPage(2);
    std::vector<float> before;
    // These rotations stand for the snapshot that the comb will still find later, because the
    // blower does not renew it.
    for (eng::Sprite* f : salon->FrontHair)
        before.push_back(f->getRotation());
    selectTool(5);
    strokeOnto(eng::Vec2(700, 900), eng::Vec2(0, 20));
    selectTool(4);
    eng::Vec2 p = onStrand(salon->FrontHair[12], 0.5f);
    std::vector<size_t> hit = frontUnder(salon, p);
    // Two strands are needed: one to show the offset and at least one more to show that it is gone
    // after the first turn.
    ASSERT_GE(hit.size(), 2u);
    std::vector<float> blown;
    for (eng::Sprite* f : salon->FrontHair)
        blown.push_back(f->getRotation());
    stroke({p + eng::Vec2(0, 40), p});
    // The blower took no snapshot: the first strand turned carries its turn; the
    // snapshot taken after that turn makes the next ones point exactly down.
    size_t first = hit[0];
    // For example, a strand at 30 that was blown to 200 ends at 180 + (200 - 30) = 350.
    EXPECT_NEAR(salon->FrontHair[first]->getRotation(), 180.0f + (blown[first] - before[first]), 1e-3);
    for (size_t k = 1; k < hit.size(); ++k)
        EXPECT_NEAR(salon->FrontHair[hit[k]]->getRotation(), 180.0f, 1e-3);
}

TEST_F(SalonTest, OilRegrowsAndRestoresButLeavesFullStrands) {
    goToPage(2);
    eng::Sprite* shaved = salon->FrontHair[12];
    shaved->setScale(0.04f);
    shaved->setVisible(false);
    eng::Sprite* full = salon->FrontHair[64]; // 1.099446, longer than full length
    full->setVisible(false);
    eng::Vec2 root = shaved->getPosition();
    // The stroke aims at the root because a shaved strand has almost no length: a 300 unit picture
    // at 0.04 is 12 units high.
    strokeOnto(root, eng::Vec2(-15, 0));
    EXPECT_EQ(shaved->getScaleX(), 1.0f);
    // The width jumps straight to 1 while the length grows by one step, 0.04 + 0.1 = 0.14.
    EXPECT_FLOAT_EQ(shaved->getScaleY(), 0.14f);
    EXPECT_TRUE(shaved->isVisible());
    EXPECT_FALSE(full->isVisible());
    EXPECT_EQ(full->getScaleY(), 1.099446f);
    // Each acting move adds 0.1 until full length.
    stroke({root + eng::Vec2(-15, 0), root, root + eng::Vec2(12, 0), root + eng::Vec2(24, 0)});
    // The moves are 15, 12 and 12 units long, so three of them act: 0.14 + 0.3 = 0.44. Two would
    // reach just 0.34 and fail this bound.
    EXPECT_GE(shaved->getScaleY(), 0.4f);
    EXPECT_EQ(countAudio("playEffect", "hair restoration.mp3"), 2u);
}

TEST_F(SalonTest, StraightenerFamilySetsTypeAndPicture) {
    goToPage(4);
    eng::Sprite* s = salon->FrontHair[12]; // soft curl in the default style
    ASSERT_EQ(salon->isFrontHairStraight[12], 3);
    struct Step {
        int tool;
        int type;
        const char* picture;
    };
    // The strand starts as type 3, and the order 2, 1, 3 makes each step a real change, so none
    // can pass on the type left by the step before.
    const Step steps[] = {{9, 2, "Curl_Hair_1.png"}, {8, 1, "Straight_Hair_1.png"}, {10, 3, "Soft_Curl_Hair_1.png"}};
    for (const Step& st : steps) {
        SCOPED_TRACE(st.picture);
        selectTool(st.tool);
        float rotation = s->getRotation(), length = s->getScaleY();
        strokeOnto(onStrand(s, 0.5f));
        EXPECT_EQ(salon->isFrontHairStraight[12], st.type);
        EXPECT_EQ(image(s), st.picture);
        EXPECT_EQ(s->getRotation(), rotation);
        EXPECT_EQ(s->getScaleY(), length);
        // The new picture must keep the size of the old one, since onStrand and the strand's shape
        // on screen depend on it.
        EXPECT_EQ(s->getContentSize(), eng::Size(40, 300));
    }
    // Hidden strands keep their type.
    selectTool(9);
    // The last step left type 3 and tool 9 would set 2, so an unchanged 3 proves that the strand
    // was skipped.
    s->setVisible(false);
    strokeOnto(onStrand(s, 0.5f));
    EXPECT_EQ(salon->isFrontHairStraight[12], 3);
    // Four strokes but three sounds: the one over the hidden strand adds none.
    EXPECT_EQ(countAudio("playEffect", "hair design machine sound.mp3"), 3u);
}

TEST_F(SalonTest, DyeTintsEachStrandWithOneSprayThatFades) {
    goToPage(5);
    eng::Sprite* s = salon->FrontHair[12];
    eng::Vec2 p = onStrand(s, 0.5f);
    std::vector<size_t> hit = frontUnder(salon, p);
    // Sprays are direct children of the layer and are told apart by their picture. The lambda
    // counts afresh on each call, so it can be used again after the fade.
    auto sprayCount = [&] {
        size_t n = 0;
        for (eng::Node* c : salon->getChildren())
            if (auto* sp = dynamic_cast<eng::Sprite*>(c); sp && image(sp) == "HairParticleImage.png") ++n;
        return n;
    };
    strokeOnto(p);
    for (size_t i : hit)
        EXPECT_EQ(salon->FrontHair[i]->getColor(), eng::Color3B(26, 159, 202)) << i;
    size_t sprays = 0;
    for (eng::Node* n : salon->getChildren())
        if (auto* sp = dynamic_cast<eng::Sprite*>(n); sp && image(sp) == "HairParticleImage.png") {
            ++sprays;
            EXPECT_EQ(sp->getColor(), eng::Color3B(26, 159, 202));
        }
    // Back strands under the finger are dyed as well and get their own spray, so they have to be
    // added to the front hits.
    size_t dyed = hit.size();
    for (eng::Sprite* b : salon->BackHair)
        dyed += salon::isUnderFinger(b, p) ? 1 : 0;
    EXPECT_EQ(sprays, dyed);
    EXPECT_EQ(countAudio("playEffect", "spray.mp3"), 1u);
    session->wait(0.2f);
    EXPECT_EQ(sprayCount(), 0u);

    // Another bottle dyes over it.
    goToPage(6);
    // Same point as before: the new tint replaces the old one and is not mixed with it.
    strokeOnto(p);
    EXPECT_EQ(s->getColor(), eng::Color3B(251, 81, 0));
}
