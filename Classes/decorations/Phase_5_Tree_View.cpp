/*
 * Runs the tree decorating scene on top of PlacedObjectLayer, which supplies the spawning, picking
 * and moving of ornaments. init builds the scene around the tree chosen in tree_select_level, so
 * that global must be set first. A tap in the ornament strip goes to clickOnObject, which spawns a
 * copy and locks the strip for a second. Touches on the scene are offered to the objects first,
 * then to their delete badges, then to the delete button. After kSpawnsToComplete spawns,
 * checkComplete opens the finishing step and stores the level2_view key.
 */
#include "decorations/Phase_5_Tree_View.h"

#include <cstdio>

#include "core/GameState.h"
#include "core/demoClass.h"
#include "engine/Engine.h"
#include "shell/ActivityFrame.h"
#include "shell/ParticleSetup.h"
#include "shell/PassThroughMenu.h"
#include "shell/SettingPanel.h"

Phase_5_Tree_View* Phase_5_Tree_View::create() { return eng::createZeroFilled<Phase_5_Tree_View>(); }

eng::Scene* Phase_5_Tree_View::scene() { return eng::Scene::createWithLayer<Phase_5_Tree_View>(); }

bool Phase_5_Tree_View::init() {
    if (!eng::Layer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    demoClass::setMultiTouchOn(true);
    isSpawnLocked = false;
    deleteMode = 0;
    spawnCount = 0;
    const float sx = POSX(), sy = POSY(), avg = POSAVG();
    startPlacing(PlacedObjectRules());

    // This handle and TreeView_setting are globals that a new scene overwrites; checkComplete
    // reaches the settings panel through the second one.
    TreeView_particleViewComplete = ParticleSetup::create();
    addChild(TreeView_particleViewComplete, 500);
    TreeView_setting = SettingPanel::create();
    addChild(TreeView_setting, 600);
    TreeView_setting->Hide_Buttons();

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
    // The button grows from 0 to its size between 0.8 and 1.1 s after the start. Visibility is
    // separate: it is switched off below and comes on with the first ornament.
    deleteButton->setScale(0);
    deleteButton->runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.8f), eng::EaseBackOut::create(eng::ScaleTo::create(0.3f, avg * 0.7f))}));
    addChild(deleteButton, 600);
    deleteButton->setVisible(false);
    // 1 means the button is ready to be pressed and 2 that delete mode is on; updateDeleteMode
    // makes the step from 1 to 2.
    deleteMode = 1;

    char tree[32];
    // The level goes straight into the file name, so 3 loads Phase_5_Tree_3.png. Even the longest
    // int fits: 13 + 11 + 4 characters and the terminator make 29 of the 32 bytes.
    std::snprintf(tree, sizeof tree, "Phase_5_Tree_%d.png", tree_select_level);
    treeSprite = eng::Sprite::create(tree);
    treeSprite->setPosition(346 * sx, 637 * sy);
    treeSprite->setScaleX(sx);
    treeSprite->setScaleY(sy);
    addChild(treeSprite, 1);

    createScrollview();
    scheduleOnce(&Phase_5_Tree_View::Startup_Vocal, 0.5f);
    frameScene("Phase_5_Tree_View");
    return true;
}

