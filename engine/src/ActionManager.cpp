#include "engine/ActionManager.h"

#include <algorithm>
#include <cassert>

#include "ActionSupport.h"
#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace eng {

namespace detail {
int g_managerTickDepth = 0;
} // namespace detail

ActionManager::~ActionManager() = default; // static teardown: our own records only

ActionManager::Entry* ActionManager::entryFor(uint64_t serial) {
    // Serials grow with every start and compaction keeps the order.
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), serial,
                               [](const Entry& e, uint64_t s) { return e.serial < s; });
    return it != m_entries.end() && it->serial == serial ? &*it : nullptr;
}

const ActionManager::Entry* ActionManager::entryFor(uint64_t serial) const {
    return const_cast<ActionManager*>(this)->entryFor(serial);
}

void ActionManager::addAction(Action* a, Node* target, bool paused) {
    assert(a && target && "addAction needs an action and a target");
    if (!a || !target) return;
    auto [it, inserted] = m_targets.try_emplace(target);
    if (inserted) it->second.paused = paused;
    Entry e;
    e.action = a;
    e.target = target;
    e.serial = ++m_serial;
    e.paused = it->second.paused;
    a->retain();
    target->retain();
    m_entries.push_back(e);
    it->second.entries.push_back(e.serial);
    a->startWithTarget(target);
}

void ActionManager::removeEntry(Entry& e, bool stopAction) {
    if (e.removed) return;
    e.removed = true;
    m_garbage = true;
    auto it = m_targets.find(e.target);
    if (it != m_targets.end()) {
        auto& v = it->second.entries;
        v.erase(std::remove(v.begin(), v.end(), e.serial), v.end());
        if (v.empty()) m_targets.erase(it);
    }
    if (stopAction) {
        // Inside a tick the action may be the one stepping right now (a call-function
        // step stopping its own sequence): stop it once the tick is over.
        if (m_tickDepth > 0)
            e.stopPending = true;
        else if (e.action->getTarget())
            e.action->stop();
    }
}

void ActionManager::removeAction(Action* a) {
    if (!a) return;
    Node* target = a->getOriginalTarget();
    auto it = m_targets.find(target);
    if (it != m_targets.end()) {
        for (uint64_t serial : it->second.entries)
            if (Entry* e = entryFor(serial); e && e->action == a) {
                removeEntry(*e, true);
                return;
            }
    }
    // Not found under its target: look everywhere (an action reused on another node).
    for (Entry& e : m_entries)
        if (!e.removed && e.action == a) {
            removeEntry(e, true);
            return;
        }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return;
    std::vector<uint64_t> serials = it->second.entries;
    for (uint64_t serial : serials)
        if (Entry* e = entryFor(serial)) removeEntry(*e, true);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return;
    for (uint64_t serial : it->second.entries)
        if (Entry* e = entryFor(serial); e && e->action->getTag() == tag) {
            removeEntry(*e, true);
            return;
        }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return nullptr;
    for (uint64_t serial : it->second.entries)
        if (const Entry* e = entryFor(serial); e && e->action->getTag() == tag) return e->action;
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    auto it = m_targets.find(target);
    return it == m_targets.end() ? 0u : unsigned(it->second.entries.size());
}

void ActionManager::setPaused(Node* target, bool paused) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return;
    it->second.paused = paused;
    for (uint64_t serial : it->second.entries)
        if (Entry* e = entryFor(serial)) e->paused = paused;
}

void ActionManager::pauseTarget(Node* target) { setPaused(target, true); }

void ActionManager::resumeTarget(Node* target) { setPaused(target, false); }

void ActionManager::removeAllActions() {
    for (size_t i = 0; i < m_entries.size(); ++i)
        removeEntry(m_entries[i], true);
    m_targets.clear();
    compact();
}

void ActionManager::update(float dt) {
    if (m_tickDepth > 0) {
        engLog("ActionManager::update called from inside a tick; ignored");
        return;
    }
    ++m_tickDepth;
    ++detail::g_managerTickDepth;
    // Actions started during the tick are appended past `n` and first step next tick.
    // Entries are addressed by index: a start during a step may move the array.
    // The actions and nodes lie apart from the entries: ask for those a few entries
    // ahead while this one steps.
    // The action itself first, then (once it has arrived) what its step reads.
    constexpr size_t kAhead = 8;
    const size_t n = m_entries.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + 2 * kAhead < n) {
            __builtin_prefetch(m_entries[i + 2 * kAhead].action);
            __builtin_prefetch(m_entries[i + 2 * kAhead].target);
        }
        if (i + kAhead < n && !m_entries[i + kAhead].removed) m_entries[i + kAhead].action->prefetchStep();
        const Entry& e = m_entries[i];
        if (e.removed || e.paused) continue;
        Action* a = e.action;
        a->step(dt);
        if (!m_entries[i].removed && a->isDone()) {
            a->stop();
            removeEntry(m_entries[i], false);
        }
    }
    --detail::g_managerTickDepth;
    --m_tickDepth;
    compact();
}

void ActionManager::compact() {
    if (!m_garbage || m_tickDepth > 0) return;
    m_garbage = false;
    std::vector<Entry> dead;
    size_t w = 0;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].removed)
            dead.push_back(m_entries[i]);
        else
            m_entries[w++] = m_entries[i];
    }
    m_entries.resize(w);
    // Releases last: they may delete nodes and actions (and start or stop others).
    for (Entry& e : dead) {
        if (e.stopPending && e.action->getTarget()) e.action->stop();
        e.action->release();
        e.target->release();
    }
}

} // namespace eng
