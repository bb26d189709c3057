// The spa's build: every node of the face, the five tool pages, the tools in the hand,
// the frame (settings panel, burst layer, menu button, back key) and the voices.
#include "spa/phase7_SpaView.h"
#include "spa/SpaEntry.h"
#include "spa/SpaPageTurnNodes.h"

#include <cstdio>
#include <vector>

#include "core/GameState.h"
#include "engine/Engine.h"
#include "shell/ActivityFrame.h"
#include "shell/PagedScrollLayer.h"
#include "shell/ParticleSetup.h"
#include "shell/SettingPanel.h"

namespace {
// Where a tool waits while it is not in the hand (a raw layer position).
const eng::Vec2 kParked(50000, 50000);

// x and y are design units and are scaled here, so callers pass raw picture positions: with a POSX
// of 0.5, an x of 380 lands at 190. The scale is stretched separately per axis; callers that want
// an even scale override it afterwards with setScale.
eng::Sprite* addSprite(eng::Node* parent, const char* file, float x, float y, int z, float scale = 1.f) {
    eng::Sprite* s = eng::Sprite::create(file);
    s->setPosition(x * POSX(), y * POSY());
    s->setScaleX(scale * POSX());
    s->setScaleY(scale * POSY());
    parent->addChild(s, z);
    return s;
}

eng::Sprite* addTagged(eng::Node* parent, const char* file, float x, float y, int z, int tag) {
    eng::Sprite* s = addSprite(parent, file, x, y, z);
    s->setTag(tag);
    return s;
}

// The anchor at 0.9 of the height hangs the picture down from its position. Opacity 155 of 255 is
// the dimmed look of a shower at its place on the page.
eng::Sprite* addShower(eng::Node* page, float x, float y, int z, int tag) {
    eng::Sprite* s = addTagged(page, "phase7_Shower.png", x, y, z, tag);
    s->setAnchorPoint(eng::Vec2(0.5f, 0.9f));
    s->setOpacity(155);
    return s;
}

// Held tools are built once and moved in and out of view instead of being created on each pick.
// kParked is not multiplied by POSX or POSY, so on its own the position says whether a tool is
// parked.
eng::Sprite* addParkedTool(eng::Node* layer, const char* file, float scale, int z, eng::Vec2 anchor) {
    eng::Sprite* s = eng::Sprite::create(file);
    s->setScaleX(scale * POSX());
    s->setScaleY(scale * POSY());
    s->setAnchorPoint(anchor);
    s->setPosition(kParked);
    layer->addChild(s, z);
    return s;
}

// The particle sizes follow the window on top of the node's own scale.
eng::ParticleSystem* addParticle(eng::Node* layer, const char* file, int z) {
    eng::ParticleSystem* p = eng::ParticleSystem::create(file);
    // This is a reference into the particle system, so the products below change its own settings.
    // They must be applied once per system, or the sizes would shrink or grow again.
    eng::ParticleConfig& c = p->config();
    const float sx = POSX();
    c.startSize *= sx;
    c.startSizeVar *= sx;
    // A negative end size is not a length, so it is kept exactly as loaded; at a POSX of 0.5 a -1
    // would otherwise turn into -0.5.
    if (c.endSize >= 0) c.endSize *= sx;
    c.endSizeVar *= sx;
    // This multiplies with the sizes above: with POSX and POSAVG both 0.5, a start size of 40
    // becomes 20 and is drawn at 10.
    p->setScale(POSAVG());
    layer->addChild(p, z);
    return p;
}

// Design units over the face. init copies these 25 into dummyPoints, which has room for 30, so its
// last five entries are not filled from here.
const eng::Vec2 kDummyPoints[25] = {{391, 836}, {306, 783}, {347, 812}, {355, 765}, {499, 796}, {421, 802}, {453, 829},
                                    {381, 677}, {379, 611}, {213, 629}, {266, 594}, {320, 602}, {233, 550}, {283, 497},
                                    {354, 434}, {434, 454}, {452, 594}, {557, 652}, {526, 584}, {497, 522}, {395, 738},
                                    {286, 551}, {401, 746}, {420, 857}, {474, 553}};
// The order matters: entry i becomes the pimple with tag i + 1, so the first point here belongs to
// tag 1.
const eng::Vec2 kPimplesA[5] = {{315, 764}, {473, 770}, {552, 650}, {263, 532}, {345, 444}};
// Pimple 4 of the second set sits far right of the face; it is a normal pimple.
const eng::Vec2 kPimplesB[5] = {{334, 646}, {432, 810}, {335, 567}, {743, 633}, {431, 460}};
const eng::Vec2 kDrops[15] = {{357, 778}, {405, 757}, {370, 698}, {223, 631}, {455, 807},
                              {325, 623}, {268, 585}, {271, 511}, {330, 463}, {397, 433},
                              {477, 496}, {469, 584}, {514, 565}, {533, 619}, {425, 626}};
// The length of each hair table must equal that of its sprite array in the class. addHairs deduces
// one N from both, so adding a hair to just one of them does not compile.
const eng::Vec2 kHairsLeftDown[4] = {{312, 732}, {294, 737}, {280, 746}, {258, 754}};
const eng::Vec2 kHairsLeftUp[3] = {{323, 761}, {300, 766}, {283, 775}};
const eng::Vec2 kHairsRightDown[4] = {{460, 735}, {483, 746}, {503, 754}, {522, 754}};
const eng::Vec2 kHairsRightUp[5] = {{448, 765}, {470, 770}, {490, 779}, {509, 783}, {523, 782}};

// Element i of a hair group shows picture number i + 1.
template <size_t N>
void addHairs(eng::Node* layer, eng::Sprite* (&hairs)[N], const char* pattern, const eng::Vec2 (&at)[N]) {
    // The longest pattern used is under 40 characters, so 96 leaves ample room; snprintf would cut
    // a longer name short and the picture would not be found under it.
    char name[96];
    for (size_t i = 0; i < N; ++i) {
        // The cast gives %d the int it needs, since a size_t there would be undefined behaviour.
        // With i = 0 the name ends in 1.
        std::snprintf(name, sizeof name, pattern, int(i) + 1);
        hairs[i] = addSprite(layer, name, at[i].x, at[i].y, 20);
    }
}
} // namespace

