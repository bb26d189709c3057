#pragma once
// Shows part of a sprite by a percentage (0-100): radial (clockwise from 12 o'clock
// around the midpoint, counter-clockwise when reversed) or bar (growing from the
// midpoint along the bar change rate, kept inside the picture). Its content size is
// the sprite's; the sprite is drawn in the timer's place (its own position is not
// used), tinted by both colours and faded by both opacities. The anchor starts at the
// centre.
#include "engine/Node.h"

namespace eng {
class Sprite;
enum class ProgressTimerType { Radial, Bar };
class ProgressTimer : public Node {
public:
    // Retains `sprite`; null when it is null.
    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);
    ~ProgressTimer() override;
    const char* typeName() const override { return "ProgressTimer"; }
    void setType(ProgressTimerType t) { m_type = t; }
    ProgressTimerType getType() const { return m_type; }
    // Clamped to 0..100 (NaN counts as 0).
    void setPercentage(float p);
    float getPercentage() const { return m_percentage; }
    // Fractions of the content size (0..1 each).
    void setMidpoint(const Vec2& m) { m_midpoint = m; }
    const Vec2& getMidpoint() const { return m_midpoint; }
    // Per axis, 1 lets the bar grow along it and 0 keeps it full: (0, 1) fills upwards
    // from a midpoint at the bottom.
    void setBarChangeRate(const Vec2& r) { m_barChangeRate = r; }
    const Vec2& getBarChangeRate() const { return m_barChangeRate; }
    void setReverseDirection(bool r) { m_reverse = r; }
    bool isReverseDirection() const { return m_reverse; }
    Sprite* getSprite() const { return m_sprite; }

private:
    Sprite* m_sprite = nullptr;
    ProgressTimerType m_type = ProgressTimerType::Radial;
    float m_percentage = 0;
    Vec2 m_midpoint{0.5f, 0.5f}, m_barChangeRate{1, 1};
    bool m_reverse = false;
};
} // namespace eng
