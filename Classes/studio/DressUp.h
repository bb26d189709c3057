#pragma once
// The dress-up scene: the chosen character dressed from the side panel's clothing
// popups, the two hair strips and the paged wings popup, wearing the makeup chosen in
// the makeup scene. The choices live in the game-state globals, so a later visit shows
// her as she was left. The clothing popups are in OutfitPopup.cpp, the strips in
// HairStrips.
#include <vector>

#include "engine/Geometry.h"
#include "engine/Touch.h"
#include "studio/StudioScene.h"

namespace eng {
class Scene;
}
class PassThroughMenu;
struct GarmentSlot;

class DressUp : public StudioScene {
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

    // Shows or hides the six side buttons (not their background).
    void sidePanelVisible(bool visible);
    // Gives the four clothing panels scale 0 and touch off.
    void Hide_All_Panel();
    // Switches the touch of the settings panel's four menus.
    void settingEnable(bool on);
    // The sparkle after a choice: sound, locks cleared, burst at the dress.
    void particle_method(float dt = 0);

    // Clothing popups (OutfitPopup.cpp).
    void Create_All_Panel();
    void Dress_Thumb_Panel_Touch(eng::Ref* item);
    void Top_Thumb_Panel_Touch(eng::Ref* item);
    void Bottom_Thumb_Panel_Touch(eng::Ref* item);
    void Shoes_Thumb_Panel_Touch(eng::Ref* item);
    // The one handler behind the four: applies item `item` of the slot.
    void garmentThumbTapped(const GarmentSlot& slot, eng::Ref* item);

    // Hair strips: the back strip's first build and the choices on this scene's hair.
    void createScrlHair();
    void clickOnHair(eng::Ref* item);
    void clickOnHairCut(eng::Ref* item);
    // The sounds, praise and sparkle burst of a hair choice, over the hair shown.
    void hairChosenFeedback(eng::Sprite* hair);
    void closeBtn();

    // Face: blinks, and the irises following a finger.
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
    eng::Sprite *topSprite, *dressSprite, *bottomSprite, *shoesSprite, *wingsSprite;
    eng::Sprite *blushSprite, *earringSprite, *eyeLashSprite, *eyeShadowSprite, *lipsSprite;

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

    eng::Menu* stripCloseMenu;
    eng::MenuItemImage* stripCloseItem;
    bool hairStripsOpen;

    eng::ParticleSystem* sparkle;
    eng::Vec2 irisAHome, irisBHome;
    float eyeFollowFactor;

    // The side buttons' three branches: a clothing popup, the hair strips, the wings.
    void openClothingPopup(const GarmentSlot& slot);
    void openHairStrips();
    void openWingsPopup();

protected:
    float glanceDistance() const override { return 3.f; }

private:
    void closeClothingPopupByBox();
    void setSideFlags(bool hair, bool top, bool bottom, bool dress, bool shoes, bool wings);
};