// The zero fill matters: init does not assign the step flags, the tool states, soundLock,
// pimpleCount or the voice flags, so a view made another way would start with undefined values in
// them.
phase7_SpaView* phase7_SpaView::create() { return eng::createZeroFilled<phase7_SpaView>(); }

eng::Scene* phase7_SpaView::scene() { return eng::Scene::createWithLayer<phase7_SpaView>(); }

// Builds from back to front: face, tool pages, pager, held tools, then the timers and the layer
// scale. The timers started here work on sprites made here, so a sprite that moves in this order
// must still exist before the code that uses it.
bool phase7_SpaView::init() {
    if (!eng::Layer::init()) return false;
    // A towel wipe or a drag cut short by leaving an earlier visit must not freeze this pager.
    towel_touch = false;
    scroll_disable = false;
    setKeypadEnabled(true);

    // A missing panel is tolerated and the spa is built without it. Its z of 500 lies above the
    // held tools at 30 and the particles at 100.
    Phase7_setting = SettingPanel::create();
    if (Phase7_setting) {
        addChild(Phase7_setting, 500);
        Phase7_setting->Hide_Buttons();
    }
    ph7_particleViewComplete = ParticleSetup::create();
    if (ph7_particleViewComplete) addChild(ph7_particleViewComplete, 500);

    steamCount = 0;
    isDrawingTouch = true;
    setTouchEnabled(true);
    setKeypadEnabled(true);
    // The second of two opening voices: Startup_Vocal, scheduled near the end of init, starts at
    // 0.5 s and this one 1.25 s after it.
    scheduleOnce(&phase7_SpaView::start_vocal, 1.75f);

    // This must run before the dummy sprites are made below, because they take their places from
    // dummyPoints.
    for (int i = 0; i < 25; ++i)
        dummyPoints[i] = kDummyPoints[i];

    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const float avg = POSAVG();
    background = eng::Sprite::create("phase7_I pad .png");
    background->setPosition(win.width / 2, win.height / 2);
    // The stretch makes up for the layer scale set at the end of init: the picture ends up at 1.2
    // x 1.1 = 1.32 across and 1.4 x 0.85 = 1.19 up, times the window factors.
    background->setScaleX(1.2f * POSX());
    background->setScaleY(1.4f * POSY());
    addChild(background, 0);

    // The z values stack the face: skin 2, green and pink masks 11, eye whites 15, irises 16, lips
    // 17, and then lashes, dirt, pimples and brow hairs at 20.
    character = addSprite(this, "phase7_Character.png", 380, 543, 2);
    eyeWhiteLeft = addSprite(this, "phase7_Eye Wight_Left.png", 379, 605, 15);
    eyeWhiteRight = addSprite(this, "phase7_Eye Wight_Right.png", 381, 605, 15);
    // Intended: the second iris stands where the face's own picture puts it.
    irises[0] = addSprite(this, "phase7_EyeColor.png", 381, 604, 16);
    irises[1] = addSprite(this, "phase7_EyeColor.png", 608, 604, 16);
    openEyes = addSprite(this, "eye-lash.png", 378, 703, 20);
    closedEyes = addSprite(this, "eye-animation.png", 381, 689, 20);
    // The lashes begin open. The closed picture is already in place and transparent, so a blink
    // can work by opacity alone.
    closedEyes->setOpacity(0);
    lips = addSprite(this, "phase7_LIPS.png", 381, 608, 17);
    headTowel = addSprite(this, "phase7_Spa_towel.png", 378, 901, 20);
    dirtLayer = addSprite(this, "phase7_Dirty Face_Mask.png", 373, 634, 20);
    dotsLayer = addSprite(this, "phase7_Dots Face_Mask.png", 369, 647, 20);
    darkCircleLeft = addSprite(this, "phase7_Eyebalckage_Left.png", 500, 659, 20);
    darkCircleRight = addSprite(this, "phase7_Eyebalckage_Right.png", 258, 659, 20);

    for (int i = 0; i < 5; ++i) {
        // Tags run from 1 to 5 in both sets, so a tag alone does not tell which set a pimple
        // belongs to. The setScale after it replaces the separate axis factors with one even
        // scale.
        pimplesA[i] = addTagged(this, "phase7_Pimpal_0.png", kPimplesA[i].x, kPimplesA[i].y, 20, i + 1);
        pimplesA[i]->setScale(avg);
        pimplesB[i] = addTagged(this, "phase7_Pimpal_1.png", kPimplesB[i].x, kPimplesB[i].y, 20, i + 1);
        pimplesB[i]->setScale(avg);
    }
    addHairs(this, hairsLeftDown, "phase7_eyeBrow Hair_left_down_%d.png", kHairsLeftDown);
    addHairs(this, hairsLeftUp, "phase7_EyeBrow Hair_left_up_%d.png", kHairsLeftUp);
    addHairs(this, hairsRightDown, "phase7_EyeBrow Hair_right_down_%d.png", kHairsRightDown);
    addHairs(this, hairsRightUp, "phase7_EyeBrowHair_right_up_%d.png", kHairsRightUp);

    toolPanel = addSprite(this, "phase7_Panel.png", 385, 133, 20);
    // The blue mask at 20 lies above the eyes and lips, while the green and pink ones at 11 pass
    // beneath them. Changing one of these numbers changes which features the mask covers.
    mask1Overlay = addSprite(this, "phase7_Face Mask_01.png", 375, 642, 20);
    mask2Overlay = addSprite(this, "phase7_Face Mask_02.png", 375, 642, 11);
    mask3Overlay = addSprite(this, "phase7_Face Mask_03.png", 375, 642, 11);
    // At z -1 the dummies lie beneath the background at 0, so they serve as positions and boxes
    // and not as pictures.
    for (int i = 0; i < 25; ++i) {
        dummies[i] = addSprite(this, "Brush.png", dummyPoints[i].x, dummyPoints[i].y, -1);
    }
    eyeCucumberA = addSprite(this, "phase7_Cucumber_01.png", 270, 703, 20);
    eyeCucumberB = addSprite(this, "phase7_Cucumber_02.png", 487, 703, 20);
    for (eng::Sprite* s : {mask1Overlay, mask2Overlay, mask3Overlay, eyeCucumberA, eyeCucumberB})
        s->setOpacity(0);
    // It waits off screen to the right until a wash calls it in.
    towelIcon = addTagged(this, "phase7_Towel.png", 900, 512, 20, 600);
    // The number of drops is tied to the towel's goal: at 5 per wiped drop, 15 drops give the 75
    // that ends a towel phase. They start transparent.
    for (int i = 0; i < 15; ++i) {
        drops[i] = addSprite(this, "phase7_Bubble.png", kDrops[i].x, kDrops[i].y, 25);
        drops[i]->setScale(avg);
        drops[i]->setOpacity(0);
    }
    // The hit box also lies under the background. It starts parked, so it touches nothing on the
    // face until a tool brings it in.
    hitSprite = addParkedTool(this, "Brush_1.png", 1.f, -10, eng::Vec2(0.5f, 0.5f));
    showerParticle = addParticle(this, "shower_view1_particle.plist", 100);
    // Stopped at once, so no spray shows before a shower is picked up.
    showerParticle->stopSystem();
    steamParticle = addParticle(this, "Steam.plist", 100);
    // Unlike the spray, the steam is not stopped here but kept far outside the window, so it is
    // hidden by its position.
    steamParticle->setPosition(20000, 20000);

    // The order of this list is the order of the pages in the pager, and pages[i] must keep
    // matching it because the picks go by page number.
    std::vector<eng::Layer*> pageList;
    for (int i = 0; i < 5; ++i) {
        pages[i] = eng::Layer::create();
        // Pages carry 1000 to 1004, apart from the tools on them, whose tags start at 100 times
        // the page number: 100 to 102 on the first page, 500 on the fifth.
        pages[i]->setTag(1000 + i);
        pageList.push_back(pages[i]);
    }
    page1Panels[0] = addSprite(pages[0], "phase7_object panel.png", 212, 175, 25);
    page1Panels[1] = addSprite(pages[0], "phase7_object panel.png", 564, 175, 25);
    page1MaskJar = addTagged(pages[0], "phase7_Face Mask_1.png", 211, 274, 25, 100);
    page1MaskBrush = addTagged(pages[0], "phase7_Brush_1 button.png", 284, 170, 25, 101);
    page1MaskBrush->setAnchorPoint(eng::Vec2(0.5f, 0));
    page1Shower = addShower(pages[0], 581, 257, 25, 102);

    page2Panels[0] = addSprite(pages[1], "phase7_object panel.png", 212, 175, 25);
    page2Panels[1] = addSprite(pages[1], "phase7_object panel.png", 564, 175, 25);
    page2MaskJar = addTagged(pages[1], "phase7_Face Mask_2.png", 211, 274, 25, 200);
    page2MaskBrush = addTagged(pages[1], "phase7_Brush_2_button.png", 270, 290, 25, 201);
    page2Shower = addShower(pages[1], 581, 257, 25, 202);

    // The three column centres shared by pages 3 and 4; the pages with two panels use 212 and 564
    // instead.
    const float panelX[3] = {144, 384, 636};
    for (int i = 0; i < 3; ++i)
        page3Panels[i] = addSprite(pages[2], "phase7_object panel.png", panelX[i], 175, 25);
    pimpleRemoverIcon = addTagged(pages[2], "phase7_Pimple Remover_button.png", 146, 215, 25, 300);
    tweezerIcon = addTagged(pages[2], "phase7_Tweezer_Button.png", 376, 215, 25, 301);
    steamerIcon = addTagged(pages[2], "phase7_Steamer_button.png", 634, 272, 25, 302);

    for (int i = 0; i < 3; ++i)
        page4Panels[i] = addSprite(pages[3], "phase7_object panel.png", panelX[i], 175, 25);
    page4MaskJar = addTagged(pages[3], "phase7_Face Mask_3.png", 140, 273, 25, 400);
    page4MaskBrush = addTagged(pages[3], "phase7_Brush_3_button.png", 198, 273, 25, 401);
    // One step above the rest of this page, so the shower is drawn over its neighbours. The kit on
    // page 4 is the third one, hence Mask_3 and Brush_3.
    page4Shower = addShower(pages[3], 644, 273, 26, 402);
    cucumberPlate = addSprite(pages[3], "phase7_Cucumber Plate.png", 379, 280, 25);
    plateSliceA = addSprite(pages[3], "phase7_Cucumber_1_button.png", 344, 220, 25);
    plateSliceB = addSprite(pages[3], "phase7_Cucumber_1_button.png", 413, 220, 25);

    page5Panel = addSprite(pages[4], "phase7_object panel.png", 372, 175, 25);
    darkCircleIcon = addTagged(pages[4], "phase7_EyeBlakege_Remove_button.png", 371, 200, 25, 500);

    // The strip starts at 70 design units and is 150 high, so it reaches up to 220, over the full
    // window width. The pages must be filled before this call, since the list is handed over here.
    pager = PagedScrollLayer::create(pageList, 0, eng::Rect(0, 70 * POSY(), win.width, 150 * POSY()));
    // Without a pager the pages have no parent and stay unseen, but the rest of the scene is still
    // built.
    if (pager) {
        pager->setTag(10000);
        addChild(pager, 20);
    }

    // The anchor is the point of the picture that lands on the tool's position, here 0.6 across
    // and a quarter up. Changing it shifts the picture against the finger. At z 30 a held tool
    // passes over the pager and the face.
    mask1Tool = addParkedTool(this, "phase7_Brush_01.png", 1.1f, 30, eng::Vec2(0.6f, 0.25f));
    mask2Tool = addParkedTool(this, "phase7_Brush_02.png", 1.1f, 30, eng::Vec2(0.6f, 0.25f));
    mask3Tool = addParkedTool(this, "phase7_Brush_03.png", 1.1f, 25, eng::Vec2(0.6f, 0.25f));
    darkCircleTool = addParkedTool(this, "phase7_EyeBlakegeRemove.png", 1.f, 30, eng::Vec2(0.6f, 0.25f));
    pimpleRemoverTool = addParkedTool(this, "phase7_Pimple_Remover.png", 1.f, 30, eng::Vec2(0.6f, 0.25f));
    tweezerTool = addParkedTool(this, "phase7_Tweezer_2.png", 1.f, 30, eng::Vec2(0.7f, 0.25f));
    steamerTool = addParkedTool(this, "phase7__Steamer.png", 1.1f, 30, eng::Vec2(0.5f, 0.25f));
    towelTool = addParkedTool(this, "phase7__Towel.png", 1.f, 30, eng::Vec2(0.5f, 0.1f));
    // Uses the same anchor as towelTool, so both line up when given one position. It is three
    // times its picture's size and hidden beneath the background.
    towelHitArea = addParkedTool(this, "ph6_Brush.png", 3.f, -1, eng::Vec2(0.5f, 0.1f));

    // Needs both lash pictures, so it cannot move above them.
    startBlink();
    expressionReady = true;
    schedule(&phase7_SpaView::LiveExpression, 3.0f);
    scheduleOnce(&phase7_SpaView::Startup_Vocal, 0.5f);

    ActivityFrame::reportScreen("phase7_SpaView");
    setKeypadEnabled(true);
    // The scale acts on the whole layer, children added later included. Positions stay in the
    // unscaled space, which is why a touch must be converted before it is compared with a sprite's
    // box.
    setScaleX(1.1f);
    setScaleY(0.85f);
    // The call returns the item and fills menuButtonMenu through the pointer; method_level later
    // hands the item on. The callback holds this view, so it is valid for as long as the view
    // lives.
    menuButtonItem = ActivityFrame::addMenuButton(
        this, [this](eng::Ref* s) { method_level(s); }, &menuButtonMenu);
    return true;
}

