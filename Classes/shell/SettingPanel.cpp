/*
 * Builds a gear with menu, sound and share buttons and runs their animation, touch and actions. A
 * gear tap goes to Setting(), which opens or closes by panelState, flips it at once and lets the
 * items' animations run on, while a timer or a direct call switches the menus' touch. Sharing
 * hides the items and, through ShareControls, the parent's own controls, draws the parent, and
 * restores both before the picture is saved. The sound setting and the current activity are
 * globals shared with other screens, so the pictures and checks here follow sound_flag and
 * Running_View.
 */
#include "shell/SettingPanel.h"

#include <cmath>

#include "core/GameState.h"
#include "core/demoClass.h"
#include "engine/Engine.h"
#include "shell/ShareControls.h"
#include "shell/view_selection.h"

namespace {
const char* soundPicture() { return sound_flag ? "ms_sound_on_button.png" : "ms_sound_off_buton.png"; }

// The spin-and-pop of one item: after `wait`, a 0.3 s half turn folding it flat, then
// 0.2 s of eased scale to (endX, endY), three little hops and another half turn.
eng::FiniteTimeAction* spinAndPop(float wait, float turn, float endX, float endY) {
    const float sx = POSX(), sy = POSY();
    auto* fold = eng::Spawn::create({eng::RotateBy::create(0.3f, turn), eng::ScaleTo::create(0.3f, sx, 0.05f * sy)});
    // The hop height is in engine points on purpose (not scaled).
    auto* pop =
        eng::Spawn::create({eng::EaseBackInOut::create(eng::ScaleTo::create(0.2f, endX, endY)),
                            eng::JumpBy::create(0.2f, eng::Vec2(0, 0), 10, 3), eng::RotateBy::create(0.2f, turn)});
    // The two turns add up to 360 degrees either way. Setting 0 keeps the angle from growing with
    // each opening and closing, and straightens an item whose earlier turn was stopped halfway.
    auto* straighten = eng::CallFuncN::create([](eng::Node* n) { n->setRotation(0); });
    // The waits of 0, 0.1, 0.2 and 0.3 s make the items follow one another. Each takes 0.5 s after
    // its wait, so the last one rests at 0.8 s.
    if (wait > 0) return eng::Sequence::create({eng::DelayTime::create(wait), fold, pop, straighten});
    return eng::Sequence::create({fold, pop, straighten});
}

// The position is given in design units and scaled here, but scaleX and scaleY are used as they
// come, so callers multiply by POSX() and POSY() themselves. A scale of 0 with touch off is the
// closed state of a button.
eng::Menu* menuFor(eng::Layer* panel, eng::MenuItemImage* item, float x, float y, float scaleX, float scaleY,
                   bool touch, int z) {
    item->setScaleX(scaleX);
    item->setScaleY(scaleY);
    eng::Menu* menu = eng::Menu::create(item);
    menu->setPosition(x * POSX(), y * POSY());
    menu->setTouchEnabled(touch);
    panel->addChild(menu, z);
    return menu;
}
} // namespace

SettingPanel* SettingPanel::create() { return eng::createZeroFilled<SettingPanel>(); }

StateValue SettingPanel::stateAmongChildrenOf(const eng::Node* layer) {
    for (const eng::Node* n : layer->getChildren())
        if (const auto* panel = dynamic_cast<const SettingPanel*>(n)) return panel->panelState;
    return {};
}

bool SettingPanel::init() {
    if (!eng::Layer::init()) return false;
    // Must be set by hand: Setting() acts on 1 and 2 only, so with the 0 left by the zero-filled
    // creation the gear would do nothing.
    panelState = 1;
    isSharing = false;
    const float sx = POSX(), sy = POSY();

    gearItem =
        eng::MenuItemImage::create("ms_setting_button.png", "ms_setting_button.png", [this](eng::Ref*) { Setting(); });
    gearMenu = menuFor(this, gearItem, 80, 960, sx, 0.9f * sy, true, 499);
    menuItem = eng::MenuItemImage::create("ms_menu_button.png", "ms_menu_button.png", [this](eng::Ref*) { Menu(); });
    menuButtonMenu = menuFor(this, menuItem, 190, 960, 0, 0, false, 502);
    soundItem = eng::MenuItemImage::create(soundPicture(), soundPicture(), [this](eng::Ref*) { Sound(); });
    soundMenu = menuFor(this, soundItem, 290, 960, 0, 0, false, 503);
    shareItem =
        eng::MenuItemImage::create("ms_share_button.png", "ms_share_button.png", [this](eng::Ref*) { Share(); });
    shareMenu = menuFor(this, shareItem, 390, 9600000, 0, 0, false, 504);
    return true;
}

