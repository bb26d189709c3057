/*
 * A node that retains a sprite, takes over its content size and stores a percentage kept within 0
 * to 100.
 */
#include "engine/ProgressTimer.h"

#include <cmath>

#include "engine/Sprite.h"

namespace eng {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* pt = new ProgressTimer();
    if (!pt->initWithSprite(sprite)) {
        delete pt;
        return nullptr;
    }
    pt->autorelease();
    return pt;
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!Node::init() || !sprite) return false;
    // Retaining before releasing keeps the sprite alive when it is the one already held.
    sprite->retain();
    if (m_sprite) m_sprite->release();
    m_sprite = sprite;
    m_percentage = 0;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(sprite->getContentSize());
    return true;
}

ProgressTimer::~ProgressTimer() {
    if (m_sprite) m_sprite->release();
}

void ProgressTimer::setPercentage(float p) {
    // The negated test also turns NaN into 0.
    if (!(p > 0)) p = 0;
    if (p > 100) p = 100;
    m_percentage = p;
}

} // namespace eng
