#include "spa/phase7_SpaView.h"
#include "spa/SpaEntry.h"
#include "spa/SpaPageTurnNodes.h"

#include <vector>

#include "core/GameState.h"
#include "engine/Engine.h"
#include "shell/ActivityFrame.h"
#include "shell/PagedScrollLayer.h"
#include "shell/ParticleSetup.h"
#include "shell/SettingPanel.h"

namespace {
eng::Sprite* addSprite(eng::Node* parent, const char* file, float x, float y, int z) {
    eng::Sprite* s = eng::Sprite::create(file);
    s->setPosition(x * POSX(), y * POSY());
    s->setScaleX(POSX());
    s->setScaleY(POSY());
    parent->addChild(s, z);
    return s;
}

eng::Sprite* addShower(eng::Node* page, float x, float y, int z) {
    eng::Sprite* s = addSprite(page, "phase7_Shower.png", x, y, z);
    s->setAnchorPoint(eng::Vec2(0.5f, 0.9f));
    s->setOpacity(155);
    return s;
}
} // namespace

phase7_SpaView* phase7_SpaView::create() { return eng::createZeroFilled<phase7_SpaView>(); }

eng::Scene* phase7_SpaView::scene() {
    eng::Scene* s = eng::Scene::create();
    if (auto* layer = create()) s->addChild(layer);
    return s;
}

bool phase7_SpaView::init() {
    if (!eng::Layer::init()) return false;
    setKeypadEnabled(true);

    Phase7_setting = SettingPanel::create();
    addChild(Phase7_setting, 500);
    Phase7_setting->Hide_Buttons();
    ph7_particleViewComplete = ParticleSetup::create();
    addChild(ph7_particleViewComplete, 500);

    isDrawingTouch = true;
    setTouchEnabled(true);
    scheduleOnce(&phase7_SpaView::start_vocal, 1.75f);

    const eng::Size win = eng::Director::getInstance()->getWinSize();
    background = eng::Sprite::create("phase7_I pad .png");
    background->setPosition(win.width / 2, win.height / 2);
    background->setScaleX(1.2f * POSX());
    background->setScaleY(1.4f * POSY());
    addChild(background, 0);
    character = addSprite(this, "phase7_Character.png", 380, 543, 2);
    toolPanel = addSprite(this, "phase7_Panel.png", 385, 133, 20);
    mask1Overlay = addSprite(this, "phase7_Face Mask_01.png", 375, 642, 20);
    mask2Overlay = addSprite(this, "phase7_Face Mask_02.png", 375, 642, 11);
    mask3Overlay = addSprite(this, "phase7_Face Mask_03.png", 375, 642, 11);
    eyeCucumberA = addSprite(this, "phase7_Cucumber_01.png", 270, 703, 20);
    eyeCucumberB = addSprite(this, "phase7_Cucumber_02.png", 487, 703, 20);
    for (eng::Sprite* s : {mask1Overlay, mask2Overlay, mask3Overlay, eyeCucumberA, eyeCucumberB})
        s->setOpacity(0);

    std::vector<eng::Layer*> pageList;
    for (int i = 0; i < 5; ++i) {
        pages[i] = eng::Layer::create();
        pages[i]->setTag(1000 + i);
        pageList.push_back(pages[i]);
    }
    addSprite(pages[0], "phase7_object panel.png", 212, 175, 25);
    addSprite(pages[0], "phase7_object panel.png", 564, 175, 25);
    addSprite(pages[0], "phase7_Brush_1 button.png", 284, 170, 25)->setAnchorPoint(eng::Vec2(0.5f, 0));
    page1Shower = addShower(pages[0], 581, 257, 25);
    addSprite(pages[1], "phase7_object panel.png", 212, 175, 25);
    addSprite(pages[1], "phase7_object panel.png", 564, 175, 25);
    addSprite(pages[1], "phase7_Brush_2_button.png", 270, 290, 25);
    page2Shower = addShower(pages[1], 581, 257, 25);
    for (float x : {144.f, 384.f, 636.f}) {
        addSprite(pages[2], "phase7_object panel.png", x, 175, 25);
        addSprite(pages[3], "phase7_object panel.png", x, 175, 25);
    }
    addSprite(pages[3], "phase7_Brush_3_button.png", 198, 273, 25);
    page4Shower = addShower(pages[3], 644, 273, 26);
    cucumberPlate = addSprite(pages[3], "phase7_Cucumber Plate.png", 379, 280, 25);
    plateSliceA = addSprite(pages[3], "phase7_Cucumber_1_button.png", 344, 220, 25);
    plateSliceB = addSprite(pages[3], "phase7_Cucumber_1_button.png", 413, 220, 25);
    addSprite(pages[4], "phase7_object panel.png", 372, 175, 25);

    pager = PagedScrollLayer::create(pageList, 0, eng::Rect(0, 70 * POSY(), win.width, 150 * POSY()));
    pager->setTag(10000);
    addChild(pager, 20);

    scheduleOnce(&phase7_SpaView::Startup_Vocal, 0.5f);
    ActivityFrame::reportScreen("phase7_SpaView");
    setKeypadEnabled(true);
    setScaleX(1.1f);
    setScaleY(0.85f);
    menuButtonItem = ActivityFrame::addMenuButton(
        this, [this](eng::Ref* s) { method_level(s); }, &menuButtonMenu);
    return true;
}

void phase7_SpaView::recordTouch(const eng::TouchSet& touches) {
    if (eng::Touch* t = eng::anyTouch(touches)) touchPoint = convertTouchToNodeSpace(t);
}
void phase7_SpaView::touchesBegan(const eng::TouchSet& touches, eng::Event*) { recordTouch(touches); }
void phase7_SpaView::touchesMoved(const eng::TouchSet& touches, eng::Event*) { recordTouch(touches); }
void phase7_SpaView::touchesEnded(const eng::TouchSet& touches, eng::Event*) { recordTouch(touches); }

void phase7_SpaView::method_level(eng::Ref*) {
    ActivityFrame::leaveByMenuButton(this, menuButtonItem, POSAVG(), POSAVG());
}

void phase7_SpaView::keyBackClicked() { ActivityFrame::leaveByBackKey("Other button.mp3"); }

void phase7_SpaView::Startup_Vocal(float) { eng::AudioEngine::getInstance()->playEffect("it's spa time.mp3"); }

void phase7_SpaView::start_vocal(float) {
    eng::AudioEngine::getInstance()->playEffect("lady need s a spa let's help her .mp3");
}

eng::Scene* spaScene() { return phase7_SpaView::scene(); }

bool spaPageTurnNodes(eng::Node* pagerParent, SpaPageTurnNodes& out) {
    auto* spa = dynamic_cast<phase7_SpaView*>(pagerParent);
    if (!spa) return false;
    out = {{spa->mask1Overlay, spa->mask2Overlay, spa->mask3Overlay},
           {spa->page1Shower, spa->page2Shower, spa->page4Shower},
           {spa->eyeCucumberA, spa->eyeCucumberB},
           {spa->plateSliceA, spa->plateSliceB}};
    return true;
}
