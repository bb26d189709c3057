// The styling tools: comb, blower, hair oil, the straightener family and the dyes, and
// the rotation snapshot the comb and the towel turn from.
#include "engine/Engine.h"
#include "salon/HairSalon.h"
#include "salon/SalonGeometry.h"

using salon::DesignScale;

// CombMethod and Towel_Method turn a strand by the drag angle minus this snapshot. Values are
// stored by index, so both vectors must already hold frontCount() and backCount() entries.
void HairSalon::SetPreviousRotation() {
    for (size_t i = 0; i < frontCount(); ++i)
        prevRotationFront[i] = FrontHair[i]->getRotation();
    for (size_t i = 0; i < backCount(); ++i)
        prevRotationBack[i] = BackHair[i]->getRotation();
}

// Both points are ignored. BlowerMethod passes a negated atan2, so the result runs from 90 to 450
// and leans the strand away from the dryer: a finger straight above the root gives -90 + 270 =
// 180, hanging down, and one to its right gives 0 + 270 = 270.
float HairSalon::changingAngleAccordingToCoordinateSystem(eng::Vec2, eng::Vec2, float angle) { return angle + 270; }

namespace {
// The comb rule: the strand turns by the drag direction (degrees clockwise from up,
// measured from where the touch began) minus its snapshot rotation.
void combTurn(eng::Sprite* strand, float snapshot, const eng::Vec2& start, const eng::Vec2& p) {
    // The x difference goes in first, which puts 0 at up and 90 at right: a drag from (100, 100)
    // to (200, 100) gives 90.
    float a = float(std::atan2(double(p.x - start.x), double(p.y - start.y)) * 57.295780181884766);
    // With a fresh snapshot the strand lands on the drag angle: 30 + (90 - 30) = 90. If the blower
    // has since turned it from 30 to 50, it goes to 50 + (90 - 30) = 110.
    strand->setRotation(strand->getRotation() + (a - snapshot));
}
} // namespace

void HairSalon::CombMethod(eng::Vec2 p) {
    const DesignScale d = DesignScale::now();
    brushDot->setPosition(p);
    for (size_t i = 0; i < frontCount(); ++i) {
        eng::Sprite* s = FrontHair[i];
        if (salon::isUnderFinger(s, p) && s->isVisible() && salon::isPresent(s, d.s)) {
            combTurn(s, prevRotationFront[i], touchStartPoint, p);
            // This renews the snapshot of all strands, so only the first strand combed carries a
            // leftover blower turn; later ones land on the drag angle.
            SetPreviousRotation();
        }
    }
    for (size_t i = 0; i < backCount(); ++i) {
        eng::Sprite* s = BackHair[i];
        if (salon::isUnderFinger(s, p) && s->isVisible() && salon::isPresent(s, d.s)) {
            combTurn(s, prevRotationBack[i], touchStartPoint, p);
            SetPreviousRotation();
        }
    }
}

void HairSalon::BlowerMethod(eng::Vec2 p) {
    const DesignScale d = DesignScale::now();
    auto blow = [&](eng::Sprite* s) {
        eng::Vec2 root = s->getPosition();
        float dx = p.x - root.x, dy = p.y - root.y;
        s->setRotation(changingAngleAccordingToCoordinateSystem(root, p, -(atan2f(dy, dx) * 57.29578f)));
    };
    // The reorder also runs for hidden and shaved front strands, while back strands keep their
    // depth. A root 200 units from p gets z 568, one 800 units away gets -32.
    for (size_t i = 0; i < frontCount(); ++i) {
        eng::Sprite* s = FrontHair[i];
        if (s->isVisible() && salon::isPresent(s, d.s)) blow(s);
        // Nearer the dryer draws on top; far strands can sink under the face or even
        // the background, as intended.
        reorderChild(s, int(768 - salon::distance(s->getPosition(), p)));
    }
    for (size_t i = 0; i < backCount(); ++i) {
        eng::Sprite* s = BackHair[i];
        if (s->isVisible() && salon::isPresent(s, d.s)) blow(s);
    }
    // No snapshot on purpose: the next comb or towel turn carries the blower's turn.
}

