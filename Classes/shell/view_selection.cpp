/*
 * Shows nine activity buttons in three rows that slide in, and leads from there to an activity,
 * back to the home screen or to the language popup. A button's handler stores its number in the
 * global Running_View and starts a 1 s timer; Navigate_Level() then reads that number and replaces
 * the scene. Until then isBusy turns away the handlers that check it. The back button is a plain
 * sprite tested where a touch ends, while the other buttons are menu items with callbacks. The
 * back key closes an open popup first and leaves the screen only when isMinigameOpen is unset.
 */
#include "shell/view_selection.h"

#include "core/GameState.h"
#include "core/GoogleAnalytics.h"
#include "core/LanguageSelection.h"
#include "core/demoClass.h"
#include "decorations/DecorationsEntry.h"
#include "engine/Engine.h"
#include "minigames/MinigamesEntry.h"
#include "salon/SalonEntry.h"
#include "shell/Quenlit_Vistra_Brundo_Main_Screen.h"
#include "spa/SpaEntry.h"
#include "studio/StudioEntry.h"

namespace {
// The place in the table decides the place on screen: entry i stands in row i / 3. The tag is not
// the Running_View number, which comes from the callback: the first entry has tag 5 but opens
// activity 4.
struct ActivityButton {
    const char* picture;
    void (view_selection::*callback)(eng::Ref*);
    int tag;
};

// Row by row, left to right.
const ActivityButton kButtons[9] = {
    {"sap-view.png", &view_selection::spa_view, 5},
    {"Tree_View_Button.png", &view_selection::tree_decor_view, 6},
    {"make-up.png", &view_selection::make_up_view, 8},
    {"view_cake_decoration_.png", &view_selection::cake_decor_view, 7},
    {"Dress_View_Button.png", &view_selection::dress_view, 1},
    {"Music_View_Button.png", &view_selection::music_view, 3},
    {"Find_The_Object_View_Button.png", &view_selection::find_object, 2},
    {"Paint_View_Button.png", &view_selection::paint_view, 4},
    {"level_Hair_salon.png", &view_selection::hairsalon_view, 9},
};

void playButtonSound() {
    eng::AudioEngine::getInstance()->stopAllEffects();
    eng::AudioEngine::getInstance()->playEffect("other button.mp3");
}
} // namespace

view_selection* view_selection::create() { return eng::createZeroFilled<view_selection>(); }

eng::Scene* view_selection::scene() { return eng::Scene::createWithLayer<view_selection>(); }

