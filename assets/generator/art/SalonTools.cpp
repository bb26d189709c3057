// The hair salon's tools on their tray (shampoo, towel, shower, oil, comb, dryer,
// scissors, trimmer, razor, straightener, curling iron, soft-curl wand, dye sprays),
// the tray and its page arrows, and what follows the finger: the scrubbing hand, the
// towel, foam, drops, the dye's spray and the hint hand.
#include <cmath>

#include "ThingsKit.h"

namespace assetgen::art {
namespace {
using namespace things;

const Colour kChrome = rgb(0xC9D2DC), kChromeDark = rgb(0x98A4B3);

// A metal part: a rounded bar.
void metal(cairo_t* cr, double x, double y, double w, double h, double r, double o) {
    roundedRect(cr, x, y, w, h, r);
    fillMetal(cr, o);
}

// Positions are fractions of a.w and a.h, so the picture scales with its canvas. Parts are painted
// back to front: the collar hides the lower end of the stem, and the bottle, starting at 0.28h,
// hides the last 0.02h of the collar. Reordering the fills would bring those ends into view.
void drawShampoo(const Art& a) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a), w = a.w, h = a.h;
    Colour body = rgb(0x5FB8E0);
    // Pump: nozzle, stem, collar.
    roundedRect(cr, w * 0.44, h * 0.06, w * 0.36, h * 0.07, h * 0.03);
    fillSoft(cr, rgb(palette::kWhite), o * 0.8);
    roundedRect(cr, w * 0.44, h * 0.06, w * 0.12, h * 0.18, 2);
    fillSoft(cr, rgb(palette::kWhite), o * 0.8);
    roundedRect(cr, w * 0.38, h * 0.2, w * 0.24, h * 0.1, 3);
    fillSoft(cr, rgb(0xF58FB7), o);
    roundedRect(cr, w * 0.2, h * 0.28, w * 0.6, h * 0.68, w * 0.16);
    fillSoft(cr, body, o);
    // A label with bubbles on it.
    roundedRect(cr, w * 0.28, h * 0.46, w * 0.44, h * 0.32, w * 0.08);
    fillFlat(cr, rgb(palette::kWhite, 0.92), o * 0.6);
    const double bx[] = {0.4, 0.56, 0.5, 0.62}, by[] = {0.6, 0.56, 0.68, 0.68}, br[] = {0.07, 0.05, 0.04, 0.03};
    for (int i = 0; i < 4; ++i) {
        // Both radii come from the width, so the bubbles stay round on a canvas that is taller
        // than it is wide; only their centres follow the height.
        ellipse(cr, w * bx[i], h * by[i], w * br[i], w * br[i]);
        strokeLine(cr, light(body, 0.1), o * 0.6);
    }
    shine(cr, w * 0.3, h * 0.4, w * 0.05, h * 0.14, 0.6);
}

void drawTowel(const Art& a) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a), w = a.w, h = a.h;
    Colour pink = rgb(0xF4A3B8), stripe = rgb(palette::kWhite);
    // Two folded layers, the top one a little shorter.
    for (int layer = 0; layer < 2; ++layer) {
        // Layer 0 spans 0.50h to 0.92h and layer 1 spans 0.16h to 0.58h, so the second covers the
        // top 0.08h of the first. The x offset grows by half of what the width loses (0.05 against
        // 0.1), which keeps both layers centred on w / 2.
        double y = h * (0.5 - layer * 0.34), x = w * (0.06 + layer * 0.05);
        double ww = w * (0.88 - layer * 0.1), hh = h * 0.42;
        roundedRect(cr, x, y, ww, hh, hh * 0.45);
        fillSoft(cr, layer ? light(pink, 0.1) : pink, o);
        for (int s = 0; s < 2; ++s) {
            // The stripes stop one outline width short of the layer's top and bottom edges, so
            // they do not run over its outline.
            cairo_move_to(cr, x + ww * (0.16 + 0.06 * s), y + o);
            cairo_line_to(cr, x + ww * (0.16 + 0.06 * s), y + hh - o);
            strokeLine(cr, stripe, o * 1.1);
        }
    }
    shine(cr, w * 0.5, h * 0.26, w * 0.3, h * 0.06, 0.4);
}