void SettingPanel::recordTouch(const eng::TouchSet& touches) {
    if (eng::Touch* t = eng::anyTouch(touches)) touchPoint = convertTouchToNodeSpace(t);
}
void SettingPanel::touchesBegan(const eng::TouchSet& touches, eng::Event*) { recordTouch(touches); }
void SettingPanel::touchesMoved(const eng::TouchSet& touches, eng::Event*) { recordTouch(touches); }
void SettingPanel::touchesEnded(const eng::TouchSet& touches, eng::Event*) { recordTouch(touches); }

// Moves the menus, not the items, so actions on the items still run in their parked menus. Opening
// the panel changes scale and touch only and doesn't bring the menus back.
void SettingPanel::Hide_Buttons() {
    for (eng::Menu* m : {gearMenu, menuButtonMenu, soundMenu, shareMenu})
        m->setPosition(1e8f, 1e8f);
}

void SettingPanel::setItemsVisible(bool visible) {
    for (eng::MenuItemImage* i : {shareItem, soundItem, menuItem, gearItem})
        i->setVisible(visible);
}

void SettingPanel::SettingHide() { setItemsVisible(false); }
void SettingPanel::SettingShow() { setItemsVisible(true); }

void SettingPanel::Setting() {
    const float sx = POSX(), sy = POSY();
    // Intended: only the menus' actions stop here, not the items', so a completion step
    // run twice leaves two pulses on the menu item until the panel closes.
    for (eng::Menu* m : {gearMenu, menuButtonMenu, soundMenu, shareMenu})
        m->stopAllActions();
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();

    if (panelState == 1) {
        audio->playEffect("other button.mp3");
        // Flipped before the animation ends, so a second tap on the gear in mid-opening already
        // counts as closing.
        panelState = 2;
        gearItem->runAction(spinAndPop(0, 180, sx, 0.9f * sy));
        menuItem->runAction(spinAndPop(0.1f, 180, sx, 0.95f * sy));
        soundItem->runAction(spinAndPop(0.2f, 180, sx, 0.95f * sy));
        shareItem->runAction(spinAndPop(0.3f, 180, sx, sy));
        // The wait starts anew with each opening. At 1.5 s the last item has been at rest since
        // 0.8 s, so no button can be tapped while it still spins.
        unschedule(&SettingPanel::fun_settingTouchOn);
        scheduleOnce(&SettingPanel::fun_settingTouchOn, 1.5f);
    } else if (panelState == 2) {
        audio->playEffect("other button.mp3");
        panelState = 1;
        gearItem->runAction(spinAndPop(0, -180, sx, 0.95f * sy));
        // Ends whatever still runs on the menu item, such as an endless pulse, which would
        // otherwise go on changing its scale against the shrink to 0.
        menuItem->stopAllActions();
        menuItem->runAction(spinAndPop(0.1f, -180, 0, 0));
        soundItem->runAction(spinAndPop(0.2f, -180, 0, 0));
        shareItem->runAction(spinAndPop(0.3f, -180, 0, 0));
        // Closed 0.5 s after opening, the panel would have its touch switched on again a second
        // later if this call stayed pending.
        unschedule(&SettingPanel::fun_settingTouchOn);
        unschedule(&SettingPanel::fun_settingTouchOff);
        // Called directly, so the shrinking buttons stop taking taps at once and not after their
        // animation.
        fun_settingTouchOff();
    }
}

