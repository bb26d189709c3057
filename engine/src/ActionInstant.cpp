/*
 * One-shot actions that do their whole work in update() and ignore the progress value, so each
 * call to update() repeats the effect. The instant step calls it with 1 after a start has set the
 * target. Those that act on a node do nothing without a target, and clones are built anew from the
 * stored arguments.
 */
#include "engine/ActionInstant.h"

#include "ActionSupport.h"
#include "engine/Node.h"

namespace eng {

Show* Show::create() { return detail::finishCreate(new Show(), true); }
Show* Show::clone() const { return create(); }
void Show::update(float t) {
    (void)t;
    if (m_target) m_target->setVisible(true);
}

Hide* Hide::create() { return detail::finishCreate(new Hide(), true); }
Hide* Hide::clone() const { return create(); }
void Hide::update(float t) {
    (void)t;
    if (m_target) m_target->setVisible(false);
}

Place* Place::create(const Vec2& p) {
    auto* a = new Place();
    a->m_pos = p;
    return detail::finishCreate(a, true);
}
Place* Place::clone() const { return create(m_pos); }
void Place::update(float t) {
    (void)t;
    if (m_target) m_target->setPosition(m_pos);
}

// The function object is copied, but raw pointers it captured are not retained and must stay valid
// until the last run.
CallFunc* CallFunc::create(const std::function<void()>& fn) {
    auto* a = new CallFunc();
    a->m_fn = fn;
    return detail::finishCreate(a, true);
}
CallFunc* CallFunc::clone() const { return create(m_fn); }
void CallFunc::update(float t) {
    (void)t;
    // Only the function is checked, so unlike CallFuncN this one runs even when there is no
    // target.
    if (!m_fn) return;
    // The function may stop this action or remove its node: keep both alive, and
    // call a copy so the stored function is not destroyed while it runs.
    detail::KeepAlive self(this), target(m_target);
    auto fn = m_fn;
    fn();
}

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& fn) {
    auto* a = new CallFuncN();
    a->m_fn = fn;
    return detail::finishCreate(a, true);
}
CallFuncN* CallFuncN::clone() const { return create(m_fn); }
void CallFuncN::update(float t) {
    (void)t;
    if (!m_fn || !m_target) return;
    // The local pointer still names the node if the function stops this action, which nulls
    // m_target.
    Node* node = m_target;
    detail::KeepAlive self(this), target(node);
    auto fn = m_fn;
    fn(node);
}

// data is passed through as a bare pointer: it is never copied or freed here, and clones share it,
// so it must outlive them all.
CallFuncND* CallFuncND::create(const std::function<void(Node*, void*)>& fn, void* data) {
    auto* a = new CallFuncND();
    a->m_fn = fn;
    a->m_data = data;
    return detail::finishCreate(a, true);
}
CallFuncND* CallFuncND::clone() const { return create(m_fn, m_data); }
void CallFuncND::update(float t) {
    (void)t;
    if (!m_fn || !m_target) return;
    Node* node = m_target;
    detail::KeepAlive self(this), target(node);
    auto fn = m_fn;
    fn(node, m_data);
}

RemoveSelf* RemoveSelf::create() { return detail::finishCreate(new RemoveSelf(), true); }
RemoveSelf* RemoveSelf::clone() const { return create(); }
void RemoveSelf::update(float t) {
    (void)t;
    // Once cleanup has stopped the action, another update() ends here instead of removing the node
    // twice.
    if (!m_target) return;
    // Cleanup stops this very action; the node stays alive until we are done with it.
    Node* node = m_target;
    detail::KeepAlive self(this), target(node);
    node->removeFromParentAndCleanup(true);
}

} // namespace eng
