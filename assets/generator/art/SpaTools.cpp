// The spa's tools: the mask jars and their brushes (as buttons on the tray and in the
// hand), the showers, towels, cucumber slices and their plate, the pimple remover,
// tweezers, steamer and dark-circle roller with their buttons, the water drops, the
// head towel, the tray, its cards and the room behind.
//
// Held tools stand upright with their working end at the top: the game holds them near
// the bottom and carries the hit point above them.
#include <cmath>

#include "ThingsKit.h"

namespace assetgen::art {
namespace {
using namespace things;

// Jar and brush both pick from this table through maskColour, so a jar and the brush with the same
// number match in colour. Changing an entry here recolours both.
const Colour kMaskColours[3] = {rgb(0x6F9BEA), rgb(0x74CF7E), rgb(0xF08CC4)};
const Colour kSteel = rgb(0xC9D2DC), kSteelDark = rgb(0x8E9AAA);

// Turns a number counted from 1 into an index: k = 1 gives 3 % 3 = 0 and k = 3 gives 5 % 3 = 2.
// The + 3 keeps k = 0 in range, since it gives 2 % 3 = 2, the third colour, and k = 4 wraps round
// to the first.
Colour maskColour(int k) { return kMaskColours[(k - 1 + 3) % 3]; }

// A tool picture drawn tilted and larger inside a button's box.
void tilted(const Art& a, DrawFn fn, double fullW, double fullH, double degrees) {
    // The transforms work on fn's points in reverse order: the tool's box is first centred on the
    // origin, then scaled, turned and moved to the button's middle. In another order the tool
    // would swing or shift away from the centre.
    cairo_save(a.cr);
    cairo_translate(a.cr, a.w / 2, a.h / 2);
    cairo_rotate(a.cr, degrees * M_PI / 180);
    // The tool may be 0.86 of the button's diagonal long and half its side wide, and the tighter
    // limit sets the scale. For a 100 x 100 button whose side() is 100 and a 30 x 160 tool, 121.6
    // / 160 = 0.76 beats 50 / 30 = 1.67, so the tool ends up about 122 long.
    double len = std::hypot(a.w, a.h) * 0.86, s = std::min(len / fullH, a.side() * 0.5 / fullW);
    // The copy shares the cairo context, so the transforms reach fn's drawing, but it carries the
    // tool's own width and height. The tool functions place everything by fractions of a.w and a.h
    // and would be squashed into the button's shape without this.
    Art inner = a;
    inner.w = fullW;
    inner.h = fullH;
    cairo_scale(a.cr, s, s);
    cairo_translate(a.cr, -fullW / 2, -fullH / 2);
    fn(inner);
    cairo_restore(a.cr);
}

// --- masks and brushes ----------------------------------------------------------

void drawMaskJar(const Art& a, int k) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a), w = a.w, h = a.h;
    Colour c = maskColour(k);
    softShadow(cr, w / 2, h * 0.94, w * 0.42, h * 0.05, 0.25);
    // An open jar, the mask cream heaped in it, the lid leaning on its back.
    cairo_save(cr);
    // The lid is drawn first so that the jar body and the cream cover its lower part, which makes
    // it look as if it stands behind. The turn of 0.35 radians, about 20 degrees, is clockwise
    // because y grows downwards.
    cairo_translate(cr, w * 0.66, h * 0.3);
    cairo_rotate(cr, 0.35);
    roundedRect(cr, -w * 0.3, -h * 0.12, w * 0.6, h * 0.2, h * 0.06);
    fillSoft(cr, light(c, 0.45), o);
    cairo_restore(cr);
    roundedRect(cr, w * 0.1, h * 0.42, w * 0.8, h * 0.52, w * 0.14);
    fillSoft(cr, rgb(0xFFFFFF), o);
    roundedRect(cr, w * 0.1, h * 0.6, w * 0.8, h * 0.16, 2);
    fillFlat(cr, light(c, 0.35), 0);
    // The heap starts and ends at 0.46h, below the jar's rim at 0.42h, and its curves rise above
    // the rim, so the cream seems to come out of the jar.
    cairo_move_to(cr, w * 0.14, h * 0.46);
    cairo_curve_to(cr, w * 0.2, h * 0.3, w * 0.38, h * 0.34, w * 0.48, h * 0.28);
    cairo_curve_to(cr, w * 0.6, h * 0.32, w * 0.8, h * 0.3, w * 0.86, h * 0.46);
    cairo_close_path(cr);
    fillSoft(cr, c, o * 0.8);
    // This darker ellipse reaches from 0.41h to 0.49h and hides the straight line that closes the
    // heap at 0.46h. It has to come after the cream.
    ellipse(cr, w / 2, h * 0.45, w * 0.4, h * 0.04);
    fillFlat(cr, dark(c, 0.08), 0);
    shine(cr, w * 0.26, h * 0.56, w * 0.06, h * 0.1, 0.5);
}
// The table of pictures takes functions whose one argument is the Art, so each jar has a small
// wrapper that fixes its number. The brushes read theirs from a.num() instead.
void drawMaskJar1(const Art& a) { drawMaskJar(a, 1); }
void drawMaskJar2(const Art& a) { drawMaskJar(a, 2); }
void drawMaskJar3(const Art& a) { drawMaskJar(a, 3); }

