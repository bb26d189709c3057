// The spa face on its own: a blink every 3.3 s and, from 3 s on, a random glance or
// pause every 1.8 s.
#include "spa/phase7_SpaView.h"

#include "core/GameState.h"
#include "engine/Engine.h"

namespace {
// Open 3.0 s, closed 0.3 s; the two loops start in one frame and stay in step.
void runBlinkLoop(eng::Sprite* sprite, uint8_t first, uint8_t second) {
    sprite->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::FadeTo::create(0, first), eng::DelayTime::create(3.0f),
                               eng::FadeTo::create(0, second), eng::DelayTime::create(0.3f)})));
}

// Both irises move by dx in 0.2 s, hold 1.5 s and come back by the same amount.
void runGlance(eng::Sprite* const (&irises)[2], float dx) {
    for (eng::Sprite* iris : irises)
        iris->runAction(
            eng::Sequence::create({eng::MoveBy::create(0.2f, eng::Vec2(dx, 0)), eng::DelayTime::create(1.5f),
                                   eng::MoveBy::create(0.2f, eng::Vec2(-dx, 0))}));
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

void phase7_SpaView::LiveExpression(float) {
    if (!expressionReady) return;
    switch (arc4random() % 3) {
    case 0:
        Happy_Expression_Left();
        break;
    case 1:
        Happy_Expression_Right();
        break;
    default:
        Normal_Expression();
        break;
    }
}

void phase7_SpaView::Happy_Expression_Left() {
    expressionReady = false;
    runGlance(irises, -9.f * POSX());
    // The check is already scheduled, so this only sets its interval to 0: from the
    // first expression on it runs every frame and waits for ResetToNormal.
    scheduleOnce(&phase7_SpaView::LiveExpression, 2.0f);
    scheduleOnce(&phase7_SpaView::ResetToNormal, 1.8f);
}

void phase7_SpaView::Happy_Expression_Right() {
    expressionReady = false;
    runGlance(irises, 9.f * POSX());
    scheduleOnce(&phase7_SpaView::LiveExpression, 2.0f);
    scheduleOnce(&phase7_SpaView::ResetToNormal, 1.8f);
}

void phase7_SpaView::Normal_Expression() {
    expressionReady = false;
    scheduleOnce(&phase7_SpaView::LiveExpression, 2.0f);
    scheduleOnce(&phase7_SpaView::ResetToNormal, 1.8f);
}

void phase7_SpaView::ResetToNormal(float) { expressionReady = true; }
