/*
 * Builds and runs the scene where the character is dressed, starting from a default outfit with
 * earlier choices laid over it. A touch is converted to the layer's space and tested against the
 * side buttons, which open a clothing panel, the hair strips or the wings popup; popup_open keeps
 * a second one from opening meanwhile. Choices live in globals such as hair_no and wing_no, and
 * set marks in complete_dressup. Timers do the rest: one applies chosen wings, one keeps the
 * button pictures in step with their flags, and one, started by a touch, looks for a complete
 * outfit.
 */
#include "studio/DressUp.h"
#include "studio/StudioEntry.h"

#include <cstdio>
#include <string>

#include "core/GameState.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "shell/ActivityFrame.h"
#include "shell/CharacterFace.h"
#include "shell/PassThroughMenu.h"
#include "shell/SettingPanel.h"
#include "studio/Dressup_paging.h"
#include "studio/NumberedName.h"
#include "studio/OutfitPopup.h"

namespace {

// A choice global outside its range counts as "nothing chosen".
int chosen(int value, int last) { return (value >= 1 && value <= last) ? value : 0; }

// Picture numbers for each piece, not indexes: a backHair of 8 means Hair_8.png.
struct DefaultOutfit {
    int backHair, frontHair, top, dress, bottom, shoes;
};
// Indexed by Character_Selected - 1.
const DefaultOutfit kDefaultOutfits[6] = {
    {1, 1, 1, 1, 1, 1},    {8, 7, 5, 12, 2, 2},   {21, 21, 3, 13, 2, 5},
    {26, 26, 5, 14, 7, 7}, {16, 16, 5, 15, 2, 3}, {11, 11, 3, 11, 2, 4},
};

// Returns a reference into the constant table, so it stays valid. Character 2, for example, gets
// the second row, with back hair 8 and dress 12.
const DefaultOutfit& defaultOutfit() {
    // Only characters 1 to 6 have a default outfit; anything else wears the first one.
    if (Character_Selected >= 1 && Character_Selected <= 6) return kDefaultOutfits[Character_Selected - 1];
    return kDefaultOutfits[0];
}

// Equal to kNoWings by value but unrelated: this one is the tag by which the popup is found among
// the children, the other is a wing number.
constexpr int kWingsPopupTag = 50;
// The highest valid wing_no, standing for a choice of no wings. It differs from 0, which means
// that nothing was chosen.
constexpr int kNoWings = 50;
// In design units, so it must be scaled where it is used, unlike kParked below, which is a raw
// position.
const eng::Vec2 kPopupClosePlace(691, 870);
const eng::Vec2 kParked(5000, 5000);

} // namespace

eng::Scene* DressUp::scene() { return eng::Scene::createWithLayer<DressUp>(); }

DressUp* DressUp::create() { return eng::createZeroFilled<DressUp>(); }

