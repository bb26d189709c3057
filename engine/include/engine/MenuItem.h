#pragma once
// A tappable item of a Menu. activate() runs the callback when the item is enabled.
// Its hit area is its own content rect (0, 0, w, h) in its own space, so scale and
// rotation count.
#include <functional>

#include "engine/Node.h"

namespace eng {
using MenuCallback = std::function<void(Ref* sender)>;

class MenuItem : public Node {
public:
    static MenuItem* create(const MenuCallback& cb);
    bool initWithCallback(const MenuCallback& cb);
    const char* typeName() const override { return "MenuItem"; }
    virtual void activate();
    virtual void selected() { m_selected = true; }
    virtual void unselected() { m_selected = false; }
    bool isSelected() const { return m_selected; }
    virtual void setEnabled(bool on) { m_enabled = on; }
    bool isEnabled() const { return m_enabled; }
    void setCallback(const MenuCallback& cb) { m_callback = cb; }
    // The item's rect in its parent's space (its bounding box).
    Rect rect() const { return boundingBox(); }
    // True when the point (parent's... world space) lies on the item as drawn.
    bool containsWorldPoint(const Vec2& world) const;

protected:
    MenuCallback m_callback;
    bool m_selected = false;
    bool m_enabled = true;
};
} // namespace eng
