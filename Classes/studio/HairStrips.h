#pragma once
// The two scrolling hair strips of the styling scenes: 50 back-hair thumbnails above,
// 50 front-hair thumbnails below, each thumbnail alone in a pass-through menu so a
// drag scrolls the strip and only a short tap chooses. The owning scene keeps one
// HairStrips, adds the strips to its layer and applies the choice in its callbacks.
#include <array>
#include <functional>

#include "engine/Geometry.h"

namespace eng {
class Node;
class Ref;
class MenuItemImage;
class ScrollView;
} // namespace eng
class PassThroughMenu;

class HairStrips {
public:
    static constexpr int kCount = 50;
    static constexpr int kTagBase = 1000;
    using ItemCallback = std::function<void(eng::Ref* item)>;

    // Layout of a first build (never shown as built: the scenes hide or rebuild it).
    struct FirstBuild {
        float contentWidth;
        float step;
    };

    // The owner layer the strips are added to, and the two thumbnail callbacks.
    void attach(eng::Node* owner, ItemCallback onBack, ItemCallback onFront);

    void buildBack(const FirstBuild& layout);
    void buildFront(const FirstBuild& layout);
    // Throws both strips away, builds them anew and slides every thumbnail in from the
    // left over 1.7 s; the new thumbnails answer taps at once.
    void rebuildAndSlideIn();
    // Shows or hides all 100 menus (back i, then front i).
    void setMenusVisible(bool visible);
    // Switches the touch of all 100 menus (back i, then front i).
    void setMenusTouch(bool on);
    // Both strips back to their start, without animation.
    void resetOffsets();

    // The chosen number 1..50 of a thumbnail item, 0 for anything else.
    static int itemNumber(eng::Ref* item);

    std::array<eng::MenuItemImage*, kCount> backHairItems{};
    std::array<eng::MenuItemImage*, kCount> frontHairItems{};
    std::array<PassThroughMenu*, kCount> backHairMenus{};
    std::array<PassThroughMenu*, kCount> frontHairMenus{};
    eng::ScrollView* backHairStrip = nullptr;
    eng::ScrollView* frontHairStrip = nullptr;

private:
    eng::ScrollView* makeStrip(const eng::Size& view, const eng::Vec2& at, float contentWidth);
    void fillStrip(eng::ScrollView* strip, bool back, float startX, float step, float y,
                   std::array<eng::MenuItemImage*, kCount>& items, std::array<PassThroughMenu*, kCount>& menus);
    void dropStrips();

    eng::Node* m_owner = nullptr;
    ItemCallback m_onBack, m_onFront;
};

// The studio's praise: one of ten voice lines on ten of 25 random values, else silence.
void playRandomPraise();
