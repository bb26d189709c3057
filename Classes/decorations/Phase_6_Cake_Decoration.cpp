/*
 * Builds the cake scene once and keeps all its nodes for its whole life: init lays down the
 * background, the first popup, the cake's layers, the side buttons and the six chooser popups, and
 * later steps only change their scale, opacity or texture. Everything but the first popup's way in
 * starts hidden, by scale 0 or opacity 0. A step index from 0 to 5 ties a side button, its popup
 * and its design table together, and chooser hands out that set. Fruits take another path:
 * func_sample spawns them, touchesEnded removes them by their badge, and scheduleRemove hides the
 * delete button once none is live.
 */
#include "decorations/Phase_6_Cake_Decoration.h"
#include "decorations/DecorationsEntry.h"

#include <cstdio>

#include "core/GameState.h"
#include "core/demoClass.h"
#include "decorations/CakeDesigns.h"
#include "engine/Engine.h"
#include "shell/ActivityFrame.h"
#include "shell/ParticleSetup.h"
#include "shell/SettingPanel.h"

namespace {
// The shrink that follows the last fruit's deletion.
constexpr int kRemoveShrinkTag = 0xCA4E;
} // namespace

// init assigns only some of the fields. The step flags, the voice flags, fruitNumber and tapLock
// rely on starting at zero here, so a plain new would not do.
Phase_6_Cake_Decoration* Phase_6_Cake_Decoration::create() { return eng::createZeroFilled<Phase_6_Cake_Decoration>(); }

eng::Scene* Phase_6_Cake_Decoration::scene() { return eng::Scene::createWithLayer<Phase_6_Cake_Decoration>(); }

// A free function, so a caller can open the scene without knowing the class.
eng::Scene* cakeDecorationScene() { return Phase_6_Cake_Decoration::scene(); }

// Returns pointers into the members, so it is of use only after buildChooserPopups has filled
// them. The casts are needed because a const method sees its arrays as const, though the nodes
// they point to are meant to be changed.
Phase_6_Cake_Decoration::Chooser Phase_6_Cake_Decoration::chooser(int step) const {
    // The table is read before the switch, so step must lie in 0 to 5; the default case stands for
    // the plate, not for a bad index.
    const int designs = CakeDesigns::kPopups[step].designs;
    switch (step) {
    case 0:
        return {garlandPopup, const_cast<eng::Sprite**>(garlandItems), garlandClose, designs};
    case 1:
        return {lowerIcingPopup, const_cast<eng::Sprite**>(lowerIcingItems), lowerIcingClose, designs};
    case 2:
        return {upperIcingPopup, const_cast<eng::Sprite**>(upperIcingItems), upperIcingClose, designs};
    case 3:
        return {fruitPopup, const_cast<eng::Sprite**>(fruitItems), fruitClose, designs};
    case 4:
        return {topperPopup, const_cast<eng::Sprite**>(topperItems), topperClose, designs};
    default:
        return {platePopup, const_cast<eng::Sprite**>(plateItems), plateClose, designs};
    }
}

