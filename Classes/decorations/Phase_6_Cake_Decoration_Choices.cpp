// What a touch does in the cake: a design tapped in the open popup goes onto the cake,
// a close button closes its popup, and the placed fruits and the delete button take
// the rest. Also the completion check.
#include "decorations/Phase_6_Cake_Decoration.h"

#include <cstdio>

#include "core/GameState.h"
#include "decorations/CakeDesigns.h"
#include "engine/Engine.h"
#include "shell/ActivityFrame.h"
#include "shell/SettingPanel.h"

namespace {
using Cake = Phase_6_Cake_Decoration;
using Step = void (Cake::*)(float);
enum { kGarland, kLowerIcing, kUpperIcing, kFruit, kTopper, kPlate };

// The one-shots after a design choice, in seconds after the tap.
struct ChoiceTimes {
    float touch;
    Step hide;
    float hideAfter, sidePanel, putObject;
    Step voice;
};
const ChoiceTimes kChoice[Cake::kStepCount] = {
    {1.0f, &Cake::hideMotiMalaSelectionPopup, 0.3f, 0.4f, 0.6f, &Cake::soundLooksGood},
    {1.0f, &Cake::hidePastaLowerSelectionPopup, 0.3f, 0.4f, 0.6f, &Cake::soundLooksGood},
    {1.0f, &Cake::hidePastaUpperSelectionPopup, 0.3f, 0.4f, 0.6f, &Cake::soundLooksGood},
    {1.0f, &Cake::hideFruitSelectionPopup, 0.1f, 0.2f, 0.4f, &Cake::soundTesty},
    {1.5f, &Cake::hideTeddySelectionPopup, 0.3f, 0.4f, 0.6f, &Cake::soundLooksGood},
    {1.0f, &Cake::hidePlateSelectionPopup, 0.3f, 0.4f, 0.6f, &Cake::soundLooksGood},
};
// A close button: its popup's hider and the side panel, seconds after the tap.
const float kCloseHide[Cake::kStepCount] = {0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.63f};
const float kCloseSidePanel[Cake::kStepCount] = {0.4f, 0.4f, 0.4f, 0.4f, 0.64f, 0.4f};

void bounce(eng::Node* n, float firstHalf) {
    const float avg = POSAVG();
    n->runAction(eng::Sequence::create({eng::ScaleTo::create(firstHalf, 0.8f * avg), eng::ScaleTo::create(0.1f, avg)}));
}

// Intended: the popup converts the layer-space touch as if it were a world point, so
// the hit areas lie displaced from the pictures; a node that is bouncing takes no tap.
bool popupItemHit(eng::Node* popup, eng::Node* item, const eng::Vec2& touchPoint) {
    return item && item->numberOfRunningActions() == 0 &&
           item->boundingBox().containsPoint(popup->convertToNodeSpace(touchPoint));
}

void showDesign(eng::Sprite* sprite, const char* image, bool opaque) {
    sprite->setTexture(image);
    if (opaque) sprite->setOpacity(255);
}
} // namespace

void Phase_6_Cake_Decoration::touchesBegan(const eng::TouchSet& touches, eng::Event*) {
    recordTouchPoint(touches);
    schedule(&Phase_6_Cake_Decoration::checkComplete, 0.1f);
    if (chooseDesign()) return;
    for (int step = 0; step < kStepCount; ++step) {
        const Chooser c = chooser(step);
        if (popupItemHit(c.popup, c.close, touchPoint)) closeChooser(step);
    }
    placedFruitBegan(touches);
}

bool Phase_6_Cake_Decoration::chooseDesign() {
    for (int d = 1; d <= CakeDesigns::kCakeShapes; ++d) {
        if (!popupItemHit(cakePopup, cakeItems[d - 1], touchPoint)) continue;
        pickCake(d);
        return true;
    }
    for (int step = 0; step < kStepCount; ++step) {
        const Chooser c = chooser(step);
        for (int d = 1; d <= c.designs; ++d) {
            if (!popupItemHit(c.popup, c.items[d - 1], touchPoint)) continue;
            bounce(c.items[d - 1], step == kFruit ? 0.1f : 0.2f);
            applyDesign(step, d);
            stepDone[step] = true;
            setTouchEnabled(false);
            const ChoiceTimes& t = kChoice[step];
            scheduleOnce(&Phase_6_Cake_Decoration::changeTouchValue, t.touch);
            scheduleOnce(t.hide, t.hideAfter);
            scheduleOnce(&Phase_6_Cake_Decoration::showSidePanel, t.sidePanel);
            scheduleOnce(&Phase_6_Cake_Decoration::soundPutObject, t.putObject);
            scheduleOnce(t.voice, 1.5f);
            if (step == kFruit) scheduleOnce(&Phase_6_Cake_Decoration::func_sample, 0);
            eng::AudioEngine::getInstance()->playEffect("tap button.mp3");
            return true;
        }
    }
    return false;
}

