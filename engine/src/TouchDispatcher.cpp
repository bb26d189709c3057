/*
 * Routes touches first to targeted handlers, which claim touches one by one, and then hands what
 * is left to standard handlers as a set. Dispatch may be re-entered and callbacks may add or
 * remove delegates, so m_locked counts the nesting: meanwhile additions wait in m_pending and
 * removals only set a flag. applyPending frees and merges records once the count is back at zero.
 * Each handler's claimed list and the shared m_swallowed list carry a touch's routing from its
 * began phase to its end.
 */
#include "engine/TouchDispatcher.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"

namespace eng {

namespace {
template <class T> bool contains(const std::vector<T>& v, const T& x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}
template <class T> void eraseValue(std::vector<T>& v, const T& x) {
    v.erase(std::remove(v.begin(), v.end(), x), v.end());
}
} // namespace

TouchDispatcher::~TouchDispatcher() {
    // Static teardown: free our own records only; the owners may be gone.
    for (Handler* h : m_targeted)
        delete h;
    for (Handler* h : m_standard)
        delete h;
    for (Handler* h : m_pending)
        delete h;
}

void TouchDispatcher::sortHandlers(std::vector<Handler*>& v) {
    // Lower priority number first; among equals the later-registered first.
    std::stable_sort(v.begin(), v.end(), [](const Handler* a, const Handler* b) {
        // Priorities 0, 0, -1 with serials 3, 5, 4 sort to serials 4, 5, 3.
        return a->priority != b->priority ? a->priority < b->priority : a->serial > b->serial;
    });
}

void TouchDispatcher::releaseHandler(Handler* h) {
    // Deferred: the owner may be the object that is unregistering itself right now.
    if (h->owner) h->owner->autorelease();
    delete h;
}

// The owner is retained at once, even for a pending handler, so it cannot vanish before the merge.
// A pending handler gets no touches until the outermost dispatch is over.
void TouchDispatcher::addHandler(Handler* h) {
    if (h->owner) h->owner->retain();
    if (m_locked > 0) {
        m_pending.push_back(h);
        return;
    }
    std::vector<Handler*>& list = h->targeted ? m_targeted : m_standard;
    list.push_back(h);
    sortHandlers(list);
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* d, int priority, bool swallows, Ref* owner) {
    if (!d) {
        engLog("TouchDispatcher: null targeted delegate ignored");
        return;
    }
    // Handlers flagged as removed do not count, so a delegate can be removed and added again
    // within one dispatch; it then gets a fresh record.
    if (isRegistered(d)) return;
    Handler* h = new Handler();
    h->targeted = d;
    h->owner = owner;
    h->node = dynamic_cast<Node*>(owner);
    // A dynamic_cast to void pointer gives the address of the complete object, which is the same
    // whichever base class the delegate was passed as.
    h->key = dynamic_cast<const void*>(d);
    h->priority = priority;
    h->swallows = swallows;
    h->serial = ++m_serial;
    addHandler(h);
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* d, int priority, Ref* owner) {
    if (!d) {
        engLog("TouchDispatcher: null standard delegate ignored");
        return;
    }
    if (isRegistered(d)) return;
    Handler* h = new Handler();
    h->standard = d;
    h->owner = owner;
    h->node = dynamic_cast<Node*>(owner);
    h->key = dynamic_cast<const void*>(d);
    h->priority = priority;
    h->serial = ++m_serial;
    addHandler(h);
}

void TouchDispatcher::removeDelegate(const void* d) {
    if (!d) return;
    bool any = false;
    for (auto* list : {&m_targeted, &m_standard, &m_pending})
        for (Handler* h : *list)
            if (!h->removed && h->matches(d)) {
                // The flag takes effect immediately, since dispatch checks it before each call,
                // while the record itself must outlive the copied lists.
                h->removed = true;
                any = true;
            }
    if (any && m_locked == 0) applyPending();
}

void TouchDispatcher::removeAllDelegates() {
    for (auto* list : {&m_targeted, &m_standard, &m_pending})
        for (Handler* h : *list)
            h->removed = true;
    if (m_locked == 0) applyPending();
}

void TouchDispatcher::setPriority(int priority, const void* d) {
    // Pending handlers take the new number as well, but are not sorted here, because applyPending
    // sorts when it merges them.
    for (auto* list : {&m_targeted, &m_standard, &m_pending})
        for (Handler* h : *list)
            if (!h->removed && h->matches(d)) h->priority = priority;
    // Safe during a dispatch: it walks a copy of the lists.
    sortHandlers(m_targeted);
    sortHandlers(m_standard);
}

bool TouchDispatcher::isRegistered(const void* d) const {
    for (auto* list : {&m_targeted, &m_standard, &m_pending})
        for (const Handler* h : *list)
            if (!h->removed && h->matches(d)) return true;
    return false;
}

// Must run only while m_locked is zero, as it deletes records that a running dispatch may still
// hold in its copies. A handler added and removed within the same dispatch is released without
// ever joining a list.
void TouchDispatcher::applyPending() {
    for (auto* list : {&m_targeted, &m_standard}) {
        std::vector<Handler*> keep;
        keep.reserve(list->size());
        for (Handler* h : *list) {
            if (h->removed)
                releaseHandler(h);
            else
                keep.push_back(h);
        }
        list->swap(keep);
    }
    std::vector<Handler*> pending;
    pending.swap(m_pending);
    for (Handler* h : pending) {
        if (h->removed) {
            releaseHandler(h);
            continue;
        }
        (h->targeted ? m_targeted : m_standard).push_back(h);
    }
    if (!pending.empty()) {
        sortHandlers(m_targeted);
        sortHandlers(m_standard);
    }
}

void TouchDispatcher::touchesBegan(const TouchSet& s) { dispatch(s, Phase::Began); }
void TouchDispatcher::touchesMoved(const TouchSet& s) { dispatch(s, Phase::Moved); }
void TouchDispatcher::touchesEnded(const TouchSet& s) { dispatch(s, Phase::Ended); }
void TouchDispatcher::touchesCancelled(const TouchSet& s) { dispatch(s, Phase::Cancelled); }

void TouchDispatcher::dispatch(const TouchSet& s, Phase phase) {
    if (s.empty()) return;
    const bool ending = phase == Phase::Ended || phase == Phase::Cancelled;
    ++m_locked;
    // Disabling events skips the callbacks only; the cleanup for ended touches below still runs.
    if (m_enabled) {
        // Touches swallowed by a targeted handler are taken out of this copy, and the standard
        // handlers see just the rest.
        TouchSet remaining = s;
        if (!m_targeted.empty()) {
            // Handlers stay allocated until the outermost dispatch ends, so the copy is safe.
            const std::vector<Handler*> handlers = m_targeted;
            for (Touch* t : s) {
                for (Handler* h : handlers) {
                    if (h->removed || (h->node && !h->node->isRunning())) continue;
                    bool swallow = false;
                    if (phase == Phase::Began) {
                        if (h->targeted->touchBegan(t, nullptr)) {
                            // touchBegan may have unregistered its own handler; then there is
                            // nothing to claim for, yet a swallowing handler still keeps the touch
                            // from others.
                            if (!h->removed) h->claimed.push_back(t);
                            if (h->swallows) {
                                swallow = true;
                                m_swallowed.push_back(t);
                            }
                        }
                    } else {
                        // Later phases reach only the handlers that claimed the touch when it
                        // began.
                        auto it = std::find(h->claimed.begin(), h->claimed.end(), t);
                        if (it == h->claimed.end()) continue;
                        // Erased before the callback, because a nested dispatch from there could
                        // change the list and invalidate `it`.
                        if (ending) h->claimed.erase(it);
                        if (phase == Phase::Moved)
                            h->targeted->touchMoved(t, nullptr);
                        else if (phase == Phase::Ended)
                            h->targeted->touchEnded(t, nullptr);
                        else
                            h->targeted->touchCancelled(t, nullptr);
                        swallow = h->swallows;
                    }
                    if (swallow) {
                        eraseValue(remaining, t);
                        break;
                    }
                }
            }
        }
        // A touch swallowed at its start stays hidden from standard handlers until it ends, even
        // if the handler that took it has since been removed or stopped running.
        if (phase != Phase::Began && !m_swallowed.empty()) {
            remaining.erase(std::remove_if(remaining.begin(), remaining.end(),
                                           [this](Touch* t) { return contains(m_swallowed, t); }),
                            remaining.end());
        }
        if (!remaining.empty() && !m_standard.empty()) {
            const std::vector<Handler*> handlers = m_standard;
            for (Handler* h : handlers) {
                if (h->removed || (h->node && !h->node->isRunning())) continue;
                switch (phase) {
                case Phase::Began:
                    h->standard->touchesBegan(remaining, nullptr);
                    break;
                case Phase::Moved:
                    h->standard->touchesMoved(remaining, nullptr);
                    break;
                case Phase::Ended:
                    h->standard->touchesEnded(remaining, nullptr);
                    break;
                case Phase::Cancelled:
                    h->standard->touchesCancelled(remaining, nullptr);
                    break;
                }
            }
        }
    }
    if (ending) {
        // A finished touch is forgotten everywhere, also by handlers that were skipped
        // (not running, or events off during a transition).
        for (Touch* t : s) {
            for (auto* list : {&m_targeted, &m_standard, &m_pending})
                for (Handler* h : *list)
                    eraseValue(h->claimed, t);
            // Erases every copy. A pointer left here would hide a later touch that reuses the same
            // address.
            eraseValue(m_swallowed, t);
        }
    }
    // Only the outermost dispatch gets to zero, so nested ones leave the records alone.
    if (--m_locked == 0) applyPending();
}

} // namespace eng
