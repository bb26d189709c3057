#pragma once
// The two kinds of touch handlers. Targeted handlers see one touch at a time and
// claim it by returning true from touchBegan; only claimed touches reach their
// moved/ended/cancelled. Standard handlers see the touches of each phase that no
// swallowing targeted handler claimed, including the later phases of touches that
// began before they registered.
#include "engine/Touch.h"

namespace eng {
class TargetedTouchDelegate {
public:
    virtual ~TargetedTouchDelegate() = default;
    virtual bool touchBegan(Touch* t, Event* e) { (void)t; (void)e; return false; }
    virtual void touchMoved(Touch* t, Event* e) { (void)t; (void)e; }
    virtual void touchEnded(Touch* t, Event* e) { (void)t; (void)e; }
    virtual void touchCancelled(Touch* t, Event* e) { (void)t; (void)e; }
};

class StandardTouchDelegate {
public:
    virtual ~StandardTouchDelegate() = default;
    virtual void touchesBegan(const TouchSet& s, Event* e) { (void)s; (void)e; }
    virtual void touchesMoved(const TouchSet& s, Event* e) { (void)s; (void)e; }
    virtual void touchesEnded(const TouchSet& s, Event* e) { (void)s; (void)e; }
    virtual void touchesCancelled(const TouchSet& s, Event* e) { (void)s; (void)e; }
};
} // namespace eng
