/*
 * Builds the whole salon in one pass and leaves it ready to play with the shampoo in hand. init
 * hands over to buildScene, which adds the face, tool panel, bottles and particle effects, then
 * has fillRoots turn the root tables into screen points and createStrands grow one strand from
 * each. Positions are written in design units and converted by DesignScale. Many nodes share a z,
 * so the order in which they are added decides what covers what. Both ways out replace the scene
 * with the activity picker.
 */
#include "salon/HairSalon.h"
#include "salon/SalonEntry.h"

#include "core/GameState.h"
#include "engine/Engine.h"
#include "salon/HairSalonRoots.h"
#include "salon/SalonGeometry.h"
#include "shell/SettingPanel.h"
#include "shell/view_selection.h"

using salon::DesignScale;

namespace {
// Null means the built-in root table; fillRoots checks the front and back pointers separately, so
// one side can be replaced alone.
const std::vector<eng::Vec2>* g_frontRootsOverride = nullptr;
const std::vector<eng::Vec2>* g_backRootsOverride = nullptr;

// The index is the tool number used by toolSprites and toolShadows as well, so 2 is the shower and
// 11 the razor.
constexpr const char* kToolPictures[HairSalon::kToolCount] = {
    "Panel_ShampooBottle.png", "Panel_Towel.png",     "Panel_Shower.png",    "Panel_Hairoil.png",
    "Panel_Comb.png",          "Panel_Dryer.png",     "Panel_Scissor.png",   "Panel_Trimmer.png",
    "Panel_Straightner.png",   "Panel_Curlytool.png", "Panel_SoftCurly.png", "ToolRazor.png"};
// The tools are added in this order (the razor before the page-4 tools), which fixes
// their drawing order among equal z.
constexpr int kToolCreationOrder[HairSalon::kToolCount] = {0, 1, 2, 3, 4, 5, 6, 7, 11, 8, 9, 10};

constexpr eng::Color3B kBottleTints[HairSalon::kBottleCount] = {
    {26, 159, 202}, {6, 68, 185}, {65, 0, 112},  {76, 231, 41},  {255, 240, 205}, {255, 0, 0},
    {251, 81, 0},   {10, 10, 10}, {219, 0, 168}, {204, 253, 76}, {60, 14, 8},     {250, 222, 130}};

// Front and back strands start with this same tint, so the two layers of hair match.
const eng::Color3B kBaseHairColour(236, 188, 147);

// Expects a position already converted to screen units, so callers pass it through DesignScale
// first; the scale is given separately.
eng::Sprite* addSprite(eng::Node* parent, const char* file, const eng::Vec2& pos, float sx, float sy, int z) {
    eng::Sprite* s = eng::Sprite::create(file);
    s->setPosition(pos);
    s->setScaleX(sx);
    s->setScaleY(sy);
    parent->addChild(s, z);
    return s;
}
} // namespace

HairSalon* HairSalon::create() { return eng::createZeroFilled<HairSalon>(); }

eng::Scene* HairSalon::scene() {
    eng::Scene* s = eng::Scene::create();
    HairSalon* layer = create();
    if (layer)
        s->addChild(layer);
    else
        engLog("HairSalon: the salon layer could not be created; the scene stays empty");
    return s;
}

// Keeps the pointers, not copies: the vectors must stay alive for as long as salons are built from
// them. The points are in design units, and a scene that is already built does not change.
void HairSalon::overrideRootsForTesting(const std::vector<eng::Vec2>* front, const std::vector<eng::Vec2>* back) {
    g_frontRootsOverride = front;
    g_backRootsOverride = back;
}

HairSalon::~HairSalon() {
    // The root vectors free their own storage; every node goes with the node tree.
}

bool HairSalon::init() {
    if (!eng::Layer::init()) return false;
    buildScene();
    return true;
}

