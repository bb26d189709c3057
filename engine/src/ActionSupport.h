#pragma once
// Small helpers shared by the action sources (not part of the public engine).
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace eng::detail {

// Holds one reference for a scope: a call step may drop every other reference to
// the running action or its node (stopping all actions, removing the node).
class KeepAlive {
public:
    explicit KeepAlive(Ref* r) : m_ref(r) {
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
