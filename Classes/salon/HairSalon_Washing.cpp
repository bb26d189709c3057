// The washing tools: shampoo foam, the towel and the shower.
#include "engine/Engine.h"
#include "salon/HairSalon.h"
#include "salon/SalonGeometry.h"

using salon::DesignScale;

namespace {
// The live children of a batch in tag order (they are added with growing tags at one
// z, so the children's order is the tags' order), limited to the tags of this visit.
std::vector<eng::Node*> taggedChildren(eng::Node* batch, int first, int next) {
    std::vector<eng::Node*> out;
    for (eng::Node* n : batch->getChildren())
        if (n->getTag() >= first && n->getTag() < next) out.push_back(n);
    return out;
}
} // namespace

void HairSalon::Shampoo_Method(eng::Vec2 p) {
    const DesignScale d = DesignScale::now();
    shampooHand->setPosition(p);
    if (!(p.x < 600 * d.posx)) return;
    // Foam needs a front strand under the finger, hidden and shaved ones included.
    bool onHair = false;
    for (size_t i = 0; i < frontCount() && !onHair; ++i)
        onHair = salon::isUnderFinger(FrontHair[i], p);
    if (!onHair) return;

    eng::Sprite* bubble = eng::Sprite::createWithTexture(bubbleBatch->getTexture());
    bubble->setPosition(p);
    bubbleBatch->addChild(bubble, 0, bubbleTag);
    bubble->setScale(0);
    float grow = salon::randomDuration();
    float shrink = salon::randomDuration();
    bubble->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::ScaleTo::create(grow, 0.9f * d.s), eng::ScaleTo::create(shrink, 0.7f * d.s)})));
    ++bubbleTag;
}

void HairSalon::Towel_Method(eng::Vec2 p) {
    const DesignScale d = DesignScale::now();
    faceTowel->setPosition(p);
    // Each turn is measured against the snapshot taken after the previous strand's turn.
    auto turn = [&](eng::Sprite* s, const std::vector<float>& snapshot, size_t i) {
        if (!(salon::isUnderFinger(s, p) && s->isVisible() && salon::isPresent(s, d.s))) return;
        float a =
            float(std::atan2(double(p.x - touchStartPoint.x), double(p.y - touchStartPoint.y)) * 57.295780181884766);
        s->setRotation(s->getRotation() + (a - snapshot[i]));
        SetPreviousRotation();
    };
    for (size_t i = 0; i < frontCount(); ++i)
        turn(FrontHair[i], prevRotationFront, i);
    for (size_t i = 0; i < backCount(); ++i)
        turn(BackHair[i], prevRotationBack, i);

    const eng::Rect towel = faceTowel->boundingBox();
    for (eng::Node* b : taggedChildren(bubbleBatch, kFirstBubbleTag, bubbleTag))
        if (b->boundingBox().intersectsRect(towel)) RemoveChildBubble(b);
    for (eng::Node* w : taggedChildren(dropBatch, kFirstDropTag, dropTag))
        if (w->boundingBox().intersectsRect(towel)) RemoveChildDrop(w);
}

void HairSalon::Shower_Method(eng::Vec2 p) {
    const DesignScale d = DesignScale::now();
    showerHead->setPosition(p);
    // The spray's offsets both scale with POSY.
    brushDot->setPosition(p.x - 120 * d.posy, p.y + 11 * d.posy);
    brushDot->setScale(2 * d.s);
    showerParticle->setPosition(p.x - 90 * d.posy, p.y + 115 * d.posy);
    const eng::Rect dot = brushDot->boundingBox();

    // Rinse one bubble at most, the oldest under the water.
    for (eng::Node* b : taggedChildren(bubbleBatch, kFirstBubbleTag, bubbleTag)) {
        if (b->boundingBox().intersectsRect(dot)) {
            RemoveChildBubble(b);
            break;
        }
    }

    // Wet the first qualifying strand: it hangs straight down, sometimes with a drop.
    auto wet = [&](std::vector<eng::Sprite*>& strands, size_t count) -> bool {
        for (size_t i = 0; i < count; ++i) {
            eng::Sprite* s = strands[i];
            if (!s->boundingBox().intersectsRect(dot) || !s->isVisible() || !salon::isPresent(s, d.s) ||
                s->getRotation() == 180)
                continue;
            s->setRotation(180);
            if (arc4random() % 3 == 1) {
                float u = salon::randomUnit();
                eng::Sprite* drop = eng::Sprite::createWithTexture(dropBatch->getTexture());
                drop->setPosition(s->getPositionX(), s->getPositionY() - u * (s->getContentSize().height * d.posy));
                dropBatch->addChild(drop, 0, dropTag);
                drop->setScale(0);
                float grow = salon::randomDuration();
                float settle = salon::randomUnit();
                float shrink = salon::randomDuration();
                drop->runAction(eng::Sequence::create(
                    {eng::ScaleTo::create(grow, 0.9f * d.s), eng::ScaleTo::create(shrink, settle * d.s)}));
                ++dropTag;
            }
            return true;
        }
        return false;
    };
    wet(FrontHair, frontCount());
    wet(BackHair, backCount());
    SetPreviousRotation();
}
