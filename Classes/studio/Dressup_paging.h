#pragma once
// The wings popup of the dress-up scene: 50 wing thumbnails on five swipeable pages of
// ten, a page indicator with tappable dots and a close button. A tap on a thumbnail
// (judged by the pager's Touch_Tap) tells the scene through wing_no and isWingSet.
#include <array>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/Touch.h"

namespace eng {
class Sprite;
class Menu;
class MenuItemImage;
class ParticleSystem;
} // namespace eng
class PagedScrollLayer;

class Dressup_paging : public eng::Layer {
public:
    static constexpr int kPages = 5;
    static constexpr int kPerPage = 10;
    static constexpr int kWings = kPages * kPerPage;

    static Dressup_paging* create();
    bool init() override;

    void touchesBegan(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesMoved(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesEnded(const eng::TouchSet& touches, eng::Event* event) override;
    void keyBackClicked() override;

    // The choice of wing n (1..50; 50 takes the wings off).
    void wing_method(int n);
    void close_popup();
    void touches_Enabled(float dt = 0);
    void changeTouchValue(float dt = 0);
    void slider_texture_wing(float dt = 0);

    // Slot 1..10 of a page; wing n sits in slot ((n - 1) mod 10) + 1 of page ceil(n / 10).
    static eng::Vec2 slotPosition(int slot);

    bool tapLocked;
    eng::Vec2 touchPoint;
    std::array<eng::Vec2, kPerPage> thumbSlots; // slot s at index s - 1
    std::array<eng::Layer*, kPages> wingPages;  // page p at index p - 1
    eng::Sprite* thumbPanelBack;
    eng::Sprite* popupBackdrop;
    eng::Sprite* pageIndicator;
    std::array<eng::Sprite*, kWings> wingThumbs; // wing n at index n - 1
    std::array<eng::Sprite*, kPages> pageDots;   // dot d at index d - 1
    PagedScrollLayer* pager;
    eng::ParticleSystem* wingParticle;
    eng::MenuItemImage* closeItem;
    eng::Menu* closeMenu;
};
