/*
 * Builds the home screen layer and carries the player from it to the view_selection scene. Setup
 * runs in a fixed order: shared play state is reset, the language is chosen, and only then are the
 * sprites laid out, because the title words depend on LanguageID. Positions are design units
 * multiplied by POSX and POSY, while ScaleingRatio squashes the whole layer vertically. The title
 * tap and the play button share the isBusy lock, which a timer releases after 2 s. The back key
 * either closes the language popup or is handed to the Java side.
 */
#include "shell/Quenlit_Vistra_Brundo_Main_Screen.h"
#include "core/HomeScreenEntry.h"

#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/GoogleAnalytics.h"
#include "core/LanguageSelection.h"
#include "core/Languages.h"
#include "core/demoClass.h"
#include "engine/Engine.h"
#include "shell/ParticleSetup.h"
#include "shell/view_selection.h"

namespace {
const char* const kTitleVoice = "zorabel quenlit vistra brundo.mp3";

// Title word pictures, first to fourth word, by LanguageID 0..9; anything else English.
const char* const kTitleWords[11][4] = {
    {"zorabel_Chinese.png", "quenlit_Chinese.png", "vistra_Chinese.png", "brundo_Chinese.png"},
    {"zorabel_French.png", "quenlit_French.png", "vistra_French.png", "brundo_French.png"},
    {"zorabel_German.png", "quenlit_German.png", "vistra_German.png", "brundo_German.png"},
    {"zorabel_Spanish.png", "quenlit_Spanish.png", "vistra_Spanish.png", "brundo_Spanish.png"},
    {"zorabel_Russian.png", "quenlit_Russian.png", "vistra_Russian.png", "brundo_Russian.png"},
    {"zorabel_Korean.png", "quenlit_Korean.png", "vistra_Korean.png", "brundo_Korean.png"},
    {"zorabel_Japanese.png", "quenlit_Japanese.png", "vistra_Japanese.png", "brundo_Japanese.png"},
    {"zorabel_Dutch.png", "quenlit_Dutch.png", "vistra_Dutch.png", "brundo_Dutch.png"},
    {"zorabel_Arabic.png", "quenlit_Arabic.png", "vistra_Arabic.png", "brundo_Arabic.png"},
    {"zorabel_hindi.png", "quenlit_Hindi.png", "vistra_Hindi.png", "brundo_Hindi.png"},
    {"image_title_zorabel.png", "image_title_quenlit.png", "image_title_vistra.png", "image_title_brundo.png"},
};

// Where each word starts (above the screen) and lands, first to fourth.
const float kWordStart[4][2] = {{387, 1462}, {382, 1315}, {371, 1210}, {359, 1112}};
const float kWordEnd[4][2] = {{387, 962}, {382, 840}, {371, 710}, {359, 612}};
// The last word drops first.
const float kWordDelay[4] = {0.6f, 0.4f, 0.2f, 0.0f};

// Places a picture at a design point and stretches each axis on its own. The sprite has no parent
// yet, so the caller must add it; a later setScaleY or ScaleTo replaces the stretch set here.
eng::Sprite* designSprite(const char* file, float x, float y) {
    eng::Sprite* s = eng::Sprite::create(file);
    s->setPosition(x * POSX(), y * POSY());
    s->setScaleX(POSX());
    s->setScaleY(POSY());
    return s;
}
} // namespace

Quenlit_Vistra_Brundo_Main_Screen* Quenlit_Vistra_Brundo_Main_Screen::create() {
    return eng::createZeroFilled<Quenlit_Vistra_Brundo_Main_Screen>();
}

eng::Scene* Quenlit_Vistra_Brundo_Main_Screen::scene() {
    return eng::Scene::createWithLayer<Quenlit_Vistra_Brundo_Main_Screen>();
}

Quenlit_Vistra_Brundo_Main_Screen::~Quenlit_Vistra_Brundo_Main_Screen() {}

// Called on every init, so choices made in an earlier round do not carry over when the home screen
// is built again.
void Quenlit_Vistra_Brundo_Main_Screen::resetPlayState() {
    isMinigameComeFromHome = true;
    pageno = 1;
    Dress_var = Top_var = Bottom_var = Shoes_var = 0;
    var_eyeColor = var_lipsColor = var_blush = var_eyeshadow = var_eyeLash = var_earing = 0;
    hair_no = haircut_no = wing_no = 0;
    fnd_obj_level = 1;
    firstLoad = false;
}

