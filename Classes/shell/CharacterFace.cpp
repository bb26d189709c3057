/*
 * Glances irises sideways and back with equal, opposite moves, and draws the number that picks the
 * next idle expression.
 */
#include "shell/CharacterFace.h"

#include "engine/ActionInterval.h"
#include "engine/Node.h"
#include "engine/Random.h"

void runIrisGlance(eng::Node* irisA, eng::Node* irisB, float dx) {
    for (eng::Node* iris : {irisA, irisB}) {
        if (!iris) continue;
        iris->runAction(
            eng::Sequence::create({eng::MoveBy::create(0.2f, eng::Vec2(dx, 0)), eng::DelayTime::create(1.5f),
                                   eng::MoveBy::create(0.2f, eng::Vec2(-dx, 0))}));
    }
}

// The remainder is 0, 1 or 2.
int pickIdleExpression() { return int(arc4random() % 3u); }