// Held near the head at the top right (the game's anchor), the head sprays down and left.
void drawShower(const Art& a) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a), w = a.w, h = a.h;
    // The hose from the handle's end.
    cairo_move_to(cr, w * 0.9, h * 0.86);
    cairo_curve_to(cr, w * 0.96, h * 0.92, w * 0.98, h * 0.97, w * 0.99, h * 0.99);
    strokeLine(cr, kChromeDark, w * 0.06);
    // The handle, from the grip down to the right.
    cairo_move_to(cr, w * 0.5, h * 0.24);
    cairo_line_to(cr, w * 0.9, h * 0.86);
    strokeLine(cr, dark(rgb(0x7CC4EA), 0.35), w * 0.17);
    cairo_move_to(cr, w * 0.5, h * 0.24);
    cairo_line_to(cr, w * 0.9, h * 0.86);
    strokeLine(cr, rgb(0x7CC4EA), w * 0.13);
    cairo_move_to(cr, w * 0.52, h * 0.3);
    cairo_line_to(cr, w * 0.82, h * 0.78);
    strokeLine(cr, rgb(palette::kWhite, 0.5), w * 0.03);
    // The head: a disc seen a little from the side, its spray face to the lower left.
    cairo_save(cr);
    // From here to the restore the origin is the middle of the head, so its rim, face and holes
    // tilt together as one piece.
    cairo_translate(cr, w * 0.3, h * 0.24);
    cairo_rotate(cr, -0.7);
    ellipse(cr, 0, 0, w * 0.27, h * 0.15);
    fillSoft(cr, kChrome, o);
    ellipse(cr, 0, h * 0.03, w * 0.22, h * 0.1);
    fillFlat(cr, rgb(0xE9F4FB), o * 0.6);
    for (int i = 0; i < 9; ++i) {
        // Every third dot (i = 0, 3, 6) gets radius 0 and lands on the centre; the other six keep
        // their angles on a flattened ring, so seven spots are visible.
        double ang = i * 2 * M_PI / 9, r = i % 3 == 0 ? 0 : 0.5;
        ellipse(cr, w * 0.13 * r * std::cos(ang) * 1.5, h * 0.03 + h * 0.05 * r * std::sin(ang), w * 0.018,
                w * 0.014);
        fillFlat(cr, rgb(0x5F8FB8), 0);
    }
    cairo_restore(cr);
    // Drawn after the restore because its position is given in canvas coordinates, not in those of
    // the tilted head.
    shine(cr, w * 0.22, h * 0.14, w * 0.08, h * 0.04, 0.6);
}

void drawOil(const Art& a) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a), w = a.w, h = a.h;
    // Dropper bulb and collar.
    ellipse(cr, w / 2, h * 0.12, w * 0.14, h * 0.09);
    fillSoft(cr, rgb(0xB79AE8), o);
    roundedRect(cr, w * 0.3, h * 0.18, w * 0.4, h * 0.12, 3);
    fillSoft(cr, rgb(palette::kGold), o);
    // The bottle: amber glass, golden oil.
    cairo_move_to(cr, w * 0.38, h * 0.3);
    cairo_line_to(cr, w * 0.62, h * 0.3);
    cairo_curve_to(cr, w * 0.62, h * 0.38, w * 0.86, h * 0.4, w * 0.86, h * 0.52);
    cairo_line_to(cr, w * 0.86, h * 0.88);
    cairo_curve_to(cr, w * 0.86, h * 0.95, w * 0.8, h * 0.97, w * 0.74, h * 0.97);
    cairo_line_to(cr, w * 0.26, h * 0.97);
    cairo_curve_to(cr, w * 0.2, h * 0.97, w * 0.14, h * 0.95, w * 0.14, h * 0.88);
    cairo_line_to(cr, w * 0.14, h * 0.52);
    cairo_curve_to(cr, w * 0.14, h * 0.4, w * 0.38, h * 0.38, w * 0.38, h * 0.3);
    cairo_close_path(cr);
    fillSoft(cr, rgb(0xE8A83A), o);
    roundedRect(cr, w * 0.24, h * 0.56, w * 0.52, h * 0.28, w * 0.1);
    fillFlat(cr, rgb(0xFFF4E0), o * 0.6);
    drop(cr, w / 2, h * 0.7, w * 0.2, h * 0.18);
    fillSoft(cr, rgb(palette::kGold), o * 0.6);
    shine(cr, w * 0.25, h * 0.5, w * 0.05, h * 0.1, 0.6);
}

void drawComb(const Art& a) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a), w = a.w, h = a.h;
    Colour c = rgb(0xC98BD6);
    // Teeth under the spine, the handle end solid.
    cairo_new_path(cr);
    roundedRect(cr, w * 0.04, h * 0.14, w * 0.92, h * 0.28, h * 0.12);
    const int teeth = 15;
    for (int i = 0; i < teeth; ++i) {
        // The pitch is 0.6w / 15 = 0.04w, of which 58 percent is tooth (0.0232w) and the rest gap.
        // The last tooth starts at 0.64w and ends near 0.663w, just before the solid end at 0.68w;
        // a different count still fills the same stretch.
        double x = w * 0.08 + i * (w * 0.6 / teeth);
        roundedRect(cr, x, h * 0.3, w * 0.6 / teeth * 0.58, h * 0.58, w * 0.012);
    }
    roundedRect(cr, w * 0.68, h * 0.3, w * 0.28, h * 0.3, h * 0.12);
    // The teeth overlap the spine between 0.30h and 0.42h. The winding rule keeps those overlaps
    // filled, where even-odd would cut holes in them.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fillSoft(cr, c, o);
    shine(cr, w * 0.4, h * 0.22, w * 0.3, h * 0.05, 0.55);
}

