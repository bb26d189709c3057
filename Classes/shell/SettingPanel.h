#pragma once
// The settings panel of the activity scenes: a gear that fans out menu, sound and
// share buttons with a spin-and-pop. Every activity parks its buttons off screen at
// once (Hide_Buttons); the completion step (panelState 1, Setting(), a pulsing
// menuItem) still runs there. Share writes "Image_Save.png" of the activity without
// its controls and asks the Java host for its share sheet.
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "shell/StateValue.h"

namespace eng {
class Menu;
class MenuItemImage;
class Ref;
} // namespace eng

class SettingPanel : public eng::Layer {
public:
    static SettingPanel* create();
    // The panelState of the panel among `layer`'s children, for the layer's state
    // section; null when it has none. It is looked up there because the activity's
    // global may belong to another scene of the same kind.
    static StateValue stateAmongChildrenOf(const eng::Node* layer);
    bool init() override;

    // They only record the point; the panel never switches its own touch on.
    void touchesBegan(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesMoved(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesEnded(const eng::TouchSet& touches, eng::Event* event) override;

    // The four button menus to the engine point (1e8, 1e8).
    void Hide_Buttons();
    // The four items invisible / visible; menus keep their places and touch.
    void SettingHide();
    void SettingShow();
    // Opens (panelState 1) or closes (2) the panel.
    void Setting();
    void Sound();
    void Menu();
    void Share();
    // Touch of the menu, sound and share menus (the gear's is never changed).
    void fun_settingTouchOn(float dt = 0);
    void fun_settingTouchOff(float dt = 0);
    void changeSharingTouch(float dt = 0);

    eng::Vec2 touchPoint;
    bool isSharing;
    // 1 closed, 2 open.
    int panelState;
    eng::MenuItemImage* gearItem;
    eng::Menu* gearMenu;
    eng::MenuItemImage* menuItem;
    eng::Menu* menuButtonMenu;
    eng::MenuItemImage* soundItem;
    eng::Menu* soundMenu;
    eng::MenuItemImage* shareItem;
    eng::Menu* shareMenu;

private:
    void recordTouch(const eng::TouchSet& touches);
    void hideActivityControls();
    void restoreActivityControls();
    void setItemsVisible(bool visible);
};
