#pragma once
// The colouring book's line drawings: fourteen simple pictures (sun, flower, house,
// fish, ...) made of closed outlines a child can fill, drawn as dark anti-aliased
// lines. Coordinates are a unit box, y down, fitted into the picture with a margin.
#include <vector>

namespace assetgen {

struct LinePoint {
    float x = 0, y = 0;
};
// One stroke: a polyline, closed or open.
struct LineStroke {
    std::vector<LinePoint> points;
    bool closed = false;
};

// Drawings are numbered 1 to kLineArtCount; any other number wraps into that range.
constexpr int kLineArtCount = 14;
std::vector<LineStroke> lineDrawing(int number);

} // namespace assetgen
