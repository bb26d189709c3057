// The three mask kits (blue on page 1, green on page 2, pink on page 4): a brush paints
// the mask on, the page's shower, usable once the mask is complete, washes it off and
// leaves drops for the towel. The kits share one progress counter.
#include "spa/phase7_SpaView.h"

#include <cassert>

#include "core/GameState.h"
#include "engine/Engine.h"

namespace {
// A drag with a kit runs from pickKitTool through brushMove or showerMove to the matching release.
// A pick stores the kit's code in a state field of the view, and brushHeld and showerHeld compare
// against that code to say where the next move goes. The overlay's opacity is the lasting record
// of how much mask there is. Each pick reloads progress from it, painting raises progress and
// washing lowers it, so one counter can serve three kits. Finishing a mask opens the shower, and
// finishing a wash closes it again and calls the towel.
const eng::Vec2 kParked(50000, 50000);

using V = phase7_SpaView;

// What sets one kit apart from the others: its tool codes, voices and sounds, and the
// tool points (offsets from the finger, design units).
struct KitRules {
    int maskCode, washCode;
    const char* brushVoice;
    const char* showerVoice;
    const char* paintSound;
    float paintLockTime;
    eng::Vec2 hitAtPick, toolWhilePainting, hitWhilePainting;
    eng::Rect washArea;
    eng::Vec2 showerHome;
    // Intended cross-wiring: the blue wash sets the green mask's flag and the green wash the blue's.
    int maskFlag, washFlag;
};

// The view's members a kit works on.
struct KitMembers {
    int V::*maskState;
    int V::*washState;
    bool V::*brushVoiceDone;
    bool V::*showerVoiceDone;
    eng::Sprite* V::*brushButton;
    eng::Sprite* V::*brushTool;
    eng::Sprite* V::*overlay;
    eng::Sprite* V::*shower;
    // What the first wash takes away with the mask (none for the pink kit).
    eng::Sprite* V::*washedLayer;
};

// Kit 0 blue (page 1), 1 green (page 2), 2 pink (page 4), in both tables.
// clang-format off
const KitRules kKitRules[3] = {
    {101, 102, "apply the facial mask .mp3", "wash it properly.mp3", "blue mask.mp3", 0.9f,
     {50, 160}, {55, 20}, {60, 185}, {322, 498, 200, 300}, {581, 257}, 0, 1},
    {201, 202, "apply another mask .mp3", "wash the face .mp3", "green mask.mp3", 0.7f,
     {20, 160}, {55, 20}, {20, 185}, {322, 498, 200, 300}, {581, 257}, 1, 0},
    {400, 401, "apply the facial mask .mp3", "wash it properly.mp3", "pink mask.mp3", 0.7f,
     {50, 160}, {0, 0}, {-25, 160}, {322, 498, 200, 200}, {644, 273}, 3, 2},
};
// clang-format on
const KitMembers kKitMembers[3] = {
    {&V::mask1State, &V::wash1State, &V::voiceMask1Done, &V::voiceWash1Done, &V::page1MaskBrush, &V::mask1Tool,
     &V::mask1Overlay, &V::page1Shower, &V::dirtLayer},
    {&V::mask2State, &V::wash2State, &V::voiceMask2Done, &V::voiceWash2Done, &V::page2MaskBrush, &V::mask2Tool,
     &V::mask2Overlay, &V::page2Shower, &V::dotsLayer},
    {&V::mask3State, &V::wash3State, &V::voiceMask3Done, &V::voiceWash3Done, &V::page4MaskBrush, &V::mask3Tool,
     &V::mask3Overlay, &V::page4Shower, nullptr},
};

// One kit as its steps use it: its rules and the view's members by reference.
struct Kit : KitRules {
    int& maskState;
    int& washState;
    bool& brushVoiceDone;
    bool& showerVoiceDone;
    eng::Sprite* brushButton;
    eng::Sprite* brushTool;
    eng::Sprite* overlay;
    eng::Sprite* shower;
    eng::Sprite* washedLayer;
};

// Design units, x 270 to 470 and y 525 to 725. It is tested against the hit sprite's box, not the
// finger: with the blue kit a finger at (300, 400) puts the hit sprite at (360, 585), inside the
// area.
const eng::Rect kMaskArea(270, 525, 200, 200);

// Origin and size are both scaled, each by its own axis, so the area keeps matching the face when
// the window's two factors differ.
eng::Rect scaled(const eng::Rect& r) {
    return eng::Rect(r.origin.x * POSX(), r.origin.y * POSY(), r.size.width * POSX(), r.size.height * POSY());
}
eng::Vec2 design(float x, float y) { return eng::Vec2(x * POSX(), y * POSY()); }
void playEffect(const char* file) { eng::AudioEngine::getInstance()->playEffect(file); }
void stopAllEffects() { eng::AudioEngine::getInstance()->stopAllEffects(); }
} // namespace

