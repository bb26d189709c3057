#pragma once
// The tree picker: three trees on a pager; a tap on the tree shown opens the tree
// decoration with that tree (tree_select_level, kept by the pager).
#include "shell/PagePickerLayer.h"

namespace eng {
class Scene;
class Sprite;
class Menu;
class MenuItemImage;
} // namespace eng
class PagedScrollLayer;

class Tree_view_Level_Screen : public PagePickerLayer {
public:
    static constexpr int kTreeCount = 3;
    static eng::Scene* scene();
    static Tree_view_Level_Screen* create();
    bool init() override;

    void touchesEnded(const eng::TouchSet& touches, eng::Event* event) override;
    void keyBackClicked() override;

    void createScrollviewObject();
    void Startup_Vocal(float dt = 0);
    void soundSelectTree(float dt = 0);
    void changeScene(float dt = 0);
    void changeTouch(float dt = 0);
    void menu_action(eng::Ref* sender);

    eng::Sprite* background;
    PagedScrollLayer* pager;
    eng::Layer* pageLayers[kTreeCount];
    eng::MenuItemImage* previousItem;
    eng::Menu* previousMenu;
    eng::Sprite* treeSprites[kTreeCount];
};
