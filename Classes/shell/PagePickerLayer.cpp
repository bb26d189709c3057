/*
 * Remembers the latest touch point, builds one layer per picture page, and answers taps with a
 * bounce and a callback. The touch handlers only store the point; bounceTappedPictures tests it
 * later, so it depends on a touch having been recorded first.
 */
#include "shell/PagePickerLayer.h"

#include <cstdio>

#include "core/GameState.h"
#include "engine/Engine.h"

void PagePickerLayer::keepTouchPoint(const eng::TouchSet& touches) {
    // An empty set leaves the previous point in place.
    if (eng::Touch* t = eng::anyTouch(touches)) touchPoint = t->getLocation();
}

// layers and pictures must each have room for count entries, and namePattern must take one int,
// which starts at 1. x is in design units.
std::vector<eng::Layer*> PagePickerLayer::buildPicturePages(const char* namePattern, int count, float x,
                                                            eng::Layer** layers, eng::Sprite** pictures) {
    const float sx = POSX(), sy = POSY();
    std::vector<eng::Layer*> pages;
    for (int i = 0; i < count; ++i) {
        layers[i] = eng::Layer::create();
        char name[64];
        std::snprintf(name, sizeof name, namePattern, i + 1);
        pictures[i] = eng::Sprite::create(name);
        pictures[i]->setScaleX(sx);
        pictures[i]->setScaleY(sy);
        pictures[i]->setPosition(x * sx, 512 * sy);
        layers[i]->addChild(pictures[i]);
        pages.push_back(layers[i]);
    }
    return pages;
}

void PagePickerLayer::touchesBegan(const eng::TouchSet& touches, eng::Event*) {
    keepTouchPoint(touches);
    engLog("begun");
}

void PagePickerLayer::touchesMoved(const eng::TouchSet& touches, eng::Event*) {
    keepTouchPoint(touches);
    engLog("move");
    engLog("X: %.0f and Y: %.0f", touchPoint.x, touchPoint.y);
}

void PagePickerLayer::changeTouchValue(float) {
    isDrawingTouch = true;
    setTouchEnabled(true);
}

// The loop does not stop at the first hit: where pictures overlap under the point, each one
// bounces and calls onTap.
void PagePickerLayer::bounceTappedPictures(eng::Sprite* const* pictures, int count,
                                           const std::function<void()>& onTap) {
    if (Touch_Tap != 1) return;
    const float avg = POSAVG();
    for (int i = 0; i < count; ++i) {
        if (!pictures[i]->boundingBox().containsPoint(touchPoint)) continue;
        engLog("click %d", i + 1);
        pictures[i]->runAction(
            eng::Sequence::create({eng::ScaleTo::create(0.2f, 1.1f * avg), eng::ScaleTo::create(0.3f, avg)}));
        onTap();
    }
}
