#include "minigames/Music_view.h"
#include "minigames/MinigamesEntry.h"

#include "core/GameState.h"
#include "engine/Engine.h"
#include "shell/ActivityFrame.h"
#include "shell/ParticleSetup.h"
#include "shell/SettingPanel.h"

Music_view* Music_view::create() { return eng::createZeroFilled<Music_view>(); }

eng::Scene* Music_view::scene() {
    eng::Scene* s = eng::Scene::create();
    if (auto* layer = create()) s->addChild(layer);
    return s;
}

bool Music_view::init() {
    if (!eng::Layer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    Music_setting = SettingPanel::create();
    addChild(Music_setting, 500);
    Music_setting->Hide_Buttons();
    particle_music = ParticleSetup::create();
    addChild(particle_music, 500);

    background = eng::Sprite::create("Image_musicview_bg.png");
    background->setPosition(384 * POSX(), 512 * POSY());
    background->setScaleX(1.2f * POSX());
    background->setScaleY(1.2f * POSY());
    addChild(background, 0);

    setScaleX(1.1f);
    setScaleY(0.85f);
    ActivityFrame::reportScreen("Music_view");
    menuButtonItem = ActivityFrame::addMenuButton(
        this, [this](eng::Ref* s) { method_level(s); }, &menuButtonMenu);
    return true;
}

void Music_view::method_level(eng::Ref*) { ActivityFrame::leaveByMenuButton(this, menuButtonItem, POSAVG(), POSAVG()); }

void Music_view::keyBackClicked() { ActivityFrame::leaveByBackKey("other button.mp3"); }

eng::Scene* musicScene() { return Music_view::scene(); }
