// The dress-up scene's clothing popups: the four thumbnail grids and the handler
// family that applies a garment choice.
#include "studio/OutfitPopup.h"

#include <cstdio>
#include <string>

#include "core/GameState.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "shell/PassThroughMenu.h"
#include "studio/DressUp.h"
#include "studio/NumberedName.h"

// Rows stand in GarmentSlotId order: the handlers below index the table with kSlotDress and its
// siblings, and Create_All_Panel pairs row s with handlers[s]. Fields are filled by position, so
// they must follow the order of GarmentSlot. Tag bases lie 1000 apart and the longest slot has 20
// items, so tags such as 1001..1010 and 4001..4020 can't collide.
const GarmentSlot kGarmentSlots[kGarmentSlotCount] = {
    {"dress",
     &Dress_var,
     1,
     0,
     &DressUp::dressSprite,
     "DressUp_dress_ (%d).png",
     "Thumb_dress_thumb_ (%d).png",
     &DressUp::dressPanel,
     &DressUp::dressLock,
     &DressUp::dressThumbs,
     &DressUp::dressMenus,
     &DressUp::dressBurst,
     1000,
     10,
     GarmentLook::Dress,
     1.2f,
     "2.sparkle for top.mp3",
     {"wow preety .mp3", "very beautiful .mp3", "nice choice .mp3", "awesome .mp3", "preetiest .mp3"},
     "choose a dress.mp3"},
    {"top",
     &Top_var,
     2,
     1,
     &DressUp::topSprite,
     "DressUp_top_ (%d).png",
     "Thumb_top_thumb_ (%d).png",
     &DressUp::topPanel,
     &DressUp::topLock,
     &DressUp::topThumbs,
     &DressUp::topMenus,
     &DressUp::topBurst,
     2000,
     10,
     GarmentLook::TopAndBottom,
     1.0f,
     "4.sparkle for full dress.mp3",
     {"wow .mp3", "beautiful .mp3", "looking very preety .mp3", "awesome .mp3", "looking very nice .mp3"},
     "choose a top for her .mp3"},
    {"bottom",
     &Bottom_var,
     3,
     2,
     &DressUp::bottomSprite,
     "DressUp_bottom_ (%d).png",
     "Thumb_bottom_thumb_ (%d).png",
     &DressUp::bottomPanel,
     &DressUp::bottomLock,
     &DressUp::bottomThumbs,
     &DressUp::bottomMenus,
     &DressUp::bottomBurst,
     3000,
     10,
     GarmentLook::TopAndBottom,
     1.0f,
     "3.sparkle for bottom.mp3",
     {"amazing pattern .mp3", "it's so beautiful.mp3", "it's looking very beatiful .mp3", "wow preety .mp3",
      "nice choice .mp3"},
     "select the skirt .mp3"},
    {"shoes",
     &Shoes_var,
     4,
     3,
     &DressUp::shoesSprite,
     "DressUp_shoes_ (%d).png",
     "Thumb_shoes_thumb_ (%d).png",
     &DressUp::shoesPanel,
     &DressUp::shoesLock,
     &DressUp::shoesThumbs,
     &DressUp::shoesMenus,
     &DressUp::shoesBurst,
     4000,
     20,
     GarmentLook::Shoes,
     1.0f,
     "5. sparkle for shoe.mp3",
     {"great color.mp3", "very beautiful .mp3", "awesome .mp3", "wow .mp3", "preetiest .mp3"},
     "select the footwear .mp3"},
};

namespace {

// Ten items: three rows of three and the tenth centred below.
const eng::Vec2 kTenGrid[10] = {{182, 745}, {393, 745}, {585, 745}, {182, 561}, {393, 561},
                                {585, 561}, {182, 384}, {393, 384}, {585, 384}, {393, 225}};
// Four columns 143 units apart and five rows 135 apart give exactly the 20 places that the shoes
// slot needs.
const float kShoeColumns[4] = {182, 325, 468, 611};
const float kShoeRows[5] = {745, 610, 475, 340, 205};

} // namespace