void drawDryer(const Art& a) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a), w = a.w, h = a.h;
    Colour c = rgb(0xF08A9A);
    // Handle below the body, then the nozzle to the left and the round body.
    cairo_save(cr);
    // The handle turns about a point under the body, and the positive angle swings its lower end
    // to the left, towards the nozzle. Its top reaches to about 0.52h, which the body ellipse,
    // going down to 0.65h, covers later.
    cairo_translate(cr, w * 0.64, h * 0.62);
    cairo_rotate(cr, 0.25);
    roundedRect(cr, -w * 0.09, -h * 0.1, w * 0.18, h * 0.46, w * 0.07);
    fillSoft(cr, dark(c, 0.08), o);
    roundedRect(cr, -w * 0.05, h * 0.06, w * 0.1, h * 0.05, 2);
    fillFlat(cr, rgb(palette::kWhite), 0);
    cairo_restore(cr);
    // The nozzle runs on to 0.47w, beyond the body's left edge at 0.34w, so the body painted
    // afterwards hides its square end. The grey ring does the same for the front end.
    roundedRect(cr, w * 0.05, h * 0.22, w * 0.42, h * 0.26, h * 0.06);
    fillSoft(cr, c, o);
    roundedRect(cr, w * 0.02, h * 0.19, w * 0.08, h * 0.32, h * 0.03);
    fillSoft(cr, rgb(0x7A8494), o);
    ellipse(cr, w * 0.64, h * 0.35, w * 0.3, h * 0.3);
    fillSoft(cr, c, o);
    ellipse(cr, w * 0.7, h * 0.35, w * 0.15, h * 0.15);
    fillFlat(cr, light(c, 0.35), o * 0.7);
    for (int i = 0; i < 3; ++i) {
        // The rings have radii of 0.04, 0.08 and 0.12 of the canvas, all inside the lighter disc
        // of 0.15.
        ellipse(cr, w * 0.7, h * 0.35, w * 0.04 * (i + 1), h * 0.04 * (i + 1));
        strokeLine(cr, dark(c, 0.1), o * 0.5);
    }
    shine(cr, w * 0.55, h * 0.15, w * 0.12, h * 0.05, 0.6);
}

void drawScissors(const Art& a) {
    cairo_t* cr = a.cr;
    // The scissors lie along the diagonal, which is why they may be longer than the side: they run
    // from -0.47s to 0.41s, about 1.14 sides, while a square's diagonal is about 1.41 sides.
    double o = outlineWidth(a), s = a.side() * 1.3;
    Colour handle = rgb(0x7FB8F0);
    cairo_save(cr);
    cairo_translate(cr, a.w / 2, a.h / 2);
    cairo_rotate(cr, -M_PI / 4);
    // Two blades crossing at the pivot, the rings below.
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_rotate(cr, side * 0.16);
        cairo_move_to(cr, -s * 0.06, 0);
        cairo_curve_to(cr, -s * 0.06, -s * 0.25, -s * 0.02, -s * 0.4, 0, -s * 0.47);
        cairo_curve_to(cr, s * 0.05, -s * 0.35, s * 0.06, -s * 0.2, s * 0.06, 0);
        cairo_close_path(cr);
        fillSoft(cr, kChrome, o);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 0, s * 0.14);
        strokeLine(cr, dark(handle, 0.3), s * 0.09);
        ellipse(cr, side * s * 0.02, s * 0.27, s * 0.11, s * 0.14);
        ellipse(cr, side * s * 0.02, s * 0.27, s * 0.06, s * 0.08);
        // Even-odd turns the inner ellipse into a finger hole, since both ellipses are in one
        // path. The rule goes back to winding straight after, before anything else is filled.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        fillSoft(cr, handle, o);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_restore(cr);
    }
    // Painted after both halves, so the screw covers the place where they cross.
    ellipse(cr, 0, 0, s * 0.04, s * 0.04);
    fillSoft(cr, rgb(palette::kGold), o * 0.6);
    cairo_restore(cr);
}

