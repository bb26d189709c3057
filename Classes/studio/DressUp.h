#pragma once
// The dress-up scene: the chosen character dressed from the side panel's clothing
// popups, the two hair strips and the paged wings popup, wearing the makeup chosen in
// the makeup scene. The choices live in the game-state globals, so a later visit shows
// her as she was left. The clothing popups are in OutfitPopup.cpp, the strips in
// HairStrips.
#include "shell/ShareControls.h"
#include <vector>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/Touch.h"
#include "studio/HairStrips.h"

namespace eng {
class Scene;
class Node;
class Sprite;
class Menu;
class MenuItemImage;
class ParticleSystem;
class Ref;
} // namespace eng
class PassThroughMenu;
struct GarmentSlot;

class DressUp : public eng::Layer, public ShareControls {
public:
    int shareViewId() const override { return 1; }
    void hideControlsForShare() override;
    void restoreControlsAfterShare() override;

    static eng::Scene* scene();
    static DressUp* create();
    bool init() override;

    void touchesBegan(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesMoved(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesEnded(const eng::TouchSet& touches, eng::Event* event) override;
    void keyBackClicked() override;

    // Shows or hides the six side buttons (not their background).
    void sidePanelVisible(bool visible);
    // Gives the four clothing panels scale 0 and touch off.
    void Hide_All_Panel();
    // Switches the touch of the settings panel's four menus.
    void settingEnable(bool on);
    // The sparkle after a choice: sound, locks cleared, burst at the dress.
    void particle_method(float dt = 0);
    void method_level();

    // Clothing popups (OutfitPopup.cpp).
    void Create_All_Panel();
    void Dress_Thumb_Panel_Touch(eng::Ref* item);
    void Top_Thumb_Panel_Touch(eng::Ref* item);
    void Bottom_Thumb_Panel_Touch(eng::Ref* item);
    void Shoes_Thumb_Panel_Touch(eng::Ref* item);
    // The one handler behind the four: applies item `item` of the slot.
    void garmentThumbTapped(const GarmentSlot& slot, eng::Ref* item);

    // Hair strips (the shared component does the building and switching).
    void createScrlHair();
    void createScrlHairCut();
    void effectSubScrl();
    void setsubScrlVisible(bool visible);
    void setsubScrlTouch(eng::Node* node, bool on);
    void allowTouch(float dt = 0);
    void clickOnHair(eng::Ref* item);
    void clickOnHairCut(eng::Ref* item);
    // The sounds, praise and sparkle burst of a hair choice, over the hair shown.
    void hairChosenFeedback(eng::Sprite* hair);
    void randomAppreciation();
    void closeBtn();

    // Face.
    void LiveExpression(float dt = 0);
    void Happy_Expression_Left();
    void Happy_Expression_Right();
    void Normal_Expression();
    void ResetToNormal(float dt = 0);
    void BlinkingEyeExpression(float dt = 0);
    void fun_eyeRotateStart(eng::Vec2 p);
    void fun_eyeRotateStop();

    // Per-frame and one-shot steps.
    void check_wing_set(float dt = 0);
    void setWing();
    void button_texture(float dt = 0);
    void Startup_Vocal(float dt = 0);
    void checkComplete(float dt = 0);

    // --- members ---------------------------------------------------------------
    eng::Sprite* background;
    eng::Sprite *body, *face, *eyelids, *eyeBack;
    eng::Sprite *backHairSprite, *frontHairSprite, *topSprite, *dressSprite, *bottomSprite, *shoesSprite, *wingsSprite;
    eng::Sprite *blushSprite, *earringSprite, *eyeLashSprite, *eyeShadowSprite, *lipsSprite;
    eng::Sprite *irisA, *irisB;
    eng::Sprite* stars[4];

    eng::Sprite* sidePanelBackground;
    eng::Sprite *hairButton, *topButton, *bottomButton, *dressButton, *shoesButton, *wingsButton;
    bool hairButtonOn, topButtonOn, bottomButtonOn, dressButtonOn, shoesButtonOn, wingsButtonOn;

    eng::Layer* popupContainer;
    eng::Sprite* popupCloseButton;
    eng::Layer *dressPanel, *topPanel, *bottomPanel, *shoesPanel;
    bool dressLock, topLock, bottomLock, shoesLock, lastTapSelected;
    // Thumbnail items and their menus per slot, item n at index n - 1.
    std::vector<eng::MenuItemImage*> dressThumbs, topThumbs, bottomThumbs, shoesThumbs;
    std::vector<PassThroughMenu*> dressMenus, topMenus, bottomMenus, shoesMenus;
    eng::ParticleSystem *dressBurst, *topBurst, *bottomBurst, *shoesBurst;

    eng::Layer* hairSubPanel;
    eng::Menu* stripCloseMenu;
    eng::MenuItemImage* stripCloseItem;
    HairStrips hairStrips;
    bool hairStripsOpen;
    eng::ParticleSystem* hairBurst;

    eng::ParticleSystem* sparkle;
    eng::Vec2 touchPoint;
    eng::Vec2 irisAHome, irisBHome;
    float eyeFollowFactor;
    bool expressionReady;

    eng::MenuItemImage* menuButton;
    eng::Menu* menuButtonMenu;

    // The side buttons' three branches: a clothing popup, the hair strips, the wings.
    void openClothingPopup(const GarmentSlot& slot);
    void openHairStrips();
    void openWingsPopup();

private:
    void closeClothingPopupByBox();
    void setSideFlags(bool hair, bool top, bool bottom, bool dress, bool shoes, bool wings);
};
