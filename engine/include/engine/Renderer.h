#pragma once
// The software renderer: draws a node tree into an RGBA frame through pixman.
// Sprites (transform, tint, opacity, blend function), labels, particle systems,
// progress timers, clipped scroll views, render textures and sprite batches.
// Invisible subtrees are skipped. Drawing never changes the tree.
//
// Drawing order: a node's children with z < 0, then the node, then the others, by z
// and then by order of arrival. Opacity multiplies into the children only below a node
// whose cascade opacity is on. Colour tints multiply a picture's channels.
//
// Blend functions (source, destination) and the pixman operator each becomes. Pictures
// are premultiplied, so a (SRC_ALPHA, x) pair, meant for straight alpha in GL, acts as
// its premultiplied twin:
//   (ONE, ONE_MINUS_SRC_ALPHA), (SRC_ALPHA, ONE_MINUS_SRC_ALPHA)   OVER (normal)
//   (SRC_ALPHA, ONE), (ONE, ONE)                                   ADD (additive glow)
//   (ZERO, ONE_MINUS_SRC_ALPHA)                                    OUT_REVERSE (eraser)
//   (ZERO, ONE)                                                    nothing drawn
//   (ONE, ZERO), (SRC_ALPHA, ZERO)                                 SRC, over the picture's pixel box
//   (ZERO, ZERO)                                                   CLEAR, over the picture's pixel box
//   (ZERO, SRC_ALPHA) IN_REVERSE; (DST_ALPHA, ZERO) IN; (ONE_MINUS_DST_ALPHA, ZERO) OUT
//   (DST_ALPHA, ONE_MINUS_SRC_ALPHA) ATOP; (ONE_MINUS_DST_ALPHA, SRC_ALPHA) ATOP_REVERSE
//   (ONE_MINUS_DST_ALPHA, ONE_MINUS_SRC_ALPHA) XOR; (ONE_MINUS_DST_ALPHA, ONE) OVER_REVERSE
//   (DST_COLOR, ZERO), (ZERO, SRC_COLOR), (DST_COLOR, ONE_MINUS_SRC_ALPHA)  MULTIPLY
//   (ONE, ONE_MINUS_SRC_COLOR), (ONE_MINUS_DST_COLOR, ONE)          SCREEN
//   any other pair                                                 OVER
// Under the eraser and CLEAR a tint has no effect; opacity scales every operator.
//
// The page-turn transition is drawn in 2D with the spine at the left edge: forwards,
// the outgoing scene lies over the incoming one, squeezed towards the spine as the
// transition progresses; backwards, the incoming scene turns in over the outgoing one,
// growing from the spine. The turning page has a darkened fold band along its free
// edge and casts a soft shadow on the scene below.
#include <cstdint>

#include "engine/Geometry.h"
#include "engine/Image.h"

namespace eng {
class Node;
class Renderer {
public:
    // Draws `root` (with its parent's world transform) over `target` (straight-alpha
    // RGBA, top row first). `worldToPixels` maps world (design) coordinates, origin
    // bottom left, to target pixels.
    static void render(Node* root, Image& target, const AffineTransform& worldToPixels);
    // Clears `target` to opaque black and draws the scene, the design size stretched
    // over the target's pixel size (y flipped so the image is upright); an empty target
    // is first made design-sized. While the director runs a page turn and `root` is one
    // of its scenes, both scenes are drawn as the turn. The result is fully opaque.
    static void renderFrame(Node* root, Image& target, float designWidth, float designHeight);
    // How many threads draw a frame, the calling one among them (1 to kMaxWorkers, 1 at
    // first): each draws bands of rows of every picture, and the pixels are the same for
    // any count. Frames too small to share are drawn by the calling thread alone.
    static constexpr int kMaxWorkers = 16;
    static void setWorkerCount(int workers);
    static int workerCount();
};
} // namespace eng
