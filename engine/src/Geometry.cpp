/*
 * Composes, inverts and applies 2D affine transforms, and names blend factors for output. A point
 * maps to x' = a*x + c*y + tx and y' = b*x + d*y + ty, and the formulas here all follow that
 * layout.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>

namespace eng {

// The result applies `o` first, then this transform. Scaling by 2 after a shift of 3 in x gives tx
// = 2*3 = 6.
AffineTransform AffineTransform::concat(const AffineTransform& o) const {
    AffineTransform r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

bool AffineTransform::invert(AffineTransform& out) const {
    // In double each product of two floats is exact, so less is lost when they nearly cancel.
    const double det = double(a) * double(d) - double(b) * double(c);
    // A NaN determinant is not equal to 0, so the second test is needed to catch it.
    if (det == 0 || !std::isfinite(det)) return false;
    const double inv = 1.0 / det;
    AffineTransform r;
    r.a = float(d * inv);
    r.b = float(-b * inv);
    r.c = float(-c * inv);
    r.d = float(a * inv);
    // The shift is undone through the inverse matrix: with a = d = 2 and tx = 6, det is 4 and tx
    // becomes -12 * 0.25 = -3.
    r.tx = float((double(c) * ty - double(d) * tx) * inv);
    r.ty = float((double(b) * tx - double(a) * ty) * inv);
    // A nearly singular transform can overflow float; treat it as singular.
    if (!std::isfinite(r.a) || !std::isfinite(r.b) || !std::isfinite(r.c) || !std::isfinite(r.d) ||
        !std::isfinite(r.tx) || !std::isfinite(r.ty))
        return false;
    // Written only on success, and last, so `out` may be this same transform.
    out = r;
    return true;
}

// Gives the upright box around the four mapped corners, as a turn can make any corner the extreme
// one. A 2 x 1 box at the origin under a = d = 0, b = 1, c = -1 becomes x -1 to 0, y 0 to 2.
Rect AffineTransform::applyToRect(const Rect& r) const {
    const Vec2 p[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                       apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, p[i].x);
        maxX = std::max(maxX, p[i].x);
        minY = std::min(minY, p[i].y);
        maxY = std::max(maxY, p[i].y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

const char* blendFactorName(BlendFactor f) {
    switch (f) {
    case BlendFactor::Zero:
        return "ZERO";
    case BlendFactor::One:
        return "ONE";
    case BlendFactor::SrcAlpha:
        return "SRC_ALPHA";
    case BlendFactor::OneMinusSrcAlpha:
        return "ONE_MINUS_SRC_ALPHA";
    case BlendFactor::DstAlpha:
        return "DST_ALPHA";
    case BlendFactor::OneMinusDstAlpha:
        return "ONE_MINUS_DST_ALPHA";
    case BlendFactor::SrcColor:
        return "SRC_COLOR";
    case BlendFactor::OneMinusSrcColor:
        return "ONE_MINUS_SRC_COLOR";
    case BlendFactor::DstColor:
        return "DST_COLOR";
    case BlendFactor::OneMinusDstColor:
        return "ONE_MINUS_DST_COLOR";
    }
    // Reached only by a value outside the listed factors, such as a cast integer.
    return "?";
}

} // namespace eng
