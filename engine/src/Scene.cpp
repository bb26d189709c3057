/*
 * Makes a scene the size of the director's window, placed at the origin with its anchor ignored
 * for positioning.
 */
#include "engine/Scene.h"

#include "engine/Director.h"

namespace eng {

Scene* Scene::create() { return createZeroFilled<Scene>(); }

bool Scene::init() {
    if (!Node::init()) return false;
    setContentSize(Director::getInstance()->getWinSize());
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setPosition(Vec2(0, 0));
    return true;
}

} // namespace eng
