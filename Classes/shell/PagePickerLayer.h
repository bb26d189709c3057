#pragma once
// What the page pickers share (the tree picker, the colouring page picker): one picture
// per page of a pager, and a tap the pager judged confirms the picture shown. The layer
// keeps the first touch's location in GL coordinates (not its own space), and its
// touches stay off until changeTouchValue.
#include <functional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace eng {
class Sprite;
} // namespace eng

class PagePickerLayer : public eng::Layer {
public:
    // Began and moved only keep the touch point and write debug lines.
    void touchesBegan(const eng::TouchSet& touches, eng::Event* event) override;
    void touchesMoved(const eng::TouchSet& touches, eng::Event* event) override;
    // Lets the pager claim touches and switches touch on for the layer it runs on.
    void changeTouchValue(float dt = 0);

    eng::Vec2 touchPoint;

protected:
    // Pages 1..count: a plain layer each, holding the picture `namePattern` (%d the page)
    // scaled (sx, sy) at design (x, 512); the layers, in page order, for the pager.
    std::vector<eng::Layer*> buildPicturePages(const char* namePattern, int count, float x, eng::Layer** layers,
                                               eng::Sprite** pictures);
    // The point of the set's first touch; an empty set keeps the last one.
    void keepTouchPoint(const eng::TouchSet& touches);
    // When the pager judged the gesture a tap (Touch_Tap 1), each picture whose box,
    // taken in its own page's space, holds the touch point writes "click %d" (1-based),
    // bounces to 1.1 x avg in 0.2 s and back in 0.3 s, then runs `onTap`.
    void bounceTappedPictures(eng::Sprite* const* pictures, int count, const std::function<void()>& onTap);
};
