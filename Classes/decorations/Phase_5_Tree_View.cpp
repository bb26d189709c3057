#include "decorations/Phase_5_Tree_View.h"

#include <cstdio>

#include "core/GameState.h"
#include "core/demoClass.h"
#include "engine/Engine.h"
#include "shell/ActivityFrame.h"
#include "shell/ParticleSetup.h"
#include "shell/SettingPanel.h"

Phase_5_Tree_View* Phase_5_Tree_View::create() { return eng::createZeroFilled<Phase_5_Tree_View>(); }

eng::Scene* Phase_5_Tree_View::scene() {
    eng::Scene* s = eng::Scene::create();
    if (auto* layer = create()) s->addChild(layer);
    return s;
}

bool Phase_5_Tree_View::init() {
    if (!eng::Layer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    demoClass::setMultiTouchOn(true);
    isSpawnLocked = false;
    selectedTag = 0;
    touchMode = 1;
    liveCount = 0;
    nextTag = 1;
    spawnCount = 0;

    TreeView_particleViewComplete = ParticleSetup::create();
    addChild(TreeView_particleViewComplete, 500);
    TreeView_setting = SettingPanel::create();
    addChild(TreeView_setting, 600);
    TreeView_setting->Hide_Buttons();

    const float sx = POSX(), sy = POSY();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    background = eng::Sprite::create("Phase_5_bg_Pad.png");
    background->setPosition(win.width / 2, win.height / 2);
    background->setScaleX(1.2f * sx);
    background->setScaleY(1.2f * sy);
    addChild(background, 1);
    objectPanel = eng::Sprite::create("Phase_5_obj_Panel.png");
    objectPanel->setScaleX(sx);
    objectPanel->setScaleY(1.2f * sy);
    objectPanel->setPosition(384 * sx, 135 * sy);
    addChild(objectPanel, 1);

    deleteButton = eng::Sprite::create("Phase_5_Close-Button.png");
    deleteButton->setPosition(601 * sx, 949 * sy);
    deleteButton->setScale(0);
    deleteButton->runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.8f), eng::EaseBackOut::create(eng::ScaleTo::create(0.3f, POSAVG() * 0.7f))}));
    addChild(deleteButton, 600);
    deleteButton->setVisible(false);
    deleteMode = 1;

    char tree[32];
    std::snprintf(tree, sizeof tree, "Phase_5_Tree_%d.png", tree_select_level);
    treeSprite = eng::Sprite::create(tree);
    treeSprite->setPosition(346 * sx, 637 * sy);
    treeSprite->setScaleX(sx);
    treeSprite->setScaleY(sy);
    addChild(treeSprite, 1);

    scheduleOnce(&Phase_5_Tree_View::Startup_Vocal, 0.5f);
    setScaleX(1.1f);
    setScaleY(0.85f);
    ActivityFrame::reportScreen("Phase_5_Tree_View");
    setKeypadEnabled(true);
    menuButtonItem = ActivityFrame::addMenuButton(
        this, [this](eng::Ref* s) { method_level(s); }, &menuButtonMenu);
    return true;
}

void Phase_5_Tree_View::recordTouch(const eng::TouchSet& touches) {
    if (eng::Touch* t = eng::anyTouch(touches)) touchPoint = convertTouchToNodeSpace(t);
}
void Phase_5_Tree_View::touchesBegan(const eng::TouchSet& touches, eng::Event*) { recordTouch(touches); }
void Phase_5_Tree_View::touchesMoved(const eng::TouchSet& touches, eng::Event*) { recordTouch(touches); }
void Phase_5_Tree_View::touchesEnded(const eng::TouchSet& touches, eng::Event*) { recordTouch(touches); }

void Phase_5_Tree_View::ShowCloseButton() { ActivityFrame::setBadgesVisible(this, nextTag, true); }
void Phase_5_Tree_View::HideCloseButton() { ActivityFrame::setBadgesVisible(this, nextTag, false); }

void Phase_5_Tree_View::method_level(eng::Ref*) {
    ActivityFrame::leaveByMenuButton(this, menuButtonItem, POSAVG(), POSAVG());
}

void Phase_5_Tree_View::keyBackClicked() { ActivityFrame::leaveByBackKey("other button.mp3"); }

void Phase_5_Tree_View::Startup_Vocal(float) {
    eng::AudioEngine::getInstance()->playEffect("let's decorate the tree.mp3");
}

void Phase_5_Tree_View::hideControlsForShare() {
    if (deleteButton) deleteButton->setVisible(false);
    if (deleteMode == 2) HideCloseButton();
}

void Phase_5_Tree_View::restoreControlsAfterShare() {
    if (deleteButton) deleteButton->setVisible(true);
    if (deleteMode == 2) ShowCloseButton();
}
