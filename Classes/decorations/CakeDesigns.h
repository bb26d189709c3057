#pragma once
// The cake's popups as data: thumbnail pictures, counts, anchors and places, by step
// index (garland 0, lower icing 1, upper icing 2, fruit 3, topper 4, plate 5).
#include "engine/Geometry.h"

namespace CakeDesigns {
struct Popup {
    const char* thumbnail; // picture pattern, %d = design 1..designs
    int designs;
    eng::Vec2 anchor;
    int thumbnailZ;
    const eng::Vec2* positions; // relative to the popup's position, design units
};
constexpr int kCakeShapes = 4;
extern const eng::Vec2 kCakeShapePositions[kCakeShapes];
// Where a picked cake's star burst goes.
extern const eng::Vec2 kCakeShapeBursts[kCakeShapes];
extern const eng::Vec2 kCakePopupAnchor;
extern const Popup kPopups[6];
// The popups in the order the scene adds them (plate first).
extern const int kBuildOrder[6];
// Where soundPutObject's burst goes for lastPart 1..6 (index lastPart - 1).
extern const eng::Vec2 kPartBursts[6];
} // namespace CakeDesigns
