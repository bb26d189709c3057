#pragma once
// The matching-pairs game, one level per scene (fnd_obj_level). For now the scene holds
// its frame, its four burst layers and the level it was built for; the cards come with
// the game's own work.
#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace eng {
class Scene;
class Sprite;
class Menu;
class MenuItemImage;
} // namespace eng

class Find_the_objects : public eng::Layer {
public:
    static eng::Scene* scene();
    static Find_the_objects* create();
    bool init() override;

    void touchesBegan(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesEnded(const eng::TouchSet& touches, eng::Event* event) override;
    void keyBackClicked() override;

    void method_level(eng::Ref* sender);

    eng::Vec2 touch_point;
    // The level this scene plays: fnd_obj_level when it was created.
    int level;
    eng::Sprite* background;
    eng::Sprite* black_part;
    eng::MenuItemImage* menu_button_item;
    eng::Menu* menu_button_menu;
};