bool Phase_6_Cake_Decoration::init() {
    if (!eng::Layer::init()) return false;
    // Must be set before buildCakeLayers, which puts this number into its image names.
    cakeNumber = 1;
    praiseCount = 0;
    lastPart = 0;
    const float sx = POSX(), sy = POSY(), avg = POSAVG();
    // Fruits lie at 1 and a dragged one at 2, which keeps them above the cake's layers at 0 and
    // below the popups at 5.
    startPlacing({.spawnZ = 1,
                  .dragZ = 2,
                  .pinchMin = 0.6f,
                  .pinchMax = 1.5f,
                  .badgeScale = avg * 0.8f,
                  .badgeInset = eng::Vec2(100 * sx, 40 * sy),
                  .logMoves = true});

    demoClass::setMultiTouchOn(true);
    setKeypadEnabled(true);
    particle_putObject = ParticleSetup::create();
    addChild(particle_putObject, 100);
    // Hidden until a cake is picked; pickCake shows it as it takes the previous button away.
    cakeSetting = SettingPanel::create();
    addChild(cakeSetting, 100);
    cakeSetting->SettingHide();
    cakeSetting->Hide_Buttons();

    // Touch stays off while the opening voices play.
    setTouchEnabled(false);
    // The voices start at 1 s and 3 s, and touch comes back at 5 s, so no cake can be picked
    // before then.
    scheduleOnce(&Phase_6_Cake_Decoration::changeTouchValue, 5.0f);
    scheduleOnce(&Phase_6_Cake_Decoration::soundLetsMakeCack, 1.0f);
    scheduleOnce(&Phase_6_Cake_Decoration::soundSelectCack, 3.0f);

    background = eng::Sprite::create("Phase_6_Background.png");
    background->setPosition(384 * sx, 512 * sy);
    background->setScaleX(1.2f * sx);
    background->setScaleY(1.2f * sy);
    addChild(background, 0);
    panelSprite = eng::Sprite::create("Phase_6_Panel.png");
    panelSprite->setPosition(387 * sx, 160 * sy);
    panelSprite->setScale(avg);
    addChild(panelSprite, 0);

    // Unlike the chooser popups this one keeps its full scale, so it is open when the scene
    // starts.
    cakePopup = eng::Layer::create();
    cakePopup->setPosition(384 * sx, 512 * sy);
    cakePopup->setAnchorPoint(CakeDesigns::kCakePopupAnchor);
    addChild(cakePopup, 5);
    cakePopupBack = eng::Sprite::create("Phase_6_Popup.png");
    cakePopupBack->setPosition(0, 0);
    cakePopupBack->setScaleX(sx);
    cakePopupBack->setScaleY(sy);
    cakePopup->addChild(cakePopupBack);
    // Designs count from 1 in image names and from 0 in the arrays. The stored position stays in
    // design units; only the sprite gets the screen scale.
    for (int d = 1; d <= CakeDesigns::kCakeShapes; ++d) {
        cakeItemPositions[d - 1] = CakeDesigns::kCakeShapePositions[d - 1];
        char name[32];
        std::snprintf(name, sizeof name, "Phase_6_Cake_%d.png", d);
        eng::Sprite* item = eng::Sprite::create(name);
        item->setPosition(cakeItemPositions[d - 1].x * sx, cakeItemPositions[d - 1].y * sy);
        item->setScaleX(sx);
        item->setScaleY(sy);
        cakeItems[d - 1] = item;
        cakePopup->addChild(item, 0);
    }

    // Comes after the background and the panel: all share z 0, where the order of adding decides
    // what is drawn on top.
    buildCakeLayers();

    // The buttons stand 118 units apart from the top down, so i = 0 sits at y 950 and i = 5 at
    // 360. They stay at scale 0 until the side panel is shown.
    for (int i = 0; i < kStepCount; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Phase_6_Button_%d.png", i + 1);
        sideButtons[i] = eng::MenuItemImage::create(name, name, [this](eng::Ref* s) { menu_action(s); });
        sideButtons[i]->setTag(kFirstSideTag + i);
        sideButtons[i]->setScale(0);
        sideMenus[i] = eng::Menu::create(sideButtons[i]);
        sideMenus[i]->setPosition(680 * sx, (950 - 118 * i) * sy);
        addChild(sideMenus[i], 5);
    }

    buildChooserPopups();

    // Stays at scale 0 until the first fruit makes it grow. Mode 1 means deleting is off; a tap on
    // the button sets 2.
    deleteButton = eng::Sprite::create("CackView_Cancle-button.png");
    deleteButton->setPosition(570 * sx, 950 * sy);
    deleteButton->setScale(0);
    addChild(deleteButton, 15);
    deleteMode = 1;

    previousItem = eng::MenuItemImage::create("ms_previous_button.png", "ms_previous_button.png",
                                              [this](eng::Ref* s) { menu_action(s); });
    previousItem->setTag(kPreviousTag);
    previousItem->setScale(avg);
    previousMenu = eng::Menu::create(previousItem);
    previousMenu->setPosition(100 * sx, 920 * sy);
    addChild(previousMenu, 99);

    frameScene("Phase_6_Cake_Decoration");
    return true;
}

