#pragma once
// The character's face and body parts, shared by every screen that shows her.
//
// Where things sit (layer units, y up, as the scenes place their pictures). The
// dress-up, makeup and spa layers are drawn at 1.1 x 0.85, so their parts are drawn
// narrower and taller in their boxes and look round on screen.
//
// Dress-up (DressUp_character_face 200x220 at (360, 898), body 300x640 at (370, 510)):
//   head: an oval round (360, 892), half-width 78, from the chin at 808 up to 978;
//   eyes at (332, 895) and (384, 895); lips at (355, 853); cheeks at y 867, 42 out;
//   ears at x 360 -/+ 80, lobes at y 860 (the earrings' box 190x30 at (354, 857));
//   neck x 364 -/+ 16 from the chin down to the shoulders at y 748 (shoulder
//   points x 364 -/+ 64); chest to the waist at y 640 (x -/+ 40), hips at 600
//   (x -/+ 56); legs apart from the hips down to the ankles at y 246 (leg centres
//   x 364 -/+ 26, 42 wide at the hip, 22 at the ankle); feet at y 222..246 (the
//   shoes' box 200x70 at (375, 238)); arms from the shoulders (364 -/+ 54, 736)
//   down to the hands at (364 -/+ 92, 562).
//   She wears a plain vest and shorts under whatever the game lays over her.
// Makeup (Makeup_Character 420x760 at (388, 520), eyes cut out of it):
//   head round (388, 665), half-width 176, from the chin at 432 up to 898; eyes at
//   (273, 684) and (500, 684), 69 x 58 each; lips at (385, 504); cheeks at
//   (276, 544) and (496, 544); ears at x 388 -/+ 178, lobes at y 586; neck
//   x 388 -/+ 50 down to the shoulders at y 350, which reach the picture's sides.
// Salon (Character_Body 380x800 at (384, 405), no layer stretch, eyes cut out):
//   head round (384, 585), half-width 170, chin at 352, top at 802 (the strands'
//   roots lie on it); eyes at (290, 556) and (479, 556), 66 x 44; brows at y 592;
//   lips at (385, 413); a cape from the collar at y 300.
// Spa (phase7_Character 440x620 at (380, 543)):
//   head round (381, 650), half-width 188, chin at 450, top at 851 (under the head
//   towel); eyes at (268, 704) and (500, 704), drawn with the open lashes; lips at
//   (381, 608); brow hairs at y 730..785; shoulders at y 350.
#include <cairo.h>

#include <functional>
#include <vector>

#include "Style.h"

