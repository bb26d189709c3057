#pragma once
// The colouring book's page picker: fourteen pictures on a pager that slides in to
// page 1; from 5.5 s a tap on the picture opens the canvas for the page shown with a
// page turn. It follows the Java host's banner squeeze like the home screen.
#include "shell/PagePickerLayer.h"

namespace eng {
class Scene;
class Sprite;
class Menu;
class MenuItemImage;
} // namespace eng
class PagedScrollLayer;

class DrawingView_Paging : public PagePickerLayer {
public:
    static constexpr int kPageCount = 14;
    static eng::Scene* scene();
    static DrawingView_Paging* create();
    bool init() override;

    void touchesEnded(const eng::TouchSet& touches, eng::Event* event) override;
    void keyBackClicked() override;

    void createScrollviewObject();
    void soundLetsColor(float dt = 0);
    void changeScene(float dt = 0);
    void menu_action(eng::Ref* sender);
    void ScaleMyView_Init();
    void ScaleMyView(float dt = 0);

    eng::Sprite* background;
    PagedScrollLayer* pager;
    eng::Layer* pageLayers[kPageCount];
    eng::MenuItemImage* previousButton;
    eng::Menu* previousMenu;
    eng::Sprite* pagePictures[kPageCount];
};
