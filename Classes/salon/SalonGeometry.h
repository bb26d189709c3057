#pragma once
// Small shared rules of the salon's strand model: the design factors worked out from
// the window at the moment of use, presence, the finger-on-strand test, the cut ratio
// and the salon's random fractions. Internal to the salon's own files.
#include <cmath>
#include <cstdint>

#include "engine/Director.h"
#include "engine/Geometry.h"
#include "engine/Random.h"
#include "engine/Sprite.h"

namespace salon {

// POSX, POSY and their mean S from the current window size; nothing caches them.
struct DesignScale {
    double w = 768, h = 1024, divX = 768, divY = 1024;
    float posx = 1, posy = 1, s = 1;

    static DesignScale now() {
        DesignScale d;
        eng::Size win = eng::Director::getInstance()->getWinSize();
        d.w = win.width;
        d.h = win.height;
        d.divX = win.width < win.height ? 768.0 : 1024.0;
        d.divY = win.width > win.height ? 768.0 : 1024.0;
        d.posx = float(d.w / d.divX);
        d.posy = float(d.h / d.divY);
        d.s = (d.posx + d.posy) / 2.0f;
        return d;
    }
    // A design point in window units, worked out in double precision.
    eng::Vec2 point(double x, double y) const { return eng::Vec2(float(w * x / divX), float(h * y / divY)); }
};

// A strand is present (not shaved) while its horizontal scale exceeds 0.05 x S.
inline bool isPresent(const eng::Node* strand, float s) { return double(strand->getScaleX()) > double(s) * 0.05; }

// True when p (in the strand's parent space) lies on the strand's picture as drawn.
// A strand scaled to nothing has no inverse transform and is under no finger.
inline bool isUnderFinger(const eng::Node* strand, const eng::Vec2& p) {
    // The node keeps its inverse: the towel tests all 282 strands on every move. A
    // strand that cannot be inverted (zero scale) maps every point far outside.
    eng::Vec2 local = strand->parentToNodeTransform().apply(p);
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    const eng::Size& size = strand->getContentSize();
    return eng::Rect(0, 0, size.width, size.height).containsPoint(local);
}

inline float distance(const eng::Vec2& a, const eng::Vec2& b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Cut ratio: the whole-unit distance from the root to p over the picture height.
// False for a picture without height, which cannot be cut.
inline bool cutRatio(const eng::Node* strand, const eng::Vec2& p, float& q) {
    float height = strand->getContentSize().height;
    if (!(height > 0)) return false;
    q = float(int(distance(strand->getPosition(), p))) / height;
    return std::isfinite(q);
}

// A random fraction in [0, 1]: the 32-bit value as a float over 4294967295.
inline double randomFraction() { return double(float(arc4random())) / 4294967295.0; }
// A duration between 0.3 and 0.6 s.
inline float randomDuration() { return float(0.3 + 0.3 * randomFraction()); }
// A fraction in [0, 1): the 32-bit value as a float times 2^-32.
inline float randomUnit() { return float(arc4random()) * (1.0f / 4294967296.0f); }
inline bool coinFlip() { return (arc4random() & 1u) == 1u; }

} // namespace salon