// Garland and upper icing have several sprites because designs of different groups can lie on the
// cake together. Each sprite starts with the first image of its group: garland 4 for designs 4 to
// 6, upper icing 4 for 4 to 7, and 8 for those from 8 on.
void Phase_6_Cake_Decoration::buildCakeLayers() {
    const float sx = POSX(), sy = POSY();
    char garland[40], garland2[40], lower[40], upper[40], upper2[40], upper3[40], cake[40];
    std::snprintf(cake, sizeof cake, "Phase_6_Cake_level_%d.png", cakeNumber);
    std::snprintf(garland2, sizeof garland2, "cake%d_MotiMala_4.png", cakeNumber);
    std::snprintf(garland, sizeof garland, "cake%d_MotiMala_1.png", cakeNumber);
    std::snprintf(lower, sizeof lower, "cake%d_pastaLower_1.png", cakeNumber);
    std::snprintf(upper, sizeof upper, "cake%d_pastaUpper_1.png", cakeNumber);
    std::snprintf(upper2, sizeof upper2, "cake%d_pastaUpper_4.png", cakeNumber);
    std::snprintf(upper3, sizeof upper3, "cake%d_pastaUpper_8.png", cakeNumber);
    struct Layer {
        eng::Sprite** member;
        const char* image;
        float x, y;
    };
    // In drawing order: the plate under the cake, the topper on top.
    const Layer layers[] = {
        {&plateSprite, "cack_BigPlate_ 01.png", 391, 440},
        {&cakeSprite, cake, 400, 440},
        {&garlandSprite2, garland2, 401, 440},
        {&garlandSprite, garland, 400, 446},
        {&lowerIcingSprite, lower, 400, 458},
        {&upperIcingSprite, upper, 398, 444},
        {&upperIcingSprite2, upper2, 400, 438},
        {&upperIcingSprite3, upper3, 400, 438},
        {&topperSprite, "cack_teddy_big_1.png", 396, 796},
    };
    for (const Layer& l : layers) {
        eng::Sprite* s = eng::Sprite::create(l.image);
        s->setPosition(l.x * sx, l.y * sy);
        s->setScaleX(sx);
        s->setScaleY(sy);
        // The first image is only a placeholder. pickCake makes the plate and the cake opaque, and
        // the other layers appear when a design is chosen for them.
        s->setOpacity(0);
        addChild(s, 0);
        *l.member = s;
    }
}

// The arrays here are parallel and indexed by step, in the same order as kPopups and the cases of
// chooser. Moving an entry in one of them would mix up the nodes of two steps.
void Phase_6_Cake_Decoration::buildChooserPopups() {
    const float sx = POSX(), sy = POSY();
    eng::Layer** popups[] = {&garlandPopup, &lowerIcingPopup, &upperIcingPopup, &fruitPopup, &topperPopup, &platePopup};
    eng::Sprite** items[] = {garlandItems, lowerIcingItems, upperIcingItems, fruitItems, topperItems, plateItems};
    eng::Sprite** closes[] = {&garlandClose, &lowerIcingClose, &upperIcingClose,
                              &fruitClose,   &topperClose,     &plateClose};
    eng::Sprite** backs[] = {&garlandBack, &lowerIcingBack, &upperIcingBack, &fruitBack, &topperBack, &plateBack};
    eng::Vec2* positions[] = {garlandPositions, lowerIcingPositions, upperIcingPositions,
                              fruitPositions,   topperPositions,     platePositions};
    // The build order sets only which popup is drawn above another at the shared z 5; each result
    // is still stored under its step.
    for (int step : CakeDesigns::kBuildOrder) {
        const CakeDesigns::Popup& popupDef = CakeDesigns::kPopups[step];
        eng::Layer* popup = eng::Layer::create();
        popup->setPosition(384 * sx, 512 * sy);
        popup->setScale(0);
        popup->setAnchorPoint(popupDef.anchor);
        addChild(popup, 5);
        *popups[step] = popup;

        eng::Sprite* back = eng::Sprite::create("Phase_6_Popup.png");
        back->setPosition(0, 0);
        back->setScaleX(sx);
        back->setScaleY(sy);
        popup->addChild(back);
        *backs[step] = back;
        eng::Sprite* close = eng::Sprite::create("Phase_6_Close-Button.png");
        close->setPosition(270 * sx, 282 * sy);
        close->setScaleX(sx);
        close->setScaleY(sy);
        popup->addChild(close);
        *closes[step] = close;

        for (int d = 1; d <= popupDef.designs; ++d) {
            positions[step][d - 1] = popupDef.positions[d - 1];
            char name[40];
            // The format comes from the table and must take exactly one integer, the design number
            // counted from 1.
            std::snprintf(name, sizeof name, popupDef.thumbnail, d);
            eng::Sprite* item = eng::Sprite::create(name);
            item->setPosition(popupDef.positions[d - 1].x * sx, popupDef.positions[d - 1].y * sy);
            item->setScaleX(sx);
            item->setScaleY(sy);
            items[step][d - 1] = item;
            popup->addChild(item, popupDef.thumbnailZ);
        }
    }
}

