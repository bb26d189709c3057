#pragma once
// The colouring canvas for the picture of DrawingPage. For now the scene holds its
// frame, its burst layer and the picture; brush and palette come with its own work.
#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace eng {
class Scene;
class Sprite;
class Menu;
class MenuItemImage;
} // namespace eng

class Phase6_DrawingView : public eng::Layer {
public:
    static eng::Scene* scene();
    static Phase6_DrawingView* create();
    bool init() override;
    void keyBackClicked() override;
    void method_level(eng::Ref* sender);

    eng::Sprite* background;
    eng::Sprite* picture;
    eng::MenuItemImage* menuButtonItem;
    eng::Menu* menuButtonMenu;
};