void phase7_SpaView::onExit() {
    // Leaving in the middle of a towel phase or a drag would otherwise leave every
    // later pager (wings popup, tree picker, colouring pages) frozen.
    towel_touch = false;
    scroll_disable = false;
    eng::Layer::onExit();
}

void phase7_SpaView::method_level(eng::Ref*) {
    ActivityFrame::leaveByMenuButton(this, menuButtonItem, POSAVG(), POSAVG());
}

void phase7_SpaView::keyBackClicked() { ActivityFrame::leaveByBackKey("Other button.mp3"); }

// Reads members and changes nothing, so it can be taken in the middle of a drag. The keys equal
// the member names, except for voiceDone, which groups the voice flags, and panelState.
StateValue phase7_SpaView::describeState() const {
    StateValue s = StateValue::object();
    s.set("mask1State", mask1State).set("mask2State", mask2State).set("mask3State", mask3State);
    s.set("wash1State", wash1State).set("wash2State", wash2State).set("wash3State", wash3State);
    s.set("towelState", towelState).set("tweezerState", tweezerState);
    s.set("cucumberAState", cucumberAState).set("cucumberBState", cucumberBState);
    s.set("pimpleState", pimpleState).set("steamerState", steamerState).set("darkCircleState", darkCircleState);
    s.set("progress", progress).set("dropCount", dropCount).set("steamCount", steamCount);
    s.set("pimpleCount", pimpleCount);
    s.set("stepDone", StateValue::listOf(stepDone));
    s.set("soundLock", soundLock).set("mask3On", mask3On).set("expressionReady", expressionReady);
    s.set("touchPoint", StateValue::listOf({touchPoint.x, touchPoint.y}));
    // Each tool's first-use voice plays once a visit; a mask voice the lock held back stays false.
    StateValue voices = StateValue::object();
    voices.set("mask1", voiceMask1Done).set("wash1", voiceWash1Done).set("mask2", voiceMask2Done);
    voices.set("wash2", voiceWash2Done).set("pimple", voicePimpleDone).set("tweezer", voiceTweezerDone);
    voices.set("steam", voiceSteamDone).set("mask3", voiceMask3Done).set("wash3", voiceWash3Done);
    voices.set("towel", voiceTowelDone);
    // The group is moved, not copied, so voices must not be filled further after this line.
    s.set("voiceDone", std::move(voices));
    // The completion step opens the (parked) settings panel: 1 closed, 2 open.
    s.set("panelState", SettingPanel::stateAmongChildrenOf(this));
    return s;
}