void drawTrimmer(const Art& a) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a), w = a.w, h = a.h;
    // The blade with its teeth on top, the body, a switch.
    metal(cr, w * 0.14, h * 0.04, w * 0.72, h * 0.12, 3, o);
    for (int i = 0; i < 7; ++i) {
        // Seven teeth at 0.2w to 0.8w in steps of 0.1w, all within the blade, which spans 0.14w to
        // 0.86w.
        cairo_move_to(cr, w * (0.2 + i * 0.1), h * 0.05);
        cairo_line_to(cr, w * (0.2 + i * 0.1), h * 0.13);
        strokeLine(cr, kChromeDark, o * 0.6);
    }
    // The body's flat top lies at 0.16h, the blade's lower edge (0.04h + 0.12h), so the two meet
    // without a gap. Moving one means moving the other.
    cairo_move_to(cr, w * 0.12, h * 0.16);
    cairo_line_to(cr, w * 0.88, h * 0.16);
    cairo_curve_to(cr, w * 0.92, h * 0.5, w * 0.84, h * 0.8, w * 0.74, h * 0.96);
    cairo_line_to(cr, w * 0.26, h * 0.96);
    cairo_curve_to(cr, w * 0.16, h * 0.8, w * 0.08, h * 0.5, w * 0.12, h * 0.16);
    cairo_close_path(cr);
    fillSoft(cr, rgb(0x6E7C95), o);
    roundedRect(cr, w * 0.36, h * 0.36, w * 0.28, h * 0.2, w * 0.1);
    fillSoft(cr, rgb(0x8EDDBE), o * 0.7);
    ellipse(cr, w / 2, h * 0.72, w * 0.06, w * 0.06);
    fillFlat(cr, rgb(0x8EDDBE), 0);
    shine(cr, w * 0.3, h * 0.45, w * 0.06, h * 0.2, 0.4);
}

void drawRazor(const Art& a) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a), w = a.w, h = a.h;
    // A handle with grip rings and the head across the top.
    roundedRect(cr, w * 0.38, h * 0.2, w * 0.24, h * 0.76, w * 0.12);
    fillSoft(cr, rgb(0xF5A25F), o);
    for (int i = 0; i < 4; ++i) {
        // The rings sit at 0.55h, 0.63h, 0.71h and 0.79h and stay 0.02w inside the handle's edges
        // on both sides.
        cairo_move_to(cr, w * 0.4, h * (0.55 + i * 0.08));
        cairo_line_to(cr, w * 0.6, h * (0.55 + i * 0.08));
        strokeLine(cr, dark(rgb(0xF5A25F), 0.2), o * 0.7);
    }
    roundedRect(cr, w * 0.06, h * 0.05, w * 0.88, h * 0.16, h * 0.05);
    fillSoft(cr, rgb(0xF5A25F), o);
    metal(cr, w * 0.1, h * 0.03, w * 0.8, h * 0.05, 2, o * 0.7);
    shine(cr, w * 0.45, h * 0.4, w * 0.03, h * 0.12, 0.5);
}

void drawStraightener(const Art& a) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a), w = a.w, h = a.h;
    Colour c = rgb(0xF08CB0);
    // Two arms from the hinge at the bottom, a little open, plates at the top.
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        // The origin is the hinge, so the small rotation opens the arms at the top while their
        // lower ends stay together. The side factor mirrors both the turn and the sideways offset;
        // the right arm is painted over the left.
        cairo_translate(cr, w / 2, h * 0.92);
        cairo_rotate(cr, side * 0.08);
        roundedRect(cr, -w * 0.13 + side * w * 0.09, -h * 0.88, w * 0.26, h * 0.88, w * 0.11);
        fillSoft(cr, c, o);
        metal(cr, -w * 0.09 + side * w * 0.07, -h * 0.86, w * 0.14, h * 0.4, w * 0.05, o * 0.7);
        cairo_restore(cr);
    }
    // The hinge disc comes after both arms to cover their overlapping lower ends.
    ellipse(cr, w / 2, h * 0.9, w * 0.12, w * 0.12);
    fillSoft(cr, dark(c, 0.1), o);
    cairo_move_to(cr, w / 2, h * 0.94);
    cairo_curve_to(cr, w * 0.5, h * 0.98, w * 0.6, h * 0.99, w * 0.62, h);
    strokeLine(cr, rgb(0x7A8494), o * 1.4);
}