// The kit of page 1 (k 0), 2 (k 1) or 4 (k 2).
static Kit spaKit(phase7_SpaView& v, int k) {
    assert(k >= 0 && k < 3 && "a mask kit is 0, 1 or 2: take it from kitOfPage()");
    const KitMembers& m = kKitMembers[k];
    eng::Sprite* washed = m.washedLayer ? v.*m.washedLayer : nullptr;
    return Kit{kKitRules[k],     v.*m.maskState, v.*m.washState, v.*m.brushVoiceDone, v.*m.showerVoiceDone,
               v.*m.brushButton, v.*m.brushTool, v.*m.overlay,   v.*m.shower,         washed};
}

void phase7_SpaView::setOverlayFromProgress(eng::Sprite* overlay) {
    // A counter that overshoots either end must not wrap into a full or empty mask.
    const int clamped = progress < 0 ? 0 : (progress > 255 ? 255 : progress);
    // Only the opacity is clamped, progress keeps its value. A wash step from 2 gives -1, which as
    // a bare uint8_t would be 255 and flash the full mask.
    overlay->setOpacity(uint8_t(clamped));
}

bool phase7_SpaView::brushHeld(int k) {
    const Kit kit = spaKit(*this, k);
    return kit.maskState == kit.maskCode;
}

bool phase7_SpaView::showerHeld(int k) {
    const Kit kit = spaKit(*this, k);
    return kit.washState == kit.washCode;
}

// The brush is tested first and wins where the boxes overlap. The result tells page 4 whether it
// may still offer the touch to the cucumber slices.
bool phase7_SpaView::pickKitTool(int k) {
    const Kit kit = spaKit(*this, k);
    if (kit.brushButton->boundingBox().containsPoint(touchPoint)) {
        pickBrush(k);
        return true;
    }
    // The shower answers only at full opacity.
    if (kit.shower->getOpacity() == 255 && kit.shower->boundingBox().containsPoint(touchPoint)) {
        pickShower(k);
        return true;
    }
    return false;
}

void phase7_SpaView::pickBrush(int k) {
    Kit kit = spaKit(*this, k);
    playEffect("tap button.mp3");
    // A voice held back by the lock waits for a later pick of this brush.
    if (!soundLock && !kit.brushVoiceDone) {
        soundLock = true;
        kit.brushVoiceDone = true;
        playEffect(kit.brushVoice);
        scheduleOnce(&phase7_SpaView::reset_sound_flag, 2.0f);
    }
    kit.maskState = kit.maskCode;
    hitSprite->setPosition(touchPoint + design(kit.hitAtPick.x, kit.hitAtPick.y));
    // Scale 0 hides the button while the tool is in the hand. Both brushRelease and the finished
    // mask must scale it back, or the brush could not be picked again.
    kit.brushButton->setScale(0);
    kit.brushTool->setPosition(touchPoint);
    // Puts the mask above the face at 2 and below the eye whites at 15. The blue overlay is built
    // at 20 and the other two at 11, so this brings all three to one level.
    kit.overlay->setZOrder(13);
    // The counter may still hold another kit's value. Reading the opacity back also resumes a
    // half-painted mask: one left at 100 goes on from 100.
    progress = kit.overlay->getOpacity();
}

