/*
 * Builds the makeup screen and turns touches into changes of the character's look. init lays
 * everything out once: setSprites creates the face layers, the strips and the panels, and
 * setBackground adds the two backdrops. After that, hair choices arrive through the callbacks
 * handed to hairStrips, while touches inside an open colour panel are routed by touchesBegan.
 * Choices are kept in globals such as hair_no, so a newly built scene shows the look chosen
 * before. The flags isPopupOpen and hair_panel_open and the z-order of categoryStrip record which
 * controls are in use, and the share methods read them to hide and restore the right ones.
 */
#include "studio/MakeupView.h"
#include "studio/StudioEntry.h"

#include <cstdio>
#include <string>
#include <vector>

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
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "shell/ActivityFrame.h"
#include "shell/CharacterFace.h"
#include "shell/ParticleSetup.h"
#include "shell/PassThroughMenu.h"
#include "shell/SettingPanel.h"
#include "studio/MakeupColourPanels.h"
#include "studio/NumberedName.h"

namespace {

// A choice global outside its range counts as "nothing chosen".
int chosen(int value, int last) { return (value >= 1 && value <= last) ? value : 0; }

} // namespace

eng::Scene* MakeupView::scene() { return eng::Scene::createWithLayer<MakeupView>(); }

// The class gives its pointers and flags no initial values, so null tests such as those on
// categoryStrip rely on the zero fill made here.
MakeupView* MakeupView::create() { return eng::createZeroFilled<MakeupView>(); }

bool MakeupView::init() {
    if (!eng::Layer::init()) return false;
    setTouchEnabled(true);
    setKeypadEnabled(true);

    Makeup_setting = SettingPanel::create();
    addChild(Makeup_setting, 500);
    Makeup_setting->Hide_Buttons();

    Makeup_particleViewComplete = ParticleSetup::create();
    addChild(Makeup_particleViewComplete, 500);

    // Must run before setSprites, because createScrollview, called from there, already builds both
    // hair strips with these callbacks.
    hairStrips.attach(
        this, [this](eng::Ref* r) { clickOnHair(r); }, [this](eng::Ref* r) { clickOnHairCut(r); });
    setSprites();
    setBackground();

    // Set before the 3 s timer is scheduled, so the idle face starts out ready; ResetToNormal
    // raises the flag again later.
    expressionReady = true;
    schedule(&MakeupView::LiveExpression, 3.0f);

    // This stretch applies to all children of the layer. Touches are therefore compared only after
    // convertTouchToNodeSpace, which brings them back into the children's coordinates.
    setScaleX(1.1f);
    setScaleY(0.85f);

    scheduleOnce(&MakeupView::Startup_Vocal, 0.5f);
    ActivityFrame::reportScreen("MakeupView");
    setKeypadEnabled(true);

    menuButton = ActivityFrame::addMenuButton(
        this, [this](eng::Ref*) { method_level(); }, &menuButtonMenu);
    return true;
}