namespace assetgen::art::face {

// How the screen stretches a picture's layer: the dress-up, makeup and spa draw
// theirs at 1.1 x 0.85.
struct Stretch {
    double x = 1, y = 1;
};
constexpr Stretch kStudio{1.1, 0.85};
constexpr Stretch kPlain{1, 1};

// A picture's box in layer units (centre and size) and its layer's stretch, to turn
// layer points into the picture's pixels (y down).
struct Place {
    double cx, cy, w, h;
    Stretch stretch = kStudio;
    double x(double layerX) const { return layerX - (cx - w / 2); }
    double y(double layerY) const { return (cy + h / 2) - layerY; }
};

// Draws around (x, y) of the picture in screen units: undoes the layer's stretch,
// so a circle drawn inside comes out round on screen. Restores on destruction.
class Local {
public:
    Local(cairo_t* cr, double x, double y, Stretch s, double rotationDegrees = 0);
    ~Local();
    Local(const Local&) = delete;
    Local& operator=(const Local&) = delete;

private:
    cairo_t* cr_;
};

// Runs `draw` in screen units around the layer point (x, y) of the picture `p`.
template <class F> void at(cairo_t* cr, const Place& p, double x, double y, F draw) {
    Local l(cr, p.x(x), p.y(y), p.stretch);
    draw();
}

// --- the colours of the numbered makeup (1..10; any other number wraps) -----------
Colour lipColour(int n);
Colour blushColour(int n);
Colour shadowColour(int n);
Colour irisColour(int n);
Colour lashColour(int n);
// The natural colours shown before anything is chosen.
Colour naturalLips();
Colour naturalIris();
Colour hairBrown();

// Lash styles by number: how many lashes, how long, how curled, and a wing.
struct LashStyle {
    int count;
    double length; // times the eye's height
    double curl;   // 0 straight out, 1 strongly curled
    bool wing;     // a flick at the outer corner
    double liner;  // line thickness, times the eye's height
};
LashStyle lashStyle(int n);
LashStyle naturalLashes();

// Blush shapes by number.
enum class BlushShape { Round, Oval, Heart, Star, Freckles, Sweep };
BlushShape blushShape(int n);

enum class Mood { Normal, Happy, Angry, Sad };

// --- paths and parts, in screen units around the Local origin (y down) -----------
// The face: a soft oval, a little narrower toward the chin. (0, 0) is its centre;
// `top` and `bottom` are the distances to the crown and the chin.
void headPath(cairo_t* cr, double halfWidth, double top, double bottom);
void skinFill(cairo_t* cr, double line);
// An ear centred at (0, 0), h high; `left` mirrors it for the viewer's left side.
void ear(cairo_t* cr, double h, bool left, double line);
void nose(cairo_t* cr, double size, double line);
void cheek(cairo_t* cr, double r, double alpha = 0.35);

// An eye w x h centred at (0, 0): the white's outline (rounder below, a soft
// point at each corner).
void eyePath(cairo_t* cr, double w, double h);
void eyeWhite(cairo_t* cr, double w, double h, double line);
// The eye's hole in a picture laid over the eye whites; `grow` widens it.
void cutEye(cairo_t* cr, double w, double h, double grow = 0);
// The outline around an eye, drawn on the skin.
void eyeRim(cairo_t* cr, double w, double h, double line);
void iris(cairo_t* cr, double r, Colour c);
// The upper lash line with its lashes; `outerRight` is the side of the eye's outer
// corner (the viewer's right for the character's left eye). Lashes end below
// `ceiling` (a y of the Local frame): a picture's top edge that they must not cross.
void lashes(cairo_t* cr, double w, double h, const LashStyle& s, Colour c, bool outerRight, double ceiling = -1e9);
// A closed eye: the lid line and lashes pointing down; `lid` fills the eye with skin.
void closedEye(cairo_t* cr, double w, double h, bool lid, bool outerRight, double line);
// Colour on the upper lid: a crescent from the eye's top edge up by `depth`.
void lidShadow(cairo_t* cr, double w, double h, double depth, Colour c, bool shimmer);
// A soft crease above the open eye.
void crease(cairo_t* cr, double w, double h, double line);
void lips(cairo_t* cr, double w, double h, Colour c, Mood mood);
void brow(cairo_t* cr, double w, double thickness, Colour c, Mood mood, bool outerRight);
void blush(cairo_t* cr, double r, Colour c, BlushShape shape, bool left);

// Skin shapes that overlap (arms, legs, torso, neck) under one outline: every shape
// is outlined first and filled after, so the seams between them vanish. Each
// function appends one closed path; the shading runs from y0 to y1.
void skinSilhouette(cairo_t* cr, const std::vector<std::function<void()>>& shapes, double line, double y0, double y1);
// The neck's path in the picture `p`: a column centred on the layer x `x` from `top`
// (under the chin) down to `bottom` (in the shoulders), layer units.
void neckPath(cairo_t* cr, const Place& p, double x, double halfWidth, double top, double bottom);
// A rounded limb's path from (x0, y0) to (x1, y1), w0 wide at the first end and w1 at
// the second (a tapered capsule).
void limbPath(cairo_t* cr, double x0, double y0, double x1, double y1, double w0, double w1);

// A whole face on a head: skin, ears, nose, cheeks, eyes, lashes, brows and lips, for
// pictures that are the character on their own (the home screen, thumbnails).
struct Portrait {
    double halfWidth, top, bottom; // the head
    double eyeX, eyeY, eyeW, eyeH; // the eyes' offsets from the head centre (y down), size
    double mouthY, mouthW, mouthH;
    Colour irisColour, lipColour;
    double line;
};
void portraitFace(cairo_t* cr, const Portrait& p);

} // namespace assetgen::art::face
