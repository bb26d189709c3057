// The cake's timed steps: the side panel and its handler, the popups' open and close,
// the voices and the bursts.
#include "decorations/Phase_6_Cake_Decoration.h"

#include "core/GameState.h"
#include "decorations/CakeDesigns.h"
#include "engine/Engine.h"
#include "shell/SettingPanel.h"
#include "shell/view_selection.h"

namespace {
using Cake = Phase_6_Cake_Decoration;
using Step = void (Cake::*)(float);
// By step index: the popup's show method and the prompt voice of its side button.
const Step kShow[Cake::kStepCount] = {&Cake::showMotiMalaSelectionPopup,   &Cake::showPastaLowerSelectionPopup,
                                      &Cake::showPastaUpperSelectionPopup, &Cake::showFruitSelectionPopup,
                                      &Cake::showTeddySelectionPopup,      &Cake::showPlateSelectionPopup};
// Parallel to kShow, as menu_action uses one step index for both tables. Tag 1003 gives step 3:
// the fruit popup opens and soundchooseTopping speaks.
const Step kPrompt[Cake::kStepCount] = {&Cake::soundDiffDesign,    &Cake::soundPlaceOnCack,  &Cake::soundDiffDesign1,
                                        &Cake::soundchooseTopping, &Cake::soundChooseTopper, &Cake::soundselectPlate};

void play(const char* effect) { eng::AudioEngine::getInstance()->playEffect(effect); }
// A prompt plays at most once per visit.
void playOnce(bool& done, const char* effect) {
    // The flag is a member passed by reference, so it lasts as long as the layer and a repeat
    // visit to the same popup stays silent.
    if (done) return;
    done = true;
    play(effect);
}
} // namespace

// Turns the button's tag into a step and schedules that step's popup and voice. Everything between
// the tap and the return of the side panel is driven by one-shots, so the delays here have to fit
// together.
void Phase_6_Cake_Decoration::menu_action(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::Node*>(sender);
    const int tag = item ? item->getTag() : -1;
    engLog("Log==%d", tag - kFirstSideTag);
    if (tag == kPreviousTag) {
        eng::AudioEngine::getInstance()->stopAllEffects();
        eng::Director::getInstance()->replaceScene(view_selection::scene());
        // Intended: the handler goes on; the scene is replaced at the next frame, so only
        // the tap sound below is noticed.
    }
    // Comes after the "previous" branch, so that button still leaves the scene while the panel is
    // locked. The lock keeps a second side button from opening another popup over the first.
    if (tapLock) return;
    tapLock = true;
    if (cakeSetting) cakeSetting->SettingHide();
    // Scaled away rather than made invisible, so its visible flag is unchanged; showSidePanel
    // scales it back up if fruits are still live.
    deleteButton->runAction(eng::Sequence::create({eng::ScaleTo::create(0.1f, 0)}));
    // Longer than the popup needs: it starts at 0.2 s, grows for 0.4 s and is fully open at 0.6 s.
    scheduleOnce(&Phase_6_Cake_Decoration::changeTouchValue, 2.0f);
    play("tap button.mp3");
    // Otherwise the close badges would stay on the fruits behind the popup.
    if (deleteMode == 2) leaveDeleteMode();
    const int step = tag - kFirstSideTag;
    // The "previous" button ends here with 101 - 1000 = -899, and a sender that is no node with
    // -1001. Both have taken the lock by then, which changeTouchValue releases.
    if (step < 0 || step >= kStepCount) return;
    scheduleOnce(kShow[step], 0.2f);
    scheduleOnce(&Phase_6_Cake_Decoration::hideSidePanel, 0.2f);
    scheduleOnce(kPrompt[step], 1.0f);
}

// Undoes two separate locks: the touch switch turned off by a cake or design choice, and tapLock
// set by menu_action. Either path can therefore schedule the same method.
void Phase_6_Cake_Decoration::changeTouchValue(float) {
    setTouchEnabled(true);
    tapLock = false;
}

// placedFruitBegan has already set this value 0.3 s earlier. No badges are shown here, so a call
// arriving after leaveDeleteMode would give mode 2 with hidden badges.
void Phase_6_Cake_Decoration::changeDeleteBtn(float) { deleteMode = 2; }

void Phase_6_Cake_Decoration::hideSidePanel(float) {
    for (int i = 0; i < kStepCount; ++i)
        sideButtons[i]->runAction(eng::ScaleTo::create(0.2f, 0));
}

void Phase_6_Cake_Decoration::showSidePanel(float) {
    const float avg = POSAVG();
    for (int i = 0; i < kStepCount; ++i) {
        sideButtons[i]->runAction(eng::ScaleTo::create(0.5f, avg));
        if (cakeSetting) cakeSetting->SettingShow();
        // The target size is decided when this runs. After a fruit choice the spawn is scheduled
        // with no delay and this at 0.2 s, so the new fruit is already counted and the button
        // grows.
        deleteButton->runAction(
            eng::Sequence::create({eng::DelayTime::create(0),
                                   eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, liveCount > 0 ? avg : 0))}));
    }
}

// Scale is the only open or closed state a popup has: 1 is open, 0 is closed. The nodes stay in
// place, so a popup can be opened again without rebuilding.
void Phase_6_Cake_Decoration::setPopupScale(eng::Layer* popup, float scale, float seconds) {
    popup->runAction(eng::ScaleTo::create(seconds, scale));
}

