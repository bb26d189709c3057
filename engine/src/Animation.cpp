/*
 * Plays a list of textures on a sprite. Animation owns the frames and their timing, while Animate
 * turns elapsed time into a frame index and sets that texture on its target. Clones of an Animate
 * share one Animation, and each keeps its own last index and saved picture. When the animation
 * asks for it, the picture saved at start is put back by stop.
 */
#include <algorithm>
#include <cmath>

#include "ActionSupport.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace eng {

// --- Animation ----------------------------------------------------------------

Animation* Animation::create() { return detail::finishCreate(new Animation(), true); }

Animation* Animation::createWithFiles(const std::vector<std::string>& files, float delayPerUnit) {
    Animation* a = create();
    for (const auto& f : files) a->addSpriteFrameWithFileName(f);
    a->setDelayPerUnit(delayPerUnit);
    return a;
}

Animation::~Animation() {
    for (auto* t : m_frames) t->release();
}

void Animation::addSpriteFrameWithFileName(const std::string& file) {
    // The cache logs a missing file and hands back its placeholder picture.
    Texture2D* tex = Director::getInstance()->getTextureCache()->addImage(file);
    if (!tex) return;
    // Each list entry holds its own reference, even if the same file is added twice, which matches
    // the one release per entry in the destructor.
    tex->retain();
    m_frames.push_back(tex);
}

// --- Animate ------------------------------------------------------------------

Animate* Animate::create(Animation* animation) {
    if (!animation) {
        engLog("Animate: no animation given");
        return nullptr;
    }
    auto* a = new Animate();
    // The length is read once here, so frames added to the animation later do not lengthen this
    // action.
    bool ok = a->initWithDuration(animation->getDuration());
    animation->retain();
    a->m_animation = animation;
    return detail::finishCreate(a, ok);
}

Animate::~Animate() {
    // Still set only if the action goes away without a stop. The reference is dropped, but the
    // sprite is not changed back.
    if (m_original) m_original->release();
    if (m_animation) m_animation->release();
}

Animate* Animate::clone() const { return create(m_animation); }

void Animate::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    // No frame has index -1, so the first update always sets a texture.
    m_lastFrame = -1;
    if (m_original) {
        m_original->release();
        m_original = nullptr;
    }
    auto* sprite = dynamic_cast<Sprite*>(t);
    if (!sprite) {
        engLog("Animate: the target is not a sprite; its frames will not show");
        return;
    }
    if (m_animation->getRestoreOriginalFrame() && sprite->getTexture()) {
        m_original = sprite->getTexture();
        m_original->retain();
    }
}

void Animate::stop() {
    if (m_original) {
        // Set before the release below, so the texture is still held while the sprite takes it
        // over.
        if (auto* sprite = dynamic_cast<Sprite*>(m_target)) sprite->setTexture(m_original);
        m_original->release();
        m_original = nullptr;
    }
    ActionInterval::stop();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(m_target);
    const auto& frames = m_animation->frames();
    if (!sprite || frames.empty()) return;
    const int units = int(frames.size()) * int(std::max(1u, m_animation->getLoops()));
    // The last unit is the default, used from t = 1 on and when the delay is not positive, which
    // also avoids dividing by zero.
    int index = units - 1;
    const float delay = m_animation->getDelayPerUnit();
    if (t < 1 && delay > 0) {
        // Frame i from i * delay on; the same rounding as the action's own end.
        double now = double(t) * double(m_duration);
        // With 4 frames, 2 loops and a delay of 0.1 there are 8 units; at 0.55 seconds the index
        // is 5, which the modulo below maps to frame 1.
        index = int(std::floor((now + kTimeEpsilon) / double(delay)));
        index = std::clamp(index, 0, units - 1);
    }
    // Most steps fall within the frame already shown, so the texture is only set when the index
    // changes.
    if (index == m_lastFrame) return;
    m_lastFrame = index;
    // setTexture keeps the sprite's rect, as the game's frame pictures expect.
    sprite->setTexture(frames[size_t(index) % frames.size()]);
}

} // namespace eng
