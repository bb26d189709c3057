#pragma once
// The hair salon: a head of strands (one sprite each) reshaped by thirteen tools from a
// six-page tool panel, with a hint hand and a living face. All hair state lives in the
// strand sprites' own properties (rotation = direction, vertical scale = length,
// horizontal scale = presence, visibility, tint, picture); the containers below only
// point at them. Every strand loop runs over the sizes of the two root vectors, front
// strands first, and every per-strand container is sized from them.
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
    static constexpr int kToolCount = 12;
    static constexpr int kBottleCount = 12;
    // Strand types, stored in isFrontHairStraight / isBackHairStraight.
    enum StrandType { kStraight = 1, kCurl = 2, kSoftCurl = 3 };
    // Tags of the first shampoo bubble and the first water drop of a visit.
    static constexpr int kFirstBubbleTag = 5000;
    static constexpr int kFirstDropTag = 2000;

    // A new scene holding one salon layer.
    static eng::Scene* scene();
    // A new salon layer (autoreleased), or null when the layer cannot be set up.
    static HairSalon* create();
    ~HairSalon() override;
    // The creation step: the engine layer's own set-up, then the whole salon.
    bool init() override;

    void touchesBegan(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesMoved(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesEnded(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesCancelled(const eng::TouchSet& touches, eng::Event* event) override;
    void keyBackClicked() override;

    // The menu button: back to the activity picker.
    void method_level();

    // Tool panel.
    void ResetAllFlag();
    void Check_Shadow();
    void RemoveChildBubble(eng::Node* node);
    void RemoveChildDrop(eng::Node* node);

    // Default style and the rotation snapshot the comb and towel turn from.
    void SetDefaultHait();
    void SetPreviousRotation();

    // Hint hand and face.
    void ShowHint(float dt = 0);
    void ParticleOnHint();
    void Random_Animation(float dt = 0);
    void Happy_Animation();
    void Angry_Animation();
    void Sad_Animation();
    void Normal_Animation();
    void EyeAnimation();

    // Tool steps, each called with the finger point in the layer's own space.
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
    // One falling piece of a cut strand; q is the cut ratio.
    void ParticleGenerator(eng::Sprite* strand, eng::Vec2 p, float q);
    // Removes a finished effect sprite (falling piece, dye spray) from the layer.
    void RemoveChildSeq(eng::Node* node);
    // The blower's angle rule: the two points are ignored, the result is angle + 270.
    float changingAngleAccordingToCoordinateSystem(eng::Vec2 a, eng::Vec2 b, float angle);

    // Number of front / back strands (the sizes of the root vectors).
    size_t frontCount() const { return PositionsFrontHair.size(); }
    size_t backCount() const { return PositionsBackHair.size(); }

    // Replaces the built-in roots tables (design units) for the salons created next;
    // null restores the built-in ones. For tests of other table sizes.
    static void overrideRootsForTesting(const std::vector<eng::Vec2>* front, const std::vector<eng::Vec2>* back);

    // --- members, in the scene's declaration order -------------------------------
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
    // Strand i of each side is rooted at entry i of the matching root vector.
    std::vector<eng::Sprite*> FrontHair;
    std::vector<eng::Sprite*> BackHair;
    eng::Sprite* toolPanel;
    // 0 shampoo, 1 towel, 2 shower, 3 hair oil, 4 comb, 5 dryer, 6 scissors, 7 trimmer,
    // 8 straightener, 9 curler, 10 soft curler, 11 razor.
    eng::Sprite* toolSprites[kToolCount];
    eng::Sprite* toolShadows[kToolCount];
    eng::Sprite* bottleShadows[kBottleCount];
    int dyeColour[3];
    unsigned char toolUsed;
    eng::Sprite* bottleLiquids[kBottleCount];
    eng::Sprite* bottleOverlays[kBottleCount];
    std::vector<int> isFrontHairStraight;
    std::vector<int> isBackHairStraight;
    int bubbleTag;
    int dropTag;
    unsigned char shampooOn, towelOn, showerOn, oilOn, scissorsOn, blowerOn, combOn, straightenerOn, curlerOn,
        softCurlerOn, trimmerOn, colourOn, razorOn;
    unsigned char soundArmed;
    eng::Sprite* brushDot;
    std::vector<float> prevRotationFront;
    std::vector<float> prevRotationBack;
    eng::Sprite *nextButton, *prevButton;
    int toolPage;
    unsigned char hintPending;
    eng::Sprite* hintHand;
    eng::MenuItemImage* menuButton;
    eng::Menu* menuButtonMenu;

private:
    // Creation steps.
    void buildScene();
    void fillRoots();
    void createStrands();
    // Panel steps of touch end.
    void turnPage(int delta);
    void showPage(int page, bool shown);
    void selectFirstItemOfPage(int page);
    void parkAccessories();
    void endStroke();
    void removeAllBubblesAndDrops();
    // Whether the touch set is the one this salon follows (and which touch it is).
    eng::Touch* followedTouch(const eng::TouchSet& touches) const;
    bool followedTouchIsGone(const eng::TouchSet& touches) const;

    // The one touch the salon follows while it is down; other fingers are ignored.
    int m_touchId;
    bool m_touchDown;
};