bool view_selection::init() {
    if (!eng::Layer::init()) return false;
    pageno = 1;
    setKeypadEnabled(true);
    isMinigameComeFromHome = false;

    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    // Set on each visit from sound_flag, so the louder music the home screen's strip may have set
    // drops back to 0.2 here.
    audio->setBackgroundMusicVolume(sound_flag ? 0.2f : 0.0f);
    audio->setEffectsVolume(1.0f);
    demoClass::ORUPromotion_ShowMoreButton();
    demoClass::ORUPromotion_ShowHomeScreenPopup(false);
    // Asked on every visit, so every return from an activity may show an ad.
    demoClass::ShowFullScreenAd();
    setTouchEnabled(true);

    const float sx = POSX(), sy = POSY(), avg = POSAVG();
    background = eng::Sprite::create("QV_Background.png");
    background->setPosition(384 * sx, 514 * sy);
    background->setScaleX(sx);
    background->setScaleY(sy);
    addChild(background, 1);

    backButton = eng::Sprite::create("Phse_5_previous_button.png");
    backButton->setPosition(112 * sx, 920 * sy);
    backButton->setScale(avg);
    addChild(backButton, 2);
    backButton->runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.8f), eng::EaseBackOut::create(eng::ScaleTo::create(0.3f, sx, sy))}));

    languageItem = eng::MenuItemImage::create("ms_mulity-button.png", "ms_mulity-button.png",
                                              [this](eng::Ref* s) { multilang(s); });
    // Starts at 0 and so stays unseen for 0.8 s before it pops up. The back button is visible from
    // the start and only eases to its final scale then.
    languageItem->setScale(0);
    languageItem->runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.8f), eng::EaseBackOut::create(eng::ScaleTo::create(0.3f, sx, sy))}));
    languageMenu = eng::Menu::create(languageItem);
    languageMenu->setPosition(232 * sx, 920 * sy);
    addChild(languageMenu, 99);

    backdropItem = eng::MenuItemImage::create("panel.png", "panel.png", [this](eng::Ref* s) { bg(s); });
    backdropItem->setScaleX(1.1f * sx);
    backdropItem->setScaleY(1.1f * sy);
    backdropMenu = eng::Menu::create(backdropItem);
    backdropMenu->setPosition(381 * sx, 514 * sy);
    addChild(backdropMenu, 1);

    for (int i = 0; i < 9; ++i) {
        const ActivityButton& b = kButtons[i];
        auto fn = b.callback;
        // A member function pointer needs an object to be called on, so the lambda keeps a copy of
        // it and supplies this layer.
        activityItems[i] =
            eng::MenuItemImage::create(b.picture, b.picture, [this, fn](eng::Ref* s) { (this->*fn)(s); });
        activityItems[i]->setScale(avg);
        activityItems[i]->setTag(b.tag);
    }
    // The first row starts at x 1024 and comes in from the right, the other two at -375 from the
    // left. All three reach x 375 in 0.5 s at their own height.
    const float rowStart[3][2] = {{1024, 680}, {-375, 500}, {-375, 320}};
    const float rowPadding[3] = {30, 30, 20};
    for (int r = 0; r < 3; ++r) {
        // Row r takes the entries 3r to 3r + 2, so row 1 holds 3, 4 and 5. The table must keep
        // nine entries for this to fit.
        rowMenus[r] = eng::Menu::create({activityItems[3 * r], activityItems[3 * r + 1], activityItems[3 * r + 2]});
        rowMenus[r]->alignItemsHorizontallyWithPadding(rowPadding[r] * sx);
        rowMenus[r]->setPosition(rowStart[r][0] * sx, rowStart[r][1] * sy);
        addChild(rowMenus[r], 2);
        rowMenus[r]->runAction(eng::MoveTo::create(0.5f, eng::Vec2(375 * sx, rowStart[r][1] * sy)));
    }
    // Only the last button is drawn fainter, at 160 of 255; it still takes taps like the others.
    for (int i = 0; i < 9; ++i)
        activityItems[i]->setOpacity(i == 8 ? 160 : 255);

    eng::UserDefault::getInstance()->flush();
    demoClass::ORUPromotion_ShowHomeScreenPopup(false);
    schedule(&view_selection::ScaleMyView);
    GoogleAnalytics::sendScreen("ZorabelQuenlitVistraBrundo_view_selection");
    setKeypadEnabled(true);
    return true;
}

// Shared by the nine handlers, which pass the Running_View number and, in design units, the point
// for the particle burst. Nothing here checks isBusy; that is left to the handlers.
void view_selection::chooseActivity(eng::Ref* sender, int runningView, float x, float y) {
    scheduleOnce(&view_selection::changeViewValue, 1.0f);
    isBusy = true;
    // Stored at once but read only when the timer fires. If spa (4) is tapped and the salon (9)
    // 0.5 s later, the number becomes 9 and the salon opens 1 s after the first tap.
    Running_View = runningView;
    if (auto* item = dynamic_cast<eng::Node*>(sender)) {
        const float avg = POSAVG();
        // A press animation still running would mix its scale steps with the new one. The new one
        // ends at avg, the scale the button was built with.
        item->stopAllActions();
        item->runAction(
            eng::Sequence::create({eng::ScaleTo::create(0.1f, 0.9f * avg), eng::ScaleTo::create(0.1f, avg)}));
    }
    // A second request while one is pending keeps the first one's time.
    scheduleOnce(&view_selection::Navigate_Level, 1.0f);
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    // Comes before both sounds, since it would silence them if it ran after either.
    audio->stopAllEffects();
    audio->playEffect("particle 2.mp3");
    audio->playEffect("other button.mp3");
    particlePhaseSelection(x, y);
}

void view_selection::spa_view(eng::Ref* s) {
    if (!isBusy) chooseActivity(s, 4, 180, 680);
}
void view_selection::tree_decor_view(eng::Ref* s) {
    if (!isBusy) chooseActivity(s, 3, 375, 680);
}
void view_selection::make_up_view(eng::Ref* s) {
    if (!isBusy) chooseActivity(s, 5, 570, 680);
}
void view_selection::cake_decor_view(eng::Ref* s) {
    if (!isBusy) chooseActivity(s, 2, 180, 500);
}
void view_selection::dress_view(eng::Ref* s) {
    if (!isBusy) chooseActivity(s, 1, 375, 500);
}
void view_selection::music_view(eng::Ref* s) {
    if (!isBusy) chooseActivity(s, 6, 570, 500);
}
void view_selection::find_object(eng::Ref* s) {
    if (!isBusy) chooseActivity(s, 8, 280, 320);
}
void view_selection::paint_view(eng::Ref* s) {
    if (!isBusy) chooseActivity(s, 7, 470, 320);
}
// Intended: the salon button has no busy guard; a tap on it during another button's
// wait turns the pending opening into the salon.
void view_selection::hairsalon_view(eng::Ref* s) { chooseActivity(s, 9, 570, 320); }