void Phase_6_Cake_Decoration::pickCake(int d) {
    bounce(cakeItems[d - 1], 0.2f);
    cakeNumber = d;
    char name[40];
    std::snprintf(name, sizeof name, "Phase_6_Cake_level_%d.png", d);
    cakeSprite->setTexture(name);
    scheduleOnce(&Phase_6_Cake_Decoration::hideCackSelectionPopup, 0.35f);
    plateSprite->setOpacity(255);
    cakeSprite->setOpacity(255);
    // From now on only the menu button and the back key leave.
    previousItem->setScale(0);
    setTouchEnabled(false);
    scheduleOnce(&Phase_6_Cake_Decoration::changeTouchValue, 1.0f);
    scheduleOnce(&Phase_6_Cake_Decoration::showSidePanel, 0.4f);
    if (cakeSetting) cakeSetting->SettingShow();
    const eng::Vec2 at = CakeDesigns::kCakeShapeBursts[d - 1];
    partCackSelect(at.x, at.y);
    eng::AudioEngine::getInstance()->playEffect("cake selection.mp3");
}

void Phase_6_Cake_Decoration::applyDesign(int step, int d) {
    char name[40];
    switch (step) {
    case kGarland:
        std::snprintf(name, sizeof name, "cake%d_MotiMala_%d.png", cakeNumber, d);
        showDesign(d >= 4 && d <= 6 ? garlandSprite2 : garlandSprite, name, true);
        lastPart = 1;
        break;
    case kLowerIcing:
        std::snprintf(name, sizeof name, "cake%d_pastaLower_%d.png", cakeNumber, d);
        // Designs 4 to 6 go onto the garland's layer, and burst at the garland's place.
        showDesign(d <= 3 ? lowerIcingSprite : garlandSprite, name, true);
        lastPart = d <= 3 ? 2 : 1;
        break;
    case kUpperIcing:
        std::snprintf(name, sizeof name, "cake%d_pastaUpper_%d.png", cakeNumber, d);
        showDesign(d <= 3 ? upperIcingSprite : d <= 7 ? upperIcingSprite2 : upperIcingSprite3, name, true);
        lastPart = 3;
        break;
    case kFruit:
        fruitNumber = d;
        lastPart = 4;
        break;
    case kTopper: {
        std::snprintf(name, sizeof name, "cack_teddy_big_%d.png", d);
        showDesign(topperSprite, name, true);
        lastPart = 5;
        const float sx = POSX(), sy = POSY();
        // Intended: every topper choice adds one more sway; earlier ones keep running.
        topperSprite->runAction(eng::RepeatForever::create(
            eng::Sequence::create({eng::DelayTime::create(0.1f), eng::ScaleTo::create(1.2f, 0.9f * sx, 1.02f * sy),
                                   eng::ScaleTo::create(1.2f, sx, 0.98f * sy), eng::ScaleTo::create(1.2f, sx, sy)})));
        break;
    }
    default:
        // Design 10 names "cack_BigPlate_ 010.png", three digits after the blank.
        std::snprintf(name, sizeof name, "cack_BigPlate_ 0%d.png", d);
        showDesign(plateSprite, name, false);
        lastPart = 6;
        break;
    }
}

void Phase_6_Cake_Decoration::closeChooser(int step) {
    const Chooser c = chooser(step);
    bounce(c.close, 0.2f);
    scheduleOnce(kChoice[step].hide, kCloseHide[step]);
    scheduleOnce(&Phase_6_Cake_Decoration::showSidePanel, kCloseSidePanel[step]);
    eng::AudioEngine::getInstance()->playEffect("tap button.mp3");
}

void Phase_6_Cake_Decoration::placedFruitBegan(const eng::TouchSet& touches) {
    if (selectedTag == 0) engLog("remove");
    placeWithTwoFingers(touches);
    if (pickObject()) return;
    // Every touch that gets here leaves delete mode; the delete button enters it again.
    if (deleteMode == 2) leaveDeleteMode();
    const bool onButton = deleteButton->boundingBox().containsPoint(touchPoint);
    if (onButton && deleteButton->isVisible() && deleteMode == 1) {
        ShowCloseButton();
        scheduleOnce(&Phase_6_Cake_Decoration::changeDeleteBtn, 0.3f);
        deleteMode = 2;
    }
    if (!onButton) return;
    engLog("delete");
    if (anyPlacedObject()) deleteButton->setVisible(true);
    const float avg = POSAVG();
    deleteButton->runAction(
        eng::Sequence::create({eng::ScaleTo::create(0.2f, avg * 0.9f), eng::ScaleTo::create(0.1f, avg)}));
    eng::AudioEngine::getInstance()->playEffect("tap button.mp3");
}

void Phase_6_Cake_Decoration::checkComplete(float) {
    for (bool done : stepDone)
        if (!done) return;
    // Intended: the garland step is cleared, so a later garland choice completes again.
    stepDone[kGarland] = false;
    // Intended: every completion adds one more pulse on top of those already running.
    ActivityFrame::runCompletionStep(cakeSetting);
    eng::UserDefault::getInstance()->setBoolForKey("level4_view", true);
    eng::UserDefault::getInstance()->flush();
    unschedule(&Phase_6_Cake_Decoration::checkComplete);
}
