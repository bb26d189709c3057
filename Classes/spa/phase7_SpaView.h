#pragma once
// The spa: a face treatment with tools taken from a five-page tool pager. For now the
// scene holds its frame, the face, the tool pages and the nodes the pager resets after
// every page turn; the tools themselves come with the spa's own work.
#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace eng {
class Scene;
class Sprite;
class Menu;
class MenuItemImage;
} // namespace eng
class PagedScrollLayer;

class phase7_SpaView : public eng::Layer {
public:
    static eng::Scene* scene();
    static phase7_SpaView* create();
    bool init() override;

    void touchesBegan(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesMoved(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesEnded(const eng::TouchSet& touches, eng::Event* event) override;
    void keyBackClicked() override;

    void method_level(eng::Ref* sender);
    void Startup_Vocal(float dt = 0);
    void start_vocal(float dt = 0);

    eng::MenuItemImage* menuButtonItem;
    eng::Menu* menuButtonMenu;
    eng::Vec2 touchPoint;
    eng::Sprite* background;
    eng::Sprite* character;
    eng::Sprite* toolPanel;
    // Opacity 0 hides a mask; the pager clears all three after a page turn.
    eng::Sprite *mask1Overlay, *mask2Overlay, *mask3Overlay;
    // The slices on the eyes: 255 shown, 0 not.
    eng::Sprite *eyeCucumberA, *eyeCucumberB;
    eng::Sprite *page1Shower, *page2Shower, *page4Shower;
    eng::Sprite *cucumberPlate, *plateSliceA, *plateSliceB;
    PagedScrollLayer* pager;
    eng::Layer* pages[5];

private:
    void recordTouch(const eng::TouchSet& touches);
};