// Positions are given in design units and multiplied by POSX and POSY through `at`. The hair and
// makeup layers read the choice globals here, so those must hold their values before the scene is
// created.
void MakeupView::setSprites() {
    const float sx = POSX(), sy = POSY();
    auto at = [sx, sy](float x, float y) { return eng::Vec2(sx * x, sy * y); };
    auto sprite = [&](eng::Node* parent, const std::string& pic, eng::Vec2 p, int z) {
        eng::Sprite* s = eng::Sprite::create(pic);
        s->setScale(sx, sy);
        s->setPosition(p);
        parent->addChild(s, z);
        return s;
    };

    stripBase = sprite(this, "Makeup_panel.png", at(385, 132), 49);
    stripBase->setScale(1.2f * sx, 1.2f * sy);

    addTwinklingStars({{407, 586}, {395, 413}, {581, 598}, {201, 688}}, 49);

    // The close button and both backings are children of this layer, so hiding it hides them
    // together. touchesBegan also uses its visibility to decide whether the close button counts.
    hairSubPanel = eng::Layer::create();
    addChild(hairSubPanel, 50);
    hairSubPanel->setPosition(0, 0);
    hairSubPanel->setVisible(false);
    hairCloseButton = sprite(hairSubPanel, "makeup_cancle-button.png", at(670, 562), 15);
    stripBackings[0] = sprite(hairSubPanel, "Makeup_Subpanel.png", at(391, 381), 15);
    stripBackings[1] = sprite(hairSubPanel, "Makeup_Subpanel.png", at(387, 212), 15);
    for (eng::Sprite* b : stripBackings)
        b->setScale(1.1f * sx, sy);

    // The face is stacked by z: eye back 1, body 2, irises 3, eye shadow 4, lashes, blush and lips
    // 5, back hair 6, front hair and earrings 7. Changing one value can bury a layer under its
    // neighbour.
    body = sprite(this, "Makeup_Character.png", at(388, 520), 2);
    eyeBack = sprite(this, "Makeup_character_back_eye.png", at(388, 684), 1);

    backHairSprite = eng::Sprite::create("makeup_hair_3.png");
    frontHairSprite = eng::Sprite::create("makeup_haircut_1.png");
    for (eng::Sprite* s : {backHairSprite, frontHairSprite})
        s->setScale(sx, sy);
    backHairSprite->setPosition(at(387, 635));
    addChild(backHairSprite, 6);
    // A stored 12 loads makeup_hair_12.png. For 0 or 51 chosen gives 0, the branch is skipped and
    // the sprite keeps the makeup_hair_3.png it was created with.
    if (int n = chosen(hair_no, 50)) {
        backHairSprite->setVisible(true);
        backHairSprite->setTexture(numbered("makeup_hair_%d.png", n));
    }
    frontHairSprite->setPosition(at(387, 635));
    addChild(frontHairSprite, 7);
    if (int n = chosen(haircut_no, 50)) {
        frontHairSprite->setVisible(true);
        frontHairSprite->setTexture(numbered("makeup_haircut_%d.png", n));
    }

    // Each makeup layer: its first picture, then the stored colour when there is one.
    auto restore = [&](const ColourCategory& cat, eng::Vec2 p, int z) {
        eng::Sprite* s = sprite(this, cat.firstPicture, p, z);
        // With ten colours, a stored 4 puts 4 into the category's worn pattern, while 0 or 11
        // falls back to firstPicture.
        const int n = chosen(*cat.choice, kColours);
        s->setTexture(n ? numbered(cat.wornPattern, n) : std::string(cat.firstPicture));
        return s;
    };
    // Both irises come from row 0, so they start with the same eye colour and differ only in
    // position.
    irisA = restore(kColourCategoryTable[0], at(273, 683), 3);
    irisB = restore(kColourCategoryTable[0], at(500, 683), 3);
    eyeLashSprite = restore(kColourCategoryTable[4], at(387, 701), 5);
    eyeShadowSprite = restore(kColourCategoryTable[3], at(388, 713), 4);
    earringSprite = restore(kColourCategoryTable[5], at(385, 513), 7);
    blushSprite = restore(kColourCategoryTable[2], at(386, 544), 5);
    lipsSprite = restore(kColourCategoryTable[1], at(385, 504), 5);

    createScrollview();

    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // At z 99 the dimmer covers the face and the category strip at 50, yet stays below the
    // settings panel and the completion particles at 500.
    dimmer = sprite(this, "black-bg.png", eng::Vec2(win.width / 2, win.height / 2), 99);
    dimmer->setVisible(false);

    buildColourPanels();
}

void MakeupView::setBackground() {
    const float sx = POSX(), sy = POSY();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const eng::Vec2 centre(win.width / 2, win.height / 2);
    backBackground = eng::Sprite::create("Makeup_Background back.png");
    backBackground->setScale(1.2f * sx, 1.2f * sy);
    backBackground->setPosition(centre);
    addChild(backBackground, 0);
    // Added last, so it is drawn above the front hair and the earrings of equal z.
    frontBackground = eng::Sprite::create("Makeup_Background front.png");
    frontBackground->setScale(1.2f * sx, 1.2f * sy);
    frontBackground->setPosition(centre);
    addChild(frontBackground, 7);
}