// A flat mask brush: the bristles, dipped in the mask, on top.
void brush(const Art& a, int k) {
    // The parts overlap from the bottom up: the collar (0.3h to 0.41h) covers the handle's top
    // edge at 0.4h, and the bristles, whose base is at 0.31h, cover the collar's upper edge.
    // Moving one part means checking its neighbour, or a gap opens between them.
    cairo_t* cr = a.cr;
    double o = outlineWidth(a), w = a.w, h = a.h;
    Colour c = maskColour(k);
    // Handle, a metal collar, then the bristles.
    cairo_move_to(cr, w * 0.36, h * 0.4);
    cairo_line_to(cr, w * 0.64, h * 0.4);
    cairo_line_to(cr, w * 0.58, h * 0.96);
    cairo_curve_to(cr, w * 0.56, h * 0.99, w * 0.44, h * 0.99, w * 0.42, h * 0.96);
    cairo_close_path(cr);
    fillSoft(cr, rgb(0xF4F0F8), o);
    ellipse(cr, w / 2, h * 0.9, w * 0.06, w * 0.06);
    fillFlat(cr, dark(c, 0.1), 0);
    roundedRect(cr, w * 0.26, h * 0.3, w * 0.48, h * 0.11, 2);
    fillMetal(cr, o);
    cairo_move_to(cr, w * 0.26, h * 0.31);
    cairo_curve_to(cr, w * 0.16, h * 0.18, w * 0.2, h * 0.06, w * 0.5, h * 0.02);
    cairo_curve_to(cr, w * 0.8, h * 0.06, w * 0.84, h * 0.18, w * 0.74, h * 0.31);
    cairo_close_path(cr);
    fillSoft(cr, rgb(0xF3E2C6), o);
    // The dipped part follows the bristles' tip down to 0.17h. Its lower edge runs from right to
    // left with control points at 0.2h and then 0.14h, so it sags on one side and lifts on the
    // other like a wet edge, leaving pale bristles visible below.
    cairo_move_to(cr, w * 0.22, h * 0.17);
    cairo_curve_to(cr, w * 0.24, h * 0.07, w * 0.4, h * 0.025, w * 0.5, h * 0.02);
    cairo_curve_to(cr, w * 0.62, h * 0.025, w * 0.78, h * 0.07, w * 0.78, h * 0.17);
    cairo_curve_to(cr, w * 0.6, h * 0.2, w * 0.4, h * 0.14, w * 0.22, h * 0.17);
    cairo_close_path(cr);
    fillSoft(cr, c, o * 0.8);
    shine(cr, w * 0.42, h * 0.6, w * 0.05, h * 0.14, 0.5);
}
void drawBrush(const Art& a) { brush(a, a.num()); }
void drawBrushButton(const Art& a) { brush(a, a.num()); }

// --- water -------------------------------------------------------------------