// The order matters in several places: sprites come before the timers that use them, and default
// pictures before the earlier choices that replace them.
bool DressUp::init() {
    // The share of the distance to the finger that an iris travels: 0.002 turns 500 units into 1.
    eyeFollowFactor = 0.002f;
    if (!eng::Layer::init()) return false;
    const float sx = POSX(), sy = POSY(), avg = POSAVG();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const eng::Vec2 centre(win.width / 2, win.height / 2);
    auto at = [sx, sy](float x, float y) { return eng::Vec2(sx * x, sy * y); };
    // Expects a position that is already scaled, which is why callers wrap design units in at().
    // It captures locals by reference and must not be kept beyond init.
    auto sprite = [&](const std::string& pic, eng::Vec2 p, int z) {
        eng::Sprite* s = eng::Sprite::create(pic);
        s->setScale(sx, sy);
        s->setPosition(p);
        addChild(s, z);
        return s;
    };

    Running_View = 1;

    Dressup_setting = SettingPanel::create();
    addChild(Dressup_setting, 500);
    Dressup_setting->Hide_Buttons();

    setTouchEnabled(true);
    setKeypadEnabled(true);

    // The marks start afresh on each visit although the choices themselves are restored below, so
    // clothes from an earlier visit do not count towards completion.
    for (int i = 0; i <= 6; ++i)
        complete_dressup[i] = false;

    expressionReady = true;
    schedule(&DressUp::LiveExpression, 3.0f);

    background = sprite("DressUp_Background.png", centre, 0);
    // Replaces the scale set by the helper. With the layer's 1.1 and 0.85 the picture ends up at
    // 1.32 across and 1.02 up, so the flattened layer does not shrink it below its normal height.
    background->setScale(1.2f * sx, 1.2f * sy);

    // The strips exist from the start, hidden; every opening rebuilds them.
    hairStrips.attach(
        this, [this](eng::Ref* r) { clickOnHair(r); }, [this](eng::Ref* r) { clickOnHairCut(r); });
    createScrlHairCut();
    createScrlHair();
    effectSubScrl();
    setsubScrlVisible(false);

    // Holds the backings and the close button of the hair strips, so showing or hiding this one
    // layer handles them together.
    hairSubPanel = eng::Layer::create();
    addChild(hairSubPanel, 50);
    hairSubPanel->setVisible(false);
    // Two backings, one above the other, for the two strips of back and front hair.
    for (eng::Vec2 p : {eng::Vec2(391, 381), eng::Vec2(387, 212)}) {
        eng::Sprite* backing = eng::Sprite::create("Makeup_Subpanel.png");
        backing->setScale(1.1f * sx, sy);
        backing->setPosition(at(p.x, p.y));
        hairSubPanel->addChild(backing, 15);
    }
    stripCloseItem = eng::MenuItemImage::create("makeup_cancle-button.png", "makeup_cancle-button.png",
                                                [this](eng::Ref*) { closeBtn(); });
    stripCloseItem->setScale(avg);
    stripCloseItem->setPosition(at(670, 562));
    stripCloseMenu = eng::Menu::create(stripCloseItem);
    // With the menu at the origin, the item's own position counts from the panel's corner instead
    // of from the middle of the window.
    stripCloseMenu->setPosition(eng::Vec2(0, 0));
    hairSubPanel->addChild(stripCloseMenu, 21);
    // Starts disabled along with the hidden panel; openHairStrips enables it.
    stripCloseMenu->setEnabled(false);

    body = sprite("DressUp_character_body.png", at(370, 510), 3);
    face = sprite("DressUp_character_face.png", at(360, 898), 3);
    eyelids = sprite("DressUp_eye_blink1.png", at(357, 895), 10);
    eyeBack = sprite("DressUp_eye-back.png", at(358, 895), 3);

    engLog("Character_Selected=%d", Character_Selected);

    const DefaultOutfit& outfit = defaultOutfit();
    // A piece chosen on an earlier visit (1..last) is shown in place of the default
    // picture; gives its number, 0 when none was.
    auto wearChosen = [](eng::Sprite* piece, const char* pattern, int value, int last) {
        // A value out of range gives 0 and leaves the piece as it was: a Top_var of 12 with a last
        // of 10 keeps the default picture and its visibility.
        const int n = chosen(value, last);
        if (n) {
            piece->setVisible(true);
            piece->setTexture(numbered(pattern, n));
        }
        return n;
    };
    // The default is loaded first and then overwritten if a choice exists, so the sprite has a
    // valid picture either way.
    backHairSprite = sprite(numbered("Hair_%d.png", outfit.backHair), at(358, 885), 10);
    wearChosen(backHairSprite, "Hair_%d.png", hair_no, 50);
    frontHairSprite = sprite(numbered("Hair_Cut_%d.png", outfit.frontHair), at(358, 885), 10);
    wearChosen(frontHairSprite, "Hair_Cut_%d.png", haircut_no, 50);
    topSprite = sprite(numbered("DressUp_top_ (%d).png", outfit.top), at(374, 748), 3);
    // Top and bottom start hidden because the default look is the dress; wearChosen shows them
    // again if one was picked earlier.
    topSprite->setVisible(false);
    // preValue remembers the restored number per garment: 1 for the dress, 2 for the top, 3 for
    // the bottom. It is left alone when the default is worn.
    if (int n = wearChosen(topSprite, "DressUp_top_ (%d).png", Top_var, 10)) preValue[2] = n;
    // A default may lie beyond the range for choices: character 2 wears dress 12, while a
    // Dress_var counts only from 1 to 10.
    dressSprite = sprite(numbered("DressUp_dress_ (%d).png", outfit.dress), at(359, 543), 4);
    if (int n = wearChosen(dressSprite, "DressUp_dress_ (%d).png", Dress_var, 10)) preValue[1] = n;
    bottomSprite = sprite(numbered("DressUp_bottom_ (%d).png", outfit.bottom), at(325, 508), 3);
    bottomSprite->setVisible(false);
    if (int n = wearChosen(bottomSprite, "DressUp_bottom_ (%d).png", Bottom_var, 10)) preValue[3] = n;
    shoesSprite = sprite(numbered("DressUp_shoes_ (%d).png", outfit.shoes), at(375, 238), 3);
    wearChosen(shoesSprite, "DressUp_shoes_ (%d).png", Shoes_var, 20);

    wingsSprite = sprite("DressUp1_wings_1.png", at(373, 735), 2);
    wingsSprite->setVisible(false);
    // With nothing chosen the block is skipped and the wings stay hidden. A 50 also ends hidden,
    // because of the test on the last line.
    if (int n = chosen(wing_no, kNoWings)) {
        wingsSprite->setTexture(numbered("DressUp1_wings_%d.png", n));
        wingsSprite->setVisible(n != kNoWings);
    }
    // One round lasts 6.8 s: 1.8 s of pulsing, 3 s of swaying and 2 s of rest. The scales are
    // absolute, so from the first step on the wings have one even scale instead of sx and sy.
    wingsSprite->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::ScaleTo::create(0.6f, 1.03f * avg), eng::ScaleTo::create(0.6f, 0.97f * avg),
         eng::ScaleTo::create(0.6f, avg), eng::RotateTo::create(1.0f, 3.f), eng::RotateTo::create(1.0f, -3.f),
         eng::RotateTo::create(1.0f, 0.f), eng::DelayTime::create(2.0f)})));

    addTwinklingStars({{420, 580}, {320, 710}, {312, 855}, {395, 852}}, 10);

    // Makeup from the makeup scene; nothing chosen (or out of range) shows picture 1.
    auto makeup = [](int v) { return chosen(v, 10) ? v : 1; };
    blushSprite = sprite(numbered("DressUp_blush_ (%d).png", makeup(var_blush)), at(359, 867), 4);
    earringSprite = sprite(numbered("DressUp_ear_ring_ (%d).png", makeup(var_earing)), at(354, 857), 5);
    eyeLashSprite = sprite(numbered("DressUp_eye_lash_ (%d).png", makeup(var_eyeLash)), at(358, 898), 4);
    eyeShadowSprite = sprite(numbered("DressUp_eye_shadow_ (%d).png", makeup(var_eyeshadow)), at(359, 902), 3);
    lipsSprite = sprite(numbered("DressUp_lips_ (%d).png", makeup(var_lipsColor)), at(355, 853), 4);
    irisA = sprite(numbered("DressUp_eye_color_ (%d).png", makeup(var_eyeColor)), at(384, 893), 3);
    irisB = sprite(numbered("DressUp_eye_color_ (%d).png", makeup(var_eyeColor)), at(332, 897), 3);
    // The homes are the rest points for following the finger and for the way back. Read them after
    // the irises are placed; an iris moved for good elsewhere needs its home updated too.
    irisAHome = irisA->getPosition();
    irisBHome = irisB->getPosition();

    sidePanelBackground = sprite("SidePanel_leaves.png", at(696, 548), 1);
    struct SideButton {
        // A pointer to member lets the loop below store each new sprite in its own field, so a
        // button's picture, place, tag and depth stay in one row.
        eng::Sprite* DressUp::*member;
        const char* off;
        float y;
        int tag, z;
    };
    // The rows are 115 units apart, from 836 down to 261. The z values fall from 6 to 1, so where
    // two neighbours overlap the upper button is drawn in front.
    const SideButton sideButtons[6] = {
        {&DressUp::hairButton, "SidePanel_hair_off.png", 836, 1001, 6},
        {&DressUp::topButton, "SidePanel_top_off.png", 721, 1002, 5},
        {&DressUp::bottomButton, "SidePanel_bottom_off.png", 606, 1003, 4},
        {&DressUp::dressButton, "SidePanel_dress_off.png", 491, 1004, 3},
        {&DressUp::shoesButton, "SidePanel_shoes_off.png", 376, 1005, 2},
        {&DressUp::wingsButton, "SidePanel_wings_off.png", 261, 1006, 1},
    };
    for (const SideButton& b : sideButtons) {
        eng::Sprite* s = sprite(b.off, at(691, b.y), b.z);
        s->setTag(b.tag);
        this->*b.member = s;
    }

    popupContainer = eng::Layer::create();
    addChild(popupContainer, 10000);
    // The popup is closed by a scale of 0 and not by visibility; code that opens it must set the
    // scale back to 1.
    popupContainer->setScale(0);
    auto popupSprite = [&](const char* pic, eng::Vec2 p, int z) {
        eng::Sprite* s = eng::Sprite::create(pic);
        s->setScale(sx, sy);
        s->setPosition(p);
        popupContainer->addChild(s, z);
        return s;
    };
    // The dark sheet lies lowest, then the back of the panel, then its front with the close box.
    popupSprite("black-bg.png", centre, 10000);
    popupSprite("PopUp_thumb_panel_back.png", centre, 100001);
    popupSprite("PopUp_thumb_panel.png", centre, 100002);
    popupCloseButton = popupSprite("PopUp_cancle-button.png", at(kPopupClosePlace.x, kPopupClosePlace.y), 100002);
    popup_open = 0;

    Create_All_Panel();

    // The blink repeats every 5 s. The next two timers have no interval and run on each frame, so
    // their methods must return quickly when nothing has changed.
    schedule(&DressUp::BlinkingEyeExpression, 5.0f);
    schedule(&DressUp::check_wing_set);
    schedule(&DressUp::button_texture);
    scheduleOnce(&DressUp::Startup_Vocal, 0.5f);

    ActivityFrame::reportScreen("DressUp");

    setKeypadEnabled(true);
    // Done after the children are placed, whose positions stay in the layer's unscaled space. This
    // is why the touch methods convert the finger's position before testing boxes.
    setScaleX(1.1f);
    setScaleY(0.85f);

    menuButton = ActivityFrame::addMenuButton(
        this, [this](eng::Ref*) { method_level(); }, &menuButtonMenu);
    return true;
}

