#include "engine/ActionManager.h"

#include <algorithm>
#include <cassert>

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace eng {

ActionManager::~ActionManager() {
    // Static teardown: free our own records only.
    for (Entry* e : m_entries)
        delete e;
}

void ActionManager::addAction(Action* a, Node* target, bool paused) {
    assert(a && target && "addAction needs an action and a target");
    if (!a || !target) return;
    auto [it, inserted] = m_targets.try_emplace(target);
    if (inserted) it->second.paused = paused;
    Entry* e = new Entry();
    e->action = a;
    e->target = target;
    e->state = &it->second;
    a->retain();
    target->retain();
    m_entries.push_back(e);
    it->second.entries.push_back(e);
    a->startWithTarget(target);
}

void ActionManager::removeEntry(Entry* e, bool stopAction) {
    if (e->removed) return;
    e->removed = true;
    m_garbage = true;
    auto it = m_targets.find(e->target);
    if (it != m_targets.end()) {
        auto& v = it->second.entries;
        v.erase(std::remove(v.begin(), v.end(), e), v.end());
        if (v.empty()) m_targets.erase(it);
    }
    if (stopAction) {
        // Inside a tick the action may be the one stepping right now (a call-function
        // step stopping its own sequence): stop it once the tick is over.
        if (m_tickDepth > 0)
            e->stopPending = true;
        else if (e->action->getTarget())
            e->action->stop();
    }
}

void ActionManager::removeAction(Action* a) {
    if (!a) return;
    Node* target = a->getOriginalTarget();
    auto it = m_targets.find(target);
    if (it != m_targets.end()) {
        for (Entry* e : it->second.entries)
            if (e->action == a) {
                removeEntry(e, true);
                return;
            }
    }
    // Not found under its target: look everywhere (an action reused on another node).
    for (Entry* e : m_entries)
        if (!e->removed && e->action == a) {
            removeEntry(e, true);
            return;
        }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return;
    std::vector<Entry*> entries = it->second.entries;
    for (Entry* e : entries)
        removeEntry(e, true);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return;
    for (Entry* e : it->second.entries)
        if (e->action->getTag() == tag) {
            removeEntry(e, true);
            return;
        }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return nullptr;
    for (Entry* e : it->second.entries)
        if (e->action->getTag() == tag) return e->action;
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    auto it = m_targets.find(target);
    return it == m_targets.end() ? 0u : unsigned(it->second.entries.size());
}

void ActionManager::pauseTarget(Node* target) {
    auto it = m_targets.find(target);
    if (it != m_targets.end()) it->second.paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    auto it = m_targets.find(target);
    if (it != m_targets.end()) it->second.paused = false;
}

void ActionManager::removeAllActions() {
    for (Entry* e : std::vector<Entry*>(m_entries))
        removeEntry(e, true);
    m_targets.clear();
    compact();
}

void ActionManager::update(float dt) {
    if (m_tickDepth > 0) {
        engLog("ActionManager::update called from inside a tick; ignored");
        return;
    }
    ++m_tickDepth;
    // Actions started during the tick are appended past `n` and first step next tick.
    const size_t n = m_entries.size();
    for (size_t i = 0; i < n; ++i) {
        Entry* e = m_entries[i];
        if (e->removed || e->state->paused) continue;
        e->action->step(dt);
        if (!e->removed && e->action->isDone()) {
            e->action->stop();
            removeEntry(e, false);
        }
    }
    --m_tickDepth;
    compact();
}

void ActionManager::compact() {
    if (!m_garbage || m_tickDepth > 0) return;
    m_garbage = false;
    std::vector<Entry*> dead;
    size_t w = 0;
    for (Entry* e : m_entries) {
        if (e->removed)
            dead.push_back(e);
        else
            m_entries[w++] = e;
    }
    m_entries.resize(w);
    // Releases last: they may delete nodes and actions.
    for (Entry* e : dead) {
        if (e->stopPending && e->action->getTarget()) e->action->stop();
        e->action->release();
        e->target->release();
        delete e;
    }
}

} // namespace eng