// Held at the top (the game's anchor), the head faces down and left.
void drawSpaShower(const Art& a) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a), w = a.w, h = a.h;
    // The hose is one curve stroked twice, dark at 0.2w and then light at 0.15w, which leaves a
    // dark rim of 0.025w on each side. Both copies of the curve must stay the same or the rim
    // becomes uneven.
    cairo_move_to(cr, w * 0.55, h * 0.2);
    cairo_curve_to(cr, w * 0.6, h * 0.5, w * 0.62, h * 0.7, w * 0.6, h * 0.96);
    strokeLine(cr, dark(rgb(0x8FD3F4), 0.35), w * 0.2);
    cairo_move_to(cr, w * 0.55, h * 0.2);
    cairo_curve_to(cr, w * 0.6, h * 0.5, w * 0.62, h * 0.7, w * 0.6, h * 0.96);
    strokeLine(cr, rgb(0x8FD3F4), w * 0.15);
    cairo_move_to(cr, w * 0.55, h * 0.3);
    cairo_curve_to(cr, w * 0.58, h * 0.5, w * 0.6, h * 0.7, w * 0.58, h * 0.9);
    strokeLine(cr, rgb(0xFFFFFF, 0.5), w * 0.035);
    cairo_save(cr);
    // Inside this save and restore the head's centre is the origin. The pale face lies 0.02h below
    // it, and the clockwise turn of 0.45 radians carries that offset down and to the left, which
    // is what makes the head face that way.
    cairo_translate(cr, w * 0.45, h * 0.13);
    cairo_rotate(cr, 0.45);
    ellipse(cr, 0, 0, w * 0.4, h * 0.1);
    fillSoft(cr, kSteel, o);
    ellipse(cr, 0, h * 0.02, w * 0.33, h * 0.065);
    fillFlat(cr, rgb(0xE9F4FB), o * 0.6);
    for (int i = 0; i < 10; ++i) {
        // Ten holes, 36 degrees apart, lie on an ellipse of 0.2w by 0.035h round the face's
        // centre. That is well within the face's 0.33w by 0.065h, and they tilt with the head
        // because the turn is still in force.
        double ang = i * 2 * M_PI / 10;
        ellipse(cr, w * 0.2 * std::cos(ang), h * 0.02 + h * 0.035 * std::sin(ang), w * 0.025, w * 0.02);
        fillFlat(cr, rgb(0x5F8FB8), 0);
    }
    cairo_restore(cr);
    shine(cr, w * 0.3, h * 0.07, w * 0.12, h * 0.025, 0.6);
}

void drawDrop(const Art& a) {
    // The radius stops one pixel short of the box so the 1.2 wide outline has room at the edge.
    // The body's alpha of 0.85 lets what lies behind the drop show through a little.
    double r = a.side() / 2 - 1;
    ellipse(a.cr, a.w / 2, a.h / 2, r, r);
    fillSoft(a.cr, rgb(0xA8DDF7, 0.85), 1.2);
    shine(a.cr, a.w * 0.38, a.h * 0.36, r * 0.4, r * 0.3, 0.9);
}

// --- towels -------------------------------------------------------------------

const Colour kTowel = rgb(0xF8F0E0), kTowelStripe = rgb(0x8ED9C4);

void drawTowelStack(const Art& a) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a), w = a.w, h = a.h;
    softShadow(cr, w / 2, h * 0.9, w * 0.44, h * 0.06, 0.25);
    const Colour colours[] = {rgb(0xF4A3B8), kTowel, rgb(0xA8DDF7)};
    for (int i = 0; i < 3; ++i) {
        // Towels are laid from the bottom up, at 0.62h, 0.42h and 0.22h, and each is 0.24h high,
        // so each overlaps the one below by 0.04h. The left edge moves in by 0.03w while the width
        // shrinks by 0.06w, which keeps all three centred at w / 2.
        double y = h * (0.62 - i * 0.2), x = w * (0.08 + i * 0.03), ww = w * (0.84 - i * 0.06);
        roundedRect(cr, x, y, ww, h * 0.24, h * 0.1);
        fillSoft(cr, colours[i], o);
        // The crease lies 0.06h below the towel's top, just clear of the 0.04h that the next towel
        // covers. With a larger overlap the creases of the lower two would vanish.
        cairo_move_to(cr, x + ww * 0.15, y + h * 0.06);
        cairo_line_to(cr, x + ww * 0.85, y + h * 0.06);
        strokeLine(cr, withAlpha(dark(colours[i], 0.12), 0.8), o * 0.7);
    }
    shine(cr, w * 0.5, h * 0.25, w * 0.26, h * 0.04, 0.4);
}

