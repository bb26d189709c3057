#pragma once
// The catch-the-notes music game. For now the scene holds its frame and its burst
// layer; the game comes with its own work.
#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace eng {
class Scene;
class Sprite;
class Menu;
class MenuItemImage;
} // namespace eng

class Music_view : public eng::Layer {
public:
    static eng::Scene* scene();
    static Music_view* create();
    bool init() override;
    void keyBackClicked() override;
    void method_level(eng::Ref* sender);

    eng::Sprite* background;
    eng::MenuItemImage* menuButtonItem;
    eng::Menu* menuButtonMenu;
};