// One parameterless pair per popup, because scheduleOnce takes a plain method pointer and cannot
// pass a step. A garland choice hides at 0.3 s and takes 0.3 s, so the popup is gone at 0.6 s,
// just when soundPutObject plays its burst.
void Phase_6_Cake_Decoration::showMotiMalaSelectionPopup(float) { setPopupScale(garlandPopup, 1, 0.4f); }
void Phase_6_Cake_Decoration::hideMotiMalaSelectionPopup(float) { setPopupScale(garlandPopup, 0, 0.3f); }
void Phase_6_Cake_Decoration::showPastaLowerSelectionPopup(float) { setPopupScale(lowerIcingPopup, 1, 0.4f); }
void Phase_6_Cake_Decoration::hidePastaLowerSelectionPopup(float) { setPopupScale(lowerIcingPopup, 0, 0.3f); }
void Phase_6_Cake_Decoration::showPastaUpperSelectionPopup(float) { setPopupScale(upperIcingPopup, 1, 0.4f); }
void Phase_6_Cake_Decoration::hidePastaUpperSelectionPopup(float) { setPopupScale(upperIcingPopup, 0, 0.3f); }
void Phase_6_Cake_Decoration::showFruitSelectionPopup(float) { setPopupScale(fruitPopup, 1, 0.4f); }
void Phase_6_Cake_Decoration::hideFruitSelectionPopup(float) { setPopupScale(fruitPopup, 0, 0.3f); }
void Phase_6_Cake_Decoration::showTeddySelectionPopup(float) { setPopupScale(topperPopup, 1, 0.4f); }
void Phase_6_Cake_Decoration::hideTeddySelectionPopup(float) { setPopupScale(topperPopup, 0, 0.3f); }
void Phase_6_Cake_Decoration::showPlateSelectionPopup(float) { setPopupScale(platePopup, 1, 0.4f); }
void Phase_6_Cake_Decoration::hidePlateSelectionPopup(float) { setPopupScale(platePopup, 0, 0.3f); }
// The cake popup has no show counterpart; pickCake closes it for the rest of the visit.
void Phase_6_Cake_Decoration::hideCackSelectionPopup(float) { setPopupScale(cakePopup, 0, 0.3f); }

void Phase_6_Cake_Decoration::soundLetsMakeCack(float) { play("let's make the cake.mp3"); }
void Phase_6_Cake_Decoration::soundSelectCack(float) { play("select the shape of the cake.mp3"); }
void Phase_6_Cake_Decoration::soundDiffDesign(float) { playOnce(designVoiceDone, "choose the different design .mp3"); }

void Phase_6_Cake_Decoration::soundPlaceOnCack(float) {
    // Returns before a random line is drawn; playOnce below then sets the flag.
    if (placeVoiceDone) return;
    static const char* const kLines[] = {"place it on the cake .mp3", "decorate the cake .mp3",
                                         "select the food color .mp3"};
    // The modulus has to match the number of lines. Whichever is drawn first is the only one heard
    // from this prompt during the visit.
    playOnce(placeVoiceDone, kLines[arc4random() % 3]);
}

// Shares a recording with soundPlaceOnCack but has its own flag, so the child can hear it once for
// each icing step.
void Phase_6_Cake_Decoration::soundDiffDesign1(float) { playOnce(upperDesignVoiceDone, "place it on the cake .mp3"); }
void Phase_6_Cake_Decoration::soundchooseTopping(float) { playOnce(toppingVoiceDone, "choose the topping .mp3"); }
void Phase_6_Cake_Decoration::soundChooseTopper(float) { playOnce(topperVoiceDone, "choose the topper .mp3"); }

void Phase_6_Cake_Decoration::soundselectPlate(float) {
    if (plateVoiceDone) return;
    playOnce(plateVoiceDone, (arc4random() & 1) ? "select your favorite plate .mp3" : "select the plate.mp3");
}

// Shared by every step except fruit, so the alternation runs across steps: a garland choice may be
// silent and the plate choice after it praised.
void Phase_6_Cake_Decoration::soundLooksGood(float) {
    static const char* const kPraise[] = {"wow cake looks so fantastic .mp3", "beautiful .mp3", "looks good .mp3",
                                          "you did a good job .mp3", "wow looks so preety .mp3"};
    const uint32_t r = arc4random();
    ++praiseCount;
    engLog("sound app .. %d", praiseCount);
    if (praiseCount % 2 == 0) play(kPraise[r % 5]);
    // Resetting at an even number keeps the rhythm: call 10 speaks, call 11 counts as 1 and is
    // silent, call 12 speaks. An odd limit would break the alternation.
    if (praiseCount >= 10) praiseCount = 0;
}

// No counter here, so every fruit choice gets a voice.
void Phase_6_Cake_Decoration::soundTesty(float) { play((arc4random() & 1) ? "look so tasty .mp3" : "hmmm yummy.mp3"); }

void Phase_6_Cake_Decoration::partCackSelect(float x, float y) {
    burst("GoldenStar.plist", 0.2f, x, y);
    // By then the cake popup, closed from 0.35 s to 0.65 s after the tap, no longer covers the
    // cake.
    scheduleOnce(&Phase_6_Cake_Decoration::partCackShow, 1.0f);
}

void Phase_6_Cake_Decoration::partCackShow(float) {
    burst("Blast.plist", 0.2f, 400, 500);
    play("particle 2.mp3");
}

void Phase_6_Cake_Decoration::soundPutObject(float) {
    play("particle 2.mp3");
    // lastPart counts from 1 and the burst table from 0. Lower icing design 5 lies on the
    // garland's layer, so it arrives as part 1 and uses entry 0. A value out of range still gets
    // the sound, but no burst.
    if (lastPart < 1 || lastPart > kStepCount) return;
    const eng::Vec2 at = CakeDesigns::kPartBursts[lastPart - 1];
    partTaskComplete(at.x, at.y);
}

void Phase_6_Cake_Decoration::partTaskComplete(float x, float y) { burst("playnew.plist", 0.05f, x, y); }
