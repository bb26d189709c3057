/*
 * Shows tree pictures on a pager that slides in from the left, and opens the decoration scene
 * after a tap on one of them. init builds the screen with touch off and starts the slide;
 * changeTouchValue is timed to follow it. A tap then runs a chain of timed steps: sound and blast
 * first, the scene change next. The choice travels in tree_select_level, not as an argument to the
 * next scene.
 */
#include "decorations/Tree_view_Level_Screen.h"
#include "decorations/DecorationsEntry.h"

#include <vector>

#include "core/GameState.h"
#include "decorations/Phase_5_Tree_View.h"
#include "engine/Engine.h"
#include "shell/ActivityFrame.h"
#include "shell/PagedScrollLayer.h"

Tree_view_Level_Screen* Tree_view_Level_Screen::create() { return eng::createZeroFilled<Tree_view_Level_Screen>(); }

eng::Scene* Tree_view_Level_Screen::scene() { return eng::Scene::createWithLayer<Tree_view_Level_Screen>(); }

bool Tree_view_Level_Screen::init() {
    if (!eng::Layer::init()) return false;
    setTouchEnabled(false);
    setKeypadEnabled(true);
    const float sx = POSX(), sy = POSY();

    background = eng::Sprite::create("Phase_5_bg_Pad.png");
    background->setPosition(384 * sx, 512 * sy);
    background->setScaleX(sx);
    background->setScaleY(sy);
    addChild(background, 0);

    previousItem = eng::MenuItemImage::create("ms_previous_button.png", "ms_previous_button.png",
                                              [this](eng::Ref* s) { menu_action(s); });
    previousItem->setScale(POSAVG());
    previousMenu = eng::Menu::create(previousItem);
    previousMenu->setPosition(100 * sx, 920 * sy);
    addChild(previousMenu, 99);

    createScrollviewObject();
    scheduleOnce(&Tree_view_Level_Screen::Startup_Vocal, 0.5f);
    ActivityFrame::reportScreen("Tree_view_Level_Screen");
    setKeypadEnabled(true);
    return true;
}

void Tree_view_Level_Screen::createScrollviewObject() {
    const float sx = POSX(), sy = POSY();
    std::vector<eng::Layer*> pages = buildPicturePages("Phase_5_Tree_%d.png", kTreeCount, 340, pageLayers, treeSprites);
    pager = PagedScrollLayer::create(pages, 0, eng::Rect(0, 0, 768 * sx, 1024 * sy));
    // The pager starts 2000 design units to the left, so the pages are out of view until the move
    // below brings them in.
    pager->setPosition(-2000 * sx, 0);
    addChild(pager, 100);
    isDrawingTouch = false;
    // The slide takes 1.5 s, so this step falls 0.2 s after the pager has come to rest.
    scheduleOnce(&Tree_view_Level_Screen::changeTouchValue, 1.7f);
    pager->runAction(eng::MoveTo::create(1.5f, eng::Vec2(0, 0)));
}

void Tree_view_Level_Screen::touchesEnded(const eng::TouchSet& touches, eng::Event*) {
    keepTouchPoint(touches);
    // The trees stand at one place of their own pages, so the tree shown matches all
    // three; the tree that opens is the page shown (tree_select_level).
    bounceTappedPictures(treeSprites, kTreeCount, [this] {
        // Touch goes off first so that further taps do not restart the chain. One tap can run this
        // block once per matching tree, so its steps must bear being asked for repeatedly.
        setTouchEnabled(false);
        scheduleOnce(&Tree_view_Level_Screen::changeTouch, 0.7f);
        scheduleOnce(&Tree_view_Level_Screen::soundSelectTree, 0);
        // At 0.6 s the blast has had time to show, and the change comes before changeTouch would
        // switch touch on again at 0.7 s.
        scheduleOnce(&Tree_view_Level_Screen::changeScene, 0.6f);
    });
    engLog("end");
    engLog("page %d", tree_select_level);
}

void Tree_view_Level_Screen::Startup_Vocal(float) {
    eng::AudioEngine::getInstance()->playEffect("select a tree of your choice .mp3");
}

void Tree_view_Level_Screen::soundSelectTree(float) {
    eng::AudioEngine::getInstance()->playEffect("particle 2.mp3");
    ActivityFrame::addCentreBlast(this, 0.2f, 100);
}

void Tree_view_Level_Screen::changeScene(float) {
    // The cache is emptied before the next scene is built. In the other order the textures that
    // scene had just loaded would be dropped from the cache as well.
    eng::Director::getInstance()->getTextureCache()->removeAllTextures();
    eng::Director::getInstance()->replaceScene(Phase_5_Tree_View::scene());
}

void Tree_view_Level_Screen::changeTouch(float) { setTouchEnabled(true); }

void Tree_view_Level_Screen::menu_action(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::Node*>(sender);
    // A sender that is null or not a node is logged as -1.
    engLog("Log==%d", item ? item->getTag() : -1);
    ActivityFrame::leaveByBackKey("other button.mp3");
}

void Tree_view_Level_Screen::keyBackClicked() { ActivityFrame::leaveByBackKey("Other button.mp3"); }

eng::Scene* treePickerScene() { return Tree_view_Level_Screen::scene(); }