// Builds the category buttons off to the left and slides them in. Each travels 1700 design units
// in 1.7 s, so the row keeps its 250 unit spacing: button 0 goes from -1550 to 150 and button 6
// from -50 to 1650, inside the 1890 wide content.
void MakeupView::createScrollview() {
    const float sx = POSX(), sy = POSY(), avg = POSAVG();
    categoryStrip = eng::ScrollView::create(eng::Size(860 * sx, 200 * sy));
    categoryStrip->setPosition(0, 170 * sy);
    categoryStrip->setContentSize(eng::Size(1890 * sx, 200 * sy));
    categoryStrip->setDirection(eng::ScrollDirection::Horizontal);
    addChild(categoryStrip, 50);

    for (int k = 0; k < kCategories; ++k) {
        const std::string pic = numbered("Makeup_panelObj%d.png", k + 1);
        eng::MenuItemImage* item = eng::MenuItemImage::create(pic, pic, [this](eng::Ref* r) { clickOnObj(r); });
        item->setScale(avg);
        item->setTag(1001 + k);
        categoryItems[size_t(k)] = item;
        PassThroughMenu* menu = PassThroughMenu::create(item, nullptr);
        menu->setPosition(sx * (-1550.f + 250.f * float(k)), sy * 112.f);
        categoryStrip->getContainer()->addChild(menu);
        categoryMenus[size_t(k)] = menu;
        eng::Sprite* backing = eng::Sprite::create("Makeup_object-panel.png");
        // As a child of the button the backing slides and scales with it, and z -1 draws it behind
        // the button's picture.
        item->addChild(backing, -1);
        categoryBackings[size_t(k)] = backing;
    }
    for (int k = 0; k < kCategories; ++k) {
        const eng::Size size = categoryItems[size_t(k)]->getContentSize();
        categoryBackings[size_t(k)]->setPosition(0.5f * size.width, 0.05f * size.height);
    }
    // Replaces the common height of 112 set in the loop. While sliding in, the first button rises
    // from 75 to 85 and the second from 70 to 75.
    categoryMenus[0]->setPosition(sx * -1550.f, sy * 75.f);
    categoryMenus[1]->setPosition(sx * -1300.f, sy * 70.f);
    // The first two come to rest lower than the others (intended).
    categoryMenus[0]->runAction(eng::MoveTo::create(1.7f, eng::Vec2(sx * 150.f, sy * 85.f)));
    categoryMenus[1]->runAction(eng::MoveTo::create(1.7f, eng::Vec2(sx * 400.f, sy * 75.f)));
    for (int k = 2; k < kCategories; ++k)
        categoryMenus[size_t(k)]->runAction(
            eng::MoveTo::create(1.7f, eng::Vec2(sx * (650.f + 250.f * float(k - 2)), sy * 112.f)));

    // Both hair strips are built now and kept hidden until openHairStrips shows them.
    createScrlHair();
    createScrlHairCut();
    setsubScrlVisible(false);

    isPopupOpen = false;
    setMenuTouch(true);
}

void MakeupView::Startup_Vocal(float) { eng::AudioEngine::getInstance()->playEffect("it's make up time.mp3"); }

// --- touches -----------------------------------------------------------------------

void MakeupView::touchesBegan(const eng::TouchSet& touches, eng::Event*) {
    // A touch set that yields no touch is ignored, and touchPoint keeps its last value.
    eng::Touch* t = eng::anyTouch(touches);
    if (!t) return;
    touchPoint = convertTouchToNodeSpace(t);
    engLog("Called touch Began");
    engLog(" %3.0f, %3.0f ", touchPoint.x, touchPoint.y);
    // Completion is polled every 0.1 s once the player touches the screen.
    schedule(&MakeupView::checkComplete, 0.1f);

    // Tested before isPopupOpen, because allowTouch clears that flag 2 s after the strips open
    // while they are still showing. Without the visibility test, a touch at the hidden button's
    // place would close strips that are not open.
    if (hairSubPanel->isVisible() && hairCloseButton->boundingBox().containsPoint(touchPoint)) closeHairStrips();

    engLog("isPopupOpen=%d", int(isPopupOpen));
    if (!isPopupOpen) return;
    // The first open panel takes the touch and the loop ends, so one touch is never handed to two
    // panels, even if handling it changes panelOpen. Index 0 is hair, which has no colour panel.
    for (int k = 1; k <= kColourCategories; ++k) {
        if (panelOpen[size_t(k)]) {
            touchOpenPanel(k);
            return;
        }
    }
}

void MakeupView::touchesMoved(const eng::TouchSet& touches, eng::Event*) {
    eng::Touch* t = eng::anyTouch(touches);
    if (!t) return;
    touchPoint = convertTouchToNodeSpace(t);
    engLog("Called touch Moved");
}

