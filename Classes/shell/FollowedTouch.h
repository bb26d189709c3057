#pragma once
// The finger that owns a drag: a scene follows the id of the finger that began it, and
// takes a new finger only once that one is gone. The scene keeps the id and whether a
// drag is down; these answer for it.
#include "engine/Touch.h"

namespace FollowedTouch {
// The touch of the set to act on: any touch while no drag is down, else the one with
// the followed id (null when that finger is not in the set).
eng::Touch* find(const eng::TouchSet& touches, bool down, int id);
// Whether the finger with the followed id is gone although its end never arrived.
bool isGone(const eng::TouchSet& touches, int id);
} // namespace FollowedTouch