void Phase_5_Tree_View::createScrollview() {
    const float sx = POSX(), sy = POSY();
    ornamentStrip = eng::ScrollView::create(eng::Size(920 * sx, 167 * sy));
    ornamentStrip->setPosition(0, 155 * sy);
    // The content width is fixed and does not follow kOrnamentCount. Ornament i ends at 100 + 205
    // * (i - 1), so a 20th would sit at 3995; a longer strip needs a larger width here.
    ornamentStrip->setContentSize(eng::Size(4200 * sx, 200 * sy));
    ornamentStrip->setDirection(eng::ScrollDirection::Horizontal);
    addChild(ornamentStrip, 50);
    for (int i = 1; i <= kOrnamentCount; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Phase_5_object_%d.png", i);
        eng::MenuItemImage* item = eng::MenuItemImage::create(name, name, [this](eng::Ref* s) { clickOnObject(s); });
        item->setScaleX(sx);
        item->setScaleY(sy);
        // The tag carries the ornament number to the shared callback: 1007 becomes 7 in
        // clickOnObject, which then spawns Phase_5_object_7.png, the same picture as in the strip.
        item->setTag(1000 + i);
        PassThroughMenu* menu = PassThroughMenu::create(item, nullptr);
        // Start and end are both 205 units apart, so each ornament travels 4600 units in the same
        // 3 s and the spacing holds during the slide.
        menu->setPosition((-4500 + 205 * (i - 1)) * sx, 100 * sy);
        ornamentStrip->addChild(menu);
        // The strip slides in: the ornaments end 205 units apart from x 100.
        menu->runAction(eng::MoveTo::create(3.0f, eng::Vec2((100 + 205 * (i - 1)) * sx, 70 * sy)));
        ornamentItems[i - 1] = item;
        ornamentMenus[i - 1] = menu;
    }
}

void Phase_5_Tree_View::scheduleDeleteButtonCheck() { schedule(&Phase_5_Tree_View::close_delet_btn); }

void Phase_5_Tree_View::clickOnObject(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::Node*>(sender);
    const int n = item ? item->getTag() - 1000 : 0;
    engLog("Click_item_tag=%d", n);
    // A null or foreign sender gives a number outside the range and is dropped here, as is a tap
    // during the lock. Neither counts as a spawn.
    if (isSpawnLocked || n < 1 || n > kOrnamentCount) return;
    ++spawnCount;
    // The test is for equality, so later spawns do not schedule the completion again.
    if (spawnCount == kSpawnsToComplete) scheduleOnce(&Phase_5_Tree_View::checkComplete, 1.0f);
    isSpawnLocked = true;
    scheduleOnce(&Phase_5_Tree_View::changeTouchTree, 1.0f);
    deleteButton->setVisible(true);
    scheduleOnce(&Phase_5_Tree_View::random_Sound, 1.0f);

    const float sx = POSX(), sy = POSY();
    lastBurst = eng::ParticleSystem::create("Blast.plist");
    // At z 10 the burst is drawn over the background and tree (1) but under the ornament strip
    // (50) and the settings panel (600).
    addChild(lastBurst, 10);
    lastBurst->setPosition(390 * sx, 600 * sy);
    lastBurst->setScale(POSAVG());
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->playEffect("Phse_6_tap button.mp3");
    audio->playEffect("particle 2.mp3");

    char name[32];
    std::snprintf(name, sizeof name, "Phase_5_object_%d.png", n);
    spawnPlacedObject(name);
}

void Phase_5_Tree_View::touchesBegan(const eng::TouchSet& touches, eng::Event*) {
    // The point must be recorded first, because the badge and button tests below read touchPoint
    // rather than the touch set.
    recordTouchPoint(touches);
    placeWithTwoFingers(touches);
    // Intended: a touch inside an object's box picks it and is never a badge hit.
    if (pickObject()) return;
    // Stopping here keeps the touch that deleted an object from also switching delete mode on or
    // off.
    if (deleteByBadge()) return;
    updateDeleteMode();
    // A touch on the hidden button brings it back while objects remain. This comes after
    // updateDeleteMode, which ignores a hidden button, so the same touch only shows it and the
    // next one can start delete mode.
    if (deleteButton->boundingBox().containsPoint(touchPoint) && anyPlacedObject()) deleteButton->setVisible(true);
}