StateValue Phase_6_Cake_Decoration::describeState() const {
    StateValue s = PlacedObjectLayer::describeState();
    s.set("cakeNumber", cakeNumber).set("fruitNumber", fruitNumber).set("stepDone", StateValue::listOf(stepDone));
    s.set("tapLock", tapLock).set("praiseCount", praiseCount).set("lastPart", lastPart);
    StateValue voices = StateValue::object();
    voices.set("topper", topperVoiceDone).set("topping", toppingVoiceDone).set("plate", plateVoiceDone);
    voices.set("design", designVoiceDone).set("place", placeVoiceDone).set("upperDesign", upperDesignVoiceDone);
    s.set("voicesDone", std::move(voices));
    return s;
}

// The base class decides when the check begins; this hook supplies the cake's own method, run
// every frame.
void Phase_6_Cake_Decoration::scheduleDeleteButtonCheck() { schedule(&Phase_6_Cake_Decoration::scheduleRemove); }

// The delete button's tap schedules that switch 0.3 s ahead. If delete mode is left after 0.2 s,
// the switch would still come 0.1 s later without this.
void Phase_6_Cake_Decoration::deleteModeLeft() { unschedule(&Phase_6_Cake_Decoration::changeDeleteBtn); }

// Runs just after applyDesign has stored the choice in fruitNumber, so design 7 spawns
// "cack_fruit_big_7.png".
void Phase_6_Cake_Decoration::func_sample(float) {
    engLog("Click_item_tag=%d", fruitNumber);
    char name[32];
    std::snprintf(name, sizeof name, "cack_fruit_big_%d.png", fruitNumber);
    spawnPlacedObject(name);
    // The button waits until the popup has begun to close, at 0.1 s, and reaches full size 1.1 s
    // after the spawn. With further fruits it is already that size and ends unchanged.
    deleteButton->runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.8f), eng::EaseBackOut::create(eng::ScaleTo::create(0.3f, POSAVG()))}));
}

void Phase_6_Cake_Decoration::scheduleRemove(float) {
    if (liveCount != 0) return;
    // One shrink while nothing is left, not a new one every frame; it starts again only
    // if something grew the button back meanwhile.
    if (deleteButton->getScaleX() == 0 && deleteButton->getScaleY() == 0) return;
    // The scale test above covers a finished shrink, this one a running shrink: for its 0.5 s the
    // scale is not yet zero, and every frame would otherwise add another action.
    if (deleteButton->getActionByTag(kRemoveShrinkTag)) return;
    eng::Action* shrink =
        eng::Sequence::create({eng::DelayTime::create(0), eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, 0))});
    shrink->setTag(kRemoveShrinkTag);
    deleteButton->runAction(shrink);
}

// Takes the position in design units and replaces the duration set in the plist. At z 1000 the
// burst is drawn over the popups at 5 and the settings panel at 100.
void Phase_6_Cake_Decoration::burst(const char* plist, float duration, float x, float y) {
    eng::ParticleSystem* p = eng::ParticleSystem::create(plist);
    p->setScaleX(POSX());
    p->setScaleY(POSY());
    p->setDuration(duration);
    p->setPosition(x * POSX(), y * POSY());
    // Bursts stay with the scene.
    addChild(p, 1000);
}

void Phase_6_Cake_Decoration::touchesMoved(const eng::TouchSet& touches, eng::Event*) { movePlacedObjects(touches); }

void Phase_6_Cake_Decoration::touchesEnded(const eng::TouchSet& touches, eng::Event*) {
    recordTouchPoint(touches);
    selectedTag = 0;
    touchMode = 1;
    // The cake's badge hit: a touch that ends on a visible badge deletes that fruit.
    eng::Touch* t = eng::anyTouch(touches);
    // Goes through the tags up to and including nextTag; a tag without a node is passed over. The
    // lowest matching tag wins, so one touch removes at most one fruit even where badges overlap.
    for (int tag = 0; t && tag <= nextTag; ++tag) {
        eng::Node* fruit = getChildByTag(tag);
        eng::Node* badge = fruit ? fruit->getChildByTag(1) : nullptr;
        if (!badge || !badge->isVisible()) continue;
        // The badge's box is measured in its fruit's space, so the touch is converted there too.
        // This keeps the hit right when the fruit has been turned or pinched.
        if (badge->boundingBox().containsPoint(fruit->convertToNodeSpace(t->getLocation()))) {
            parkObject(fruit);
            return;
        }
    }
    objectGrabbed = false;
    engLog("Position: %.0f %.0f", touchPoint.x, touchPoint.y);
}