// --- side panel ------------------------------------------------------------------

void DressUp::sidePanelVisible(bool visible) {
    for (eng::Sprite* b : {hairButton, topButton, bottomButton, dressButton, shoesButton, wingsButton})
        if (b) b->setVisible(visible);
}

// Both steps are needed: scale 0 hides a panel but does not stop it listening for touches. Null
// panels are skipped, so it may run before they are built.
void DressUp::Hide_All_Panel() {
    for (eng::Layer* p : {dressPanel, topPanel, bottomPanel, shoesPanel}) {
        if (!p) continue;
        p->setScale(0);
        p->setTouchEnabled(false);
    }
}

// Switches off the settings menus while a clothing popup covers them, so a tap on a garment cannot
// also press a button beneath. closeClothingPopupByBox turns them on again.
void DressUp::settingEnable(bool on) {
    if (!Dressup_setting) return;
    for (eng::Menu* m : {Dressup_setting->menuButtonMenu, Dressup_setting->gearMenu, Dressup_setting->shareMenu,
                         Dressup_setting->soundMenu})
        if (m) m->setTouchEnabled(on);
}

// Sets just the flags; button_texture changes the pictures on its next run. Passing all six at
// once makes sure the button lit before goes dark.
void DressUp::setSideFlags(bool hair, bool top, bool bottom, bool dress, bool shoes, bool wings) {
    hairButtonOn = hair;
    topButtonOn = top;
    bottomButtonOn = bottom;
    dressButtonOn = dress;
    shoesButtonOn = shoes;
    wingsButtonOn = wings;
}

