/*
 * Turns a picture number into a list of polylines in a unit box with y pointing down. lineDrawing
 * wraps the number and calls one maker from a table; each maker collects its strokes in a Drawing
 * and hands them over with take(). Curves are sampled into points here, so a consumer needs to
 * handle nothing but straight segments. Strokes carry no fill and don't hide one another, so
 * overlapping shapes show all their outlines.
 */
#include "LineArt.h"

#include <cmath>
#include <initializer_list>

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265358979f;

// A chainable stroke collector: the shape methods append to m_strokes and return the same object.
// Strokes keep the order of the calls.
class Drawing {
public:
    // An ellipse (or an arc of it, degrees clockwise from 3 o'clock), turned by `turn` degrees.
    Drawing& ellipse(float cx, float cy, float rx, float ry, float turn = 0, float from = 0, float to = 360) {
        LineStroke s;
        // A full turn is a closed stroke of 72 points, 5 degrees apart; the 73rd would repeat the
        // first. A shorter arc stays open and needs that extra point to reach its end angle.
        const bool whole = to - from >= 360;
        const int steps = 72;
        const float c = std::cos(turn * kPi / 180), sn = std::sin(turn * kPi / 180);
        for (int i = 0; i <= (whole ? steps - 1 : steps); ++i) {
            float a = (from + (to - from) * float(i) / steps) * kPi / 180;
            float x = rx * std::cos(a), y = ry * std::sin(a);
            // The point is turned about the centre before the shift to (cx, cy). As y points down,
            // a positive turn is clockwise: -25 lifts the right end of the apple's leaf.
            s.points.push_back({cx + x * c - y * sn, cy + x * sn + y * c});
        }
        s.closed = whole;
        m_strokes.push_back(s);
        return *this;
    }
    Drawing& circle(float cx, float cy, float r) { return ellipse(cx, cy, r, r); }
    Drawing& shape(std::initializer_list<LinePoint> pts) {
        m_strokes.push_back({std::vector<LinePoint>(pts), true});
        return *this;
    }
    Drawing& line(std::initializer_list<LinePoint> pts) {
        m_strokes.push_back({std::vector<LinePoint>(pts), false});
        return *this;
    }
    Drawing& rect(float x0, float y0, float x1, float y1) { return shape({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}); }
    // A heart of half-width `r` whose cleft sits at (cx, cy).
    Drawing& heart(float cx, float cy, float r) {
        LineStroke s;
        for (int i = 0; i < 96; ++i) {
            float t = 2 * kPi * float(i) / 96;
            float x = 16 * std::pow(std::sin(t), 3.0f);
            float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
            // At t = 0 the curve's y is 13 - 5 - 2 - 1 = 5, so subtracting 5 puts the cleft on cy.
            // x spans -16..16, which the division scales to r. The lower tip has y = -17 and lands
            // 22 / 16 of r below the cleft: for r = 0.36 at cy = 0.35 that is 0.845.
            s.points.push_back({cx + x * r / 16, cy - (y - 5) * r / 16});
        }
        s.closed = true;
        m_strokes.push_back(s);
        return *this;
    }
    // A five-pointed star, point up.
    Drawing& star(float cx, float cy, float outer, float inner) {
        LineStroke s;
        for (int i = 0; i < 10; ++i) {
            // Ten corners 36 degrees apart alternate between the outer and inner radius. Starting
            // at -90 puts the first outer one straight up.
            float a = (-90 + 36 * float(i)) * kPi / 180;
            float r = i % 2 ? inner : outer;
            s.points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
        s.closed = true;
        m_strokes.push_back(s);
        return *this;
    }
    // A smiling face's eyes and mouth around (cx, cy).
    Drawing& face(float cx, float cy, float size) {
        // Offsets scale with size: the sun's face of size 0.2 has its eyes at x 0.43 and 0.57, y
        // 0.46.
        circle(cx - size * 0.35f, cy - size * 0.2f, size * 0.07f);
        circle(cx + size * 0.35f, cy - size * 0.2f, size * 0.07f);
        // With y down, the arc from 20 to 160 degrees is the lower part of the ellipse, which
        // makes the mouth smile.
        return ellipse(cx, cy + size * 0.05f, size * 0.4f, size * 0.3f, 0, 20, 160);
    }
    // Moves the strokes out, so it must be the last call on a Drawing.
    std::vector<LineStroke> take() { return std::move(m_strokes); }

private:
    std::vector<LineStroke> m_strokes;
};

std::vector<LineStroke> sun() {
    Drawing d;
    d.circle(0.5f, 0.5f, 0.22f).face(0.5f, 0.5f, 0.2f);
    for (int i = 0; i < 12; ++i) {
        float a = float(i) * 30 * kPi / 180, c = std::cos(a), s = std::sin(a);
        // Half the width of a ray's base. The (-s, c) direction is perpendicular to the ray: for i
        // = 0 the corners are (0.78, 0.55), (0.95, 0.5) and (0.78, 0.45). The base at 0.28 clears
        // the disc's radius of 0.22.
        float w = 0.05f;
        // Each ray a thin triangle, so it can be coloured too.
        d.shape({{0.5f + 0.28f * c - w * s, 0.5f + 0.28f * s + w * c},
                 {0.5f + 0.45f * c, 0.5f + 0.45f * s},
                 {0.5f + 0.28f * c + w * s, 0.5f + 0.28f * s - w * c}});
    }
    return d.take();
}

std::vector<LineStroke> flower() {
    Drawing d;
    for (int i = 0; i < 6; ++i) {
        // The angle is needed twice: in degrees as the petal's own turn, in radians to place its
        // centre. Both must agree for the petals to point outward.
        float a = float(i) * 60;
        float r = a * kPi / 180;
        d.ellipse(0.5f + 0.17f * std::cos(r), 0.32f + 0.17f * std::sin(r), 0.12f, 0.07f, a);
    }
    d.circle(0.5f, 0.32f, 0.08f);
    d.line({{0.5f, 0.48f}, {0.5f, 0.97f}});
    d.ellipse(0.38f, 0.72f, 0.12f, 0.05f, 30).ellipse(0.62f, 0.8f, 0.12f, 0.05f, -30);
    return d.take();
}

std::vector<LineStroke> house() {
    Drawing d;
    d.rect(0.15f, 0.45f, 0.85f, 0.95f);
    d.shape({{0.08f, 0.47f}, {0.5f, 0.08f}, {0.92f, 0.47f}});
    d.rect(0.42f, 0.65f, 0.58f, 0.95f);
    // The window bars are open lines over a closed rectangle.
    d.rect(0.22f, 0.55f, 0.36f, 0.7f).line({{0.29f, 0.55f}, {0.29f, 0.7f}}).line({{0.22f, 0.625f}, {0.36f, 0.625f}});
    d.rect(0.64f, 0.55f, 0.78f, 0.7f).line({{0.71f, 0.55f}, {0.71f, 0.7f}}).line({{0.64f, 0.625f}, {0.78f, 0.625f}});
    d.rect(0.66f, 0.14f, 0.76f, 0.3f);
    return d.take();
}

std::vector<LineStroke> fish() {
    Drawing d;
    d.ellipse(0.45f, 0.5f, 0.32f, 0.2f);
    d.shape({{0.75f, 0.5f}, {0.97f, 0.32f}, {0.97f, 0.68f}});
    d.circle(0.27f, 0.45f, 0.04f);
    d.shape({{0.4f, 0.31f}, {0.5f, 0.18f}, {0.58f, 0.32f}});
    // From -90 to 90 degrees only the right half is drawn, an open arc for the gill.
    d.ellipse(0.5f, 0.5f, 0.09f, 0.2f, 0, -90, 90);
    d.circle(0.12f, 0.25f, 0.03f).circle(0.08f, 0.15f, 0.02f);
    return d.take();
}

std::vector<LineStroke> apple() {
    Drawing d;
    d.ellipse(0.5f, 0.58f, 0.38f, 0.35f);
    d.line({{0.5f, 0.3f}, {0.52f, 0.12f}});
    d.ellipse(0.65f, 0.18f, 0.12f, 0.05f, -25);
    d.ellipse(0.36f, 0.5f, 0.07f, 0.12f, 20);
    return d.take();
}

std::vector<LineStroke> star() {
    Drawing d;
    d.star(0.5f, 0.55f, 0.45f, 0.19f).face(0.5f, 0.58f, 0.16f);
    d.star(0.12f, 0.12f, 0.08f, 0.035f).star(0.88f, 0.15f, 0.07f, 0.03f);
    return d.take();
}

std::vector<LineStroke> butterfly() {
    Drawing d;
    // Wings mirror about x = 0.5: the centres' x values add up to 1 and the turns have opposite
    // signs. Change both sides together.
    d.ellipse(0.3f, 0.35f, 0.2f, 0.14f, -30).ellipse(0.7f, 0.35f, 0.2f, 0.14f, 30);
    d.ellipse(0.33f, 0.68f, 0.15f, 0.1f, 35).ellipse(0.67f, 0.68f, 0.15f, 0.1f, -35);
    d.circle(0.3f, 0.35f, 0.06f).circle(0.7f, 0.35f, 0.06f);
    d.ellipse(0.5f, 0.52f, 0.045f, 0.28f);
    d.line({{0.48f, 0.25f}, {0.4f, 0.08f}}).line({{0.52f, 0.25f}, {0.6f, 0.08f}});
    d.circle(0.4f, 0.07f, 0.025f).circle(0.6f, 0.07f, 0.025f);
    return d.take();
}

std::vector<LineStroke> car() {
    Drawing d;
    d.shape({{0.05f, 0.7f},
             {0.05f, 0.5f},
             {0.25f, 0.47f},
             {0.35f, 0.3f},
             {0.68f, 0.3f},
             {0.8f, 0.47f},
             {0.95f, 0.52f},
             {0.95f, 0.7f}});
    d.shape({{0.38f, 0.35f}, {0.5f, 0.35f}, {0.5f, 0.47f}, {0.3f, 0.47f}});
    d.shape({{0.55f, 0.35f}, {0.66f, 0.35f}, {0.74f, 0.47f}, {0.55f, 0.47f}});
    // The wheels reach down to 0.72 + 0.1 = 0.82, just above the road line at 0.84.
    d.circle(0.27f, 0.72f, 0.1f).circle(0.27f, 0.72f, 0.04f);
    d.circle(0.73f, 0.72f, 0.1f).circle(0.73f, 0.72f, 0.04f);
    d.line({{0.0f, 0.84f}, {1.0f, 0.84f}});
    return d.take();
}

std::vector<LineStroke> tree() {
    Drawing d;
    d.shape({{0.43f, 0.95f}, {0.45f, 0.6f}, {0.55f, 0.6f}, {0.57f, 0.95f}});
    // Three overlapping circles form the crown, and their outlines remain visible where they
    // cross.
    d.circle(0.5f, 0.3f, 0.2f).circle(0.3f, 0.48f, 0.17f).circle(0.7f, 0.48f, 0.17f);
    d.circle(0.4f, 0.3f, 0.04f).circle(0.62f, 0.4f, 0.04f).circle(0.3f, 0.52f, 0.04f).circle(0.72f, 0.55f, 0.04f);
    d.line({{0.1f, 0.95f}, {0.9f, 0.95f}});
    return d.take();
}

std::vector<LineStroke> cat() {
    Drawing d;
    d.circle(0.5f, 0.55f, 0.33f);
    d.shape({{0.24f, 0.36f}, {0.2f, 0.08f}, {0.43f, 0.24f}});
    d.shape({{0.76f, 0.36f}, {0.8f, 0.08f}, {0.57f, 0.24f}});
    d.ellipse(0.38f, 0.5f, 0.06f, 0.08f).ellipse(0.62f, 0.5f, 0.06f, 0.08f);
    d.shape({{0.46f, 0.62f}, {0.54f, 0.62f}, {0.5f, 0.67f}});
    // Two lower half ellipses meet at (0.5, 0.69), just below the nose's tip at 0.67.
    d.ellipse(0.45f, 0.69f, 0.05f, 0.04f, 0, 0, 180).ellipse(0.55f, 0.69f, 0.05f, 0.04f, 0, 0, 180);
    for (float y : {0.63f, 0.68f}) {
        d.line({{0.36f, y}, {0.08f, y - 0.04f}});
        d.line({{0.64f, y}, {0.92f, y - 0.04f}});
    }
    return d.take();
}

std::vector<LineStroke> balloons() {
    Drawing d;
    d.ellipse(0.3f, 0.3f, 0.15f, 0.19f).ellipse(0.7f, 0.28f, 0.15f, 0.19f).ellipse(0.5f, 0.45f, 0.16f, 0.2f);
    // Each knot's tip sits on the bottom of its balloon, here 0.3 + 0.19 = 0.49. Moving a balloon
    // means moving its knot and string too.
    d.shape({{0.3f, 0.49f}, {0.27f, 0.53f}, {0.33f, 0.53f}});
    d.shape({{0.7f, 0.47f}, {0.67f, 0.51f}, {0.73f, 0.51f}});
    d.shape({{0.5f, 0.65f}, {0.47f, 0.69f}, {0.53f, 0.69f}});
    d.line({{0.3f, 0.53f}, {0.36f, 0.7f}, {0.48f, 0.95f}});
    d.line({{0.7f, 0.51f}, {0.64f, 0.7f}, {0.52f, 0.95f}});
    d.line({{0.5f, 0.69f}, {0.53f, 0.82f}, {0.5f, 0.95f}});
    return d.take();
}

std::vector<LineStroke> hearts() {
    Drawing d;
    d.heart(0.5f, 0.35f, 0.36f).heart(0.15f, 0.12f, 0.1f).heart(0.86f, 0.78f, 0.1f).heart(0.14f, 0.82f, 0.07f);
    return d.take();
}

std::vector<LineStroke> boat() {
    Drawing d;
    d.shape({{0.1f, 0.65f}, {0.9f, 0.65f}, {0.75f, 0.82f}, {0.25f, 0.82f}});
    d.line({{0.5f, 0.65f}, {0.5f, 0.08f}});
    d.shape({{0.53f, 0.12f}, {0.53f, 0.6f}, {0.85f, 0.6f}});
    d.shape({{0.47f, 0.2f}, {0.47f, 0.6f}, {0.22f, 0.6f}});
    d.shape({{0.5f, 0.08f}, {0.62f, 0.11f}, {0.5f, 0.14f}});
    // Computed points can't go through line(), which takes a braced list, so the wave is built
    // directly and appended after take(). It stays open by LineStroke's default. Six periods swing
    // between 0.875 and 0.925, below the hull's bottom at 0.82.
    LineStroke wave;
    for (int i = 0; i <= 40; ++i) {
        float x = float(i) / 40;
        wave.points.push_back({x, 0.9f + 0.025f * std::sin(x * 6 * 2 * kPi)});
    }
    std::vector<LineStroke> out = d.take();
    out.push_back(wave);
    return out;
}

std::vector<LineStroke> iceCream() {
    Drawing d;
    d.shape({{0.3f, 0.52f}, {0.7f, 0.52f}, {0.5f, 0.97f}});
    d.line({{0.36f, 0.62f}, {0.62f, 0.7f}}).line({{0.4f, 0.74f}, {0.58f, 0.8f}});
    d.line({{0.64f, 0.62f}, {0.38f, 0.7f}}).line({{0.6f, 0.74f}, {0.42f, 0.8f}});
    d.ellipse(0.5f, 0.45f, 0.24f, 0.12f).circle(0.5f, 0.28f, 0.17f);
    d.circle(0.5f, 0.08f, 0.05f).line({{0.52f, 0.03f}, {0.58f, 0.0f}});
    return d.take();
}

} // namespace

std::vector<LineStroke> lineDrawing(int number) {
    using Maker = std::vector<LineStroke> (*)();
    // The order defines the numbering, so inserting a maker renumbers the pictures after it. The
    // array has kLineArtCount entries; raising the count without adding a maker would leave a null
    // pointer to be called.
    static const Maker kDrawings[kLineArtCount] = {sun, flower, house, fish,     apple,  star, butterfly,
                                                   car, tree,   cat,   balloons, hearts, boat, iceCream};
    // C++'s % keeps the sign of the dividend, hence the second addition and remainder. 15 gives
    // index 0, the sun; 0 gives -1 + 14 = 13, the ice cream.
    int k = ((number - 1) % kLineArtCount + kLineArtCount) % kLineArtCount;
    return kDrawings[k]();
}

} // namespace assetgen