void MakeupView::touchesEnded(const eng::TouchSet& touches, eng::Event*) {
    eng::Touch* t = eng::anyTouch(touches);
    if (!t) return;
    touchPoint = convertTouchToNodeSpace(t);
    // Later screens' pagers claim touches only while this is set.
    isDrawingTouch = true;
    engLog("Called touch Ended");
    engLog("POSX*%3.0f,POSY*%3.0f", touchPoint.x, touchPoint.y);
}

// --- hair strips -------------------------------------------------------------------

void MakeupView::createScrlHair() { hairStrips.buildBack({7500.f, 150.f}); }

// Swaps the category buttons for the hair strips. The buttons stop answering and their strip sinks
// to z -1, below the backdrop at 0; closeHairStrips reverses both.
void MakeupView::openHairStrips() {
    isSubScrlOpen = true;
    // Drops an enabling or disabling of the strips still queued on this layer, so that it cannot
    // act on the strips being opened now.
    stopAllActions();
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(2.0f), eng::CallFunc::create([this] { setsubScrlTouch(this, true); })}));
    isPopupOpen = true;
    hair_panel_open = true;
    // This is a scheduled call and not an action, so the stopAllActions in closeHairStrips leaves
    // it alone and isPopupOpen still clears when the strips are closed within the 2 s.
    scheduleOnce(&MakeupView::allowTouch, 2.0f);
    // These menus are about to be replaced by the rebuild, whose menus answer at once.
    setsubScrlTouch(this, false);
    setsubScrlVisible(true);
    setMenuTouch(false);
    categoryStrip->setZOrder(-1);
    effectSubScrl();
    hairSubPanel->setVisible(true);
}

void MakeupView::closeHairStrips() {
    eng::AudioEngine::getInstance()->playEffect("tap button.mp3");
    hair_panel_open = false;
    isSubScrlOpen = false;
    // Drops a pending 2.0 s enabling of the strips; isPopupOpen waits for allowTouch.
    stopAllActions();
    // Has to follow stopAllActions, which would otherwise remove this action too and leave the
    // strips' menus as they were.
    runAction(eng::CallFunc::create([this] { setsubScrlTouch(this, false); }));
    setsubScrlVisible(false);
    setMenuTouch(true);
    hairSubPanel->setVisible(false);
    categoryStrip->setZOrder(50);
    hairStrips.resetOffsets();
}

// chooseHair has already stored the number in hair_no when it returns. For an item that is no
// thumbnail it returns 0, and picture, flag and sounds all stay untouched.
void MakeupView::clickOnHair(eng::Ref* item) {
    const int n = chooseHair(item, hair_no, "hair");
    if (n == 0) return;
    hairDone = true;
    backHairSprite->setVisible(true);
    backHairSprite->setTexture(numbered("makeup_hair_%d.png", n));
    hairChosenFeedback(backHairSprite);
}

void MakeupView::clickOnHairCut(eng::Ref* item) {
    const int n = chooseHair(item, haircut_no, "hairCut");
    if (n == 0) return;
    // A front hair is shown together with the back hair, whichever back picture is loaded at that
    // moment.
    backHairSprite->setVisible(true);
    frontHairSprite->setVisible(true);
    frontHairSprite->setTexture(numbered("makeup_haircut_%d.png", n));
    hairChosenFeedback(frontHairSprite);
}

void MakeupView::hairChosenFeedback(eng::Sprite* hair) {
    cheerHairChoice();
    hairBurst = eng::ParticleSystem::create("Level_select_Particle.plist");
    hairBurst->resetSystem();
    addChild(hairBurst, 22);
    // The hair's position is already scaled, so only the offset is multiplied by POSY. For hair at
    // design height 635 the burst appears at 905. Its z of 22 lies above the hair at 6 and 7 and
    // below the strips at 50.
    hairBurst->setPosition(hair->getPosition() + eng::Vec2(0, 270.f * POSY()));
    hairBurst->setScale(POSAVG());
}

eng::Scene* makeupScene() { return MakeupView::scene(); }

// Leaves hair_panel_open unchanged, since restoreControlsAfterShare reads it to decide whether the
// hair strips or the category strip must come back.
void MakeupView::hideControlsForShare() {
    if (categoryStrip) categoryStrip->setZOrder(-1);
    if (hair_panel_open) showHairStrips(false);
}

void MakeupView::restoreControlsAfterShare() {
    if (hair_panel_open) {
        // The makeup scene keeps the strip at -1 while its hair panel is open.
        showHairStrips(true);
    } else if (categoryStrip) {
        categoryStrip->setZOrder(50);
    }
}