// A folded towel held from below (the game's anchor), its striped hem at the bottom.
void drawHeldTowel(const Art& a) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a), w = a.w, h = a.h;
    cairo_move_to(cr, w * 0.1, h * 0.12);
    cairo_curve_to(cr, w * 0.4, h * 0.04, w * 0.6, h * 0.04, w * 0.9, h * 0.12);
    cairo_curve_to(cr, w * 0.94, h * 0.4, w * 0.94, h * 0.7, w * 0.9, h * 0.9);
    for (int i = 0; i < 5; ++i) {
        // Five scallops go from right to left in steps of 0.16w, from 0.9w to 0.1w, each starting
        // where the last one ended. The final one must finish at 0.1w, 0.9h, because the towel's
        // left side goes on from there. The control points at 0.97h pull each scallop down to
        // about 0.95h.
        double x0 = w * (0.9 - 0.16 * i), x1 = w * (0.9 - 0.16 * (i + 1));
        cairo_curve_to(cr, x0 - w * 0.04, h * 0.97, x1 + w * 0.04, h * 0.97, x1, h * 0.9);
    }
    cairo_curve_to(cr, w * 0.06, h * 0.7, w * 0.06, h * 0.4, w * 0.1, h * 0.12);
    cairo_close_path(cr);
    fillSoft(cr, kTowel, o);
    for (double y : {0.7, 0.78}) {
        cairo_move_to(cr, w * 0.09, h * y);
        cairo_curve_to(cr, w * 0.4, h * (y + 0.03), w * 0.6, h * (y + 0.03), w * 0.91, h * y);
        strokeLine(cr, kTowelStripe, o * 1.6);
    }
    cairo_move_to(cr, w * 0.3, h * 0.14);
    cairo_curve_to(cr, w * 0.34, h * 0.35, w * 0.3, h * 0.5, w * 0.34, h * 0.66);
    cairo_move_to(cr, w * 0.68, h * 0.14);
    cairo_curve_to(cr, w * 0.64, h * 0.35, w * 0.7, h * 0.5, w * 0.66, h * 0.66);
    strokeLine(cr, dark(kTowel, 0.12), o * 0.8);
    shine(cr, w * 0.5, h * 0.22, w * 0.26, h * 0.06, 0.45);
}

// Wrapped round her head above the face: a band with a rolled edge, the knot on top.
void drawHeadTowel(const Art& a) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a), w = a.w, h = a.h;
    Colour c = rgb(0xFFF7FA);
    cairo_move_to(cr, w * 0.04, h * 0.9);
    cairo_curve_to(cr, w * 0.02, h * 0.3, w * 0.3, h * 0.08, w * 0.5, h * 0.08);
    cairo_curve_to(cr, w * 0.7, h * 0.08, w * 0.98, h * 0.3, w * 0.96, h * 0.9);
    cairo_close_path(cr);
    fillSoft(cr, c, o);
    // Folds sweeping up to the knot.
    for (int i = 0; i < 4; ++i) {
        // Each pass adds a fold and its mirror image about w / 2, with x at 0.14w, 0.24w, 0.34w
        // and 0.44w. All eight gather in one path and are stroked together after the loop.
        double x = w * (0.14 + i * 0.1);
        cairo_move_to(cr, x, h * 0.85);
        cairo_curve_to(cr, x + w * 0.06, h * 0.45, w * 0.38, h * 0.3, w * 0.46, h * 0.22);
        cairo_move_to(cr, w - x, h * 0.85);
        cairo_curve_to(cr, w - x - w * 0.06, h * 0.45, w * 0.62, h * 0.3, w * 0.54, h * 0.22);
    }
    strokeLine(cr, rgb(0xE9D3DC), o * 0.8);
    // The knot is painted after the folds so that it covers their upper ends near 0.22h. The
    // rolled edge, from 0.72h to 0.96h, comes later still and hides their lower ends at 0.85h and
    // the wrap's straight base at 0.9h.
    ellipse(cr, w / 2, h * 0.2, w * 0.12, h * 0.17);
    fillSoft(cr, c, o);
    cairo_move_to(cr, w * 0.44, h * 0.1);
    cairo_curve_to(cr, w * 0.48, h * 0.2, w * 0.52, h * 0.22, w * 0.56, h * 0.28);
    strokeLine(cr, rgb(0xE9D3DC), o * 0.8);
    // The rolled edge across the forehead, striped.
    roundedRect(cr, w * 0.03, h * 0.72, w * 0.94, h * 0.24, h * 0.12);
    fillSoft(cr, light(rgb(palette::kPink), 0.45), o);
    cairo_move_to(cr, w * 0.08, h * 0.84);
    cairo_line_to(cr, w * 0.92, h * 0.84);
    strokeLine(cr, rgb(palette::kWhite, 0.9), o * 1.4);
    shine(cr, w * 0.36, h * 0.3, w * 0.14, h * 0.08, 0.45);
}