// Walks the tags from 0 to nextTag, skipping gaps and objects without a badge, and parks the first
// object whose visible badge is hit. Returning at once means one touch removes at most one object,
// and the walk never goes on after the children have changed.
bool Phase_5_Tree_View::deleteByBadge() {
    const float sx = POSX(), sy = POSY();
    const float k = eng::UserDefault::getInstance()->getBoolForKey("isAdLoaded", false) ? 1.7f : 1.4f;
    for (int tag = 0; tag <= nextTag; ++tag) {
        eng::Node* object = getChildByTag(tag);
        eng::Node* badge = object ? object->getChildByTag(1) : nullptr;
        if (!badge) continue;
        const eng::Vec2 b = object->convertToWorldSpace(badge->getPosition());
        engLog("tree decorate%f %f", b.x, b.y);
        // The hit area lies below the badge's screen position, further down when isAdLoaded is
        // stored. With I5_Height 0, factors of 1 and a badge at (300, 500), lowered is 450 and the
        // area spans x 280 to 335 and y 430 to 485.
        const float lowered = b.y - (I5_Height * k + 50) * sy;
        // Intended: the rectangle about the badge's screen position is compared with the
        // touch in layer space (the layer's scale is not undone).
        const eng::Rect hit(b.x - 20 * sx, lowered - 20 * sy, 55 * sx, 55 * sy);
        if (hit.containsPoint(touchPoint) && badge->isVisible()) {
            parkObject(object);
            return true;
        }
    }
    return false;
}

void Phase_5_Tree_View::updateDeleteMode() {
    const bool onButton = deleteButton->boundingBox().containsPoint(touchPoint) && deleteButton->isVisible();
    // A hidden button counts as not pressed, so a touch on its place can end delete mode like any
    // other touch on the background. Pressing the visible button while mode 2 is already on
    // changes nothing.
    if (!onButton) {
        if (background->boundingBox().containsPoint(touchPoint) && deleteMode == 2) leaveDeleteMode();
        return;
    }
    if (deleteMode == 1) {
        deleteMode = 2;
        ShowCloseButton();
        eng::AudioEngine::getInstance()->playEffect("Phse_6_tap button.mp3");
    }
}

void Phase_5_Tree_View::touchesMoved(const eng::TouchSet& touches, eng::Event*) { movePlacedObjects(touches); }

// Lifting any finger drops the selection and the grab, even if another finger is still down.
void Phase_5_Tree_View::touchesEnded(const eng::TouchSet& touches, eng::Event*) {
    recordTouchPoint(touches);
    engLog("touch ended {%.0f, %.0f}", touchPoint.x, touchPoint.y);
    selectedTag = 0;
    touchMode = 1;
    engLog("Position: %.0f %.0f", touchPoint.x, touchPoint.y);
    objectGrabbed = false;
}

// Runs repeatedly once scheduleDeleteButtonCheck has scheduled it, so the button disappears at the
// next check after the last live object is gone.
void Phase_5_Tree_View::close_delet_btn(float) {
    if (liveCount == 0) deleteButton->setVisible(false);
}

void Phase_5_Tree_View::changeTouchTree(float) { isSpawnLocked = false; }

void Phase_5_Tree_View::random_Sound(float) {
    static const char* const kPraise[] = {"doing good .mp3", "beautiful .mp3", "doing good .mp3",
                                          "amazing .mp3",    "preety .mp3",    "it's looking beautiful .mp3"};
    // The 6 must match the length of the list. The first line appears twice, so it is picked about
    // one time in three. The blank before .mp3 is part of the file names.
    eng::AudioEngine::getInstance()->playEffect(kPraise[arc4random() % 6]);
}

void Phase_5_Tree_View::Startup_Vocal(float) {
    eng::AudioEngine::getInstance()->playEffect("let's decorate the tree.mp3");
}

void Phase_5_Tree_View::checkComplete(float) {
    // Spawns count, not live ornaments: deleted ones still count, once per visit.
    // Intended: every completion adds one more pulse on top of those already running.
    ActivityFrame::runCompletionStep(TreeView_setting);
    eng::UserDefault::getInstance()->setBoolForKey("level2_view", true);
    eng::UserDefault::getInstance()->flush();
    unschedule(&Phase_5_Tree_View::checkComplete);
}

// Extends the base layer's state with the two values that belong to this scene alone.
StateValue Phase_5_Tree_View::describeState() const {
    StateValue s = PlacedObjectLayer::describeState();
    s.set("spawnCount", spawnCount).set("isSpawnLocked", isSpawnLocked);
    return s;
}

void Phase_5_Tree_View::Menu_Action(eng::Ref*) { engLog("click btn"); }