void drawCurlingIron(const Art& a) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a), w = a.w, h = a.h;
    Colour c = rgb(0xB08AE8);
    // Barrel with its clamp on top, then the handle with a lever.
    metal(cr, w * 0.34, h * 0.06, w * 0.32, h * 0.52, w * 0.14, o);
    // The clamp reaches from 0.22w to 0.36w and so overlaps the barrel's left edge at 0.34w, which
    // makes it look fastened on. It has to follow the barrel.
    roundedRect(cr, w * 0.22, h * 0.12, w * 0.14, h * 0.42, w * 0.06);
    fillSoft(cr, dark(kChrome, 0.1), o * 0.8);
    ellipse(cr, w / 2, h * 0.05, w * 0.1, w * 0.08);
    fillSoft(cr, rgb(0x5A5F70), o * 0.7);
    // Starts at 0.56h, a little above the barrel's end at 0.58h, to hide that end and the lower
    // tip of the clamp.
    roundedRect(cr, w * 0.3, h * 0.56, w * 0.4, h * 0.4, w * 0.16);
    fillSoft(cr, c, o);
    // The lever is one line stroked twice, 0.1w dark and then 0.06w light, giving it a border of
    // 0.02w on each side.
    cairo_move_to(cr, w * 0.3, h * 0.6);
    cairo_line_to(cr, w * 0.12, h * 0.7);
    strokeLine(cr, dark(c, 0.3), w * 0.1);
    cairo_move_to(cr, w * 0.3, h * 0.6);
    cairo_line_to(cr, w * 0.12, h * 0.7);
    strokeLine(cr, c, w * 0.06);
    shine(cr, w * 0.42, h * 0.72, w * 0.04, h * 0.1, 0.5);
}

void drawSoftCurler(const Art& a) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a), w = a.w, h = a.h;
    Colour c = rgb(0x7CCFAE);
    // A cone-shaped wand with a spiral groove, a cool tip and the handle.
    cairo_move_to(cr, w * 0.42, h * 0.08);
    cairo_line_to(cr, w * 0.58, h * 0.08);
    cairo_line_to(cr, w * 0.68, h * 0.58);
    cairo_line_to(cr, w * 0.32, h * 0.58);
    cairo_close_path(cr);
    // This fill must leave its path in place, because the outline stroke that follows builds none
    // of its own. The gradient runs across the widest part of the cone, so the narrow tip shows
    // only its middle tones.
    fillWith(cr,
             linearGradient(w * 0.32, 0, w * 0.68, 0,
                            {{0, {0.85, 0.72, 0.55}}, {0.35, {1, 0.93, 0.8}}, {1, {0.82, 0.66, 0.5}}}),
             true);
    strokeLine(cr, rgb(0xA27A55), o);
    for (int i = 0; i < 5; ++i) {
        double y = h * (0.14 + i * 0.09);
        // The half-width follows the cone, which widens from 0.08w at 0.08h to 0.18w at 0.58h. A
        // step of 0.09h therefore adds 0.018w: the first groove gets 0.09w and the last, at 0.50h,
        // 0.162w. Changing the cone means recalculating both numbers.
        double hw = w * (0.09 + i * 0.018);
        // The left end lies 0.03h lower than the right, and this slant is what makes separate
        // lines read as a spiral.
        cairo_move_to(cr, w / 2 - hw, y + h * 0.03);
        cairo_line_to(cr, w / 2 + hw, y);
        strokeLine(cr, rgb(0xB98A5E, 0.8), o * 0.7);
    }
    ellipse(cr, w / 2, h * 0.07, w * 0.09, w * 0.07);
    fillSoft(cr, rgb(0x5A5F70), o * 0.7);
    roundedRect(cr, w * 0.3, h * 0.57, w * 0.4, h * 0.39, w * 0.16);
    fillSoft(cr, c, o);
    ellipse(cr, w / 2, h * 0.7, w * 0.06, w * 0.06);
    fillFlat(cr, rgb(palette::kWhite), 0);
    shine(cr, w * 0.42, h * 0.8, w * 0.04, h * 0.08, 0.5);
}

// The dye spray: its liquid (tinted by the game with the dye) and the glass, cap and
// trigger lying over it.
void bottleBody(cairo_t* cr, double w, double h) { roundedRect(cr, w * 0.16, h * 0.34, w * 0.68, h * 0.62, w * 0.2); }

void drawDyeLiquid(const Art& a) {
    cairo_t* cr = a.cr;
    double w = a.w, h = a.h;
    // Lies inside the glass of drawDyeGlass: 0.04w in from each side, 0.03h above its bottom and
    // 0.10h below its top, which leaves some air. The two pictures line up only if they are laid
    // over each other in the same frame, so their fractions belong together. The outline is left
    // to the glass.
    roundedRect(cr, w * 0.2, h * 0.44, w * 0.6, h * 0.49, w * 0.16);
    // Light and neutral so the tint gives the dye's own colour.
    fillWith(cr, linearGradient(w * 0.2, 0, w * 0.8, 0,
                                {{0, {0.82, 0.82, 0.82}}, {0.4, {1, 1, 1}}, {1, {0.78, 0.78, 0.78}}}));
}