// Positions are unscaled; the caller multiplies them by POSX and POSY. Item 7 of 10 takes
// kTenGrid[6], (182, 384), while item 7 of 20 falls in column 6 % 4 = 2 and row 6 / 4 = 1, (468,
// 610). The origin answers an n outside the slot, and the final % 5 keeps the row index inside its
// array.
eng::Vec2 garmentThumbPosition(int itemCount, int n) {
    if (n < 1 || n > itemCount) return eng::Vec2(0, 0);
    if (itemCount <= 10) return kTenGrid[n - 1];
    return eng::Vec2(kShoeColumns[(n - 1) % 4], kShoeRows[((n - 1) / 4) % 5]);
}

// Builds one panel per table row and stores the panel, thumbnails and menus in the members the row
// points to. Each thumbnail gets a tag that garmentThumbTapped later turns back into its item
// number.
void DressUp::Create_All_Panel() {
    using Handler = void (DressUp::*)(eng::Ref*);
    // Same order as GarmentSlotId; a swapped pair would send taps on one slot's thumbnails to
    // another slot.
    static const Handler handlers[kGarmentSlotCount] = {
        &DressUp::Dress_Thumb_Panel_Touch, &DressUp::Top_Thumb_Panel_Touch, &DressUp::Bottom_Thumb_Panel_Touch,
        &DressUp::Shoes_Thumb_Panel_Touch};
    const float sx = POSX(), sy = POSY();
    for (int s = 0; s < kGarmentSlotCount; ++s) {
        const GarmentSlot& slot = kGarmentSlots[s];
        eng::Layer* panel = eng::Layer::create();
        addChild(panel, 10000);
        // Scale 0 with touch off keeps a new panel invisible and inert until it is opened.
        panel->setTouchEnabled(false);
        panel->setScale(0);
        this->*slot.panel = panel;

        auto& thumbs = this->*slot.thumbs;
        auto& menus = this->*slot.menus;
        // Both lists get their full length first, because the loop writes by index: item n lives
        // at n - 1.
        thumbs.assign(size_t(slot.itemCount), nullptr);
        menus.assign(size_t(slot.itemCount), nullptr);
        const Handler handler = handlers[s];
        for (int n = 1; n <= slot.itemCount; ++n) {
            eng::MenuItemImage* item = eng::MenuItemImage::create(
                numbered(slot.thumbPattern, n), "", [this, handler](eng::Ref* r) { (this->*handler)(r); });
            item->setScale(sx, sy);
            thumbs[size_t(n - 1)] = item;
            // Every thumbnail has a menu of its own, and the menu rather than the item carries the
            // grid position. garmentThumbTapped relies on this when it places the burst.
            PassThroughMenu* menu = PassThroughMenu::create(item, nullptr);
            menus[size_t(n - 1)] = menu;
            item->setTag(slot.tagBase + n);
            panel->addChild(menu, 200000);
        }
        for (int n = 1; n <= slot.itemCount; ++n) {
            const eng::Vec2 p = garmentThumbPosition(slot.itemCount, n);
            menus[size_t(n - 1)]->setPosition(sx * p.x, sy * p.y);
        }
    }
}

// These four only bind a table row; which garment was tapped travels in the sender's tag.
void DressUp::Dress_Thumb_Panel_Touch(eng::Ref* item) { garmentThumbTapped(kGarmentSlots[kSlotDress], item); }
void DressUp::Top_Thumb_Panel_Touch(eng::Ref* item) { garmentThumbTapped(kGarmentSlots[kSlotTop], item); }
void DressUp::Bottom_Thumb_Panel_Touch(eng::Ref* item) { garmentThumbTapped(kGarmentSlots[kSlotBottom], item); }
void DressUp::Shoes_Thumb_Panel_Touch(eng::Ref* item) { garmentThumbTapped(kGarmentSlots[kSlotShoes], item); }