// The opening voices ignore the sound lock and leave it alone.
void phase7_SpaView::Startup_Vocal(float) { eng::AudioEngine::getInstance()->playEffect("it's spa time.mp3"); }

void phase7_SpaView::start_vocal(float) {
    eng::AudioEngine::getInstance()->playEffect("lady need s a spa let's help her .mp3");
}

// Clears the lock whichever sound set it, since one flag serves them all.
void phase7_SpaView::reset_sound_flag(float) { soundLock = false; }

// A sound that finds the lock held is dropped, not queued: with a lock time of 1 s, a second call
// after 0.5 s returns false and plays nothing. A caller that must play its voice once should set
// its own done flag only on true.
bool phase7_SpaView::playLocked(const char* file, float lockTime) {
    if (soundLock) return false;
    soundLock = true;
    eng::AudioEngine::getInstance()->playEffect(file);
    // Already pending, this only changes the timer's interval: the lock then lasts
    // until the earlier release time.
    scheduleOnce(&phase7_SpaView::reset_sound_flag, lockTime);
    return true;
}

eng::Scene* spaScene() { return phase7_SpaView::scene(); }

// Gives the pager access to the spa's nodes without knowing the class. For a null parent or
// another scene the cast yields null, and out is left untouched. The pointers are borrowed and end
// with the view.
bool spaPageTurnNodes(eng::Node* pagerParent, SpaPageTurnNodes& out) {
    auto* spa = dynamic_cast<phase7_SpaView*>(pagerParent);
    if (!spa) return false;
    // The braces fill the fields by position, so this order must follow the struct. The showers go
    // by kit, which is why the third comes from page 4: pages 3 and 5 have none.
    out = {{spa->mask1Overlay, spa->mask2Overlay, spa->mask3Overlay},
           {spa->page1Shower, spa->page2Shower, spa->page4Shower},
           {spa->eyeCucumberA, spa->eyeCucumberB},
           {spa->plateSliceA, spa->plateSliceB}};
    return true;
}
