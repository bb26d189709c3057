/*
 * Delivers the back key to registered layers in the order they were added. Each entry holds a
 * reference on its layer. While a dispatch runs, m_locked is above zero and changes are just
 * marked or queued; applyPending commits them when the outermost dispatch ends.
 */
#include "engine/KeypadDispatcher.h"

#include "engine/Layer.h"

namespace eng {

void KeypadDispatcher::addDelegate(Layer* l) {
    // An entry marked removed does not count as registered, so a layer dropped during a dispatch
    // can be added again in the same pass, with a second entry and its own reference.
    if (!l || isRegistered(l)) return;
    l->retain();
    if (m_locked > 0)
        m_toAdd.push_back({l, false});
    else
        m_delegates.push_back({l, false});
}

void KeypadDispatcher::removeDelegate(Layer* l) {
    if (!l) return;
    bool any = false;
    for (auto* list : {&m_delegates, &m_toAdd})
        for (Entry& e : *list)
            if (e.layer == l && !e.removed) {
                e.removed = true;
                any = true;
            }
    if (any && m_locked == 0) applyPending();
}

void KeypadDispatcher::removeAllDelegates() {
    for (auto* list : {&m_delegates, &m_toAdd})
        for (Entry& e : *list)
            e.removed = true;
    if (m_locked == 0) applyPending();
}

bool KeypadDispatcher::isRegistered(const Layer* l) const {
    for (auto* list : {&m_delegates, &m_toAdd})
        for (const Entry& e : *list)
            if (e.layer == l && !e.removed) return true;
    return false;
}

// Merges both lists, survivors first and queued layers after them, and gives up the reference of
// each dropped entry.
void KeypadDispatcher::applyPending() {
    std::vector<Entry> keep;
    for (Entry& e : m_delegates) {
        if (e.removed)
            // Deferred: the layer may be unregistering itself.
            e.layer->autorelease();
        else
            keep.push_back(e);
    }
    for (Entry& e : m_toAdd) {
        if (e.removed)
            e.layer->autorelease();
        else
            keep.push_back(e);
    }
    m_toAdd.clear();
    m_delegates.swap(keep);
}

void KeypadDispatcher::dispatchBackClicked() {
    ++m_locked;
    // Entries are only marked while locked, so indices stay valid.
    const size_t n = m_delegates.size();
    for (size_t i = 0; i < n; ++i) {
        if (m_delegates[i].removed) continue;
        Layer* l = m_delegates[i].layer;
        // A layer outside the running scene is skipped but stays registered.
        if (!l->isRunning()) continue;
        l->keyBackClicked();
    }
    if (--m_locked == 0) applyPending();
}

} // namespace eng