// --- cucumbers --------------------------------------------------------------------

void slice(cairo_t* cr, double cx, double cy, double rx, double ry, double o) {
    // Rind, flesh and core are drawn from the outside in, each over the last. All sizes are
    // fractions of rx and ry taken separately, so the same code gives a round slice for the eyes
    // and a flattened one for the plate.
    ellipse(cr, cx, cy, rx, ry);
    fillSoft(cr, rgb(0x4E9E3E), o);
    ellipse(cr, cx, cy, rx * 0.86, ry * 0.86);
    fillFlat(cr, rgb(0xCDEB9E), 0);
    ellipse(cr, cx, cy, rx * 0.58, ry * 0.58);
    fillFlat(cr, rgb(0xB4DD84), 0);
    for (int i = 0; i < 7; ++i) {
        // Seven seeds stand at 0.36 of the radii. The largest seed radius is 0.1, so they end by
        // 0.46 and stay inside the core, which reaches 0.58.
        double ang = i * 2 * M_PI / 7;
        ellipse(cr, cx + rx * 0.36 * std::cos(ang), cy + ry * 0.36 * std::sin(ang), rx * 0.07, ry * 0.1);
        fillFlat(cr, rgb(0xF4FAE6), 0);
    }
    shine(cr, cx - rx * 0.35, cy - ry * 0.4, rx * 0.3, ry * 0.2, 0.5);
}

// Two pixels are left free on each side so the rind's outline is not cut off at the picture's
// edge.
void drawEyeCucumber(const Art& a) { slice(a.cr, a.w / 2, a.h / 2, a.w / 2 - 2, a.h / 2 - 2, outlineWidth(a)); }

// On the plate the slices lie in the upper part of their box, on the plate's top.
void drawPlateSlice(const Art& a) { slice(a.cr, a.w / 2, a.h * 0.34, a.w * 0.45, a.h * 0.29, outlineWidth(a)); }

void drawCucumberPlate(const Art& a) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a), w = a.w, h = a.h;
    softShadow(cr, w / 2, h * 0.86, w * 0.47, h * 0.1, 0.22);
    // The plate's thickness comes from two ellipses: the grey one reaches down to 0.98h and the
    // white top over it to 0.96h, so a thin grey strip shows along the front.
    ellipse(cr, w / 2, h * 0.8, w * 0.47, h * 0.18);
    fillFlat(cr, rgb(0xD8E4EA), o);
    ellipse(cr, w / 2, h * 0.76, w * 0.47, h * 0.2);
    fillSoft(cr, rgb(0xFFFFFF), o);
    ellipse(cr, w / 2, h * 0.77, w * 0.34, h * 0.13);
    fillFlat(cr, rgb(0xEAF6F4), 0);
    // A whole cucumber lying behind the slices.
    cairo_save(cr);
    cairo_translate(cr, w * 0.5, h * 0.5);
    cairo_rotate(cr, -0.08);
    roundedRect(cr, -w * 0.36, -h * 0.12, w * 0.72, h * 0.24, h * 0.12);
    fillSoft(cr, rgb(0x5BAF48), o);
    for (int i = 0; i < 6; ++i) {
        // The specks go from -0.25w to 0.25w in steps of 0.1w and alternate between two rows, at
        // -0.02h for even i and 0.03h for odd i. They use the cucumber's own turned axes, so they
        // must come before the restore.
        ellipse(cr, -w * 0.25 + i * w * 0.1, -h * 0.02 + (i % 2) * h * 0.05, w * 0.01, h * 0.012);
        fillFlat(cr, rgb(0xCDEB9E), 0);
    }
    cairo_restore(cr);
    shine(cr, w * 0.36, h * 0.44, w * 0.14, h * 0.03, 0.5);
}

// --- page three and five: the small tools ---------------------------------------

