#pragma once
// The software renderer: draws a node tree into an RGBA frame through pixman.
// Sprites (transform, tint, opacity, blend function), labels, particle systems,
// progress timers, clipped scroll views, render textures and sprite batches.
// Invisible subtrees are skipped. Drawing never changes the tree.
#include <cstdint>

#include "engine/Geometry.h"
#include "engine/Image.h"

namespace eng {
class Node;
class Renderer {
public:
    // Draws `root` into `target` (straight-alpha RGBA, top row first). `worldToPixels`
    // maps world (design) coordinates, origin bottom left, to target pixels.
    static void render(Node* root, Image& target, const AffineTransform& worldToPixels);
    // Same, clearing first to opaque black; used for screenshots of the running scene.
    static void renderFrame(Node* root, Image& target, float designWidth, float designHeight);
};
} // namespace eng
