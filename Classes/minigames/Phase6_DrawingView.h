#pragma once
// The colouring canvas: the picture of DrawingPage on a sheet of paper, painted with a
// soft round brush in one of ten colours or rubbed out with the eraser. The paint lives
// in a design-sized render texture above the picture; a finger's move stamps the brush
// one unit apart along its path, so fast strokes leave no gaps. Nothing is saved.
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "shell/StateSection.h"

namespace eng {
class Scene;
class Sprite;
class Menu;
class MenuItemImage;
class RenderTexture;
class ScrollView;
} // namespace eng
class PassThroughMenu;

class Phase6_DrawingView : public eng::Layer, public StateSection {
public:
    static constexpr int kColourCount = 10;
    // The leaf whose colour the brush has before the first leaf tap.
    static constexpr int kStartColour = 7;
    // How far below the finger the paint lands while a banner ad shows, design units.
    static constexpr float kAdShift = 66.0f;

    static eng::Scene* scene();
    static Phase6_DrawingView* create();
    bool init() override;

    void touchesBegan(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesMoved(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesEnded(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesCancelled(const eng::TouchSet& touches, eng::Event* event) override;
    void keyBackClicked() override;

    // The dump's "canvas": the tool state, which the nodes show only in part (the leaf
    // chosen, whether the eraser is the tool, the brush as it stamps, the paint texture).
    const char* stateSectionName() const override { return "canvas"; }
    StateValue describeState() const override;

    void showScrollPanel(float dt = 0);
    void create_Color_scrollview(float dt = 0);
    void soundPaintTime(float dt = 0);
    void set_Color(eng::Ref* item);
    void Eraser_Action(eng::Ref* item = nullptr);
    void soundChooseColor(float dt = 0);
    void soundAppriciate(float dt = 0);
    void ChangeFlagPaintSound(float dt = 0);
    void method_level(eng::Ref* sender);

    // Stamps the brush from just short of `previous` up to `current` (window points,
    // y up), one stamp per whole unit of their distance, `shift` units lower; a move
    // of 1 unit or less stamps nothing. Returns the number of stamps drawn.
    int stampAlong(const eng::Vec2& current, const eng::Vec2& previous, float shift);
    // The brush colour of a leaf (1 to 10); white for any other number.
    static eng::Color3B colourOfLeaf(int leaf);
    // Whether the eraser is the tool: the brush takes paint away instead of laying it.
    bool isErasing() const;

    eng::Vec2 touchPoint;
    eng::MenuItemImage* menuButton;
    eng::Menu* menuButtonMenu;
    bool panelShown;
    bool paintSoundBusy;
    bool paintSoundOn;
    eng::Sprite* background;
    eng::Sprite* overlay;
    eng::Layer* pageLayer;
    eng::Sprite* paper;
    eng::Sprite* lineArt;
    eng::Sprite* sidePanel;
    eng::Sprite* brush;
    eng::MenuItemImage* eraserItem;
    eng::Menu* eraserMenu;
    eng::RenderTexture* paintTexture;
    eng::ScrollView* paletteView;
    int selectedColour;
    // Leaf i (1 to 10) is element i - 1.
    eng::MenuItemImage* colourItems[kColourCount];
    PassThroughMenu* colourMenus[kColourCount];

private:
    void endStroke(const eng::TouchSet& touches);
};
