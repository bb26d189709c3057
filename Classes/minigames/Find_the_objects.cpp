#include "minigames/Find_the_objects.h"
#include "minigames/MinigamesEntry.h"

#include "core/GameState.h"
#include "engine/Engine.h"
#include "shell/ActivityFrame.h"
#include "shell/ParticleSetup.h"
#include "shell/SettingPanel.h"

Find_the_objects* Find_the_objects::create() { return eng::createZeroFilled<Find_the_objects>(); }

eng::Scene* Find_the_objects::scene() {
    eng::Scene* s = eng::Scene::create();
    if (auto* layer = create()) s->addChild(layer);
    return s;
}

bool Find_the_objects::init() {
    if (!eng::Layer::init()) return false;
    setTouchEnabled(true);
    setKeypadEnabled(true);
    Find_particleViewComplete = ParticleSetup::create();
    addChild(Find_particleViewComplete, 500);
    Find_setting = SettingPanel::create();
    addChild(Find_setting, 500);
    Find_setting->Hide_Buttons();
    level = fnd_obj_level;
    particle = ParticleSetup::create();
    addChild(particle, 1000);
    particle1 = ParticleSetup::create();
    addChild(particle1, 1000);
    particle2 = ParticleSetup::create();
    addChild(particle2, 10000);

    const eng::Size win = eng::Director::getInstance()->getWinSize();
    for (eng::Sprite** s : {&background, &black_part}) {
        *s = eng::Sprite::create(s == &background ? "FindObj_I_Pad.png" : "FindObj_Black_Part_I_Pad.png");
        (*s)->setScaleX(1.2f * POSX());
        (*s)->setScaleY(1.2f * POSY());
        (*s)->setPosition(win.width / 2, win.height / 2);
        addChild(*s, s == &background ? 0 : 1);
    }

    setScaleX(1.1f);
    setScaleY(0.85f);
    ActivityFrame::reportScreen("Find_the_objects");
    setKeypadEnabled(true);
    menu_button_item = ActivityFrame::addMenuButton(
        this, [this](eng::Ref* s) { method_level(s); }, &menu_button_menu);
    return true;
}

void Find_the_objects::touchesBegan(const eng::TouchSet& touches, eng::Event*) {
    if (eng::Touch* t = eng::anyTouch(touches)) touch_point = convertTouchToNodeSpace(t);
}
void Find_the_objects::touchesEnded(const eng::TouchSet& touches, eng::Event*) {
    if (eng::Touch* t = eng::anyTouch(touches)) touch_point = convertTouchToNodeSpace(t);
}

void Find_the_objects::method_level(eng::Ref*) {
    ActivityFrame::leaveByMenuButton(this, menu_button_item, POSAVG(), POSAVG());
}

void Find_the_objects::keyBackClicked() { ActivityFrame::leaveByBackKey("other button.mp3"); }

eng::Scene* pairsScene() { return Find_the_objects::scene(); }