bool Quenlit_Vistra_Brundo_Main_Screen::init() {
    if (!eng::Layer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    resetPlayState();
    // The language is known before the layout, so the very first title is in it.
    Languages::chooseHomeLanguage();

    // The background and the title panel both use z 0, so the background has to be added before
    // setSprites or it would cover the panel.
    background = designSprite("QV_Background.png", 384, 512);
    addChild(background, 0);
    setSprites();

    demoClass::ORUPromotion_ShowMoreButton();
    demoClass::ORUPromotion_ShowHomeScreenPopup(true);
    demoClass::My_LanguageCodeIs(LanguageID);

    // Idle on purpose: the play burst is the home screen's own.
    partPlay = ParticleSetup::create();
    addChild(partPlay, 500);

    languageButton = designSprite("image_mulity_button.png", 1140, 215);
    // Makes up for the squash the layer gets below. With POSY 1 and a ratio of 0.9 the button's
    // own scale is 1.1, which shows as 1.1 x 0.9 = 0.99 on screen.
    languageButton->setScaleY(POSY() + (1 - ScaleingRatio));
    addChild(languageButton, 100);
    // This move must stay finite and be the button's only action: touchesBegan accepts a tap on
    // the button only when no action is running, so an endless one here would keep the popup shut.
    languageButton->runAction(
        eng::EaseBounceOut::create(eng::MoveTo::create(1.5f, eng::Vec2(340 * POSX(), 215 * POSY()))));

    scheduleOnce(&Quenlit_Vistra_Brundo_Main_Screen::Startup_Vocal, 0.5f);
    // Runs every frame, polling for the flag that asks for a new vertical scale.
    schedule(&Quenlit_Vistra_Brundo_Main_Screen::ScaleMyView);
    GoogleAnalytics::sendScreen("ZorabelQuenlitVistraBrundo_Quenlit_Vistra_Brundo_Main_Screen");
    create_SettingPanel();

    setScaleY(ScaleingRatio);
    // 1.2 while the ratio is 1: the background overhangs the top and bottom edges.
    background->setScaleY(POSY() + 1.2f - ScaleingRatio);
    // The pivot is the top middle, so a smaller vertical scale lifts the bottom edge and leaves
    // the top edge in place.
    setAnchorPoint(eng::Vec2(0.5f, 1.0f));
    return true;
}

// Layering is by z: panel 0, title words 2, wings 5, character 10, sparkle 11, play menu 12. The
// continuous particles at 10000 draw above all of these, and the language popup at 100000 above
// them.
void Quenlit_Vistra_Brundo_Main_Screen::setSprites() {
    const float sx = POSX(), sy = POSY(), avg = POSAVG();

    for (const char* plist : {"particle_continuous.plist", "starparticle_continuous.plist"}) {
        eng::ParticleSystem* p = eng::ParticleSystem::create(plist);
        p->setPosition(384 * sx, 512 * sy);
        p->setScaleX(sx);
        p->setScaleY(sy);
        addChild(p, 10000);
        p->resetSystem();
    }

    titlePanel = designSprite("image_title_wings_panel.png", 379, 766);
    addChild(titlePanel, 0);
    characterSprite = designSprite("image_character.png", 546, 171);
    addChild(characterSprite, 10);

    sparkleSprite = designSprite("animation.png", 541, 507);
    addChild(sparkleSprite, 11);
    // The zero-length fades act as switches: hidden for 3 s, shown for 0.3 s, a 3.3 s cycle that
    // starts hidden.
    sparkleSprite->runAction(
        eng::RepeatForever::create(eng::Sequence::create({eng::FadeTo::create(0, 0), eng::DelayTime::create(3.0f),
                                                          eng::FadeTo::create(0, 255), eng::DelayTime::create(0.3f)})));

    wingsAnimation = designSprite("wings_animation_1.png", 547, 363);
    addChild(wingsAnimation, 5);
    eng::Animation* wings = eng::Animation::create();
    for (int i = 1; i <= 4; ++i)
        wings->addSpriteFrameWithFileName("wings_animation_" + std::to_string(i) + ".png");
    wings->setDelayPerUnit(0.2f);
    wingsAnimation->runAction(eng::RepeatForever::create(eng::Animate::create(wings)));

    playItem = eng::MenuItemImage::create("image_play_button.png", "image_play_button.png",
                                          [this](eng::Ref* s) { Btnclick(s); });
    playItem->setScale(avg);
    playItem->setTag(kPlayTag);
    playItem->setPosition(205 * sx, -400 * sy);
    playMenu = eng::Menu::create(playItem);
    // With the menu at the origin, the item's position reads directly as layer coordinates.
    playMenu->setPosition(0, 0);
    addChild(playMenu, 12);
    playItem->runAction(eng::EaseElasticOut::create(eng::MoveTo::create(1.5f, eng::Vec2(205 * sx, 400 * sy))));
    // Runs alongside the rise from below the screen, not after it. A jump with zero offset ends
    // where it began, so the endless hops add no drift.
    playItem->runAction(eng::RepeatForever::create(eng::JumpBy::create(1.5f, eng::Vec2(0, 0), 50 * sy, 1)));

    // Row 10 holds the English pictures. An ID such as 12 or -1 is sent there, which keeps the
    // lookup inside the 11 rows.
    const int language = (LanguageID >= 0 && LanguageID <= 9) ? LanguageID : 10;
    for (int w = 0; w < 4; ++w) {
        titleWords[w] = designSprite(kTitleWords[language][w], kWordStart[w][0], kWordStart[w][1]);
        addChild(titleWords[w], 2);
        // A single-value ScaleTo sets both axes, so the pulse replaces the separate POSX and POSY
        // stretch with the uniform avg.
        titleWords[w]->runAction(eng::RepeatForever::create(
            eng::Sequence::create({eng::ScaleTo::create(3.0f, avg * 1.05f), eng::ScaleTo::create(3.0f, avg)})));
        float endY = kWordEnd[w][1];
        // From ID 10 up the second word lands 25 design units lower, at 815 instead of 840.
        if (w == 1 && LanguageID >= 10) endY = 815;
        eng::FiniteTimeAction* drop =
            eng::EaseBounceOut::create(eng::MoveTo::create(1.5f, eng::Vec2(kWordEnd[w][0] * sx, endY * sy)));
        // The delay comes before the 1.5 s fall, so the first word lands at 2.1 s and the last,
        // with no delay, at 1.5 s.
        if (kWordDelay[w] > 0)
            titleWords[w]->runAction(eng::Sequence::create({eng::DelayTime::create(kWordDelay[w]), drop}));
        else
            titleWords[w]->runAction(drop);
    }
}

// Stores the point in the layer's own space, the space of its children's bounding boxes, so hit
// tests hold while the layer is squashed. An empty set keeps the previous point.
void Quenlit_Vistra_Brundo_Main_Screen::recordTouch(const eng::TouchSet& touches) {
    eng::Touch* t = eng::anyTouch(touches);
    if (!t) return;
    touchPoint = convertTouchToNodeSpace(t);
    engLog("touch x %f", touchPoint.x);
    engLog("touch y %f", touchPoint.y);
}

void Quenlit_Vistra_Brundo_Main_Screen::touchesBegan(const eng::TouchSet& touches, eng::Event*) {
    // Without this return an empty set would run the hit tests below against an old touchPoint.
    if (!eng::anyTouch(touches)) return;
    recordTouch(touches);
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    // The button opens the popup only once it has landed.
    if (languageButton->boundingBox().containsPoint(touchPoint) && languageButton->numberOfRunningActions() == 0) {
        audio->playEffect("other button.mp3");
        demoClass::ORUPromotion_HideMoreButton();
        languagePopup = LanguageSelection::create();
        addChild(languagePopup, 100000);
        return;
    }
    if (titlePanel->boundingBox().containsPoint(touchPoint) && !isBusy) {
        audio->playEffect(kTitleVoice);
        isBusy = true;
        // Scheduling a step that is still pending keeps its old time, so it is removed first to
        // give a full 2 s lock.
        unschedule(&Quenlit_Vistra_Brundo_Main_Screen::stopmultiClick);
        scheduleOnce(&Quenlit_Vistra_Brundo_Main_Screen::stopmultiClick, 2.0f);
        const float sx = POSX(), sy = POSY();
        // The sequence lasts 2.5 s but the lock only 2 s, so a tap in the last half second finds
        // it still running. The scaling is over by 1.5 s, so stopping it then leaves the panel at
        // its normal size.
        titlePanel->stopAllActions();
        titlePanel->runAction(
            eng::Sequence::create({eng::DelayTime::create(0.3f), eng::ScaleTo::create(0.3f, 1.1f * sx, sy),
                                   eng::ScaleTo::create(0.3f, sx, sy), eng::ScaleTo::create(0.3f, 1.2f * sx, sy),
                                   eng::ScaleTo::create(0.3f, sx, sy), eng::DelayTime::create(1.0f)}));
    }
}

void Quenlit_Vistra_Brundo_Main_Screen::touchesMoved(const eng::TouchSet& touches, eng::Event*) {
    recordTouch(touches);
}

void Quenlit_Vistra_Brundo_Main_Screen::touchesEnded(const eng::TouchSet& touches, eng::Event*) {
    recordTouch(touches);
}

// The scene changes after 0.6 s, well inside the 2 s lock, so a second press cannot start another
// change. A recent title tap holds the same lock and makes a press do nothing.
void Quenlit_Vistra_Brundo_Main_Screen::Btnclick(eng::Ref*) {
    if (isBusy) return;
    isBusy = true;
    unschedule(&Quenlit_Vistra_Brundo_Main_Screen::stopmultiClick);
    scheduleOnce(&Quenlit_Vistra_Brundo_Main_Screen::stopmultiClick, 2.0f);
    eng::AudioEngine::getInstance()->playEffect("Play button.mp3");
    particlePlayButton();
    scheduleOnce(&Quenlit_Vistra_Brundo_Main_Screen::changeScene, 0.6f);
}

void Quenlit_Vistra_Brundo_Main_Screen::particlePlayButton() {
    eng::ParticleSystem* p = eng::ParticleSystem::create("playnew.plist");
    p->setScaleX(POSX());
    p->setScaleY(POSY());
    p->setDuration(0.2f);
    p->setPosition(220 * POSX(), 450 * POSY());
    addChild(p, 100);
}

void Quenlit_Vistra_Brundo_Main_Screen::changeScene(float) {
    // The next scene is built before Character_Selected is set, so its construction runs with the
    // earlier value.
    eng::Director::getInstance()->replaceScene(view_selection::scene());
    Character_Selected = 1;
}

void Quenlit_Vistra_Brundo_Main_Screen::stopmultiClick(float) { isBusy = false; }

void Quenlit_Vistra_Brundo_Main_Screen::Startup_Vocal(float) {
    eng::AudioEngine::getInstance()->playEffect(kTitleVoice);
}

// Clears the flag first, so one request starts one animation. effectiveScalePixels works as a
// percentage: with a ratio of 1 and a value of 90 the target is 1 - (1 - 0.9) = 0.9. ScaleingRatio
// itself is not changed here.
void Quenlit_Vistra_Brundo_Main_Screen::ScaleMyView(float) {
    if (!IsScaleWithAnimation) return;
    IsScaleWithAnimation = false;
    setAnchorPoint(eng::Vec2(0.5f, 1.0f));
    runAction(eng::ScaleTo::create(0.5f, 1.0f, ScaleingRatio - (1 - effectiveScalePixels() / 100.0f)));
}

// While isMinigameOpen is set, the key only closes the popup and brings back the "more" button
// that opening it hid. Otherwise the base layer handles the key first and then the Java activity
// is called, if the glue exists.
void Quenlit_Vistra_Brundo_Main_Screen::keyBackClicked() {
    if (isMinigameOpen) {
        isMinigameOpen = false;
        isMinigameComeFromHome = true;
        demoClass::ORUPromotion_ShowHomeScreenPopup(true);
        demoClass::ORUPromotion_ShowMoreButton();
        // The popup may already have gone by its own close button; ask the layer.
        if (LanguageSelection* open = LanguageSelection::findOpen(this)) open->dismiss();
        languagePopup = nullptr;
        engLog("Back Key Click in tag");
        return;
    }
    eng::Layer::keyBackClicked();
    if (eng::JavaGlue* glue = eng::JavaGlue::instance())
        glue->callStaticMethod(JavaClasses::kActivity, "getInstance", std::string("()L") + JavaClasses::kActivity + ";",
                               {});
}

eng::Scene* homeScreenScene() { return Quenlit_Vistra_Brundo_Main_Screen::scene(); }