void drawDyeGlass(const Art& a) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a), w = a.w, h = a.h;
    Colour cap = rgb(0xF6F0F8), edge = rgb(0x8E7FA8);
    // Trigger head and nozzle.
    cairo_move_to(cr, w * 0.3, h * 0.3);
    cairo_line_to(cr, w * 0.3, h * 0.12);
    cairo_curve_to(cr, w * 0.3, h * 0.05, w * 0.38, h * 0.04, w * 0.5, h * 0.04);
    cairo_line_to(cr, w * 0.86, h * 0.06);
    cairo_line_to(cr, w * 0.86, h * 0.14);
    cairo_line_to(cr, w * 0.7, h * 0.16);
    cairo_line_to(cr, w * 0.7, h * 0.3);
    cairo_close_path(cr);
    fillSoft(cr, cap, o);
    cairo_move_to(cr, w * 0.7, h * 0.16);
    cairo_curve_to(cr, w * 0.78, h * 0.2, w * 0.8, h * 0.26, w * 0.76, h * 0.3);
    strokeLine(cr, edge, o * 1.2);
    // The collar covers both the foot of the trigger head at 0.30h and the end of the trigger
    // line, so it follows them.
    roundedRect(cr, w * 0.26, h * 0.28, w * 0.48, h * 0.08, 2);
    fillSoft(cr, cap, o);
    // The glass: an outline and a light tint, clear where the liquid shows.
    bottleBody(cr, w, h);
    // White at 12 percent opacity lets the liquid beneath show through. The fill has to preserve
    // the path, since a plain cairo_fill would clear it and leave the edge stroke with nothing to
    // draw.
    source(cr, rgb(0xFFFFFF, 0.12));
    cairo_fill_preserve(cr);
    strokeLine(cr, edge, o);
    cairo_move_to(cr, w * 0.28, h * 0.5);
    cairo_line_to(cr, w * 0.28, h * 0.84);
    strokeLine(cr, rgb(0xFFFFFF, 0.75), w * 0.06);
    shine(cr, w * 0.62, h * 0.46, w * 0.06, h * 0.04, 0.5);
}

void drawTray(const Art& a) {
    cairo_t* cr = a.cr;
    // The background fills the whole canvas first; the rim then covers its top 9 percent, and the
    // line is drawn on their border. All three use the same 0.09.
    verticalGradient(cr, 0, 0, a.w, a.h, rgb(0xE6D3F2), rgb(0xCDB4E4));
    // A rounded white rim along the top, where the tools stand.
    verticalGradient(cr, 0, 0, a.w, a.h * 0.09, rgb(0xFFFFFF), rgb(0xEBDDF5));
    cairo_move_to(cr, 0, a.h * 0.09);
    cairo_line_to(cr, a.w, a.h * 0.09);
    strokeLine(cr, rgb(0xB79AD2), 2);
    for (int i = 0; i < 24; ++i) {
        // The half step centres each dot in one of 24 equal columns, so the margins at both ends
        // match: on a width of 960 the dots stand at 20, 60 and so on up to 940. Their radius is a
        // fixed 4 units and does not scale.
        ellipse(cr, a.w * (i + 0.5) / 24, a.h * 0.3, 4, 4);
        fillFlat(cr, rgb(0xFFFFFF, 0.35), 0);
    }
}

// dir must be 1 for right or -1 for left; it mirrors the arrow and nothing else, so the tab and
// its gloss are alike in both pictures.
void arrowTab(const Art& a, int dir) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a), w = a.w, h = a.h;
    // Inset by one outline width on every side, which keeps the border from being cut off at the
    // canvas edge.
    roundedRect(cr, o, o, w - 2 * o, h - 2 * o, w * 0.3);
    fillSoft(cr, rgb(0x9A78C8), o);
    shine(cr, w / 2, h * 0.2, w * 0.3, h * 0.08, 0.5);
    // The arrow is nudged towards the way it points. With w = 100, dir 1 gives cx = 54 and a tip
    // at 67.2, and dir -1 gives cx = 46 and a tip at 32.8, an exact mirror about 50.
    double cx = w / 2 + dir * w * 0.04, cy = h / 2, s = w * 0.22;
    cairo_move_to(cr, cx - dir * s * 0.6, cy - s);
    cairo_line_to(cr, cx + dir * s * 0.6, cy);
    // The path stays open, so the stroke gives a chevron and not a triangle; round joins and caps
    // soften its three corners.
    cairo_line_to(cr, cx - dir * s * 0.6, cy + s);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    source(cr, rgb(palette::kWhite));
    cairo_set_line_width(cr, w * 0.16);
    cairo_stroke(cr);
}
void drawNext(const Art& a) { arrowTab(a, 1); }
void drawPrev(const Art& a) { arrowTab(a, -1); }

