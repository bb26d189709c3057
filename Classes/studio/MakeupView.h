#pragma once
// The makeup scene: the character's back and front hair from the two hair strips and
// six colour categories (eye colour, lips, blush, eye shadow, eye lashes, earrings)
// from colour panels opened by a sliding strip of category buttons. The choices live
// in the game-state globals, which the dress-up scene shows as well. The colour panels
// and the completion rule are in MakeupColourPanels.cpp.
#include <array>

#include "engine/Geometry.h"
#include "engine/Touch.h"
#include "studio/StudioScene.h"

namespace eng {
class Scene;
class ScrollView;
} // namespace eng
class PassThroughMenu;
struct ColourCategory;

class MakeupView : public StudioScene {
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

    void setSprites();
    void setBackground();
    void createScrollview();
    void Startup_Vocal(float dt = 0);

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

    // Hair strips: the back strip's first build and the choices on this scene's hair.
    void createScrlHair();
    void clickOnHair(eng::Ref* item);
    void clickOnHairCut(eng::Ref* item);
    // The sounds, praise and sparkle burst of a hair choice, over the hair shown.
    void hairChosenFeedback(eng::Sprite* hair);

    // --- members, in the scene's order -------------------------------------------
    eng::Sprite *backBackground, *frontBackground;
    eng::ParticleSystem *sparkle1, *sparkle2;
    eng::Sprite *body, *eyeBack, *stripBase;
    std::array<eng::Sprite*, kCategories> categoryBackings;
    eng::Sprite *eyeLashSprite, *earringSprite, *eyeShadowSprite, *blushSprite, *lipsSprite;
    std::array<eng::Sprite*, kColourCategories> panelBacks, panelCloseButtons, panelFronts;
    eng::Sprite* dimmer;
    std::array<eng::Layer*, kColourCategories> colourPanels;
    // Thumbnail n of a panel at index n - 1.
    std::array<eng::Sprite*, kColours> eyeColourThumbs;
    eng::Sprite* hairCloseButton;
    std::array<eng::Sprite*, 2> stripBackings;
    std::array<eng::Sprite*, kColours> lipsThumbs, blushThumbs, eyeShadowThumbs, eyeLashThumbs, earringThumbs;
    std::array<eng::Sprite*, kColourCategories> noneThumbs;
    std::array<eng::MenuItemImage*, kCategories> categoryItems;
    std::array<PassThroughMenu*, kCategories> categoryMenus;
    eng::ScrollView* categoryStrip;
    // Indexed by category number; entry 0 (hair) is never set.
    std::array<bool, kCategories> panelOpen;
    bool hairDone, eyeLashDone, lipsDone, blushDone, eyeShadowDone, earringDone, eyeColourDone;
    bool eyeColourPrompted, hairPrompted, blushPrompted, lipsPrompted, eyeShadowPrompted, eyeLashPrompted,
        earringPrompted;

protected:
    float glanceDistance() const override { return 9.f; }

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
