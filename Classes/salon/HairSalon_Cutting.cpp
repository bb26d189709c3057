// The cutting tools: scissors, trimmer and razor, and the falling pieces they drop.
#include "engine/Engine.h"
#include "salon/HairSalon.h"
#include "salon/SalonGeometry.h"

using salon::DesignScale;

void HairSalon::RemoveChildSeq(eng::Node* node) {
    if (node) removeChild(node, true);
}

void HairSalon::ParticleGenerator(eng::Sprite* strand, eng::Vec2 p, float q) {
    const DesignScale d = DesignScale::now();
    eng::Sprite* piece = eng::Sprite::createWithTexture(strand->getTexture());
    piece->setPosition(p);
    piece->setScaleX(strand->getScaleX());
    // Intended: a cut past the strand's tip gives a negative scale, drawn flipped.
    piece->setScaleY(strand->getScaleY() - q * d.s);
    piece->setColor(strand->getColor());
    addChild(piece, strand->getZOrder());
    piece->runAction(eng::FadeOut::create(0.5f));
    piece->runAction(eng::MoveTo::create(0.5f, eng::Vec2(piece->getPositionX(), piece->getPositionY() - 100 * d.posy)));
    piece->runAction(eng::RotateTo::create(0.5f, float(arc4random() % 360)));
    piece->runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.5f), eng::CallFunc::create([this, piece] { RemoveChildSeq(piece); })}));
}

namespace {
// Rounding of the short-strand threshold: compared in double on the float scale.
bool longerThan(const eng::Node* s, double limit) { return double(s->getScaleY()) > limit; }

// The rectangle of a strand's picture, taken in the layer's space, holding its root:
// only strand pictures larger than the distance from the layer's corner to the
// roots can pass it.
bool pictureRectHoldsRoot(const eng::Node* s) {
    const eng::Size& size = s->getContentSize();
    return eng::Rect(0, 0, size.width, size.height).containsPoint(s->getPosition());
}
} // namespace

void HairSalon::SccisorMethod(eng::Vec2 p) {
    const DesignScale d = DesignScale::now();
    brushDot->setPosition(p);
    auto cut = [&](eng::Sprite* s) {
        // Short strands (at or below 0.2 x POSY) are left alone; presence is not tested.
        if (!salon::isUnderFinger(s, p) || !s->isVisible() || !longerThan(s, 0.2 * double(d.posy))) return;
        float q;
        if (!salon::cutRatio(s, p, q)) return;
        if (s->getScaleY() > q) {
            if (salon::coinFlip()) ParticleGenerator(s, p, q);
            s->setScaleY(q * d.s);
        }
    };
    for (size_t i = 0; i < frontCount(); ++i)
        cut(FrontHair[i]);
    for (size_t i = 0; i < backCount(); ++i)
        cut(BackHair[i]);
}

void HairSalon::TrimmerMethod(eng::Vec2 p) {
    const DesignScale d = DesignScale::now();
    brushDot->setPosition(p);
    auto trim = [&](eng::Sprite* s) {
        if (!s->isVisible() || !(salon::isUnderFinger(s, p) || pictureRectHoldsRoot(s))) return;
        float q;
        if (!salon::cutRatio(s, p, q)) return;
        if (longerThan(s, 0.2 * double(d.posy)) && s->getScaleY() > 0.2f) {
            if (salon::coinFlip()) ParticleGenerator(s, p, q);
            s->setScaleY(q * d.s);
        } else {
            // Shaved to a stub, no longer present; the piece takes the stub's width.
            s->setScale(float(0.04 * double(d.s)));
            ParticleGenerator(s, p, q);
        }
    };
    for (size_t i = 0; i < frontCount(); ++i)
        trim(FrontHair[i]);
    for (size_t i = 0; i < backCount(); ++i)
        trim(BackHair[i]);
}

void HairSalon::RazorMethod(eng::Vec2 p) {
    const DesignScale d = DesignScale::now();
    brushDot->setPosition(p);
    auto shave = [&](eng::Sprite* s, bool back) {
        bool hit;
        if (s->getScaleX() < d.s) {
            // Thin (shaved) strands are caught by a widened dot around the finger.
            brushDot->setScale(3 * d.s);
            brushDot->setPosition(p);
            hit = brushDot->boundingBox().intersectsRect(s->boundingBox()) && s->isVisible();
            brushDot->setScale(d.s);
        } else {
            hit = (salon::isUnderFinger(s, p) || (back && pictureRectHoldsRoot(s))) && s->isVisible();
        }
        if (!hit) return;
        float q;
        if (!salon::cutRatio(s, p, q)) return;
        if (longerThan(s, 0.2 * double(d.posy))) {
            if (salon::coinFlip()) ParticleGenerator(s, p, q);
            // Intended: the razor's new length is in POSY, the other cutters' in S.
            s->setScaleY(q * d.posy);
        } else {
            s->setVisible(false);
            ParticleGenerator(s, p, q);
        }
    };
    for (size_t i = 0; i < frontCount(); ++i)
        shave(FrontHair[i], false);
    for (size_t i = 0; i < backCount(); ++i)
        shave(BackHair[i], true);
}
