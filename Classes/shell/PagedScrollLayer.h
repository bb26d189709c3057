#pragma once
// A horizontal pager: page layers side by side that the finger drags; a swipe of
// more than a seventh of the page width turns the page with a 0.3 s eased move and
// "scroll.mp3", a shorter one springs back. It keeps Touch_Tap (1 tap, 2 swipe) and
// the page counters pageno, DrawingPage and tree_select_level up to date.
#include <vector>

#include "engine/Geometry.h"
#include "engine/Layer.h"

class PagedScrollLayer : public eng::Layer {
public:
    // pages: the caller's layers, in page order; widthOffset: points taken off the window
    // width for the page width; touchRect: where drags count, in the parent's coordinates.
    static PagedScrollLayer* create(const std::vector<eng::Layer*>& pages, int widthOffset,
                                    const eng::Rect& touchRect);
    ~PagedScrollLayer() override;
    using eng::Layer::init;
    bool init(const std::vector<eng::Layer*>& pages, int widthOffset, const eng::Rect& touchRect);
    const char* typeName() const override { return "PagedScrollLayer"; }

    void onEnter() override;
    void onExit() override;
    bool touchBegan(eng::Touch* t, eng::Event* e) override;
    void touchMoved(eng::Touch* t, eng::Event* e) override;
    void touchEnded(eng::Touch* t, eng::Event* e) override;

    // A 0.3 s back-out move to page n (1-based; not range-checked).
    void moveToPage(int n);
    void GoToPage(int n) { moveToPage(n); }
    void moveToNextPage();
    void moveToPreviousPage();
    // off: the layer's touch switch and paging go off; the end of the next handled touch
    // switches paging on again.
    void SetTouchOff(bool off);

    int pageWidth;
    int currentPage;
    int pageCount;
    eng::Rect touchRect;
    bool pagingEnabled;
    // Intended: movedX survives from one touch to the next, like the pass-through menu's.
    float beganX, movedX, endedX;
    int startX;

private:
    eng::Vec2 parentPoint(eng::Touch* t) const;
    void runPageMove(float x);
    void resetSpaAfterTurn();
};