void view_selection::bg(eng::Ref*) {}

// Due after the same 1 s as Navigate_Level(), so the guarded buttons stay blocked for the whole
// wait.
void view_selection::changeViewValue(float) { isBusy = false; }

// Takes design units and scales them here. The burst emits for 0.05 s and is added at z 100, above
// the button rows at 2.
void view_selection::particlePhaseSelection(float x, float y) {
    eng::ParticleSystem* p = eng::ParticleSystem::create("Level_select_Particle.plist");
    p->setScaleX(POSX());
    p->setScaleY(POSY());
    p->setDuration(0.05f);
    p->setPosition(x * POSX(), y * POSY());
    addChild(p, 100);
}

// Maps the numbers 1 to 9 to their scenes, so a new activity needs a case here as well as a
// handler. For another number next stays null and the picker remains on screen.
void view_selection::Navigate_Level(float) {
    demoClass::ORUPromotion_HideMoreButton();
    eng::Scene* next = nullptr;
    switch (Running_View) {
    case 1:
        next = dressUpScene();
        break;
    case 2:
        next = cakeDecorationScene();
        break;
    case 3:
        next = treePickerScene();
        break;
    case 4:
        next = spaScene();
        break;
    case 5:
        next = makeupScene();
        break;
    case 6:
        next = musicScene();
        break;
    case 7:
        next = colouringPagesScene();
        break;
    case 8:
        next = pairsScene();
        break;
    case 9:
        next = hairSalonScene();
        break;
    default:
        break;
    }
    if (next) eng::Director::getInstance()->replaceScene(next);
}

void view_selection::ScaleMyView(float) {
    // The flag is a one-time request checked at each tick. Clearing it before the action starts
    // keeps the following ticks from starting the same animation again.
    if (!IsScaleWithAnimation) return;
    IsScaleWithAnimation = false;
    // Scaling from the top edge keeps the top in place and frees the space at the bottom. A value
    // of 90 shrinks the height to 0.9 in half a second.
    setAnchorPoint(eng::Vec2(0.5f, 1.0f));
    runAction(eng::ScaleTo::create(0.5f, 1.0f, effectiveScalePixels() / 100.0f));
}

void view_selection::recordTouch(const eng::TouchSet& touches) {
    if (eng::Touch* t = eng::anyTouch(touches)) touchPoint = convertTouchToNodeSpace(t);
}

void view_selection::touchesBegan(const eng::TouchSet& touches, eng::Event*) { recordTouch(touches); }

void view_selection::touchesMoved(const eng::TouchSet& touches, eng::Event*) {
    recordTouch(touches);
    engLog(" POSX --> %3.0f , POSY-->%3.0f  ", touchPoint.x, touchPoint.y);
}

void view_selection::touchesEnded(const eng::TouchSet& touches, eng::Event*) {
    // With no touch in the set touchPoint would keep its old value, and the test below could fire
    // the back button for an earlier touch.
    if (!eng::anyTouch(touches)) return;
    recordTouch(touches);
    engLog(" POSX --> %3.0f , POSY-->%3.0f  ", touchPoint.x, touchPoint.y);
    // Only where the touch ends counts.
    if (backButton->boundingBox().containsPoint(touchPoint)) {
        engLog("Backbtn...");
        eng::Director::getInstance()->replaceScene(Quenlit_Vistra_Brundo_Main_Screen::scene());
        playButtonSound();
    }
}

void view_selection::multilang(eng::Ref*) {
    // The More button is hidden while the popup is up; closing the popup with the back key shows
    // it again.
    demoClass::ORUPromotion_HideMoreButton();
    playButtonSound();
    languagePopup = LanguageSelection::create();
    // The very high z puts the popup over the rows, the particles at 100 and the language button
    // at 99.
    addChild(languagePopup, 200001);
}

void view_selection::keyBackClicked() {
    if (isMinigameOpen) {
        // The popup is asked for anew and may be gone already. The flag is cleared in either case,
        // because while it is set the back key ends in this branch and never leaves the screen.
        if (LanguageSelection* open = LanguageSelection::findOpen(this)) open->dismiss();
        languagePopup = nullptr;
        isMinigameOpen = false;
        demoClass::ORUPromotion_ShowMoreButton();
        return;
    }
    playButtonSound();
    eng::Director::getInstance()->replaceScene(Quenlit_Vistra_Brundo_Main_Screen::scene());
}
