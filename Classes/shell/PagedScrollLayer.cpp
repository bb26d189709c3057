/*
 * Slides one row of pages: page n rests on screen when this layer's x is pageWidth * (1 - n).
 * Touches are read in the parent's coordinates, because the layer's own space moves with the
 * finger. touchBegan stores the start, touchMoved drags the row, and touchEnded first settles
 * Touch_Tap and then turns the page or springs back. A turn steps currentPage and the three global
 * counters together, while a direct moveToPage changes currentPage alone.
 */
#include "shell/PagedScrollLayer.h"

#include "core/GameState.h"
#include "engine/Engine.h"
#include "spa/SpaPageTurnNodes.h"

PagedScrollLayer* PagedScrollLayer::create(const std::vector<eng::Layer*>& pages, int widthOffset,
                                           const eng::Rect& rect) {
    return eng::createZeroFilled<PagedScrollLayer>(pages, widthOffset, rect);
}

PagedScrollLayer::~PagedScrollLayer() {}

bool PagedScrollLayer::init(const std::vector<eng::Layer*>& pages, int widthOffset, const eng::Rect& rect) {
    if (!eng::Layer::init()) return false;
    currentPage = 1;
    if (Running_View == 4) pageno = 1;
    tree_select_level = 1;
    DrawingPage = 0;
    touchRect = rect;
    pageWidth = int(eng::Director::getInstance()->getWinSize().width - float(widthOffset));
    // A null entry is skipped but keeps its slot, so the row has a gap there and pageCount still
    // includes it. With a pageWidth of 768, the third page sits at x 1536.
    for (size_t i = 0; i < pages.size(); ++i) {
        eng::Layer* page = pages[i];
        if (!page) continue;
        page->setAnchorPoint(eng::Vec2(0, 0));
        page->setPosition(float(int(i) * pageWidth), 0);
        addChild(page, 0);
    }
    pageCount = int(pages.size());
    pagingEnabled = true;
    return true;
}

void PagedScrollLayer::onEnter() {
    eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, false, this);
    eng::Layer::onEnter();
}

void PagedScrollLayer::onExit() {
    eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    eng::Layer::onExit();
}

eng::Vec2 PagedScrollLayer::parentPoint(eng::Touch* t) const {
    eng::Node* parent = getParent();
    return parent ? parent->convertTouchToNodeSpace(t) : t->getLocation();
}

bool PagedScrollLayer::touchBegan(eng::Touch* t, eng::Event*) {
    beganX = parentPoint(t).x;
    startX = int(beganX);
    // The start is stored either way, but the touch is claimed only while isDrawingTouch is set.
    return isDrawingTouch;
}

void PagedScrollLayer::touchMoved(eng::Touch* t, eng::Event*) {
    const eng::Vec2 p = parentPoint(t);
    movedX = p.x;
    // Set before the early return, so tap or swipe is still judged while paging is off; touchEnded
    // may turn the 2 back into 1.
    Touch_Tap = 2;
    if (!pagingEnabled || scroll_disable || towel_touch) return;
    if (touchRect.containsPoint(p)) {
        engLog("dont touch");
        // No stop at the first or last page while the finger holds the row.
        setPosition(float(pageWidth * (1 - currentPage)) + (p.x - float(startX)), 0);
    }
}

void PagedScrollLayer::touchEnded(eng::Touch* t, eng::Event*) {
    const eng::Vec2 p = parentPoint(t);
    endedX = p.x;
    engLog("Difference----%f", beganX - endedX);

    // A drag to the right that ends 15 or more points away leaves Touch_Tap as touchMoved set it.
    // Start 300, last move 310 and end 312 give 12, a tap.
    if (movedX > beganX) {
        if (endedX - beganX < 15) Touch_Tap = 1;
    } else if (movedX < beganX) {
        if (endedX == beganX || beganX - endedX < 15) {
            engLog("touch");
            Touch_Tap = 1;
        } else {
            Touch_Tap = 2;
        }
    } else {
        Touch_Tap = 1;
    }

    if (!scroll_disable && !towel_touch && pagingEnabled) {
        if (!touchRect.containsPoint(p)) {
            moveToPage(currentPage);
        } else {
            // Integer division sets the threshold: for a pageWidth of 768 it is 109, so -110 turns
            // forward and -109 springs back. At the first or last page the bounds test sends an
            // outward swipe to the spring-back branch.
            const int diff = int(endedX) - startX;
            if (diff < pageWidth / (-7) && currentPage < pageCount) {
                eng::AudioEngine::getInstance()->playEffect("scroll.mp3");
                moveToNextPage();
                ++pageno;
                ++DrawingPage;
                ++tree_select_level;
                // Must follow the counter step, because the reset reads the new pageno.
                if (Running_View == 4) resetSpaAfterTurn();
            } else if (diff > pageWidth / 7 && currentPage > 1) {
                eng::AudioEngine::getInstance()->playEffect("scroll.mp3");
                moveToPreviousPage();
                --pageno;
                --DrawingPage;
                --tree_select_level;
                if (Running_View == 4) resetSpaAfterTurn();
            } else {
                moveToPage(currentPage);
            }
        }
    }
    // Comes after the paging test, so the touch that switches paging on again cannot itself turn a
    // page.
    pagingEnabled = true;
}

void PagedScrollLayer::runPageMove(float x) {
    // Intended: a running move is not stopped first; the engine lets the newer move
    // take over, and the finger adds to whichever move runs.
    runAction(eng::EaseBackOut::create(eng::MoveTo::create(0.3f, eng::Vec2(x, 0))));
}

void PagedScrollLayer::moveToPage(int n) {
    runPageMove(float(pageWidth * (1 - n)));
    currentPage = n;
}

// Uses the old currentPage: from page 2 at width 768 the target is -1536, where page 3 rests.
// Neither this nor moveToPreviousPage checks bounds; touchEnded does so first.
void PagedScrollLayer::moveToNextPage() {
    runPageMove(float(-currentPage * pageWidth));
    currentPage += 1;
}

void PagedScrollLayer::moveToPreviousPage() {
    runPageMove(float((2 - currentPage) * pageWidth));
    currentPage -= 1;
}

void PagedScrollLayer::SetTouchOff(bool off) {
    setTouchEnabled(!off);
    pagingEnabled = !off;
}

void PagedScrollLayer::resetSpaAfterTurn() {
    // Running_View can be 4 with this pager somewhere else (a stale value); only the spa has these.
    SpaPageTurnNodes spa;
    if (!spaPageTurnNodes(getParent(), spa)) return;
    for (eng::Sprite* s : spa.faceMaskOverlays)
        if (s) s->setOpacity(0);
    for (eng::Sprite* s : spa.showerSprites)
        if (s) s->setOpacity(155);
    // On page 4 the cucumbers and plate slices stay as they are; the masks and shower sprites
    // above are reset on that page too.
    if (pageno == 4) return;
    for (eng::Sprite* s : spa.eyeCucumbers)
        if (s) s->setOpacity(0);
    const eng::Vec2 home[2] = {eng::Vec2(344 * POSX(), 220 * POSY()), eng::Vec2(413 * POSX(), 220 * POSY())};
    for (int i = 0; i < 2; ++i) {
        eng::Sprite* slice = spa.plateSlices[i];
        if (!slice) continue;
        slice->setOpacity(255);
        slice->setPosition(home[i]);
    }
}