// The slot must be an element of kGarmentSlots itself, because the flags are found by comparing
// addresses. A copy with equal contents would light no button.
void DressUp::openClothingPopup(const GarmentSlot& slot) {
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->playEffect(slot.voicePrompt);
    setSideFlags(false, &slot == &kGarmentSlots[kSlotTop], &slot == &kGarmentSlots[kSlotBottom],
                 &slot == &kGarmentSlots[kSlotDress], &slot == &kGarmentSlots[kSlotShoes], false);
    audio->playEffect("tap button.mp3");
    settingEnable(false);
    popup_open = 1;

    // A choice made less than a second ago still has its delayed close pending; the
    // new opening wins, or that close would hide this popup and leave popup_open at 1.
    for (eng::Layer* l : {popupContainer, dressPanel, topPanel, bottomPanel, shoesPanel})
        while (l && l->getActionByTag(kDelayedCloseTag))
            l->stopActionByTag(kDelayedCloseTag);

    popupContainer->setScale(1);
    popupContainer->setTouchEnabled(true);
    // Must come before this slot's panel is opened: it closes all four, so afterwards exactly one
    // is open, and calling it later would hide the new one too.
    Hide_All_Panel();
    // The slot names its panel by a pointer to member, so one method serves dress, top, bottom and
    // shoes.
    eng::Layer* panel = this->*slot.panel;
    panel->setScale(1);
    panel->setTouchEnabled(true);
}

