/*
 * Holds the layout of the cake screen as constant tables, in design units that the scene
 * multiplies by its screen factors. Rows of kPopups are found by step index, while kBuildOrder
 * only decides the order in which the scene adds them.
 */
#include "decorations/CakeDesigns.h"

namespace CakeDesigns {
namespace {
using V = eng::Vec2;
// Two columns of five, filled downwards: design 7 is entry 6, at (140, 100) in the right column.
const V kPlates[] = {V(-160, 200), V(-160, 100), V(-160, 0), V(-160, -100), V(-160, -200),
                     V(140, 200),  V(140, 100),  V(140, 0),  V(140, -100),  V(140, -200)};
const V kGarlands[] = {V(-180, 150), V(10, 150),    V(190, 150), V(-180, -30), V(10, -30),
                       V(190, -30),  V(-180, -200), V(10, -200), V(190, -200)};
const V kLowerIcings[] = {V(-180, 70), V(10, 70), V(190, 70), V(-180, -100), V(10, -100), V(190, -100)};
const V kUpperIcings[] = {V(-180, 150), V(10, 150),  V(190, 150),   V(-200, -30), V(-65, -30),
                          V(70, -30),   V(200, -30), V(-180, -200), V(10, -200),  V(190, -200)};
const V kFruits[] = {V(-180, 190), V(10, 190),   V(190, 190),   V(-180, 90), V(10, 90),
                     V(190, 90),   V(-180, -30), V(10, -30),    V(190, -30), V(-180, -150),
                     V(10, -150),  V(190, -150), V(-180, -250), V(10, -250), V(190, -250)};
const V kToppers[] = {V(-200, 150), V(-65, 150), V(70, 150),    V(200, 150),  V(-200, -30), V(-65, -30),
                      V(70, -30),   V(200, -30), V(-200, -200), V(-65, -200), V(70, -200),  V(200, -200)};
} // namespace

const eng::Vec2 kCakeShapePositions[kCakeShapes] = {V(-144, 120), V(150, 120), V(-144, -152), V(150, -152)};
// These are scene coordinates, unlike the thumbnail places. Cake 1 at (-144, 120) on a popup at
// (384, 512) lands near (240, 632), close to its burst at (250, 620).
const eng::Vec2 kCakeShapeBursts[kCakeShapes] = {V(250, 620), V(550, 620), V(250, 350), V(550, 350)};
const eng::Vec2 kCakePopupAnchor(-0.4f, 0.35f);

// Each count must not exceed the length of its place table, because the scene loops up to the
// count and checks nothing else.
const Popup kPopups[6] = {
    {"Phase_6_D1_Lcing_%d.png", 9, V(0.5f, 0.5f), 0, kGarlands},
    {"Phase_6_D2_Lcing_%d.png", 6, V(0.5f, 0.4f), 0, kLowerIcings},
    {"Phase_6_D3_Lcing_%d.png", 10, V(0.5f, 0.3f), 0, kUpperIcings},
    {"Phase_6_Topping_%d.png", 15, V(0.5f, 0.2f), 0, kFruits},
    {"Phase_6_Topper_%d.png", 12, V(0.5f, 0.1f), 0, kToppers},
    {"Phase_6_Plate_%d.png", 10, V(0.45f, -0.2f), 1, kPlates},
};
const int kBuildOrder[6] = {5, 0, 1, 2, 3, 4};
const eng::Vec2 kPartBursts[6] = {V(385, 400), V(410, 480), V(410, 500), V(410, 600), V(390, 790), V(410, 200)};
} // namespace CakeDesigns
