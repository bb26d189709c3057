#pragma once
// The makeup scene: the character's back and front hair from the two hair strips and
// six colour categories (eye colour, lips, blush, eye shadow, eye lashes, earrings)
// from colour panels opened by a sliding strip of category buttons. The choices live
// in the game-state globals, which the dress-up scene shows as well. The colour panels
// and the completion rule are in MakeupColourPanels.cpp.
#include "shell/ShareControls.h"
#include <array>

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
class ScrollView;
class Ref;
} // namespace eng
class PassThroughMenu;
struct ColourCategory;

class MakeupView : public eng::Layer, public ShareControls {
public:
    int shareViewId() const override { return 5; }
    void hideControlsForShare() override;
    void restoreControlsAfterShare() override;

    // Categories 0 hair, 1 eye colour, 2 lips, 3 blush, 4 eye shadow, 5 eye lashes,
    // 6 earrings; category k has the button tag 1001 + k.
    static constexpr int kCategories = 7;
    static constexpr int kColourCategories = 6;
    static constexpr int kColours = 10;

    static eng::Scene* scene();
    static MakeupView* create();
    bool init() override;

    void touchesBegan(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesMoved(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesEnded(const eng::TouchSet& touches, eng::Event* event) override;
    void keyBackClicked() override;

    void setSprites();
    void setBackground();
    void createScrollview();
    void Startup_Vocal(float dt = 0);
    void method_level();

    // Category buttons and colour panels (MakeupColourPanels.cpp).
    void clickOnObj(eng::Ref* item);
    void setMenuTouch(bool on);
    void setEyeColor(int n);
    void setLipsColor(int n);
    void setBlushColor(int n);
    void setEyeShadowColor(int n);
    void setEyeLashColor(int n);
    void setEaring(int n);
    void checkComplete(float dt = 0);
    void randomAppreciation();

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

    // Face.
    void LiveExpression(float dt = 0);
    void Happy_Expression_Left();
    void Happy_Expression_Right();
    void Normal_Expression();
    void ResetToNormal(float dt = 0);

    // --- members, in the scene's order -------------------------------------------
    eng::MenuItemImage* menuButton;
    eng::Menu* menuButtonMenu;
    eng::Vec2 touchPoint;
    eng::Sprite *backBackground, *frontBackground;
    eng::ParticleSystem *sparkle1, *sparkle2;
    eng::Sprite *body, *eyeBack, *stripBase;
    std::array<eng::Sprite*, kCategories> categoryBackings;
    eng::Sprite *eyeLashSprite, *earringSprite, *eyeShadowSprite, *blushSprite, *lipsSprite;
    std::array<eng::Sprite*, kColourCategories> panelBacks, panelCloseButtons, panelFronts;
    eng::Sprite* dimmer;
    eng::Sprite *backHairSprite, *frontHairSprite, *irisA, *irisB;
    std::array<eng::Layer*, kColourCategories> colourPanels;
    eng::Layer* hairSubPanel;
    // Thumbnail n of a panel at index n - 1.
    std::array<eng::Sprite*, kColours> eyeColourThumbs;
    eng::Sprite* hairCloseButton;
    std::array<eng::Sprite*, 2> stripBackings;
    std::array<eng::Sprite*, kColours> lipsThumbs, blushThumbs, eyeShadowThumbs, eyeLashThumbs, earringThumbs;
    std::array<eng::Sprite*, kColourCategories> noneThumbs;
    std::array<eng::MenuItemImage*, kCategories> categoryItems;
    std::array<PassThroughMenu*, kCategories> categoryMenus;
    HairStrips hairStrips;
    eng::ScrollView* categoryStrip;
    // Indexed by category number; entry 0 (hair) is never set.
    std::array<bool, kCategories> panelOpen;
    bool hairDone, eyeLashDone, lipsDone, blushDone, eyeShadowDone, earringDone, eyeColourDone;
    std::array<eng::Sprite*, 4> stars;
    bool expressionReady;
    bool eyeColourPrompted, hairPrompted, blushPrompted, lipsPrompted, eyeShadowPrompted, eyeLashPrompted,
        earringPrompted;
    eng::ParticleSystem* hairBurst;

private:
    void buildColourPanels();
    void openHairStrips();
    void closeHairStrips();
    void closeColourPanel(int k);
    // Applies colour n of category k to the face, closes its panel and marks it done.
    void applyColour(const ColourCategory& cat, int n);
    void colourSparkle(const ColourCategory& cat);
    void touchOpenPanel(int k);
};