void drawPimpleRemover(const Art& a) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a), w = a.w, h = a.h;
    // A steel stick with a loop at the top and a cushioned grip.
    roundedRect(cr, w * 0.36, h * 0.12, w * 0.28, h * 0.84, w * 0.14);
    fillMetal(cr, o);
    ellipse(cr, w / 2, h * 0.08, w * 0.36, h * 0.06);
    ellipse(cr, w / 2, h * 0.08, w * 0.2, h * 0.034);
    // Both ellipses are in the current path, and the even-odd rule leaves the area inside the
    // inner one empty, which makes the loop a real hole. Under the winding rule two ellipses drawn
    // in the same direction would fill as one solid disc.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillMetal(cr, o);
    // The fill rule belongs to the cairo context and stays set after the fill, so it is put back
    // to winding before the grip and anything later is drawn.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    roundedRect(cr, w * 0.2, h * 0.4, w * 0.6, h * 0.4, w * 0.28);
    fillSoft(cr, rgb(0xF08CB0), o);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, w * 0.3, h * (0.48 + i * 0.08));
        cairo_line_to(cr, w * 0.7, h * (0.48 + i * 0.08));
        strokeLine(cr, dark(rgb(0xF08CB0), 0.15), o * 0.6);
    }
}

// Tweezers: 1 pinched shut, 2 open (the game flips between them as a hair is taken).
void drawTweezers(const Art& a) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a), w = a.w, h = a.h;
    // The value spreads the arms: each tip lies (0.04 + open * 0.6) * w from the middle, which is
    // 0.28w when open and 0.022w when shut. At 0.022w the strokes, 0.13w wide, overlap and look
    // closed. Any number other than 2 draws the shut pair.
    double open = a.num() == 2 ? 0.4 : -0.03;
    for (int side = -1; side <= 1; side += 2) {
        // Each arm is a wide dark stroke with a narrower steel one on the same curve, leaving a
        // rim of 0.035w on both sides. Changes to one curve have to be made to the other too.
        cairo_move_to(cr, w / 2 + side * w * 0.06, h * 0.97);
        cairo_curve_to(cr, w / 2 + side * w * 0.42, h * 0.7, w / 2 + side * w * (0.1 + open), h * 0.3,
                       w / 2 + side * w * (0.04 + open * 0.6), h * 0.03);
        strokeLine(cr, dark(kSteelDark, 0.3), w * 0.2);
        cairo_move_to(cr, w / 2 + side * w * 0.06, h * 0.97);
        cairo_curve_to(cr, w / 2 + side * w * 0.42, h * 0.7, w / 2 + side * w * (0.1 + open), h * 0.3,
                       w / 2 + side * w * (0.04 + open * 0.6), h * 0.03);
        strokeLine(cr, kSteel, w * 0.13);
    }
    // Soft grips.
    for (int side = -1; side <= 1; side += 2) {
        // The grips do not depend on open, so they stay in place when the game swaps one picture
        // for the other.
        ellipse(cr, w / 2 + side * w * 0.27, h * 0.62, w * 0.1, h * 0.1);
        fillSoft(cr, rgb(0xB79AE8), o * 0.7);
    }
    // The joint is drawn last and covers the lower ends of both arms, which start at 0.97h a
    // little apart from each other.
    roundedRect(cr, w * 0.36, h * 0.93, w * 0.28, h * 0.06, 2);
    fillSoft(cr, kSteel, o * 0.7);
}

