/*
 * Builds, slides in, switches and discards two horizontal strips of hair thumbnails. attach must
 * come first, because building adds the strips to the owner and copies the callbacks into the
 * thumbnails. A tap then reaches the owner's callback with the item, whose tag itemNumber turns
 * back into a hair number. The item and menu arrays are plain pointers into the node tree, so they
 * are cleared whenever the strips are removed.
 */
#include "studio/HairStrips.h"

#include <cstdio>

#include "core/GameState.h"
#include "engine/ActionInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"
#include "engine/Random.h"
#include "engine/ScrollView.h"
#include "shell/PassThroughMenu.h"

namespace {

// Thumbnails start this far left of their resting place and all slide in together.
constexpr float kSlideStartX = -5000.f;
// Thumbnail 50 comes to rest at 100 + 150 * 49 = 7450, which leaves 200 of the 7650 content width
// after it. A change to the step or the count needs a new content width.
constexpr float kRestStartX = 100.f;
constexpr float kStep = 150.f;
constexpr float kRestY = 70.f;
constexpr float kFirstBuildY = 112.f;
constexpr float kSlideSeconds = 1.7f;
constexpr float kContentWidth = 7650.f;
constexpr float kContentHeight = 200.f;

const eng::Size kFrontView(860, 150);
const eng::Size kBackView(860, 230);
const eng::Vec2 kFrontAt(0, 140);
const eng::Vec2 kBackAt(0, 299);

// For i = 7 this gives Thumb_Hair7.png for the back strip and Thumb_Hair_cut7.png for the front
// one.
std::string thumbName(bool back, int i) {
    char name[64];
    std::snprintf(name, sizeof name, back ? "Thumb_Hair%d.png" : "Thumb_Hair_cut%d.png", i);
    return name;
}

} // namespace

// Thumbnails keep the callbacks they were built with, so a later attach affects only strips built
// after it.
void HairStrips::attach(eng::Node* owner, ItemCallback onBack, ItemCallback onFront) {
    m_owner = owner;
    m_onBack = std::move(onBack);
    m_onFront = std::move(onFront);
}

// Uses m_owner unchecked, so attach must have set it. The owner's node tree holds the strip; the
// returned pointer is just for access.
eng::ScrollView* HairStrips::makeStrip(const eng::Size& view, const eng::Vec2& at, float contentWidth) {
    eng::ScrollView* strip = eng::ScrollView::create(view);
    strip->setPosition(at);
    strip->setContentSize(eng::Size(contentWidth, kContentHeight));
    strip->setDirection(eng::ScrollDirection::Horizontal);
    m_owner->addChild(strip, 150);
    return strip;
}

void HairStrips::fillStrip(eng::ScrollView* strip, bool back, float startX, float step, float y,
                           std::array<eng::MenuItemImage*, kCount>& items,
                           std::array<PassThroughMenu*, kCount>& menus) {
    // The lambda below captures cb by value, so each thumbnail holds its own copy of the callback
    // and does not refer back to this object. An empty callback makes the tap do nothing.
    const ItemCallback& cb = back ? m_onBack : m_onFront;
    for (int i = 1; i <= kCount; ++i) {
        const std::string pic = thumbName(back, i);
        eng::MenuItemImage* item = eng::MenuItemImage::create(pic, pic, [cb](eng::Ref* s) {
            if (cb) cb(s);
        });
        item->setScale(POSAVG());
        // itemNumber relies on this tag: thumbnail 7 carries 1007.
        item->setTag(kTagBase + i);
        PassThroughMenu* menu = PassThroughMenu::create(item, nullptr);
        menu->setPosition(startX + step * float(i - 1), y);
        // Children of the container move with the content offset, which is what scrolls them.
        strip->getContainer()->addChild(menu);
        items[i - 1] = item;
        menus[i - 1] = menu;
    }
}

// Does not drop an earlier strip, so it is meant for when none exists. The thumbnails stay at
// their slide start, as no move is run here.
void HairStrips::buildBack(const FirstBuild& layout) {
    backHairStrip = makeStrip(kBackView, kBackAt, layout.contentWidth);
    fillStrip(backHairStrip, true, kSlideStartX, layout.step, kFirstBuildY, backHairItems, backHairMenus);
    const eng::Vec2 off = backHairStrip->getContentOffset();
    engLog("offsetX=%3.0f, offsetY=%3.0f", off.x, off.y);
}

void HairStrips::buildFront(const FirstBuild& layout) {
    frontHairStrip = makeStrip(kFrontView, kFrontAt, layout.contentWidth);
    fillStrip(frontHairStrip, false, kSlideStartX, layout.step, kFirstBuildY, frontHairItems, frontHairMenus);
}