void phase7_SpaView::brushMove(int k) {
    Kit kit = spaKit(*this, k);
    scroll_disable = true;
    kit.brushTool->setPosition(touchPoint + design(kit.toolWhilePainting.x, kit.toolWhilePainting.y));
    hitSprite->setPosition(touchPoint + design(kit.hitWhilePainting.x, kit.hitWhilePainting.y));
    if (!hitSprite->boundingBox().intersectsRect(scaled(kMaskArea))) return;
    // A complete mask takes no more paint, so the completion steps below cannot run a second time
    // for it.
    if (kit.overlay->getOpacity() == 255) return;
    playLocked(kit.paintSound, kit.paintLockTime);
    progress += 2;
    setOverlayFromProgress(kit.overlay);
    // From an empty overlay this takes 120 moves on the face at 2 each. At 240 the opacity jumps
    // to 255, the value that the check above and the shower's pick both look for.
    if (progress < 240) return;

    kit.overlay->setOpacity(255);
    kit.brushTool->setPosition(kParked);
    kit.brushButton->setScale(POSAVG());
    // Full opacity is what makes the shower pickable in pickKitTool, so this line unlocks the
    // wash.
    kit.shower->setOpacity(255);
    complete_particle();
    stepDone[kit.maskFlag] = true;
    if (k == 2)
        mask3On = true;
    else
        // The pink kit keeps the lock until its painting sound's timer runs.
        soundLock = false;
    // With the state idle, brushHeld is false for the rest of the drag and for the lift, so
    // brushRelease does not run. That is why the tool and the button are put back here.
    kit.maskState = kIdle;
}

void phase7_SpaView::brushRelease(int k) {
    Kit kit = spaKit(*this, k);
    scroll_disable = false;
    hitSprite->setPosition(kParked);
    kit.maskState = kIdle;
    kit.brushTool->setPosition(kParked);
    kit.brushButton->setScale(POSAVG());
    soundLock = false;
}

// Unlike the brush's voice, this one plays even while the sound lock is held, and it does not take
// the lock.
void phase7_SpaView::pickShower(int k) {
    Kit kit = spaKit(*this, k);
    playEffect("tap button.mp3");
    if (!kit.showerVoiceDone) {
        kit.showerVoiceDone = true;
        playEffect(kit.showerVoice);
    }
    kit.washState = kit.washCode;
    showerParticle->resetSystem();
    progress = kit.overlay->getOpacity();
}

void phase7_SpaView::showerMove(int k) {
    Kit kit = spaKit(*this, k);
    scroll_disable = true;
    const eng::Vec2 p = touchPoint;
    // Below 800 design units all three nodes follow the finger, with the hit sprite up and to the
    // left of it: a finger at (500, 600) tests around (420, 680).
    if (p.y < 800 * POSY()) {
        hitSprite->setPosition(p + design(-80, 80));
        kit.shower->setPosition(p);
        showerParticle->setPosition(p + design(-90, 45));
    } else {
        // Near the top the shower only follows sideways.
        hitSprite->setPosition(p.x - 80 * POSX(), 780 * POSY());
        kit.shower->setPosition(p.x, 700 * POSY());
        showerParticle->setPosition(p.x - 75 * POSX(), 700 * POSY());
    }
    // The lock lets the sound start again only after 7.56 s of dragging, not on every move.
    playLocked("shower.mp3", 7.56f);
    if (!hitSprite->boundingBox().intersectsRect(scaled(kit.washArea))) return;
    if (k == 2)
        pinkWashStep();
    else
        washStep(k);
}