// Applies one tap: validates the sender, shows the right layers, locks the slot, starts the
// popup's delayed close, then wears the item or takes it off and adds sound and particles. Every
// rejection comes before the first change of state.
void DressUp::garmentThumbTapped(const GarmentSlot& slot, eng::Ref* sender) {
    auto* item = dynamic_cast<eng::MenuItemImage*>(sender);
    if (!item) return;
    // A reference, so the assignment further down sets the scene's own flag. Each slot has its own
    // lock, and a locked slot ignores further taps.
    bool& lock = this->*slot.lock;
    if (lock) return;
    const int n = item->getTag() - slot.tagBase;
    // n - 1 indexes the menus at the end, so a foreign tag has to stop here.
    if (n < 1 || n > slot.itemCount) {
        engLog("garment %s: item tag %d outside the panel", slot.name, item->getTag());
        return;
    }
    const float sx = POSX(), sy = POSY(), avg = POSAVG();

    settingEnable(true);
    // A dress and a top with bottom exclude each other. Choosing either a top or a bottom brings
    // both sprites back, while shoes leave the other layers alone.
    switch (slot.look) {
    case GarmentLook::Dress:
        bottomSprite->setVisible(false);
        dressSprite->setVisible(true);
        topSprite->setVisible(false);
        break;
    case GarmentLook::TopAndBottom:
        bottomSprite->setVisible(true);
        dressSprite->setVisible(false);
        topSprite->setVisible(true);
        break;
    case GarmentLook::Shoes:
        break;
    }

    // The mark counts every accepted tap, also one that takes the item off again.
    complete_dressup[slot.completeIndex] = true;
    lock = true;
    // The side panel acts again at once; the popup itself stays up for a second.
    popup_open = 0;

    // Touch goes off at once on the container and the panel, but both stay visible for a second
    // before a zero-length scale hides them.
    for (eng::Layer* closing : {popupContainer, this->*slot.panel}) {
        closing->setTouchEnabled(false);
        eng::Action* close =
            closing->runAction(eng::Sequence::create({eng::DelayTime::create(1.0f), eng::ScaleTo::create(0.f, 0.f)}));
        close->setTag(kDelayedCloseTag);
    }

    engLog("Shape Item Tag %d", n);
    item->runAction(eng::Sequence::create({eng::ScaleTo::create(0.2f, 0.6f * avg), eng::ScaleTo::create(0.2f, avg)}));

    int& choice = *slot.choice;
    int& remembered = preValue[slot.preValueIndex];
    eng::Sprite* worn = this->*slot.worn;
    choice = n;
    // Compare before remembered is overwritten. With nothing remembered, tapping item 4 shows
    // picture 4 and stores 4 in choice and remembered; a second tap shows picture 1 and sets both
    // to 0.
    if (n == remembered) {
        // Tapping the worn item again takes it off: picture 1, not the character's
        // default, is intended.
        worn->setVisible(true);
        worn->setTexture(numbered(slot.wornPattern, 1));
        choice = 0;
        lastTapSelected = false;
    } else {
        worn->setVisible(true);
        worn->setTexture(numbered(slot.wornPattern, n));
        lastTapSelected = true;
        remembered = n;
    }
    // Forgetting the item lets a third tap on it count as a fresh choice.
    if (!lastTapSelected) remembered = 0;

    scheduleOnce(&DressUp::particle_method, slot.sparkleDelay);
    auto* audio = eng::AudioEngine::getInstance();
    audio->playEffect(slot.choiceSound);
    // The divisor equals the length of GarmentSlot::praise; the unsigned remainder keeps the index
    // within 0..4.
    audio->playEffect(slot.praise[arc4random() % 5u]);

    eng::ParticleSystem* burst = eng::ParticleSystem::create("click_parti.plist");
    this->*slot.burst = burst;
    burst->setScaleX(sx);
    burst->setScaleY(sy);
    addChild(burst, 10000);
    burst->resetSystem();
    const auto& menus = this->*slot.menus;
    // The burst is a child of the scene, not of the panel, so the panel's collapse doesn't shrink
    // it.
    burst->setPosition(menus[size_t(n - 1)] ? menus[size_t(n - 1)]->getPosition() : item->getPosition());
}