void drawToolShadow(const Art& a) { softShadow(a.cr, a.w / 2, a.h / 2, a.w / 2, a.h / 2, 0.35); }

// An open hand, palm towards us, fingers up.
void hand(cairo_t* cr, double cx, double cy, double s, double o, bool pointing) {
    Colour skin = rgb(palette::kSkin);
    cairo_new_path(cr);
    if (pointing) {
        roundedRect(cr, cx - s * 0.2, cy - s * 0.62, s * 0.17, s * 0.62, s * 0.085);
    } else {
        for (int i = 0; i < 4; ++i) {
            // The two middle fingers start 0.08s higher than the outer ones. All have the same
            // length of 0.56s, yet each still ends below the palm's top edge, so no gap opens at
            // the knuckles.
            double x = cx - s * 0.27 + i * s * 0.18, top = cy - s * (0.52 + (i == 1 || i == 2 ? 0.08 : 0));
            roundedRect(cr, x - s * 0.075, top, s * 0.15, s * 0.56, s * 0.075);
        }
    }
    roundedRect(cr, cx - s * 0.34, cy - s * 0.12, s * 0.62, s * 0.5, s * 0.2);
    // Fingers and palm overlap within the path, and the winding rule keeps those areas solid.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fillSoft(cr, skin, o);
    if (pointing) {
        // The other fingers curled over the palm.
        for (int i = 0; i < 3; ++i) {
            // Each curled finger is filled on its own so that its outline shows against the palm.
            // The three stand side by side from -0.02s to 0.28s, the last ending at the palm's
            // right edge.
            roundedRect(cr, cx - s * 0.02 + i * s * 0.1, cy - s * 0.16, s * 0.1, s * 0.26, s * 0.05);
            fillSoft(cr, skin, o);
        }
    }
    // Thumb to the left.
    cairo_save(cr);
    // The origin moves to the palm's left edge, so the thumb turns about its root and leans up and
    // to the left.
    cairo_translate(cr, cx - s * 0.34, cy + s * 0.08);
    cairo_rotate(cr, -0.7);
    roundedRect(cr, -s * 0.08, -s * 0.3, s * 0.16, s * 0.36, s * 0.08);
    fillSoft(cr, skin, o);
    cairo_restore(cr);
}

void drawHintHand(const Art& a) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a), s = a.h * 0.68;
    hand(cr, a.w * 0.58, a.h * 0.66, s, o, true);
    // The cuff follows the hand because the palm ends at about 0.92h (0.66h + 0.38 * 0.68h), and
    // the cuff from 0.86h to 0.98h has to cover that end.
    roundedRect(cr, a.w * 0.22, a.h * 0.86, a.w * 0.56, a.h * 0.12, a.h * 0.04);
    fillSoft(cr, rgb(0x8FD3F4), o);
    shine(cr, a.w * 0.58 - s * 0.13, a.h * 0.66 - s * 0.5, a.w * 0.03, a.h * 0.04, 0.6);
}

void drawShampooHand(const Art& a) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a);
    hand(cr, a.w * 0.52, a.h * 0.62, a.h * 0.72, o, false);
    // Foam on the fingertips.
    for (int i = 0; i < 6; ++i) {
        // The remainders vary the foam without random numbers: heights alternate between 0.16h and
        // 0.21h, and radii cycle through 0.07w, 0.09w and 0.11w. The fingertips lie at about 0.19h
        // and 0.25h, so the blobs painted later cover them.
        double x = a.w * (0.24 + 0.1 * i), y = a.h * (0.16 + 0.05 * (i % 2)), r = a.w * (0.07 + 0.02 * (i % 3));
        ellipse(cr, x, y, r, r);
        fillSoft(cr, rgb(palette::kWhite, 0.95), o * 0.6);
    }
}

// The towel rubbing the hair: folded over once, a soft crease, striped ends.
void drawFaceTowel(const Art& a) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a), w = a.w, h = a.h;
    Colour pink = rgb(0xF4A3B8);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, -0.12);
    // The under layer peeking out below, then the fold on top.
    roundedRect(cr, -w * 0.42, -h * 0.08, w * 0.84, h * 0.44, h * 0.16);
    fillSoft(cr, dark(pink, 0.06), o);
    roundedRect(cr, -w * 0.44, -h * 0.36, w * 0.88, h * 0.52, h * 0.2);
    fillSoft(cr, pink, o);
    for (int end = -1; end <= 1; end += 2)
        for (int s = 0; s < 2; ++s) {
            // The sign of end mirrors the stripes, giving pairs at 0.30w and 0.35w on both sides
            // of the centre. They stop 0.03h short of the fold's upper and lower edges.
            double x = end * w * (0.3 + 0.05 * s);
            cairo_move_to(cr, x, -h * 0.33);
            cairo_line_to(cr, x, h * 0.13);
            strokeLine(cr, rgb(palette::kWhite), o * 1.3);
        }
    cairo_move_to(cr, -w * 0.2, h * 0.0);
    cairo_curve_to(cr, -w * 0.05, -h * 0.06, w * 0.05, -h * 0.06, w * 0.2, h * 0.0);
    strokeLine(cr, dark(pink, 0.15), o * 0.8);
    shine(cr, -w * 0.05, -h * 0.24, w * 0.26, h * 0.06, 0.45);
    cairo_restore(cr);
}

