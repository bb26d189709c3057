#pragma once
// The spa: a close-up of the character's face that the child treats with tools taken
// from a five-page tool pager (1 blue mask, 2 green mask, 3 pimple remover, tweezers
// and steamer, 4 pink mask and cucumbers, 5 dark-circle remover); a towel slides in
// after every wash. Nine step flags record what was done; clearing the dark circles
// last with all others set completes the spa ("level1_view").
//
// Files: this class's build, exits and voices (phase7_SpaView.cpp), the face
// (SpaFace.cpp), the touch phases and the step feedback (SpaTouch.cpp), masks and
// washes (SpaMasks.cpp), towel (SpaTowel.cpp), cucumbers (SpaCucumbers.cpp), page 3
// (SpaPageThree.cpp) and dark circles (SpaDarkCircles.cpp).
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "shell/StateSection.h"

namespace eng {
class Scene;
class Sprite;
class Menu;
class MenuItemImage;
class ParticleSystem;
class Ref;
} // namespace eng
class PagedScrollLayer;

class phase7_SpaView : public eng::Layer, public StateSection {
public:
    static eng::Scene* scene();
    static phase7_SpaView* create();
    bool init() override;
    void onExit() override;

    void touchesBegan(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesMoved(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesEnded(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesCancelled(const eng::TouchSet& touches, eng::Event* event) override;
    void keyBackClicked() override;

    // The dump's "spa": the step flags, tool states and counters, which no node shows.
    const char* stateSectionName() const override { return "spa"; }
    StateValue describeState() const override;

    void method_level(eng::Ref* sender);
    void Startup_Vocal(float dt = 0);
    void start_vocal(float dt = 0);
    void reset_sound_flag(float dt = 0);

    // Face: blinks, glances.
    void ResetToNormal(float dt = 0);
    void Happy_Expression_Left();
    void Happy_Expression_Right();
    void Normal_Expression();
    void LiveExpression(float dt = 0);

    // Towel.
    void use_of_towel();
    void reset_towel();
    void towel_action();
    void reset_dummy();
    // One falling hair at touchPoint.
    void eyebrow_action();
    // The step-complete feedback: "particle 2.mp3" and a "clean.plist" burst on the face.
    void complete_particle();

    // Tool codes held in the state members while a tool is in the hand; 1000 after.
    static constexpr int kIdle = 1000;

    eng::Sprite* openEyes;
    eng::Sprite* closedEyes;
    eng::MenuItemImage* menuButtonItem;
    eng::Menu* menuButtonMenu;
    // The touch in the layer's own space (the layer is drawn at 1.1 x 0.85).
    eng::Vec2 touchPoint;
    int mask1State, mask2State, mask3State;
    int wash1State, wash2State, wash3State;
    int towelState;
    int tweezerState;
    int cucumberAState, cucumberBState;
    int pimpleState;
    int steamerState;
    int darkCircleState;
    // Shared by the masks and washes: the opacity being painted or washed.
    int progress;
    // 5 per wiped drop; 75 ends a towel phase.
    int dropCount;
    // Steam hits inside the target; -1 once the steam step is done.
    int steamCount;
    bool stepDone[9];
    // Spaces the tool sounds: a locked sound starts only while clear and sets it.
    bool soundLock;
    bool voiceMask1Done, voiceWash1Done, voiceMask2Done, voiceWash2Done, voicePimpleDone, voiceTweezerDone,
        voiceSteamDone, voiceMask3Done, voiceWash3Done, voiceTowelDone;
    // A completed pink mask is on the face and not yet washed off.
    bool mask3On;
    eng::Sprite* background;
    eng::Sprite* character;
    eng::Sprite *eyeWhiteLeft, *eyeWhiteRight;
    eng::Sprite* lips;
    eng::Sprite* irises[2];
    eng::Sprite* headTowel;
    eng::Sprite* hairsLeftUp[3];
    eng::Sprite* hairsRightUp[5];
    eng::Sprite* hairsLeftDown[4];
    eng::Sprite* hairsRightDown[4];
    eng::Sprite* dirtLayer;
    eng::Sprite* dotsLayer;
    eng::Sprite *darkCircleLeft, *darkCircleRight;
    // Tags 1 to 5 in each array; a removed pimple gets tag 100.
    eng::Sprite* pimplesA[5];
    eng::Sprite* pimplesB[5];
    eng::Sprite* toolPanel;
    // Opacity is the mask's progress; the pager clears all three after a page turn.
    eng::Sprite *mask1Overlay, *mask2Overlay, *mask3Overlay;
    // The slices on the eyes: 255 shown, 0 not.
    eng::Sprite *eyeCucumberA, *eyeCucumberB;
    eng::Sprite* towelHitArea;
    eng::Sprite *page1MaskJar, *page1MaskBrush, *page1Shower, *page1Panels[2];
    eng::Sprite *page2MaskJar, *page2MaskBrush, *page2Shower, *page2Panels[2];
    eng::Sprite *page3Panels[3], *pimpleRemoverIcon, *tweezerIcon, *steamerIcon;
    eng::Sprite *page4Panels[3], *page4MaskJar, *page4MaskBrush, *page4Shower, *cucumberPlate, *plateSliceA,
        *plateSliceB;
    eng::Sprite *page5Panel, *darkCircleIcon;
    eng::Sprite* towelIcon;
    eng::Sprite* drops[15];
    eng::Sprite *mask1Tool, *mask2Tool, *mask3Tool, *towelTool, *pimpleRemoverTool, *darkCircleTool, *steamerTool,
        *tweezerTool;
    eng::Sprite* dummies[25];
    eng::Vec2 dummyPoints[30];
    int pimpleCount;
    // The invisible hit box every held tool carries at its own offset from the finger.
    eng::Sprite* hitSprite;
    eng::ParticleSystem* showerParticle;
    eng::ParticleSystem* steamParticle;
    PagedScrollLayer* pager;
    bool expressionReady;
    eng::Layer* pages[5];

private:
    // --- the finger that owns the drag (SpaTouch.cpp) ---
    eng::Touch* followedTouch(const eng::TouchSet& touches) const;
    bool followedTouchIsGone(const eng::TouchSet& touches) const;
    bool storeTouch(eng::Touch* t);
    void endTouch();

    // The page's held tool follows the finger, or is put down when `lifting`; false when
    // a kit's page has none in the finger (SpaTouch.cpp).
    bool driveHeldTool(bool lifting);

    // --- picks (SpaTouch.cpp) ---
    void pickOnPage(int page);
    // The kit's brush, or its shower once usable, under the finger is picked up.
    bool pickKitTool(int kit);
    void pickBrush(int kit);
    void pickShower(int kit);
    // Page 3 and 5 tools: the icon vanishes and the tool comes under the finger.
    void pickTool(eng::Sprite* icon, eng::Sprite* tool, int& state, int code, bool* voiceDone, const char* voice);
    // A plate slice only changes hands here; its drag moves it.
    void pickSlice(int& state, int code);

    // --- masks and washes (SpaMasks.cpp); kit 0 blue (page 1), 1 green (page 2), 2 pink (page 4) ---
    // Whether the finger holds the kit's brush / shower (its state is at the pick code).
    bool brushHeld(int kit);
    bool showerHeld(int kit);
    void brushMove(int kit);
    void brushRelease(int kit);
    void showerMove(int kit);
    void showerRelease(int kit);
    void washStep(int kit);
    // The kit's shower back at its place, dimmed, the spray off.
    void putShowerBack(int kit);
    void pinkWashStep();
    void finishPinkShower();
    bool rinseEyeCucumber(eng::Sprite* eyeCucumber);
    void restartBlink();
    void startBlink();

    // --- towel (SpaTowel.cpp) ---
    void pickTowel();
    void towelRelease();
    void setTowelPageIconsOpacity(uint8_t opacity);

    // --- cucumbers (SpaCucumbers.cpp); slice 0 is A, 1 is B ---
    void sliceMove(int slice);
    void sliceDrop(int slice);

    // --- page 3 (SpaPageThree.cpp) ---
    void pageThreeMove();
    void pageThreeEnd();
    void removePimple(eng::Sprite* pimple);
    void pluckHair(eng::Sprite* hair);

    // --- page 5 (SpaDarkCircles.cpp) ---
    void pageFiveMove();
    void pageFiveEnd();
    void putDownDarkCircleTool();
    void finalCheck();

    // Plays a sound under the shared lock and releases the lock `lockTime` s later;
    // false (nothing played) while the lock is held.
    bool playLocked(const char* file, float lockTime);
    void setOverlayFromProgress(eng::Sprite* overlay);

    bool m_touchDown;
    int m_touchId;
};
