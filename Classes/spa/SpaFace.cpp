// The spa face on its own: a blink every 3.3 s and, from 3 s on, a random glance or
// pause every 1.8 s.
#include "spa/phase7_SpaView.h"

#include "core/GameState.h"
#include "engine/Engine.h"
#include "shell/CharacterFace.h"

namespace {
// Open 3.0 s, closed 0.3 s; the two loops start in one frame and stay in step.
void runBlinkLoop(eng::Sprite* sprite, uint8_t first, uint8_t second) {
    sprite->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::FadeTo::create(0, first), eng::DelayTime::create(3.0f),
                               eng::FadeTo::create(0, second), eng::DelayTime::create(0.3f)})));
}
} // namespace

void phase7_SpaView::startBlink() {
    runBlinkLoop(closedEyes, 0, 255);
    runBlinkLoop(openEyes, 255, 0);
}

void phase7_SpaView::restartBlink() {
    openEyes->stopAllActions();
    closedEyes->stopAllActions();
    startBlink();
}

void phase7_SpaView::LiveExpression(float) { nextIdleExpression(*this); }

void phase7_SpaView::Happy_Expression_Left() { playIdleExpression(*this, irises[0], irises[1], -9.f * POSX()); }

void phase7_SpaView::Happy_Expression_Right() { playIdleExpression(*this, irises[0], irises[1], 9.f * POSX()); }

void phase7_SpaView::Normal_Expression() { playIdleExpression(*this, nullptr, nullptr, 0.f); }

void phase7_SpaView::ResetToNormal(float) { expressionReady = true; }
