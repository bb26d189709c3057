#pragma once
// The hair salon: a head of strands (one sprite each) reshaped by thirteen tools from a
// six-page tool panel, with a hint hand and a living face. All hair state lives in the
// strand sprites' own properties; the arrays below only point at them.
#include <vector>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/Touch.h"

namespace eng {
class Scene;
class Sprite;
class SpriteBatchNode;
class ParticleSystem;
class Menu;
class MenuItemImage;
class Node;
} // namespace eng

class HairSalon : public eng::Layer {
public:
    // Capacities of the strand arrays; the roots tables decide how many are used.
    static constexpr int kMaxStrands = 500;
    static constexpr int kMaxSnapshot = 300;
    static constexpr int kToolCount = 12;
    static constexpr int kBottleCount = 12;

    static eng::Scene* scene();
    static HairSalon* create();
    ~HairSalon() override;
    bool init() override;

    void touchesBegan(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesMoved(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesEnded(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesCancelled(const eng::TouchSet& touches, eng::Event* event) override;
    void keyBackClicked() override;

    // Exit through the menu button.
    void method_level();

    // Panel (selection, reset, shadows).
    void ResetAllFlag();
    void Check_Shadow();
    void RemoveChildBubble(eng::Node* node);
    void RemoveChildDrop(eng::Node* node);

    // Default style and rotation snapshot.
    void SetDefaultHait();
    void SetPreviousRotation();

    // Hint and face.
    void ShowHint(float dt = 0);
    void ParticleOnHint();
    void Random_Animation(float dt = 0);
    void Happy_Animation();
    void Angry_Animation();
    void Sad_Animation();
    void Normal_Animation();
    void EyeAnimation();

    // Tool steps, each called with the finger point in the layer's space.
    void Shampoo_Method(eng::Vec2 p);
    void Towel_Method(eng::Vec2 p);
    void Shower_Method(eng::Vec2 p);
    void CombMethod(eng::Vec2 p);
    void BlowerMethod(eng::Vec2 p);
    void HairOilMethod(eng::Vec2 p);
    void StraightMethod(eng::Vec2 p);
    void CurlMethod(eng::Vec2 p);
    void SoftCurlMethod(eng::Vec2 p);
    void ColorMethod(eng::Vec2 p);
    void SccisorMethod(eng::Vec2 p);
    void TrimmerMethod(eng::Vec2 p);
    void RazorMethod(eng::Vec2 p);
    void ParticleGenerator(eng::Sprite* strand, eng::Vec2 p, float q);
    void RemoveChildSeq(eng::Node* node);
    float changingAngleAccordingToCoordinateSystem(eng::Vec2 a, eng::Vec2 b, float angle);

    // --- members, in the order the scene declares them -------------------------
    eng::Sprite* backgroundSprite;
    eng::Vec2 touchStartPoint;
    eng::Vec2 lastToolPoint;
    std::vector<eng::Vec2> PositionsFrontHair;
    std::vector<eng::Vec2> PositionsBackHair;
    eng::SpriteBatchNode* bubbleBatch;
    eng::SpriteBatchNode* dropBatch;
    eng::Sprite *characterBody, *eyeWhites, *eyebrows, *eyelashes, *eyelids, *leftIris, *rightIris, *lips;
    eng::Sprite *shampooHand, *faceTowel, *showerHead;
    eng::ParticleSystem *showerParticle, *dryerParticle, *oilParticle;
    eng::Sprite* FrontHair[kMaxStrands];
    eng::Sprite* BackHair[kMaxStrands];
    eng::Sprite* toolPanel;
    eng::Sprite* toolSprites[kToolCount];
    eng::Sprite* toolShadows[kToolCount];
    eng::Sprite* bottleShadows[kBottleCount];
    int dyeColour[3];
    unsigned char toolUsed;
    eng::Sprite* bottleLiquids[kBottleCount];
    eng::Sprite* bottleOverlays[kBottleCount];
    int isFrontHairStraight[kMaxStrands];
    int isBackHairStraight[kMaxStrands];
    int bubbleTag;
    int dropTag;
    unsigned char shampooOn, towelOn, showerOn, oilOn, scissorsOn, blowerOn, combOn, straightenerOn, curlerOn,
        softCurlerOn, trimmerOn, colourOn, razorOn;
    unsigned char soundArmed;
    eng::Sprite* brushDot;
    float prevRotationFront[kMaxSnapshot];
    float prevRotationBack[kMaxSnapshot];
    eng::Sprite *nextButton, *prevButton;
    int toolPage;
    unsigned char hintPending;
    eng::Sprite* hintHand;
    eng::MenuItemImage* menuButton;
    eng::Menu* menuButtonMenu;
};