void HairSalon::HairOilMethod(eng::Vec2 p) {
    const DesignScale d = DesignScale::now();
    oilParticle->setPosition(p);
    brushDot->setPosition(p);
    const eng::Rect dot = brushDot->boundingBox();
    // Oil reaches hidden and shaved strands too and brings them back.
    auto oil = [&](eng::Sprite* s) {
        // A strand scaled to nothing is under no finger, so the brush dot covering its root is
        // what lets oil reach it.
        bool hit = salon::isUnderFinger(s, p) || dot.containsPoint(s->getPosition());
        // Length is tested before growing, so the last step can overshoot: with S = 1, 0.95
        // becomes 1.05 and then stops.
        if (!hit || !(s->getScaleY() < d.s)) return;
        s->setScaleX(d.posx);
        s->setScaleY(float(double(s->getScaleY()) + 0.1 * double(d.s)));
        s->setVisible(true);
    };
    for (size_t i = 0; i < frontCount(); ++i)
        oil(FrontHair[i]);
    for (size_t i = 0; i < backCount(); ++i)
        oil(BackHair[i]);
}

namespace {
// The type must change together with the texture, because touchesBegan picks a strand's flutter
// frames from it. Despite their names, the two arrays hold kStraight, kCurl or kSoftCurl, not a
// yes or no.
void restyle(HairSalon* salon, eng::Vec2 p, const char* picture, int type) {
    const DesignScale d = DesignScale::now();
    salon->brushDot->setPosition(p);
    eng::Texture2D* tex = eng::Director::getInstance()->getTextureCache()->addImage(picture);
    for (size_t i = 0; i < salon->frontCount(); ++i) {
        eng::Sprite* s = salon->FrontHair[i];
        if (salon::isUnderFinger(s, p) && s->isVisible() && salon::isPresent(s, d.s)) {
            s->setTexture(tex);
            salon->isFrontHairStraight[i] = type;
        }
    }
    for (size_t i = 0; i < salon->backCount(); ++i) {
        eng::Sprite* s = salon->BackHair[i];
        if (salon::isUnderFinger(s, p) && s->isVisible() && salon::isPresent(s, d.s)) {
            s->setTexture(tex);
            salon->isBackHairStraight[i] = type;
        }
    }
}
} // namespace

void HairSalon::StraightMethod(eng::Vec2 p) { restyle(this, p, "Straight_Hair_1.png", kStraight); }
void HairSalon::CurlMethod(eng::Vec2 p) { restyle(this, p, "Curl_Hair_1.png", kCurl); }
void HairSalon::SoftCurlMethod(eng::Vec2 p) { restyle(this, p, "Soft_Curl_Hair_1.png", kSoftCurl); }

void HairSalon::ColorMethod(eng::Vec2 p) {
    const DesignScale d = DesignScale::now();
    const eng::Color3B dye{uint8_t(dyeColour[0]), uint8_t(dyeColour[1]), uint8_t(dyeColour[2])};
    auto dyeStrand = [&](eng::Sprite* s) {
        if (!(salon::isUnderFinger(s, p) && s->isVisible() && salon::isPresent(s, d.s))) return;
        s->setColor(dye);
        eng::Sprite* spray = eng::Sprite::create("HairParticleImage.png");
        spray->setPosition(p);
        spray->setScale(d.s);
        spray->setColor(s->getColor());
        addChild(spray, s->getZOrder() + 1);
        // The fade and the sequence run side by side, so the spray is removed after 0.15 s, just
        // as it has faded out.
        spray->runAction(eng::FadeOut::create(0.15f));
        spray->runAction(eng::Sequence::create(
            {eng::DelayTime::create(0.15f), eng::CallFunc::create([this, spray] { RemoveChildSeq(spray); })}));
    };
    for (size_t i = 0; i < frontCount(); ++i)
        dyeStrand(FrontHair[i]);
    for (size_t i = 0; i < backCount(); ++i)
        dyeStrand(BackHair[i]);
}