// Swaps the side panel for the hair strips. closeBtn undoes these steps, so a new step here
// usually needs its counterpart there.
void DressUp::openHairStrips() {
    setSideFlags(true, false, false, false, false, false);
    eng::AudioEngine::getInstance()->playEffect("tap button.mp3");
    popup_open = 1;
    hairStripsOpen = true;
    // Parked so that touches over the strips cannot reach it.
    popupCloseButton->setPosition(kParked);
    sidePanelBackground->setVisible(false);
    engLog("popup_open=%d", popup_open);
    Hide_All_Panel();
    sidePanelVisible(false);
    // The strips are rebuilt before the panel shows, so they reflect the state at this opening.
    effectSubScrl();
    stripCloseMenu->setEnabled(true);
    hairSubPanel->setVisible(true);
    isPopupOpen = true;
    // The strips react to touches only after 2 s. This part is a timer and the next an action on
    // the layer, so closing early has to cancel both in different ways.
    scheduleOnce(&DressUp::allowTouch, 2.0f);
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(2.0f), eng::CallFunc::create([this] { setsubScrlTouch(this, true); })}));
}

// The flags and popup_open are set before the test for an existing popup, so a tap that finds one
// still up marks the scene as busy again. setWing removes the popup by its tag and clears
// popup_open.
void DressUp::openWingsPopup() {
    setSideFlags(false, false, false, false, false, true);
    eng::AudioEngine::getInstance()->playEffect("tap button.mp3");
    popup_open = 1;
    wing_flag = true;
    hair_flag = false;
    Hide_All_Panel();
    // The clothing close box can clear popup_open while the wings popup is up; the
    // wings button then must not stack a second popup over the first.
    if (getChildByTag(kWingsPopupTag)) return;
    if (Dressup_paging* popup = Dressup_paging::create()) addChild(popup, 10000, kWingsPopupTag);
}

void DressUp::closeClothingPopupByBox() {
    // Tested on every touch, whether or not a clothing popup is open (intended).
    if (!popupCloseButton->boundingBox().containsPoint(touchPoint)) return;
    // Clearing popup_open lets the side buttons respond again; while it is 1, touchesBegan ignores
    // them.
    eng::AudioEngine::getInstance()->playEffect("other button.mp3");
    popup_open = 0;
    popupContainer->setScale(0);
    popupContainer->setTouchEnabled(false);
    settingEnable(true);
    Hide_All_Panel();
}

