#pragma once
// Delivers touch phases. Rules:
// - Targeted handlers first, by priority (lower number first); for equal priorities
//   the later-registered handler is served first. A handler that claims a touch in
//   touchBegan gets its later phases; if it swallows, no handler after it (targeted
//   or standard) sees that touch.
// - Then standard handlers, same ordering, with the touches nobody swallowed.
// - Handlers added or removed while a phase is being dispatched take effect when that
//   dispatch ends: no crash, no double delivery. A handler removed mid-touch gets no
//   further phases of it.
// - Registered delegates that are Refs are retained while registered.
// - While disabled (a transition runs), touches are dropped.
#include <vector>

#include "engine/TouchDelegate.h"

namespace eng {
class Node;
class Ref;

class TouchDispatcher {
public:
    void addTargetedDelegate(TargetedTouchDelegate* d, int priority, bool swallows, Ref* owner = nullptr);
    void addStandardDelegate(StandardTouchDelegate* d, int priority, Ref* owner = nullptr);
    void removeDelegate(const void* d);
    void removeAllDelegates();
    void setPriority(int priority, const void* d);
    bool isRegistered(const void* d) const;

    void setDispatchEvents(bool on) { m_enabled = on; }
    bool isDispatchEvents() const { return m_enabled; }

    // Entry points used by the GL view; the touches are owned by the view.
    void touchesBegan(const TouchSet& s);
    void touchesMoved(const TouchSet& s);
    void touchesEnded(const TouchSet& s);
    void touchesCancelled(const TouchSet& s);

    ~TouchDispatcher();

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Handler {
        TargetedTouchDelegate* targeted = nullptr;
        StandardTouchDelegate* standard = nullptr;
        Ref* owner = nullptr;
        // The owner as a node (null when it is none): skipped while not running.
        Node* node = nullptr;
        // The delegate's most-derived address, what removeDelegate is usually given.
        const void* key = nullptr;
        int priority = 0;
        bool swallows = false;
        unsigned serial = 0;
        std::vector<Touch*> claimed;
        bool removed = false;
        bool matches(const void* d) const {
            return d && (d == key || d == owner || d == static_cast<const void*>(targeted) ||
                         d == static_cast<const void*>(standard));
        }
    };
    void dispatch(const TouchSet& s, Phase p);
    void applyPending();
    void addHandler(Handler* h);
    void releaseHandler(Handler* h);
    void sortHandlers(std::vector<Handler*>& v);
    std::vector<Handler*> m_targeted, m_standard;
    // Handlers registered during a dispatch, added when it ends.
    std::vector<Handler*> m_pending;
    // Touches a swallowing handler claimed at began: hidden from standard handlers
    // for their whole life, even if that handler goes away meanwhile.
    std::vector<Touch*> m_swallowed;
    int m_locked = 0;
    bool m_enabled = true;
    unsigned m_serial = 0;
};
} // namespace eng
