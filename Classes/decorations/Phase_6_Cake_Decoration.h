#pragma once
// The cake decoration: cake, plate, garland, toppings and teddy chosen in popups, fruits
// placed by drag. For now the scene holds its frame, the cake's background and the
// delete control the share step reads; the popups come with the cake's own work.
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "shell/ShareControls.h"

namespace eng {
class Scene;
class Sprite;
class Menu;
class MenuItemImage;
} // namespace eng

class Phase_6_Cake_Decoration : public eng::Layer, public ShareControls {
public:
    int shareViewId() const override { return 2; }
    void hideControlsForShare() override;
    void restoreControlsAfterShare() override;

    static eng::Scene* scene();
    static Phase_6_Cake_Decoration* create();
    bool init() override;

    void touchesBegan(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesMoved(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesEnded(const eng::TouchSet& touches, eng::Event* event) override;
    void keyBackClicked() override;

    void method_level(eng::Ref* sender);
    void previous_action(eng::Ref* sender);
    // Badges (tag-1 children) of the placed fruits, tags 0..nextTag, shown / hidden.
    void ShowCloseButton();
    void HideCloseButton();

    eng::MenuItemImage* menuButtonItem;
    eng::Menu* menuButtonMenu;
    eng::MenuItemImage* previousItem;
    eng::Menu* previousMenu;
    eng::Sprite* background;
    eng::Vec2 touchPoint;
    int nextTag;
    int liveCount;
    // 1 delete mode off, 2 on (badges shown).
    int deleteMode;
    eng::Sprite* deleteButton;

private:
    void recordTouch(const eng::TouchSet& touches);
};