// Works with one touch of the set and does nothing for an empty one. The side buttons are tried
// first and the close box last.
void DressUp::touchesBegan(const eng::TouchSet& touches, eng::Event*) {
    eng::Touch* t = eng::anyTouch(touches);
    if (!t) return;
    touchPoint = convertTouchToNodeSpace(t);
    // The completion test begins with the first touch and then runs every 0.5 s. It stops itself
    // once it succeeds, and the next touch starts it again.
    schedule(&DressUp::checkComplete, 0.5f);
    // Holds back the idle expressions while the finger steers the eyes; touchesEnded allows them
    // again.
    expressionReady = false;

    struct Entry {
        eng::Sprite* button;
        int action; // 0..3 garment slot, 4 hair, 5 wings
    };
    // Tried in this order, so where two boxes overlap the earlier entry wins: a touch on both
    // dress and top opens the dresses.
    const Entry order[6] = {{dressButton, kSlotDress}, {topButton, kSlotTop}, {bottomButton, kSlotBottom},
                            {shoesButton, kSlotShoes}, {hairButton, 4},       {wingsButton, 5}};
    for (const Entry& e : order) {
        if (!e.button || !e.button->boundingBox().containsPoint(touchPoint)) continue;
        if (popup_open != 0) continue;
        // Actions 0 to 3 double as indexes into kGarmentSlots. Another garment slot would collide
        // with the 4 for hair, so that number and the 5 must move with it.
        if (e.action < kGarmentSlotCount)
            openClothingPopup(kGarmentSlots[e.action]);
        else if (e.action == 4)
            openHairStrips();
        else
            openWingsPopup();
        break;
    }
    closeClothingPopupByBox();
}

void DressUp::touchesMoved(const eng::TouchSet& touches, eng::Event*) {
    eng::Touch* t = eng::anyTouch(touches);
    if (!t) return;
    const eng::Vec2 gl = t->getLocation();
    engLog(" POSX --> %3.0f , POSY-->%3.0f  ", gl.x, gl.y);
    touchPoint = convertTouchToNodeSpace(t);
    expressionReady = false;
    // The eyes follow the finger wherever it goes, also while a popup is open.
    fun_eyeRotateStart(touchPoint);
}

void DressUp::touchesEnded(const eng::TouchSet& touches, eng::Event*) {
    eng::Touch* t = eng::anyTouch(touches);
    if (!t) return;
    touchPoint = convertTouchToNodeSpace(t);
    fun_eyeRotateStop();
    expressionReady = true;
}

void DressUp::button_texture(float) {
    struct Pic {
        eng::Sprite* button;
        bool on;
        const char *onPic, *offPic;
    };
    const Pic pics[6] = {
        {hairButton, hairButtonOn, "SidePanel_hair_on.png", "SidePanel_hair_off.png"},
        {topButton, topButtonOn, "SidePanel_top_on.png", "SidePanel_top_off.png"},
        {bottomButton, bottomButtonOn, "SidePanel_bottom_on.png", "SidePanel_bottom_off.png"},
        {dressButton, dressButtonOn, "SidePanel_dress_on.png", "SidePanel_dress_off.png"},
        {shoesButton, shoesButtonOn, "SidePanel_shoes_on.png", "SidePanel_shoes_off.png"},
        {wingsButton, wingsButtonOn, "SidePanel_wings_on.png", "SidePanel_wings_off.png"},
    };
    for (const Pic& p : pics) {
        if (!p.button) continue;
        const char* want = p.on ? p.onPic : p.offPic;
        // The picture is set only when its name differs, so a frame without a change loads
        // nothing.
        if (p.button->getImageFile() != want) p.button->setTexture(want);
    }
}

// --- wings ---------------------------------------------------------------------