// Foam: thousands are drawn, so one soft white bubble and its gloss.
void drawBubble(const Art& a) {
    cairo_t* cr = a.cr;
    // One unit less than half the side keeps the soft edge of the circle from being clipped by the
    // canvas.
    double r = a.side() / 2 - 1;
    ellipse(cr, a.w / 2, a.h / 2, r, r);
    // The gradient's outer circle is the bubble itself, so the last, bluish stop falls on the rim.
    // Its inner centre is moved up and to the left, towards the gloss, which makes the bubble look
    // round.
    fillWith(cr, radialGradient(a.w * 0.42, a.h * 0.4, 0, a.w / 2, a.h / 2, r,
                                {{0, {1, 1, 1, 0.95}}, {0.75, {0.96, 0.98, 1, 0.85}}, {1, {0.78, 0.86, 0.95, 0.9}}}));
    shine(cr, a.w * 0.36, a.h * 0.33, r * 0.3, r * 0.22, 0.9);
}

void drawWaterDrop(const Art& a) {
    // Two units smaller than the canvas both ways, which leaves room for the outline. That outline
    // is a fixed 1 unit and does not come from outlineWidth.
    drop(a.cr, a.w / 2, a.h / 2 + 0.5, a.w - 2, a.h - 2);
    fillSoft(a.cr, rgb(0x8FD0F2, 0.9), 1);
    shine(a.cr, a.w * 0.38, a.h * 0.62, a.w * 0.14, a.h * 0.12, 0.8);
}

// The dye's spray: white so the game's tint gives it the dye's colour.
void drawSpray(const Art& a) {
    for (int i = 0; i < 9; ++i) {
        // The first glow is the large one in the middle (d = 0). The other eight are smaller and
        // turn by 2.4 radians each time, about 137.5 degrees, so they scatter round it without
        // forming rows. The distance depends only on a fixed seed and the index.
        double ang = i * 2.4, d = i ? a.side() * (0.18 + 0.2 * hash01(91, i)) : 0;
        glow(a.cr, a.w / 2 + d * std::cos(ang), a.h / 2 + d * std::sin(ang), a.side() * (i ? 0.14 : 0.26),
             rgb(palette::kWhite, 0.9));
    }
}

// The variable exists for its initialiser, which adds these rows to the registry before the
// drawings are looked up; no call from elsewhere is needed. A new drawing needs a row here to be
// found. None of the names contains %d, so each fits just one file name, compared character by
// character with case and spelling as written, and yields no numbers. A name that also fits a row
// of another family is reported by findRule as a clash.
const bool registered = registerFamily("salon tools", {
                                                          {"Panel_ShampooBottle.png", drawShampoo},
                                                          {"Panel_Towel.png", drawTowel},
                                                          {"Panel_Shower.png", drawShower},
                                                          {"Panel_Hairoil.png", drawOil},
                                                          {"Panel_Comb.png", drawComb},
                                                          {"Panel_Dryer.png", drawDryer},
                                                          {"Panel_Scissor.png", drawScissors},
                                                          {"Panel_Trimmer.png", drawTrimmer},
                                                          {"ToolRazor.png", drawRazor},
                                                          {"Panel_Straightner.png", drawStraightener},
                                                          {"Panel_Curlytool.png", drawCurlingIron},
                                                          {"Panel_SoftCurly.png", drawSoftCurler},
                                                          {"Color_Bottle_Part2.png", drawDyeLiquid},
                                                          {"Color_Bottle_Part1.png", drawDyeGlass},
                                                          {"Tool_Panel.png", drawTray},
                                                          {"Next_Button.png", drawNext},
                                                          {"Prev_Button.png", drawPrev},
                                                          {"Panel_Tool_Shadow.png", drawToolShadow},
                                                          {"HairSalonHand.png", drawHintHand},
                                                          {"ShampooHand.png", drawShampooHand},
                                                          {"Towel_On_Face.png", drawFaceTowel},
                                                          {"ShampooBubble.png", drawBubble},
                                                          {"sprywater.png", drawWaterDrop},
                                                          {"HairParticleImage.png", drawSpray},
                                                      });
} // namespace
} // namespace assetgen::art