void HairSalon::buildScene() {
    // Set explicitly, because the zero fill would leave 0, which can be a real touch id.
    m_touchId = -1;
    m_touchDown = false;
    const DesignScale d = DesignScale::now();

    setKeypadEnabled(true);

    phase_hairsalon = SettingPanel::create();
    if (phase_hairsalon) {
        addChild(phase_hairsalon, 100);
        phase_hairsalon->Hide_Buttons();
    }

    // Page 1 goes with the tools made visible further down, numbers 0 to 2.
    toolPage = 1;
    bubbleTag = kFirstBubbleTag;
    dropTag = kFirstDropTag;
    setTouchEnabled(true);
    soundArmed = 1;
    hintPending = 1;

    // Sums, not products: the background is drawn well past the window on every side.
    backgroundSprite = addSprite(this, "DressUp_Background.png", d.point(384, 512), float(double(d.posx) + 1.15),
                                 float(double(d.posy) + 1.15), 0);

    // The drawing order over the panel is built on z: the shadows share 1009 but are added later
    // and so lie on it, the tools use 1010, the hint hand 1011 and the page arrows 1012.
    toolPanel = addSprite(this, "Tool_Panel.png", d.point(384, 50), d.posx, d.posy, 1009);

    // All face parts have z 1 and rely on the order of these lines. The whites and irises come
    // before the body, whose picture is drawn over them; brows, lips and lashes follow and lie on
    // top.
    eyeWhites = addSprite(this, "Character_EyeWhitePart.png", d.point(384.05, 555.87), d.posx, d.posy, 1);
    leftIris = addSprite(this, "Character_EyeLance.png", d.point(290.26, 555.01), d.posx, d.posy, 1);
    rightIris = addSprite(this, "Character_EyeLance.png", d.point(478.93, 555.01), d.posx, d.posy, 1);
    characterBody = addSprite(this, "Character_Body.png", d.point(384, 405.23), d.posx, d.posy, 1);
    eyebrows = addSprite(this, "Eyebrow_Normal.png", d.point(388.05, 593.91), d.posx, d.posy, 1);
    lips = addSprite(this, "Lips_Normal.png", d.point(385.03, 413.23), d.posx, d.posy, 1);
    eyelashes = addSprite(this, "Character_eyelash.png", d.point(382.11, 559.98), d.posx, d.posy, 1);
    // Intended: the lids sit far off screen to the right, so their blink is never seen.
    eyelids = addSprite(this, "Character_EyeAnimation2.png", d.point(38400, 547), d.posx, d.posy, 1);

    dropBatch = eng::SpriteBatchNode::create("sprywater.png", 500);
    // With the batch at the origin, its sprites use the same coordinates as the layer's other
    // children.
    dropBatch->setPosition(0, 0);
    addChild(dropBatch, 1002);
    bubbleBatch = eng::SpriteBatchNode::create("ShampooBubble.png", 500);
    bubbleBatch->setPosition(0, 0);
    addChild(bubbleBatch, 1003);

    nextButton = addSprite(this, "Next_Button.png", eng::Vec2(), d.posx, d.posy, 1012);
    prevButton = addSprite(this, "Prev_Button.png", eng::Vec2(), d.posx, d.posy, 1012);
    nextButton->setPosition(d.point(736, 199));
    prevButton->setPosition(d.point(30, 199));

    for (int i = 0; i < kToolCount; ++i) {
        toolShadows[i] = addSprite(this, "Panel_Tool_Shadow.png", eng::Vec2(), 0.75f * d.posx, 0.75f * d.posy, 1009);
        toolShadows[i]->setVisible(false);
    }

    for (int k = 0; k < kToolCount; ++k) {
        // k is only the turn and i the tool number: turn 8 makes tool 11 and turn 9 makes tool 8,
        // yet each is stored under its own number.
        int i = kToolCreationOrder[k];
        toolSprites[i] = eng::Sprite::create(kToolPictures[i]);
        toolSprites[i]->setScaleX(0.75f * d.posx);
        toolSprites[i]->setScaleY(0.75f * d.posy);
        // The shower is held by a point near its upper right, the same anchor showerHead gets
        // below, so both pictures relate to their position alike.
        if (i == 2) toolSprites[i]->setAnchorPoint(eng::Vec2(0.7f, 0.85f));
        addChild(toolSprites[i], 1010);
        toolSprites[i]->setVisible(i <= 2);
    }

    hintHand = addSprite(this, "HairSalonHand.png", eng::Vec2(), 0.7f * d.posx, 0.7f * d.posy, 1011);
    hintHand->setRotation(20);
    hintHand->setVisible(false);

    for (int i = 0; i < kBottleCount; ++i) {
        bottleShadows[i] = addSprite(this, "Panel_Tool_Shadow.png", eng::Vec2(), d.posx, d.posy, 1009);
        bottleShadows[i]->setVisible(false);
        // Liquid and overlay share z 1010, so the liquid must be added first to lie beneath its
        // overlay.
        bottleLiquids[i] = addSprite(this, "Color_Bottle_Part2.png", eng::Vec2(), 0.75f * d.posx, 0.75f * d.posy, 1010);
        bottleLiquids[i]->setVisible(false);
        bottleOverlays[i] =
            addSprite(this, "Color_Bottle_Part1.png", eng::Vec2(), 0.75f * d.posx, 0.75f * d.posy, 1010);
        bottleOverlays[i]->setVisible(false);
    }
    // The tint goes to the liquid alone, so one pair of pictures serves all twelve bottles and the
    // overlay keeps its own colours.
    for (int i = 0; i < kBottleCount; ++i)
        bottleLiquids[i]->setColor(kBottleTints[i]);

    // At z -1000 the dot lies beneath the background, which hides it.
    brushDot = addSprite(this, "Black_Dot.png", d.point(650, 100), d.posx, d.posy, -1000);

    shampooHand = addSprite(this, "ShampooHand.png", eng::Vec2(), d.posx, d.posy, 1010);
    faceTowel = addSprite(this, "Towel_On_Face.png", eng::Vec2(), d.posx, d.posy, 1010);
    showerHead = eng::Sprite::create("Panel_Shower.png");
    showerHead->setScaleX(d.posx);
    showerHead->setScaleY(d.posy);
    showerHead->setAnchorPoint(eng::Vec2(0.7f, 0.85f));
    addChild(showerHead, 1009);

    showerParticle = eng::ParticleSystem::create("shower2.plist");
    showerParticle->setScale(d.s);
    {
        // A reference, so these changes reach the system itself. The sizes are adapted to the
        // screen height here, on top of the node's own scale.
        eng::ParticleConfig& c = showerParticle->config();
        c.startSize *= d.posy;
        c.startSizeVar *= d.posy;
        // At posy 2 an end size of 10 becomes 20, but -1 has to stay as it is: doubled to -2 it
        // would no longer be the marker.
        if (c.endSize >= 0) c.endSize *= d.posy; // -1 means "same as the start size"
        c.endSizeVar *= d.posy;
    }
    showerParticle->setRotation(-20);
    addChild(showerParticle, 1008);
    dryerParticle = eng::ParticleSystem::create("drier.plist");
    dryerParticle->setScaleX(d.posx);
    dryerParticle->setScaleY(d.posy);
    addChild(dryerParticle, 1010);
    oilParticle = eng::ParticleSystem::create("magic.plist");
    oilParticle->setScaleX(d.posx);
    oilParticle->setScaleY(d.posy);
    addChild(oilParticle, 1010);
    parkAccessories();

    // The roots must be filled first, since createStrands sizes its containers by their number and
    // places strand i at root i.
    fillRoots();
    createStrands();

    schedule(&HairSalon::Random_Animation, 3.0f);

    ResetAllFlag();

    BlowerMethod(d.point(283, 1003));

    // The shampoo starts selected: rocking, lifted one unit and held by its grip.
    shampooOn = 1;
    // The rocking and the lift below run side by side without conflict, one changing the rotation
    // and the other the position.
    toolSprites[0]->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::RotateTo::create(1.0f, -10), eng::RotateTo::create(1.0f, 10)})));
    // The target is worked out from the tool's position at this moment: at posy 1, a tool at y 60
    // ends at 61. Whatever places the tool has to run before this.
    toolSprites[0]->runAction(
        eng::MoveTo::create(0.3f, eng::Vec2(toolSprites[0]->getPositionX(), toolSprites[0]->getPositionY() + d.posy)));
    // Moves the pivot below the middle of the picture, so the bottle rocks about its lower part.
    toolSprites[0]->setAnchorPoint(eng::Vec2(0.5f, 0.3f));
    toolShadows[0]->setVisible(false);

    schedule(&HairSalon::ShowHint, 6.0f);
    // The timer above first fires after 6 s; this direct call spares the player that wait.
    ShowHint(0);

    SetDefaultHait();

    // Squeezes the layer with all its children, so positions inside it no longer equal window
    // positions.
    setScaleY(0.85f);

    Check_Shadow();

    menuButton =
        eng::MenuItemImage::create("ms_menu_button.png", "ms_menu_button.png", [this](eng::Ref*) { method_level(); });
    menuButton->setScale(d.s);
    menuButton->setTag(1001);
    menuButtonMenu = eng::Menu::create(menuButton);
    menuButtonMenu->setPosition(d.point(80, 960));
    // The huge z keeps the button above everything else in the layer, the panel and its tools
    // included.
    addChild(menuButtonMenu, 100000000);
}