void DressUp::check_wing_set(float) {
    // The wing choice arrives through the flag isWingSet, which is polled here and handled once
    // per choice.
    if (!isWingSet) return;
    // Numbers up to 49 are real wings and get a sparkle; 50 stands for none and gets no burst. The
    // sparkle and setWing both come 1 s after the choice.
    if (wing_no <= 49) scheduleOnce(&DressUp::particle_method, 1.0f);
    // Must be cleared at once and not in setWing: during the 1 s wait this method runs on each
    // frame and would queue the change again and again.
    isWingSet = false;
    wingsSprite->runAction(
        eng::Sequence::create({eng::DelayTime::create(1.0f), eng::CallFunc::create([this] { setWing(); })}));
}

void DressUp::setWing() {
    engLog("wing no=%d", wing_no);
    eng::AudioEngine::getInstance()->playEffect("6. sparkle for wings.mp3");
    popup_open = 0;
    removeChildByTag(kWingsPopupTag);
    // An unusable number hides the wings and keeps the old picture. The popup is already gone by
    // then, so the scene does not stay blocked.
    const int n = chosen(wing_no, kNoWings);
    if (n == 0) {
        wingsSprite->setVisible(false);
        return;
    }
    wingsSprite->setVisible(true);
    wingsSprite->setTexture(numbered("DressUp1_wings_%d.png", n));
    // The texture for 50 is still set before the sprite is hidden, as in init.
    if (n == kNoWings) wingsSprite->setVisible(false);
}

// --- sparkle, completion, voice, exits -------------------------------------------

void DressUp::particle_method(float) {
    eng::AudioEngine::getInstance()->playEffect("4.sparkle for full dress.mp3");
    // Releases the four garment locks together when the sparkle starts, whichever garment was
    // chosen.
    dressLock = topLock = bottomLock = shoesLock = false;
    sparkle = eng::ParticleSystem::create("task_complete.plist");
    sparkle->setScaleX(POSX());
    sparkle->setScaleY(POSY());
    addChild(sparkle, 10000);
    // Always at the dress, whatever was chosen.
    sparkle->setPosition(dressSprite->getPosition());
    sparkle->resetSystem();
}

// Needs the marks 0 to 5; complete_dressup[6] is cleared in init but not tested here. One missing
// mark ends the call, and the timer tries again 0.5 s later.
void DressUp::checkComplete(float) {
    for (int i = 0; i <= 5; ++i)
        if (!complete_dressup[i]) return;
    // Only the dress mark is cleared, so choosing a dress again completes again.
    complete_dressup[0] = false;
    ActivityFrame::runCompletionStep(Dressup_setting);
    eng::UserDefault::getInstance()->setBoolForKey("level5_view", true);
    // Writes the finished step out at once, so it does not depend on a later save.
    eng::UserDefault::getInstance()->flush();
    // Stops the polling after a success; without this the timer would go on testing until the
    // scene ends.
    unschedule(&DressUp::checkComplete);
}

void DressUp::Startup_Vocal(float) { eng::AudioEngine::getInstance()->playEffect("choose a hair style.mp3"); }

// --- hair strips -------------------------------------------------------------------

void DressUp::createScrlHair() { hairStrips.buildBack({10000.f, 190.f}); }

// A 0 from chooseHair means there is no hair to put on, so mark, picture and feedback are all left
// alone. Otherwise mark 4, one of the six that checkComplete needs, is set.
void DressUp::clickOnHair(eng::Ref* item) {
    const int n = chooseHair(item, hair_no, "hair");
    if (n == 0) return;
    complete_dressup[4] = true;
    backHairSprite->setTexture(numbered("Hair_%d.png", n));
    hairChosenFeedback(backHairSprite);
}

void DressUp::clickOnHairCut(eng::Ref* item) {
    // The front hair does not count for the completion.
    const int n = chooseHair(item, haircut_no, "hairCut");
    // As for the back hair, 0 leaves the picture as it is and gives no feedback.
    if (n == 0) return;
    frontHairSprite->setTexture(numbered("Hair_Cut_%d.png", n));
    hairChosenFeedback(frontHairSprite);
}

