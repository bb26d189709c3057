/*
 * Builds the menu button, exits, screen report, delete badge switch, completion pulse and blast
 * that activity scenes share. The functions keep no state of their own: each works on the layer,
 * node or panel passed in. Both exits silence the running effects, play their own sound and
 * replace the scene with the picker.
 */
#include "shell/ActivityFrame.h"

#include <string>

#include "core/GameState.h"
#include "core/GoogleAnalytics.h"
#include "core/demoClass.h"
#include "engine/Engine.h"
#include "shell/SettingPanel.h"
#include "shell/view_selection.h"

namespace ActivityFrame {

eng::MenuItemImage* addMenuButton(eng::Layer* layer, const eng::MenuCallback& callback, eng::Menu** menuOut) {
    eng::MenuItemImage* item = eng::MenuItemImage::create("ms_menu_button.png", "ms_menu_button.png", callback);
    item->setScale(POSAVG());
    item->setTag(1001);
    eng::Menu* menu = eng::Menu::create(item);
    // The position stretches by each axis's own factor, while the button takes one average scale
    // and so keeps its proportions.
    menu->setPosition(80 * POSX(), 960 * POSY());
    layer->addChild(menu, 505);
    if (menuOut) *menuOut = menu;
    return item;
}

void leaveByMenuButton(eng::Layer* layer, eng::MenuItemImage* button, float scaleX, float scaleY) {
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    // The stop has to come before the click, or it would silence that too.
    audio->stopAllEffects();
    audio->playEffect("other button.mp3");
    layer->setKeypadEnabled(false);
    // Without a button only the bounce is skipped; the scene still changes. The bounce ends at the
    // given scale, so pass the button's resting one: 1.5 dips to 1.2 and returns to 1.5.
    if (button)
        button->runAction(eng::Sequence::create(
            {eng::ScaleTo::create(0.04f, 0.8f * scaleX, 0.8f * scaleY), eng::ScaleTo::create(0.04f, scaleX, scaleY)}));
    eng::Director::getInstance()->replaceScene(view_selection::scene());
}

void leaveByBackKey(const char* sound) {
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->stopAllEffects();
    audio->playEffect(sound);
    eng::Director::getInstance()->replaceScene(view_selection::scene());
}

void reportScreen(const char* className) {
    demoClass::ORUPromotion_ShowHomeScreenPopup(false);
    demoClass::ORUPromotion_HideMoreButton();
    GoogleAnalytics::sendScreen(std::string("ZorabelQuenlitVistraBrundo_") + className);
}

// lastTag is included, and tags without an object or badge are passed over, so gaps in the
// numbering do no harm.
void setBadgesVisible(eng::Node* layer, int lastTag, bool visible) {
    for (int tag = 0; tag <= lastTag; ++tag)
        if (eng::Node* object = layer->getChildByTag(tag))
            if (eng::Node* badge = object->getChildByTag(1)) badge->setVisible(visible);
}

void runCompletionStep(SettingPanel* panel) {
    if (!panel) return;
    const float sx = POSX(), sy = POSY();
    // Set before the call, so that Setting() already finds state 1.
    panel->panelState = 1;
    panel->Setting();
    if (panel->menuItem)
        panel->menuItem->runAction(eng::RepeatForever::create(
            eng::Sequence::create({eng::ScaleTo::create(0.2f, 1.2f * sx, 1.2f * sy), eng::ScaleTo::create(0.2f, sx, sy)})));
}

eng::ParticleSystem* addCentreBlast(eng::Node* parent, float duration, int z) {
    eng::ParticleSystem* blast = eng::ParticleSystem::create("Blast.plist");
    blast->setScaleX(POSX());
    blast->setScaleY(POSY());
    blast->setDuration(duration);
    blast->setPosition(384 * POSX(), 512 * POSY());
    parent->addChild(blast, z);
    return blast;
}

} // namespace ActivityFrame
