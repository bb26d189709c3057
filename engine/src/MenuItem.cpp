/*
 * Gives a node a press callback and a hit area equal to its content rect.
 */
#include "engine/MenuItem.h"

#include "CreateSupport.h"

namespace eng {

MenuItem* MenuItem::create(const MenuCallback& cb) {
    return createWith<MenuItem>([&](MenuItem* m) { return m->initWithCallback(cb); });
}

bool MenuItem::initWithCallback(const MenuCallback& cb) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    m_callback = cb;
    m_enabled = true;
    m_selected = false;
    return true;
}

void MenuItem::activate() {
    if (!m_enabled || !m_callback) return;
    // The callback may remove the menu (and this item) or replace itself.
    retain();
    // Runs a copy, since replacing m_callback from inside the call would destroy the function
    // still executing.
    MenuCallback cb = m_callback;
    cb(this);
    release();
}

bool MenuItem::containsWorldPoint(const Vec2& world) const {
    // Testing in the item's own space makes its scale and rotation count, and those of its
    // ancestors.
    const Vec2 p = convertToNodeSpace(world);
    return Rect(0, 0, m_contentSize.width, m_contentSize.height).containsPoint(p);
}

} // namespace eng