// Shared by both strips: the burst appears at the hair piece that was changed and lies above the
// strips and panels at 10000.
void DressUp::hairChosenFeedback(eng::Sprite* hair) {
    cheerHairChoice();
    hairBurst = eng::ParticleSystem::create("task_complete.plist");
    hairBurst->setScaleX(POSX());
    hairBurst->setScaleY(POSY());
    addChild(hairBurst, 10000);
    hairBurst->setPosition(hair->getPosition());
    hairBurst->resetSystem();
}

// Reverses openHairStrips: flags, side panel, strips, pending steps and finally the clothing close
// box.
void DressUp::closeBtn() {
    eng::AudioEngine::getInstance()->playEffect("other button.mp3");
    engLog("popup_open=%d", popup_open);
    engLog("%s", stripCloseMenu->isEnabled() ? "CLOSE ENABLED" : "CLOSE DISENABLED");
    popup_open = 0;
    isPopupOpen = false;
    hairStripsOpen = false;
    Hide_All_Panel();
    sidePanelVisible(true);
    setsubScrlVisible(false);
    // Drops the opening's pending 2.0 s touch step if it has not run yet.
    stopAllActions();
    // Must follow stopAllActions, which would otherwise cancel this step as well and leave the
    // strips listening for touches.
    runAction(eng::CallFunc::create([this] { setsubScrlTouch(this, false); }));
    hairSubPanel->setVisible(false);
    // allowTouch was started as a timer, so stopping the actions does not reach it and it has to
    // be cancelled separately.
    unschedule(&DressUp::allowTouch);
    // Brings the close box back from its parking place; without this the clothing popups could not
    // be closed by it after a visit to the hair strips.
    popupCloseButton->setPosition(eng::Vec2(POSX() * kPopupClosePlace.x, POSY() * kPopupClosePlace.y));
    sidePanelBackground->setVisible(true);
}

// --- face ------------------------------------------------------------------------

void DressUp::BlinkingEyeExpression(float) {
    // Four pictures at 0.06 s make a blink of 0.24 s, with the second one held for two frames. It
    // ends on the picture it began with, so the eyes are left as they were.
    eng::Animation* blink = eng::Animation::createWithFiles(
        {"DressUp_eye_blink1.png", "DressUp_eye_blink2.png", "DressUp_eye_blink2.png", "DressUp_eye_blink1.png"},
        0.06f);
    eyelids->runAction(eng::Animate::create(blink));
}

// Each iris moves a fixed share of the way from its home to the finger: 500 units to the right
// gives 500 x 0.002 = 1 unit. Measuring from the home and not from the current place keeps
// repeated moves from adding up.
void DressUp::fun_eyeRotateStart(eng::Vec2 p) {
    irisB->setPosition(irisBHome + (p - irisBHome) * eyeFollowFactor);
    irisA->setPosition(irisAHome + (p - irisAHome) * eyeFollowFactor);
}

// Stops running moves first, so an older move cannot pull an iris elsewhere while it returns. The
// homes are absolute targets, so the eyes end at rest from wherever they were.
void DressUp::fun_eyeRotateStop() {
    irisB->stopAllActions();
    irisB->runAction(eng::MoveTo::create(0.2f, irisBHome));
    irisA->stopAllActions();
    irisA->runAction(eng::MoveTo::create(0.2f, irisAHome));
}

eng::Scene* dressUpScene() { return DressUp::scene(); }

// Clears the controls out of the picture but leaves hairStripsOpen unchanged, since
// restoreControlsAfterShare reads it to know what to bring back.
void DressUp::hideControlsForShare() {
    sidePanelVisible(false);
    if (hairStripsOpen) showHairStrips(false);
    if (sidePanelBackground) sidePanelBackground->setVisible(false);
}

void DressUp::restoreControlsAfterShare() {
    // With the strips open, the side panel was already hidden before the share, so just the strips
    // return. Showing both would put the side buttons back while openHairStrips still expects them
    // hidden.
    if (hairStripsOpen) {
        showHairStrips(true);
    } else {
        sidePanelVisible(true);
        if (sidePanelBackground) sidePanelBackground->setVisible(true);
    }
}