// One wash step for the blue and green kits. A full mask of 255 takes 84 steps of 3 to reach 3,
// where the wash counts as done.
void phase7_SpaView::washStep(int k) {
    Kit kit = spaKit(*this, k);
    progress -= 3;
    setOverlayFromProgress(kit.overlay);
    engLog(k == 0 ? "blackfaceopasity=%d" : "dotsfaceopasity=%d", progress);
    if (progress > 3) return;

    soundLock = false;
    // Must come before use_of_towel and complete_particle, which start sounds of their own that
    // this call would cut off.
    stopAllEffects();
    kit.washState = kIdle;
    kit.overlay->setOpacity(0);
    kit.washedLayer->setOpacity(0);
    // The towel wipes only drops at exactly 255 and counts 5 for each, so all of them have to be
    // shown for its phase to reach 75.
    for (eng::Sprite* d : drops)
        d->setOpacity(255);
    putShowerBack(k);
    use_of_towel();
    stepDone[kit.washFlag] = true;
    complete_particle();
}

// Ends a finished wash. At 155 the shower can't be picked until a mask is completed again, whereas
// showerRelease leaves the opacity alone.
void phase7_SpaView::putShowerBack(int k) {
    const Kit kit = spaKit(*this, k);
    kit.shower->setPosition(design(kit.showerHome.x, kit.showerHome.y));
    kit.shower->setOpacity(155);
    showerParticle->stopSystem();
}

// Returns true only if a cucumber was fully shown and under the water. Its opacity drops to 0 at
// once, so the next move cannot rinse it again.
bool phase7_SpaView::rinseEyeCucumber(eng::Sprite* eyeCucumber) {
    if (eyeCucumber->getOpacity() != 255 || !hitSprite->boundingBox().intersectsRect(eyeCucumber->boundingBox()))
        return false;
    eyeCucumber->setOpacity(0);
    // The slice of the rinsed eye's side goes home, whichever slice was put there.
    eng::Sprite* slice = eyeCucumber == eyeCucumberA ? plateSliceA : plateSliceB;
    slice->setPosition(eyeCucumber == eyeCucumberA ? design(344, 220) : design(413, 220));
    slice->setOpacity(255);
    return true;
}

void phase7_SpaView::pinkWashStep() {
    if (progress <= 0) {
        // No mask to wash: one cucumber per move.
        if (!rinseEyeCucumber(eyeCucumberA)) rinseEyeCucumber(eyeCucumberB);
    } else {
        // A pink overlay that was never completed keeps its opacity under the water. Only the
        // cucumbers are rinsed then.
        if (mask3On) {
            progress -= 3;
            setOverlayFromProgress(mask3Overlay);
        }
        rinseEyeCucumber(eyeCucumberA);
        rinseEyeCucumber(eyeCucumberB);
        if (progress <= 3) {
            wash3State = kIdle;
            mask3Overlay->setOpacity(0);
            for (eng::Sprite* d : drops)
                d->setOpacity(255);
            restartBlink();
            soundLock = false;
            stopAllEffects();
            putShowerBack(2);
            use_of_towel();
            stepDone[2] = true;
            mask3On = false;
            complete_particle();
        }
    }
    const float plateY = 220 * POSY();
    // The exact float comparison works because rinseEyeCucumber and init place the slices with the
    // same product, 220 * POSY(). Change the plate's height in all three places together.
    if (plateSliceA->getPositionY() == plateY && plateSliceB->getPositionY() == plateY && !mask3On) finishPinkShower();
}

void phase7_SpaView::finishPinkShower() {
    soundLock = false;
    stopAllEffects();
    wash3State = kIdle;
    putShowerBack(2);
    restartBlink();
}

void phase7_SpaView::showerRelease(int k) {
    Kit kit = spaKit(*this, k);
    scroll_disable = false;
    // The shower sound may hold the lock for up to 7.56 s. Clearing it on the lift lets the next
    // tool be heard at once.
    soundLock = false;
    stopAllEffects();
    showerParticle->stopSystem();
    kit.washState = kIdle;
    // It stays usable: the next pick goes on washing from the overlay's opacity.
    kit.shower->setPosition(design(kit.showerHome.x, kit.showerHome.y));
}