void HairSalon::fillRoots() {
    const DesignScale d = DesignScale::now();
    // Emptied first, so that a repeated call replaces the roots and does not append a second set.
    PositionsFrontHair.clear();
    PositionsBackHair.clear();
    if (g_frontRootsOverride) {
        for (const eng::Vec2& r : *g_frontRootsOverride)
            PositionsFrontHair.push_back(d.point(r.x, r.y));
    } else {
        for (const SalonPoint& r : kSalonFrontRoots)
            PositionsFrontHair.push_back(d.point(r.x, r.y));
    }
    if (g_backRootsOverride) {
        for (const eng::Vec2& r : *g_backRootsOverride)
            PositionsBackHair.push_back(d.point(r.x, r.y));
    } else {
        for (const SalonPoint& r : kSalonBackRoots)
            PositionsBackHair.push_back(d.point(r.x, r.y));
    }
}

// For each side, the sprite, the hair style and the previous rotation sit in parallel vectors:
// index i means the same strand, and the same root, in all of them. A change to the number of
// roots must resize them together.
void HairSalon::createStrands() {
    const DesignScale d = DesignScale::now();
    // Every per-strand container follows the root counts, so no table size can overflow it.
    FrontHair.assign(frontCount(), nullptr);
    isFrontHairStraight.assign(frontCount(), kStraight);
    prevRotationFront.assign(frontCount(), 0.0f);
    BackHair.assign(backCount(), nullptr);
    isBackHairStraight.assign(backCount(), kStraight);
    prevRotationBack.assign(backCount(), 0.0f);

    for (size_t i = 0; i < frontCount(); ++i) {
        eng::Sprite* s = eng::Sprite::create("Straight_Hair_1.png");
        FrontHair[i] = s;
        s->setPosition(PositionsFrontHair.at(i));
        s->setScaleX(d.posx);
        s->setScaleY(d.posy);
        // The anchor lies just above the lower edge of the picture, so the strand stands on its
        // root and turns about it.
        s->setAnchorPoint(eng::Vec2(0.5f, 0.05f));
        s->setColor(kBaseHairColour);
        // Front hair at z 2 covers the face parts at z 1.
        addChild(s, 2);
    }
    for (size_t i = 0; i < backCount(); ++i) {
        eng::Sprite* s = eng::Sprite::create("Straight_Hair_1.png");
        BackHair[i] = s;
        s->setPosition(PositionsBackHair.at(i));
        s->setScaleX(d.posx);
        s->setScaleY(d.posy);
        s->setAnchorPoint(eng::Vec2(0.5f, 0.04f));
        s->setColor(kBaseHairColour);
        // Back hair shares z 0 with the background and shows because it is added later, while the
        // face at z 1 covers it.
        addChild(s, 0);
    }
}

void HairSalon::keyBackClicked() {
    // No guard on purpose: the back key leaves at any moment, mid-stroke included.
    eng::AudioEngine::getInstance()->stopAllEffects();
    // Played after the stop, which would otherwise cut off this sound too.
    eng::AudioEngine::getInstance()->playEffect("other button.mp3");
    eng::Director::getInstance()->replaceScene(view_selection::scene());
}

void HairSalon::method_level() {
    const DesignScale d = DesignScale::now();
    eng::AudioEngine::getInstance()->stopAllEffects();
    eng::AudioEngine::getInstance()->playEffect("other button.mp3");
    // Turns the back key off, so that it cannot ask for a second scene change while this one is
    // under way.
    setKeypadEnabled(false);
    // The scene is replaced at once, so this bounce is never seen.
    menuButton->runAction(eng::Sequence::create(
        {eng::ScaleTo::create(0.04f, float(double(d.s) * 0.8)), eng::ScaleTo::create(0.04f, d.s)}));
    eng::Director::getInstance()->replaceScene(view_selection::scene());
}

eng::Scene* hairSalonScene() { return HairSalon::scene(); }