// Removing the strips can free their items and menus, so the pointers are nulled at once; the
// visibility and touch switches skip null entries. Without strips this only clears the arrays
// again.
void HairStrips::dropStrips() {
    for (eng::ScrollView* strip : {backHairStrip, frontHairStrip}) {
        if (!strip) continue;
        strip->getContainer()->removeAllChildren();
        strip->removeFromParentAndCleanup(true);
    }
    backHairStrip = frontHairStrip = nullptr;
    backHairItems.fill(nullptr);
    frontHairItems.fill(nullptr);
    backHairMenus.fill(nullptr);
    frontHairMenus.fill(nullptr);
}

void HairStrips::rebuildAndSlideIn() {
    dropStrips();

    frontHairStrip = makeStrip(kFrontView, kFrontAt, kContentWidth);
    fillStrip(frontHairStrip, false, kSlideStartX, kStep, kRestY, frontHairItems, frontHairMenus);
    // Each menu travels the same 5100 to the right, so the spacing holds during the slide:
    // thumbnail 3 goes from -4700 to 400.
    for (int i = 1; i <= kCount; ++i)
        frontHairMenus[i - 1]->runAction(
            eng::MoveTo::create(kSlideSeconds, eng::Vec2(kRestStartX + kStep * float(i - 1), kRestY)));

    // Both strips have the same order in the owner, so the back strip, added second, draws over
    // the front one where they meet.
    backHairStrip = makeStrip(kBackView, kBackAt, kContentWidth);
    const eng::Vec2 off = backHairStrip->getContentOffset();
    engLog("offsetX=%3.0f, offsetY=%3.0f", off.x, off.y);
    fillStrip(backHairStrip, true, kSlideStartX, kStep, kRestY, backHairItems, backHairMenus);
    for (int i = 1; i <= kCount; ++i)
        backHairMenus[i - 1]->runAction(
            eng::MoveTo::create(kSlideSeconds, eng::Vec2(kRestStartX + kStep * float(i - 1), kRestY)));
}

// Only the thumbnails' menus are switched; the scroll views themselves stay as they are. Before
// the first build it does nothing.
void HairStrips::setMenusVisible(bool visible) {
    for (int i = 0; i < kCount; ++i) {
        if (backHairMenus[i]) backHairMenus[i]->setVisible(visible);
        if (frontHairMenus[i]) frontHairMenus[i]->setVisible(visible);
    }
}

// Leaves the scroll views' own touch alone, so this stops choices but does not by itself stop
// scrolling.
void HairStrips::setMenusTouch(bool on) {
    for (int i = 0; i < kCount; ++i) {
        if (backHairMenus[i]) backHairMenus[i]->setTouchEnabled(on);
        if (frontHairMenus[i]) frontHairMenus[i]->setTouchEnabled(on);
    }
}

void HairStrips::resetOffsets() {
    if (backHairStrip) backHairStrip->setContentOffset(eng::Vec2(0, 0), false);
    if (frontHairStrip) frontHairStrip->setContentOffset(eng::Vec2(0, 0), false);
}

// Tag 1007 gives 7, while 1000 and 1051 give 0. A null item or one that is no node also gives 0,
// so callers must check for 0 before using the number.
int HairStrips::itemNumber(eng::Ref* item) {
    auto* node = dynamic_cast<eng::Node*>(item);
    if (!node) return 0;
    const int n = node->getTag() - kTagBase;
    return (n >= 1 && n <= kCount) ? n : 0;
}

// Each of the ten listed values has a chance of about 1 in 25, so a call speaks about two times in
// five.
void playRandomPraise() {
    const char* line = nullptr;
    switch (arc4random() % 25u) {
    case 0:
        line = "amazing .mp3";
        break;
    case 2:
        line = "beautiful .mp3";
        break;
    case 4:
        line = "fantastic .mp3";
        break;
    case 6:
        line = "good job .mp3";
        break;
    case 8:
        line = "looks cool .mp3";
        break;
    case 12:
        line = "mind blowing .mp3";
        break;
    case 14:
        line = "preety .mp3";
        break;
    case 16:
        line = "wonderful .mp3";
        break;
    case 21:
        line = "looks so good .mp3";
        break;
    case 24:
        line = "wow.mp3";
        break;
    default:
        break;
    }
    // For the other 15 values line is still null and nothing is played.
    if (line) eng::AudioEngine::getInstance()->playEffect(line);
}