// Switches the music between 0.2 and silence. The effects volume is set to 1 in both cases, so
// clicks are heard with the sound off too.
void SettingPanel::Sound() {
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->playEffect("other button.mp3");
    sound_flag = !sound_flag;
    audio->setBackgroundMusicVolume(sound_flag ? 0.2f : 0.0f);
    audio->setEffectsVolume(1.0f);
    soundItem->setNormalImage(soundPicture());
    soundItem->setSelectedImage(soundPicture());
}

void SettingPanel::Menu() {
    demoClass::ORUPromotion_ShowMoreButton();
    // Stopped before the click is played; the other way round the click would be cut off as well.
    eng::AudioEngine::getInstance()->stopAllEffects();
    eng::AudioEngine::getInstance()->playEffect("other button.mp3");
    panelState = 1;
    eng::Director::getInstance()->replaceScene(view_selection::scene());
}

void SettingPanel::fun_settingTouchOn(float) {
    for (eng::Menu* m : {menuButtonMenu, soundMenu, shareMenu})
        m->setTouchEnabled(true);
}

void SettingPanel::fun_settingTouchOff(float) {
    for (eng::Menu* m : {menuButtonMenu, soundMenu, shareMenu})
        m->setTouchEnabled(false);
}

// The lock opens by time alone, 1.5 s after the tap, whether or not the picture was saved, so no
// path through Share() has to release it.
void SettingPanel::changeSharingTouch(float) { isSharing = false; }

void SettingPanel::hideActivityControls() {
    // The parent is checked too: Running_View may name another activity than the one
    // this panel sits in (or the panel may have no parent at all).
    auto* controls = dynamic_cast<ShareControls*>(getParent());
    if (controls && controls->shareViewId() == Running_View) controls->hideControlsForShare();
}

// Makes the same check as hideActivityControls(), so Running_View must not change between the two
// calls, or the activity's controls would stay hidden. Share() makes both calls in one run.
void SettingPanel::restoreActivityControls() {
    auto* controls = dynamic_cast<ShareControls*>(getParent());
    if (controls && controls->shareViewId() == Running_View) controls->restoreControlsAfterShare();
}

void SettingPanel::Share() {
    if (isSharing) return;
    isSharing = true;
    scheduleOnce(&SettingPanel::changeSharingTouch, 1.5f);
    eng::AudioEngine::getInstance()->playEffect("other button.mp3");

    eng::Director* director = eng::Director::getInstance();
    director->getTextureCache()->removeAllTextures();
    eng::RenderTexture* shot = eng::RenderTexture::create(768, 1024);
    shot->setPosition(384, 512);
    eng::Scene* running = director->getRunningScene();
    // The host's squeeze is lifted for the picture. It comes back below only when an ad is loaded;
    // otherwise the scene stays at 1.
    if (running) running->setScaleY(1.0f);

    setItemsVisible(false);
    hideActivityControls();
    shot->begin();
    if (getParent()) shot->drawNode(getParent());
    shot->end();
    // Shown again before the save is tried, so the early return on a failed save leaves nothing
    // hidden.
    setItemsVisible(true);
    restoreActivityControls();

    eng::UserDefault* store = eng::UserDefault::getInstance();
    if (running && store->getBoolForKey("isAdLoaded", false)) {
        // A stored 0.9 squeezes the scene to nine tenths; a missing key reads as 0 and leaves the
        // height at 1.
        const float ratio = store->getFloatForKey("AdScaleRatio", 0.0f);
        // A ratio the host never wrote (0) or a broken one would flatten the screen to nothing.
        if (std::isfinite(ratio) && ratio > 0.0f) running->setScaleY(ratio);
    }
    // A picture that could not be saved is not handed to the share sheet: Java would
    // share a file that is not there (or an older one).
    std::string why;
    if (!shot->saveToFile("Image_Save.png", &why)) {
        engLog("Share: Image_Save.png could not be saved (%s); nothing is shared", why.c_str());
        return;
    }
    engLog("Image Captured Successfully");
    demoClass::Open_Share_Sheet();
}
