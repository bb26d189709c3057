#pragma once
// The menu of thumbnails inside scrolling strips. It claims a touch that begins on
// one of its items without swallowing it, so the strip around it still scrolls, and
// fires the item at touch end only when the sideways travel stayed under 10 points
// and the end lies inside the band 150..820 design units high.
#include <cstdarg>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Menu.h"

namespace eng {
class MenuItem;
}

class PassThroughMenu : public eng::Menu {
public:
    // Items as a null-terminated list: create(item, nullptr).
    static PassThroughMenu* create(eng::MenuItem* item, ...);
    static PassThroughMenu* createWithItems(eng::MenuItem* item, va_list args);
    static PassThroughMenu* createWithArray(const std::vector<eng::MenuItem*>& items);

    using eng::Menu::init;
    bool init(const std::vector<eng::MenuItem*>& items) { return initWithArray(items); }
    const char* typeName() const override { return "PassThroughMenu"; }

    bool touchBegan(eng::Touch* t, eng::Event* e) override;
    void touchMoved(eng::Touch* t, eng::Event* e) override;
    void touchEnded(eng::Touch* t, eng::Event* e) override;
    void touchCancelled(eng::Touch* t, eng::Event* e) override;
    // Targeted at priority 0 without swallowing, so a scroll view at 0 gets the touch too.
    void registerWithTouchDispatcher() override;

    // Sideways travel under which a touch still counts as a tap, in GL points (unscaled).
    static constexpr float kTapSlop = 10.0f;
    // The band, in design units, inside which a release may fire.
    static constexpr float kBandBottom = 150.0f;
    static constexpr float kBandTop = 820.0f;

    eng::Vec2 touchPoint;
    eng::Vec2 endPoint;
    // Intended: movedX survives from one touch to the next, so a touch without moves is
    // judged against the last move of an earlier touch.
    float beganX, endedX, movedX;

private:
    bool shownUpToScene() const;
};
