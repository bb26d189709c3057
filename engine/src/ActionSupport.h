#pragma once
// Small helpers shared by the action sources (not part of the public engine).
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace eng::detail {

// Nonzero while an action manager steps its actions. It then holds every running
// action and its target until the tick is over (stops and removals asked for during
// the tick release them only after it), so what it steps cannot go away mid-step.
extern int g_managerTickDepth;

// Holds one reference for a scope: a call step may drop every other reference to
// the running action or its node (stopping all actions, removing the node). Inside the
// action manager's tick the manager already holds both, and no pair is taken.
class KeepAlive {
public:
    explicit KeepAlive(Ref* r) : m_ref(g_managerTickDepth > 0 ? nullptr : r) {
        if (m_ref) m_ref->retain();
    }
    ~KeepAlive() {
        if (m_ref) m_ref->release();
    }
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

private:
    Ref* m_ref;
};

// True while a composite may go on with its next inner step this frame: it has not
// been stopped, and a node that was in the running scene has not just left it (a call
// step removed it). Stops asked for during a tick take effect after it, so a call step
// that only stops the node's actions still lets the steps due in the same frame run.
inline bool mayContinue(Node* target, bool wasRunning) { return target && (!wasRunning || target->isRunning()); }

// The create convention of the actions: hand a built object to the autorelease
// pool, or delete it and return null when its init step failed.
template <class T> T* finishCreate(T* obj, bool ok) {
    if (!ok) {
        delete obj;
        return nullptr;
    }
    obj->autorelease();
    return obj;
}

} // namespace eng::detail
