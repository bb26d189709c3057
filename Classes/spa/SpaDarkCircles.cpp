// Page 5: the dark-circle remover, the last step, and the spa's final check.
#include "spa/phase7_SpaView.h"

#include "core/GameState.h"
#include "engine/Engine.h"
#include "shell/ActivityFrame.h"

namespace {
const eng::Vec2 kParked(50000, 50000);
} // namespace

void phase7_SpaView::pageFiveMove() {
    if (darkCircleState != 500) return;
    scroll_disable = true;
    hitSprite->setPosition(touchPoint.x + 100 * POSX(), touchPoint.y + 150 * POSY());
    darkCircleTool->setPosition(touchPoint.x + 50 * POSX(), touchPoint.y);
    const eng::Rect box = hitSprite->boundingBox();
    auto fades = [&](eng::Sprite* c) {
        return box.intersectsRect(c->boundingBox()) && c->getOpacity() != 0 && !stepDone[6];
    };
    // The left circle wins when the box covers both.
    eng::Sprite* circle = fades(darkCircleLeft) ? darkCircleLeft : (fades(darkCircleRight) ? darkCircleRight : nullptr);
    if (!circle) return;
    playLocked("dark circle Remove.mp3", 0.6f);
    const uint8_t v = circle->getOpacity();
    if (v >= 15) {
        circle->setOpacity(uint8_t(v - 5));
        return;
    }
    // Nearly gone: it vanishes and the tool is put down, so each circle needs its own drag.
    circle->setOpacity(0);
    putDownDarkCircleTool();
}

void phase7_SpaView::putDownDarkCircleTool() {
    darkCircleIcon->setScale(POSAVG());
    darkCircleTool->setPosition(kParked);
    darkCircleState = kIdle;
}

void phase7_SpaView::pageFiveEnd() {
    // Every touch end on this page, a plain tap included, silences the tools.
    scroll_disable = false;
    soundLock = false;
    eng::AudioEngine::getInstance()->stopAllEffects();
    if (darkCircleState == 500) {
        putDownDarkCircleTool();
        return;
    }
    if (darkCircleLeft->getOpacity() != 0 || darkCircleRight->getOpacity() != 0) return;
    // Opacity 1 cannot be seen and is never 0 again, so this runs once per visit.
    darkCircleLeft->setOpacity(1);
    darkCircleRight->setOpacity(1);
    eng::AudioEngine::getInstance()->playEffect("wow face is glowing good job .mp3");
    complete_particle();
    stepDone[6] = true;
    finalCheck();
}

void phase7_SpaView::finalCheck() {
    // Intended: only this moment counts; a step done after it does not complete the visit.
    for (int i = 0; i < 9; ++i)
        if (!stepDone[i]) return;
    ActivityFrame::runCompletionStep(Phase7_setting);
    eng::UserDefault::getInstance()->setBoolForKey("level1_view", true);
    eng::UserDefault::getInstance()->flush();
}
