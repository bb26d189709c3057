// The cucumber slices of page 4: dragged from the plate onto an eye they stop the blink,
// make the page's shower usable and set their step flag; anywhere else they go home.
#include "spa/phase7_SpaView.h"

#include "core/GameState.h"
#include "engine/Engine.h"

namespace {
eng::Rect designRect(float x, float y, float w, float h) {
    return eng::Rect(x * POSX(), y * POSY(), w * POSX(), h * POSY());
}
} // namespace

void phase7_SpaView::sliceMove(int slice) {
    scroll_disable = true;
    // The slice rides 100 units above the finger.
    (slice == 0 ? plateSliceA : plateSliceB)->setPosition(touchPoint.x, touchPoint.y + 100 * POSY());
}

void phase7_SpaView::sliceDrop(int slice) {
    scroll_disable = false;
    eng::Sprite* held = slice == 0 ? plateSliceA : plateSliceB;
    int& state = slice == 0 ? cucumberAState : cucumberBState;
    const eng::Rect box = held->boundingBox();
    // Either slice fits either eye; the spot alone decides which eye shows it.
    eng::Sprite* eye = nullptr;
    if (box.intersectsRect(designRect(243, 679, 50, 50)))
        eye = eyeCucumberA;
    else if (box.intersectsRect(designRect(475, 679, 50, 50)))
        eye = eyeCucumberB;
    if (!eye) {
        held->setPosition(slice == 0 ? eng::Vec2(344 * POSX(), 220 * POSY()) : eng::Vec2(413 * POSX(), 220 * POSY()));
        state = kIdle;
        return;
    }
    openEyes->stopAllActions();
    closedEyes->stopAllActions();
    eng::AudioEngine::getInstance()->playEffect("Cucumber put.mp3");
    state = kIdle;
    eye->setOpacity(255);
    page4Shower->setOpacity(255);
    // It stays hidden where it was dropped until a rinse, a page turn or a towel phase.
    held->setOpacity(0);
    stepDone[slice == 0 ? 4 : 5] = true;
}
