#include "decorations/Phase_6_Cake_Decoration.h"
#include "decorations/DecorationsEntry.h"

#include "core/GameState.h"
#include "core/demoClass.h"
#include "engine/Engine.h"
#include "shell/ActivityFrame.h"
#include "shell/ParticleSetup.h"
#include "shell/SettingPanel.h"
#include "shell/view_selection.h"

Phase_6_Cake_Decoration* Phase_6_Cake_Decoration::create() { return eng::createZeroFilled<Phase_6_Cake_Decoration>(); }

eng::Scene* Phase_6_Cake_Decoration::scene() {
    eng::Scene* s = eng::Scene::create();
    if (auto* layer = create()) s->addChild(layer);
    return s;
}

bool Phase_6_Cake_Decoration::init() {
    if (!eng::Layer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    demoClass::setMultiTouchOn(true);
    nextTag = 1;
    liveCount = 0;
    const float sx = POSX(), sy = POSY();

    background = eng::Sprite::create("Phase_6_Background.png");
    background->setPosition(384 * sx, 512 * sy);
    background->setScaleX(1.2f * sx);
    background->setScaleY(1.2f * sy);
    addChild(background, 0);

    cakeSetting = SettingPanel::create();
    addChild(cakeSetting, 100);
    cakeSetting->SettingHide();
    cakeSetting->Hide_Buttons();
    particle_putObject = ParticleSetup::create();
    addChild(particle_putObject, 100);

    deleteButton = eng::Sprite::create("CackView_Cancle-button.png");
    deleteButton->setPosition(570 * sx, 950 * sy);
    deleteButton->setScale(0);
    addChild(deleteButton, 15);
    deleteMode = 1;

    previousItem = eng::MenuItemImage::create("ms_previous_button.png", "ms_previous_button.png",
                                              [this](eng::Ref* s) { previous_action(s); });
    previousItem->setScale(POSAVG());
    previousItem->setTag(101);
    previousMenu = eng::Menu::create(previousItem);
    previousMenu->setPosition(100 * sx, 920 * sy);
    addChild(previousMenu, 99);

    setScaleX(1.1f);
    setScaleY(0.85f);
    ActivityFrame::reportScreen("Phase_6_Cake_Decoration");
    menuButtonItem = ActivityFrame::addMenuButton(
        this, [this](eng::Ref* s) { method_level(s); }, &menuButtonMenu);
    return true;
}

void Phase_6_Cake_Decoration::recordTouch(const eng::TouchSet& touches) {
    if (eng::Touch* t = eng::anyTouch(touches)) touchPoint = convertTouchToNodeSpace(t);
}
void Phase_6_Cake_Decoration::touchesBegan(const eng::TouchSet& touches, eng::Event*) { recordTouch(touches); }
void Phase_6_Cake_Decoration::touchesMoved(const eng::TouchSet& touches, eng::Event*) { recordTouch(touches); }
void Phase_6_Cake_Decoration::touchesEnded(const eng::TouchSet& touches, eng::Event*) { recordTouch(touches); }

void Phase_6_Cake_Decoration::ShowCloseButton() { ActivityFrame::setBadgesVisible(this, nextTag, true); }
void Phase_6_Cake_Decoration::HideCloseButton() { ActivityFrame::setBadgesVisible(this, nextTag, false); }

void Phase_6_Cake_Decoration::method_level(eng::Ref*) {
    ActivityFrame::leaveByMenuButton(this, menuButtonItem, POSAVG(), POSAVG());
}

void Phase_6_Cake_Decoration::previous_action(eng::Ref*) {
    eng::AudioEngine::getInstance()->stopAllEffects();
    eng::AudioEngine::getInstance()->playEffect("other button.mp3");
    eng::Director::getInstance()->replaceScene(view_selection::scene());
}

void Phase_6_Cake_Decoration::keyBackClicked() { ActivityFrame::leaveByBackKey("other button.mp3"); }

eng::Scene* cakeDecorationScene() { return Phase_6_Cake_Decoration::scene(); }

void Phase_6_Cake_Decoration::hideControlsForShare() {
    if (deleteButton) deleteButton->setVisible(false);
    if (deleteMode == 2) HideCloseButton();
}

void Phase_6_Cake_Decoration::restoreControlsAfterShare() {
    // Intended: the delete button is shown afterwards even if it was hidden before.
    if (deleteButton) deleteButton->setVisible(true);
    if (deleteMode == 2) ShowCloseButton();
}
