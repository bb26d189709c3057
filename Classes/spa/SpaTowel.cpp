// The towel: every wash brings it in beside the face and blocks the pager until it has
// wiped the 15 drops the wash left.
#include "spa/phase7_SpaView.h"

#include "core/GameState.h"
#include "engine/Engine.h"

namespace {
const eng::Vec2 kParked(50000, 50000);
eng::Vec2 design(float x, float y) { return eng::Vec2(x * POSX(), y * POSY()); }
} // namespace

void phase7_SpaView::setTowelPageIconsOpacity(uint8_t opacity) {
    // Pages 3 and 5 have nothing the towel phase dims.
    eng::Sprite* icons[4] = {};
    if (pageno == 1) {
        icons[0] = page1MaskJar;
        icons[1] = page1MaskBrush;
    } else if (pageno == 2) {
        icons[0] = page2MaskJar;
        icons[1] = page2MaskBrush;
    } else if (pageno == 4) {
        icons[0] = page4MaskJar;
        icons[1] = page4MaskBrush;
        icons[2] = plateSliceA;
        icons[3] = plateSliceB;
    }
    for (eng::Sprite* s : icons)
        if (s) s->setOpacity(opacity);
}

void phase7_SpaView::use_of_towel() {
    towel_touch = true;
    setTowelPageIconsOpacity(155);
    if (!voiceTowelDone) {
        voiceTowelDone = true;
        eng::AudioEngine::getInstance()->playEffect("wipe the face .mp3");
    }
    towelIcon->runAction(eng::MoveTo::create(0.5f, design(650, 512)));
    const float avg = POSAVG();
    towelIcon->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::ScaleTo::create(0.3f, 1.1f * avg), eng::ScaleTo::create(0.3f, avg)})));
}

void phase7_SpaView::pickTowel() {
    eng::AudioEngine::getInstance()->playEffect("tap button.mp3");
    towelIcon->setOpacity(0);
    // The pulse stops at whatever scale it has reached.
    towelIcon->stopAllActions();
    towelTool->setPosition(touchPoint);
    towelHitArea->setPosition(touchPoint);
    towelState = 800;
}

void phase7_SpaView::towel_action() {
    scroll_disable = true;
    towelTool->setPosition(touchPoint);
    towelHitArea->setPosition(touchPoint + design(0, 120));
    for (eng::Sprite* drop : drops) {
        if (drop->getOpacity() != 255 || !towelHitArea->boundingBox().intersectsRect(drop->boundingBox())) continue;
        playLocked("towel drag.mp3", 0.45f);
        dropCount += 5;
        engLog("drop_count=%d", dropCount);
        drop->setOpacity(0);
        // Only exactly 75 ends the phase; a second wash during it adds drops, not time.
        if (dropCount == 75) {
            dropCount = 0;
            towelState = kIdle;
            towelTool->setPosition(kParked);
            towelHitArea->setPosition(kParked);
            towelIcon->setOpacity(255);
            reset_towel();
        }
    }
}

void phase7_SpaView::towelRelease() {
    eng::AudioEngine::getInstance()->stopAllEffects();
    soundLock = false;
    // The towel rests beside the face, where the next touch on its icon picks it up.
    towelTool->setPosition(design(650, 512));
    towelHitArea->setPosition(design(650, 512));
    towelState = kIdle;
    scroll_disable = false;
}

void phase7_SpaView::reset_towel() {
    towel_touch = false;
    // Intended: a slice hidden on an eye shows again where it lies and can be picked there.
    setTowelPageIconsOpacity(255);
    complete_particle();
    soundLock = false;
    reset_dummy();
    towelIcon->runAction(
        eng::Sequence::create({eng::DelayTime::create(0.3f), eng::MoveTo::create(0.5f, design(1900, 512))}));
}

void phase7_SpaView::reset_dummy() {
    character->setOpacity(255);
    for (eng::Sprite* d : dummies)
        d->setOpacity(0);
}