// The facial steamer: a round base, the water bowl, the arm and its nozzle on top.
void drawSteamer(const Art& a) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a), w = a.w, h = a.h;
    Colour body = rgb(0xFFFFFF), accent = rgb(0x7CC4EA);
    softShadow(cr, w / 2, h * 0.95, w * 0.4, h * 0.04, 0.25);
    ellipse(cr, w / 2, h * 0.88, w * 0.36, h * 0.07);
    fillSoft(cr, accent, o);
    roundedRect(cr, w * 0.2, h * 0.58, w * 0.6, h * 0.3, w * 0.18);
    fillSoft(cr, body, o);
    roundedRect(cr, w * 0.28, h * 0.64, w * 0.44, h * 0.12, w * 0.06);
    fillFlat(cr, rgb(0xCFEFFB), o * 0.6);
    ellipse(cr, w * 0.36, h * 0.82, w * 0.04, w * 0.04);
    fillFlat(cr, rgb(0x8EDDBE), 0);
    ellipse(cr, w * 0.64, h * 0.82, w * 0.04, w * 0.04);
    fillFlat(cr, rgb(0xF58FB7), 0);
    // The arm reaches down to 0.6h, past the body's top at 0.58h, and up to 0.24h, past the cone's
    // base at 0.26h, so no gap shows at either join.
    roundedRect(cr, w * 0.44, h * 0.24, w * 0.12, h * 0.36, w * 0.05);
    fillSoft(cr, body, o);
    // The nozzle: a cone opening upwards.
    cairo_move_to(cr, w * 0.42, h * 0.26);
    cairo_line_to(cr, w * 0.58, h * 0.26);
    cairo_line_to(cr, w * 0.74, h * 0.06);
    cairo_line_to(cr, w * 0.26, h * 0.06);
    cairo_close_path(cr);
    fillSoft(cr, accent, o);
    // The mouth is as wide as the cone's top, 0.24w to each side, and centred on the same height,
    // so it turns the cone's flat upper edge into a round opening.
    ellipse(cr, w / 2, h * 0.06, w * 0.24, h * 0.035);
    fillFlat(cr, rgb(0x5FA8D0), o * 0.6);
    shine(cr, w * 0.34, h * 0.64, w * 0.06, h * 0.04, 0.5);
}

// An eye roller: a slim tube of cream with a steel ball at the top.
void drawEyeRoller(const Art& a) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a), w = a.w, h = a.h;
    Colour c = rgb(0xB79AE8);
    roundedRect(cr, w * 0.22, h * 0.22, w * 0.56, h * 0.74, w * 0.24);
    fillSoft(cr, c, o);
    roundedRect(cr, w * 0.3, h * 0.48, w * 0.4, h * 0.3, w * 0.12);
    fillFlat(cr, rgb(0xFFF4FB), 0);
    heart(cr, w / 2, h * 0.63, w * 0.28);
    fillFlat(cr, rgb(0xF58FB7), 0);
    roundedRect(cr, w * 0.26, h * 0.12, w * 0.48, h * 0.12, 2);
    fillSoft(cr, rgb(palette::kSilver), o);
    // Both radii use w, so the ball stays round in a tall box. In a 40 x 160 box it spans y 4 to
    // 24.8 and, being drawn last, overlaps the collar that starts at 19.2, as if it were seated in
    // it.
    ellipse(cr, w / 2, h * 0.09, w * 0.26, w * 0.26);
    fillSoft(cr, kSteel, o);
    shine(cr, w * 0.42, h * 0.07, w * 0.1, w * 0.08, 0.8);
    shine(cr, w * 0.36, h * 0.4, w * 0.06, h * 0.1, 0.4);
}

void drawPimpleButton(const Art& a) { tilted(a, drawPimpleRemover, 30, 160, 25); }
void drawTweezerButton(const Art& a) {
    // The button has no number of its own to choose a pose, so a copy of the Art is given the
    // number 2, which makes drawTweezers draw the open pair.
    Art open = a;
    open.n = {2};
    tilted(open, drawTweezers, 30, 160, 25);
}
void drawRollerButton(const Art& a) { tilted(a, drawEyeRoller, 40, 160, 25); }
void drawSteamerButton(const Art& a) { drawFitted(a, drawSteamer, 120, 160, {}, 0, 0, a.w, a.h); }

// --- the room and the tray -----------------------------------------------------------

void drawSpaRoom(const Art& a) {
    cairo_t* cr = a.cr;
    verticalGradient(cr, 0, 0, a.w, a.h, rgb(0xD4F1F2), rgb(0xBFE6EA));
    // Soft wall tiles.
    const double tile = 64;
    // A row that starts above 0.8h may run past it: with h = 1024 the last row starts at 768 and
    // ends near 832, while the floor begins at 819. The floor band is painted last and covers the
    // excess, along with any bubble that crosses the line.
    for (double y = 0; y < a.h * 0.8; y += tile)
        for (double x = 0; x < a.w; x += tile) {
            roundedRect(cr, x + 3, y + 3, tile - 6, tile - 6, 10);
            source(cr, rgb(0xFFFFFF, 0.28));
            cairo_fill(cr);
        }
    // Bubbles rising on the wall.
    for (int i = 0; i < 18; ++i) {
        // Position and size each use their own first argument to hash01, so they do not follow one
        // another. The inputs are fixed numbers and i, with no clock or random state. A hash value
        // of 0.5 gives r = 13.
        double x = hash01(61, i) * a.w, y = hash01(62, i) * a.h * 0.8, r = 6 + hash01(63, i) * 14;
        ellipse(cr, x, y, r, r);
        strokeLine(cr, rgb(0xFFFFFF, 0.6), 2);
        shine(cr, x - r * 0.3, y - r * 0.3, r * 0.3, r * 0.2, 0.6);
    }
    verticalGradient(cr, 0, a.h * 0.8, a.w, a.h * 0.2, rgb(0x9ED8DF), rgb(0x86CBD4));
}

