#pragma once
// What the dress-up and makeup scenes share: the character close-up with its idle face
// (the driver every 3 s and its glances), the two hair strips on their sub-panel, the
// four twinkling stars, the menu button and the back key. Each scene builds its own
// pictures and applies a hair choice to its own sprites.
#include <array>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "shell/ShareControls.h"
#include "studio/HairStrips.h"

namespace eng {
class Menu;
class MenuItemImage;
class ParticleSystem;
class Ref;
class Sprite;
} // namespace eng

class StudioScene : public eng::Layer, public ShareControls {
public:
    void keyBackClicked() override;
    void method_level();

    // Hair strips (the shared component does the building and switching).
    void createScrlHairCut();
    void effectSubScrl();
    void setsubScrlVisible(bool visible);
    void setsubScrlTouch(eng::Node* node, bool on);
    void allowTouch(float dt = 0);
    void randomAppreciation();

    // Face.
    void LiveExpression(float dt = 0);
    void Happy_Expression_Left();
    void Happy_Expression_Right();
    void Normal_Expression();
    void ResetToNormal(float dt = 0);

    eng::MenuItemImage* menuButton;
    eng::Menu* menuButtonMenu;
    eng::Vec2 touchPoint;
    eng::Sprite *backHairSprite, *frontHairSprite;
    eng::Sprite *irisA, *irisB;
    eng::Layer* hairSubPanel;
    HairStrips hairStrips;
    eng::ParticleSystem* hairBurst;
    std::array<eng::Sprite*, 4> stars;
    bool expressionReady;

protected:
    // How far the irises glance sideways (design units, before scaling).
    virtual float glanceDistance() const = 0;
    // The stars at `at` (design units), z `z`: each pops up and shrinks on its own beat, for ever.
    void addTwinklingStars(const eng::Vec2 (&at)[4], int z);
    // A hair thumbnail chosen: its number 1..50, stored in `choice` (hair_no for the
    // back strip, haircut_no for the front) and logged as "Click `what` n"; 0, and
    // nothing stored, for an item that is no thumbnail.
    static int chooseHair(eng::Ref* item, int& choice, const char* what);
    // The share step's hiding and showing of open hair strips and their sub-panel.
    void showHairStrips(bool shown);
    // The tap, the hair sparkle and a praise of a hair choice.
    void cheerHairChoice();
};
