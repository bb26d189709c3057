#pragma once
// One finger. Locations are in view pixels (origin top left) as the platform reports
// them; getLocation() gives GL coordinates (design units, origin bottom left).
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include <vector>

namespace eng {
class Touch : public Ref {
public:
    Touch(int id, const Vec2& viewPoint) : m_id(id), m_start(viewPoint), m_prev(viewPoint), m_point(viewPoint) {}
    int getID() const { return m_id; }
    Vec2 getLocationInView() const { return m_point; }
    Vec2 getPreviousLocationInView() const { return m_prev; }
    Vec2 getStartLocationInView() const { return m_start; }
    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    Vec2 getStartLocation() const;
    void setTouchInfo(const Vec2& viewPoint) { m_prev = m_point; m_point = viewPoint; }

private:
    int m_id;
    Vec2 m_start, m_prev, m_point;
};

// The touches of one event phase, in the order the platform reported them.
using TouchSet = std::vector<Touch*>;
// The engine's any-object choice: the first touch of the set (null when empty).
inline Touch* anyTouch(const TouchSet& s) { return s.empty() ? nullptr : s.front(); }

class Event {};
} // namespace eng
