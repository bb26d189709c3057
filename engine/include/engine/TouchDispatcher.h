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
#include <map>
#include <vector>

#include "engine/TouchDelegate.h"

namespace eng {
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
        int priority = 0;
        bool swallows = false;
        unsigned serial = 0;
        std::vector<Touch*> claimed;
        bool removed = false;
    };
    void dispatch(const TouchSet& s, Phase p);
    void applyPending();
    void sortHandlers(std::vector<Handler*>& v);
    std::vector<Handler*> m_targeted, m_standard;
    std::vector<Handler*> m_toAdd;
    std::vector<const void*> m_toRemove;
    bool m_toRemoveAll = false;
    bool m_locked = false;
    bool m_enabled = true;
    unsigned m_serial = 0;
};
} // namespace eng
