#include "minigames/Phase6_DrawingView.h"

#include <cstdio>

#include "core/GameState.h"
#include "engine/Engine.h"
#include "shell/ActivityFrame.h"
#include "shell/ParticleSetup.h"
#include "shell/SettingPanel.h"

Phase6_DrawingView* Phase6_DrawingView::create() { return eng::createZeroFilled<Phase6_DrawingView>(); }

eng::Scene* Phase6_DrawingView::scene() {
    eng::Scene* s = eng::Scene::create();
    if (auto* layer = create()) s->addChild(layer);
    return s;
}

bool Phase6_DrawingView::init() {
    if (!eng::Layer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    const float sx = POSX(), sy = POSY();
    Phase6_setting = SettingPanel::create();
    addChild(Phase6_setting, 500);
    Phase6_setting->Hide_Buttons();
    ph6_particleViewComplete = ParticleSetup::create();
    addChild(ph6_particleViewComplete, 500);

    background = eng::Sprite::create("ph6_IPad_bg.png");
    background->setPosition(384 * sx, 512 * sy);
    background->setScaleX(sx);
    background->setScaleY(sy);
    addChild(background, 0);
    char name[40];
    // Pages 1..14; DrawingPage is 0-based.
    const int page = DrawingPage >= 0 && DrawingPage < 14 ? DrawingPage + 1 : 1;
    std::snprintf(name, sizeof name, "drwaingViewPanel_%d.png", page);
    picture = eng::Sprite::create(name);
    picture->setPosition(384 * sx, 512 * sy);
    picture->setScaleX(sx);
    picture->setScaleY(sy);
    addChild(picture, 10);

    ActivityFrame::reportScreen("Phase6_DrawingView");
    menuButtonItem = ActivityFrame::addMenuButton(
        this, [this](eng::Ref* s) { method_level(s); }, &menuButtonMenu);
    menuButtonItem->setScaleX(sx);
    menuButtonItem->setScaleY(0.8f * sy);
    return true;
}

void Phase6_DrawingView::method_level(eng::Ref*) {
    ActivityFrame::leaveByMenuButton(this, menuButtonItem, POSAVG(), POSAVG());
}

void Phase6_DrawingView::keyBackClicked() { ActivityFrame::leaveByBackKey("Other button.mp3"); }
