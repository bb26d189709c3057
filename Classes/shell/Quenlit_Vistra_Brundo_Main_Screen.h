#pragma once
// The home screen: the title in the game language dropping in, the character with her
// wings and sparkle, the bouncing play button (to the activity picker), the language
// button (the language popup) and the settings strip in the top-left corner. Every
// visit starts play afresh (the dress-up, makeup and pairs-game choices are reset).
#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace eng {
class Scene;
class Sprite;
class Menu;
class MenuItemImage;
class Ref;
} // namespace eng
class LanguageSelection;

class Quenlit_Vistra_Brundo_Main_Screen : public eng::Layer {
public:
    static eng::Scene* scene();
    static Quenlit_Vistra_Brundo_Main_Screen* create();
    ~Quenlit_Vistra_Brundo_Main_Screen() override;
    bool init() override;

    void touchesBegan(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesMoved(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesEnded(const eng::TouchSet& touches, eng::Event* event) override;
    void keyBackClicked() override;

    void setSprites();
    // The play button (tag 100): ignored while busy; sound, burst, picker 0.6 s later.
    void Btnclick(eng::Ref* sender);
    void particlePlayButton();
    void changeScene(float dt = 0);
    void stopmultiClick(float dt = 0);
    void Startup_Vocal(float dt = 0);
    // Follows the host's banner squeeze; stopped for good by the strip's share.
    void ScaleMyView(float dt = 0);

    // The settings strip (Quenlit_Vistra_Brundo_Main_Screen_Strip.cpp).
    void create_SettingPanel();
    void ActionOnSettingPanel(eng::Ref* sender);
    void EnabledPanel(float dt = 0);
    void DisabledPanel();
    void HideSettingPanel();
    void ShowSettingPanel();

    static constexpr int kPlayTag = 100;
    static constexpr int kGearTag = 1000;
    static constexpr int kSoundTag = 1002;
    static constexpr int kShareTag = 1003;

    eng::Vec2 touchPoint;
    LanguageSelection* languagePopup;
    bool isBusy;
    eng::Sprite* background;
    eng::Sprite* titlePanel;
    eng::Sprite* titleWords[4];
    eng::Sprite *characterSprite, *wingsAnimation, *sparkleSprite;
    eng::Sprite* languageButton;
    eng::MenuItemImage* playItem;
    eng::Menu* playMenu;

    eng::MenuItemImage *gearItem, *soundItem, *shareItem;
    eng::Menu* stripMenu;
    // 0 closed, 1 open.
    int stripState;
    // The strip's last click sound, stopped before the next one.
    unsigned lastClickId;

private:
    void resetPlayState();
    void recordTouch(const eng::TouchSet& touches);
    void shareScreen();
};
