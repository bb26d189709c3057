#include "shell/FollowedTouch.h"

#include "engine/Engine.h"

namespace FollowedTouch {
eng::Touch* find(const eng::TouchSet& touches, bool down, int id) {
    if (!down) return eng::anyTouch(touches);
    for (eng::Touch* t : touches)
        if (t->getID() == id) return t;
    return nullptr;
}

bool isGone(const eng::TouchSet& touches, int id) {
    // Its id coming down again, or no other finger left on the glass, means its end
    // never reached us (the layer was off the touch path meanwhile).
    for (eng::Touch* t : touches)
        if (t->getID() == id) return true;
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    if (!view || !view->isMultiTouchEnabled()) return true;
    return view->activeTouchCount() <= touches.size();
}
} // namespace FollowedTouch
