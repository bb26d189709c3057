#pragma once
// Shows part of a sprite by a percentage (0-100): radial (clockwise from 12 o'clock
// around the midpoint) or bar (growing from the midpoint along the bar change rate).
#include "engine/Node.h"

namespace eng {
class Sprite;
enum class ProgressTimerType { Radial, Bar };
class ProgressTimer : public Node {
public:
    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);
    ~ProgressTimer() override;
    const char* typeName() const override { return "ProgressTimer"; }
    void setType(ProgressTimerType t) { m_type = t; }
    ProgressTimerType getType() const { return m_type; }
    void setPercentage(float p);
    float getPercentage() const { return m_percentage; }
    void setMidpoint(const Vec2& m) { m_midpoint = m; }
    const Vec2& getMidpoint() const { return m_midpoint; }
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
