/*
 * Lets the player page through pictures and opens the drawing canvas for the one tapped. init
 * builds the screen with touch off, starts the pager's slide and sets the layer's height from the
 * host's percentage. After that ScaleMyView runs every frame and acts only when
 * IsScaleWithAnimation is raised. The page chosen reaches the canvas through shared state, since
 * Phase6_DrawingView::scene takes no argument.
 */
#include "minigames/DrawingView_Paging.h"
#include "minigames/MinigamesEntry.h"

#include <vector>

#include "core/GameState.h"
#include "core/GoogleAnalytics.h"
#include "core/demoClass.h"
#include "engine/Engine.h"
#include "minigames/Phase6_DrawingView.h"
#include "shell/ActivityFrame.h"
#include "shell/PagedScrollLayer.h"
#include "shell/view_selection.h"

DrawingView_Paging* DrawingView_Paging::create() { return eng::createZeroFilled<DrawingView_Paging>(); }

eng::Scene* DrawingView_Paging::scene() { return eng::Scene::createWithLayer<DrawingView_Paging>(); }

bool DrawingView_Paging::init() {
    if (!eng::Layer::init()) return false;
    setTouchEnabled(false);
    setKeypadEnabled(true);
    scheduleOnce(&DrawingView_Paging::soundLetsColor, 1.0f);
    const float sx = POSX(), sy = POSY();

    background = eng::Sprite::create("ph6_IPad_bg.png");
    background->setPosition(384 * sx, 512 * sy);
    background->setScaleX(sx);
    background->setScaleY(sy);
    addChild(background, 0);

    previousButton = eng::MenuItemImage::create("ms_previous_button.png", "ms_previous_button.png",
                                                [this](eng::Ref* s) { menu_action(s); });
    previousButton->setScale(POSAVG());
    previousMenu = eng::Menu::create(previousButton);
    previousMenu->setPosition(100 * sx, 890 * sy);
    addChild(previousMenu, 99);

    createScrollviewObject();
    demoClass::ORUPromotion_ShowHomeScreenPopup(false);
    demoClass::ORUPromotion_HideMoreButton();
    // The starting height is set at once, without animation, before the per-frame check begins to
    // follow later changes.
    ScaleMyView_Init();
    schedule(&DrawingView_Paging::ScaleMyView);
    GoogleAnalytics::sendScreen("ZorabelQuenlitVistraBrundo_DrawingView_Paging");
    setKeypadEnabled(true);
    return true;
}

void DrawingView_Paging::createScrollviewObject() {
    std::vector<eng::Layer*> pages =
        buildPicturePages("drwaingViewPanel_%d.png", kPageCount, 384, pageLayers, pagePictures);
    pager = PagedScrollLayer::create(pages, 0, eng::Rect(0, 300, 768, 900));
    // The start lies far to the left, so many pages pass by during the 4.5 s slide before the
    // pager rests at 0.
    pager->setPosition(-10100, 0);
    addChild(pager, 100);
    isDrawingTouch = false;
    // This falls a full second after the slide has ended; a shorter delay than 4.5 s would let it
    // run while the pages are still moving.
    scheduleOnce(&DrawingView_Paging::changeTouchValue, 5.5f);
    pager->runAction(eng::MoveTo::create(4.5f, eng::Vec2(0, 0)));
}

void DrawingView_Paging::touchesEnded(const eng::TouchSet& touches, eng::Event*) {
    // The tap point has to be stored first, because bounceTappedPictures is not handed the
    // touches.
    keepTouchPoint(touches);
    // The picture on screen matches all fourteen boxes; changeScene is asked for once
    // per match and runs once.
    bounceTappedPictures(pagePictures, kPageCount, [this] { scheduleOnce(&DrawingView_Paging::changeScene, 0); });
    engLog("end");
    engLog("page %d", DrawingPage);
}

void DrawingView_Paging::keyBackClicked() { ActivityFrame::leaveByBackKey("other button.mp3"); }

void DrawingView_Paging::soundLetsColor(float) {
    eng::AudioEngine::getInstance()->playEffect("let's color the objects .mp3");
}

void DrawingView_Paging::changeScene(float) {
    eng::Director::getInstance()->replaceSceneWithPageTurn(Phase6_DrawingView::scene(), 0.5f, true);
}

void DrawingView_Paging::menu_action(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::Node*>(sender);
    engLog("Log==%d", item ? item->getTag() : -1);
    // The previous button lets a playing voice line finish; only the back key stops it.
    eng::AudioEngine::getInstance()->playEffect("other button.mp3");
    eng::Director::getInstance()->replaceScene(view_selection::scene());
}

void DrawingView_Paging::ScaleMyView_Init() {
    // The anchor is in the middle of the top edge, so the top stays in place and a smaller height
    // frees room at the bottom.
    setAnchorPoint(eng::Vec2(0.5f, 1.0f));
    // Before the host's first report there is no percentage: keep the full height.
    setScaleY(effectiveScalePixels() / 100.0f);
    // A request raised before this screen was built is dropped, since the height just set already
    // reflects the current percentage.
    IsScaleWithAnimation = false;
}

void DrawingView_Paging::ScaleMyView(float) {
    // The flag is a one-shot request, so most frames end here at no cost.
    if (!IsScaleWithAnimation) return;
    setAnchorPoint(eng::Vec2(0.5f, 1.0f));
    // A percentage of 90 shrinks the height to 0.9 over half a second, while the width stays at 1.
    runAction(eng::ScaleTo::create(0.5f, 1.0f, effectiveScalePixels() / 100.0f));
    // Cleared at once; otherwise every following frame would start another scaling action on top
    // of this one.
    IsScaleWithAnimation = false;
}

eng::Scene* colouringPagesScene() { return DrawingView_Paging::scene(); }