void drawSpaTray(const Art& a) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a);
    // The panel is set in by one outline width on every side so that its outline is not cut off at
    // the picture's edge.
    roundedRect(cr, o, o, a.w - 2 * o, a.h - 2 * o, a.h * 0.2);
    fillSoft(cr, rgb(0x6CC3D5), o);
    roundedRect(cr, o * 4, o * 4, a.w - 8 * o, a.h * 0.16, a.h * 0.08);
    fillFlat(cr, rgb(0xFFFFFF, 0.3), 0);
    // Little waves along the bottom.
    cairo_move_to(cr, o * 6, a.h * 0.82);
    for (int i = 0; i < 16; ++i) {
        // Each of the 16 pieces is one small wave, its control points first above and then below
        // 0.82h. A piece ends rising at the slope with which the next begins, so the line has no
        // corners at the joins.
        double x0 = o * 6 + (a.w - 12 * o) * i / 16, x1 = o * 6 + (a.w - 12 * o) * (i + 1) / 16;
        cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, a.h * 0.76, x0 + (x1 - x0) * 0.7, a.h * 0.88, x1, a.h * 0.82);
    }
    strokeLine(cr, rgb(0xFFFFFF, 0.5), o);
}

void drawToolCard(const Art& a) { card(a, rgb(0xB5E6EE), outlineWidth(a), a.side() * 0.2); }

// Initialising this constant calls registerFamily, so the drawing functions are reached through
// the table and not by direct calls. It stands last so that the colour constants above are
// initialised before it. The names are keys and must stay exact, odd spaces and spellings
// included; the two spellings of the brush button share one function.
const bool registered = registerFamily("spa tools", {
                                                        {"phase7_Face Mask_1.png", drawMaskJar1},
                                                        {"phase7_Face Mask_2.png", drawMaskJar2},
                                                        {"phase7_Face Mask_3.png", drawMaskJar3},
                                                        {"phase7_Brush_0%d.png", drawBrush},
                                                        {"phase7_Brush_%d button.png", drawBrushButton},
                                                        {"phase7_Brush_%d_button.png", drawBrushButton},
                                                        {"phase7_Shower.png", drawSpaShower},
                                                        {"phase7_Bubble.png", drawDrop},
                                                        {"phase7_Towel.png", drawTowelStack},
                                                        {"phase7__Towel.png", drawHeldTowel},
                                                        {"phase7_Spa_towel.png", drawHeadTowel},
                                                        {"phase7_Cucumber_0%d.png", drawEyeCucumber},
                                                        {"phase7_Cucumber_1_button.png", drawPlateSlice},
                                                        {"phase7_Cucumber Plate.png", drawCucumberPlate},
                                                        {"phase7_Pimple_Remover.png", drawPimpleRemover},
                                                        {"phase7_Pimple Remover_button.png", drawPimpleButton},
                                                        {"phase7_Tweezer_%d.png", drawTweezers},
                                                        {"phase7_Tweezer_Button.png", drawTweezerButton},
                                                        {"phase7__Steamer.png", drawSteamer},
                                                        {"phase7_Steamer_button.png", drawSteamerButton},
                                                        {"phase7_EyeBlakegeRemove.png", drawEyeRoller},
                                                        {"phase7_EyeBlakege_Remove_button.png", drawRollerButton},
                                                        {"phase7_I pad .png", drawSpaRoom},
                                                        {"phase7_Panel.png", drawSpaTray},
                                                        {"phase7_object panel.png", drawToolCard},
                                                    });
} // namespace
} // namespace assetgen::art
