// The tree decoration: three trees to dress, twenty ornaments (baubles, stars, bells,
// gifts, candy canes, ...), their shelf, the winter room behind, the delete button and
// the badge that deletes one placed ornament (the cake's fruits use the badge too).
#include <cmath>

#include "Buttons.h"
#include "ThingsKit.h"

namespace assetgen::art {
namespace {
using namespace things;

// --- trees --------------------------------------------------------------------

// The scalloped hem of a skirt, from its right end to its left.
void hem(cairo_t* cr, double cx, double t1, double hw, double tierH, int scallops) {
    // The current point must already be the hem's right end, (cx + hw, t1 - tierH * 0.05). Both
    // control points of a scallop lie below its ends, so it bulges downward. With hw 60 and 3
    // scallops the ends fall at +60, +20, -20 and -60 from cx.
    for (int s = 0; s < scallops; ++s) {
        double x0 = cx + hw - 2 * hw * s / scallops, x1 = cx + hw - 2 * hw * (s + 1) / scallops;
        cairo_curve_to(cr, x0, t1 + tierH * 0.12, x1, t1 + tierH * 0.12, x1, t1 - tierH * 0.05);
    }
}

// One skirt of a fir: a soft point at the top, a scalloped hem from right to left.
void skirt(cairo_t* cr, double cx, double t0, double t1, double hw, double tierH, int scallops) {
    cairo_move_to(cr, cx, t0);
    // This flank ends exactly where hem() expects to start, and the last curve mirrors it back to
    // the point. The closed path is left for the caller to fill.
    cairo_curve_to(cr, cx + hw * 0.3, t0 + tierH * 0.3, cx + hw * 0.8, t1 - tierH * 0.25, cx + hw, t1 - tierH * 0.05);
    hem(cr, cx, t1, hw, tierH, scallops);
    cairo_curve_to(cr, cx - hw * 0.8, t1 - tierH * 0.25, cx - hw * 0.3, t0 + tierH * 0.3, cx, t0);
    cairo_close_path(cr);
}

// A layered fir: `tiers` skirts from the top down, each wider than the last; with
// `snow`, a white band along each hem and a cap on each point.
void firTiers(cairo_t* cr, double cx, double top, double bottom, double halfWidth, int tiers, Colour green,
              double o, bool snow) {
    // Each tier starts 0.8 of a tier below the previous one, and the last adds its remaining 0.2.
    // Four tiers over a height of 340 are 100 tall each and start at 0, 80, 160 and 240, so the
    // last ends exactly at `bottom`.
    double tierH = (bottom - top) / (tiers * 0.8 + 0.2);
    for (int i = 0; i < tiers; ++i) {
        double t0 = top + i * tierH * 0.8, t1 = t0 + tierH;
        // With four tiers the factors are 0.565, 0.71, 0.855 and 1, so the lowest skirt reaches
        // the full halfWidth.
        double hw = halfWidth * (0.42 + 0.58 * (i + 1) / tiers);
        int scallops = 3 + i;
        skirt(cr, cx, t0, t1, hw, tierH, scallops);
        // Upper tiers are a little lighter: with four tiers the top one goes 0.375 of the way to
        // the lighter green, the lowest not at all.
        Colour c = mix(green, light(green, 0.3), double(tiers - 1 - i) / tiers * 0.5);
        if (!snow) {
            fillSoft(cr, c, o);
            continue;
        }
        // fillSoft uses the path up, yet the snow's clip and the final outline both need the same
        // shape again.
        cairo_path_t* outline = cairo_copy_path(cr);
        fillSoft(cr, c, 0);
        cairo_save(cr);
        cairo_append_path(cr, outline);
        cairo_clip(cr);
        // Retraces only the hem as an open line, starting at the right end that hem() relies on.
        // The clip cuts away the half of the stroke outside the skirt, so the visible band is
        // about 0.1 of a tier deep.
        cairo_move_to(cr, cx + hw, t1 - tierH * 0.05);
        hem(cr, cx, t1, hw, tierH, scallops);
        strokeLine(cr, rgb(0xFAFDFF), tierH * 0.2);
        ellipse(cr, cx, t0, hw * 0.16, tierH * 0.16);
        fillFlat(cr, rgb(0xFAFDFF), 0);
        cairo_restore(cr);
        // The outline comes after the restore, since the clip would cut off its outer half, and
        // after the snow, which would otherwise cover its inner half.
        cairo_append_path(cr, outline);
        strokeLine(cr, dark(c, 0.38), o);
        // The copied path belongs to this loop and is freed once per tier.
        cairo_path_destroy(outline);
    }
}

void drawTree(const Art& a) {
    cairo_t* cr = a.cr;
    const int n = a.num();
    double o = outlineWidth(a);
    double cx = a.w / 2;
    // Everything here is painted back to front: shadow, trunk, pot, rim, then the fir. The trunk's
    // lower end disappears behind the pot and its upper end behind the lowest skirt.
    softShadow(cr, cx, a.h * 0.965, a.w * 0.36, a.h * 0.03, 0.25);
    // Trunk and pot.
    roundedRect(cr, cx - a.w * 0.06, a.h * 0.74, a.w * 0.12, a.h * 0.12, 4);
    fillSoft(cr, rgb(0x9A6440), o);
    const Colour pots[] = {rgb(0xE0566A), rgb(palette::kWood), rgb(palette::kGold)};
    // Three looks repeat: 1 is red, 2 wood, 3 gold, 4 red again. n must be at least 1, since 0
    // would give the index -1.
    Colour pot = pots[(n - 1) % 3];
    cairo_move_to(cr, cx - a.w * 0.19, a.h * 0.84);
    cairo_line_to(cr, cx + a.w * 0.19, a.h * 0.84);
    cairo_line_to(cr, cx + a.w * 0.15, a.h * 0.97);
    cairo_line_to(cr, cx - a.w * 0.15, a.h * 0.97);
    cairo_close_path(cr);
    // Copied before fillSoft clears it, because the planks need the pot's shape as their clip.
    cairo_path_t* potPath = cairo_copy_path(cr);
    fillSoft(cr, pot, o);
    if (n == 2) {
        // A wooden box: planks.
        cairo_save(cr);
        cairo_append_path(cr, potPath);
        cairo_clip(cr);
        // The two lines, at 0.895 and 0.93 of the height, run across the whole picture; the clip
        // trims them to the pot's slanted sides.
        for (int i = 1; i < 3; ++i) {
            cairo_move_to(cr, 0, a.h * (0.86 + 0.035 * i));
            cairo_line_to(cr, a.w, a.h * (0.86 + 0.035 * i));
            strokeLine(cr, dark(pot, 0.25), o * 0.6);
        }
        cairo_restore(cr);
    }
    // The copy is made for every tree, so it is freed outside the planks' branch.
    cairo_path_destroy(potPath);
    // The rim spans 0.825 to 0.865 of the height and so hides the pot's top edge at 0.84.
    roundedRect(cr, cx - a.w * 0.21, a.h * 0.825, a.w * 0.42, a.h * 0.04, 5);
    fillSoft(cr, light(pot, 0.15), o);
    shine(cr, cx - a.w * 0.08, a.h * 0.88, a.w * 0.05, a.h * 0.025, 0.4);
    // Uses the same remainder as the pot's colour, so each kind of fir keeps its pot.
    switch ((n - 1) % 3) {
    case 0:
        firTiers(cr, cx, a.h * 0.03, a.h * 0.77, a.w * 0.47, 4, rgb(0x3E9E55), o, false);
        break;
    case 1:
        firTiers(cr, cx, a.h * 0.03, a.h * 0.77, a.w * 0.45, 3, rgb(0x2F8C6A), o, true);
        break;
    default: {
        // A slim fir wound with strings of golden beads.
        firTiers(cr, cx, a.h * 0.03, a.h * 0.77, a.w * 0.4, 5, rgb(0x55B04A), o, false);
        // The strings end inside the tree's outline (about a triangle).
        auto half = [&](double y) { return a.w * 0.4 * (y - a.h * 0.03) / (a.h * 0.74) * 0.85; };
        // Three strings start at 0.2, 0.38 and 0.56 of the height, and each falls by 0.12 from
        // left to right. For the first, half() gives about 0.078 of the width at its upper end and
        // 0.133 at its lower, following the widening tree.
        for (int i = 0; i < 3; ++i) {
            double y0 = a.h * (0.2 + 0.18 * i), y1 = y0 + a.h * 0.12;
            double hw0 = half(y0), hw1 = half(y1);
            // Gold beads along a gentle curve.
            const int beads = 14;
            // Counting to `beads` inclusive makes 15 beads, one on each end of the string.
            for (int b = 0; b <= beads; ++b) {
                // The position is worked out by hand as a cubic Bezier, with u and t as the
                // weights, because the beads need single points along the curve rather than a
                // drawn line.
                double t = double(b) / beads, u = 1 - t;
                double x = u * u * u * (cx - hw0) + 3 * u * u * t * (cx - hw0 * 0.3) + 3 * u * t * t * (cx + hw1 * 0.3) +
                           t * t * t * (cx + hw1);
                double y = u * u * u * y0 + 3 * u * u * t * (y0 + a.h * 0.09) + 3 * u * t * t * (y1 + a.h * 0.02) +
                           t * t * t * y1;
                ellipse(cr, x, y, a.w * 0.014, a.w * 0.014);
                fillSoft(cr, rgb(palette::kGold), o * 0.5);
            }
        }
        break;
    }
    }
}

// --- ornaments ----------------------------------------------------------------

void hook(cairo_t* cr, double cx, double top, double capW, double capH, double o) {
    // Pi to two pi passes over the top, as y grows downward, giving an open half ring. `top` is
    // the upper edge of the ornament's body. Callers draw the hook first so that the body covers
    // the lower part of the cap.
    cairo_arc(cr, cx, top - capH * 0.6, capW * 0.28, M_PI, 2 * M_PI);
    strokeLine(cr, rgb(0x9A8A70), o * 0.8);
    roundedRect(cr, cx - capW / 2, top - capH * 0.2, capW, capH, capH * 0.3);
    fillSoft(cr, rgb(palette::kGold), o * 0.7);
}

// A round bauble with one of a few patterns.
void bauble(const Art& a, Colour c, int pattern) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a);
    // The centre sits below the middle to leave room for the hook above the ball.
    double cx = a.w / 2, cy = a.h * 0.56, r = a.side() * 0.38;
    hook(cr, cx, cy - r, r * 0.5, r * 0.28, o);
    ellipse(cr, cx, cy, r, r);
    fillSoft(cr, c, o);
    cairo_save(cr);
    // The clip is half an outline smaller than the ball, so the pattern cannot paint over the
    // inner half of the outline.
    ellipse(cr, cx, cy, r - o / 2, r - o / 2);
    cairo_clip(cr);
    Colour deco = pattern == 2 ? rgb(palette::kGold) : rgb(palette::kWhite, 0.85);
    switch (pattern) {
    case 1: // stripes
        // The bands are wider than the ball, 1.1 r to each side, and the clip rounds off their
        // ends.
        for (int i = -1; i <= 1; ++i) {
            ellipse(cr, cx, cy + i * r * 0.45, r * 1.1, r * 0.09);
            fillFlat(cr, deco, 0);
        }
        break;
    case 2: // dots
        for (int i = 0; i < 7; ++i) {
            // Dot 0 has distance 0 and sits in the centre; the other six lie on a ring at 0.55 r.
            double ang = i * 2 * M_PI / 7, d = i ? r * 0.55 : 0;
            ellipse(cr, cx + d * std::cos(ang), cy + d * std::sin(ang), r * 0.12, r * 0.12);
            fillFlat(cr, deco, 0);
        }
        break;
    case 3: // zigzag band
        // Nine points a quarter radius apart cross the ball from edge to edge, odd ones above the
        // middle and even ones below. The ends lie on the rim, where the clip trims them.
        cairo_move_to(cr, cx - r, cy);
        for (int i = 0; i <= 8; ++i)
            cairo_line_to(cr, cx - r + i * r / 4, cy + (i % 2 ? -r * 0.18 : r * 0.18));
        strokeLine(cr, deco, r * 0.12);
        break;
    case 4: // little stars
        for (int i = 0; i < 5; ++i) {
            // The 0.3 radians turn the ring of five slightly, so it does not line up with the
            // upright star in the middle.
            double ang = i * 2 * M_PI / 5 + 0.3, d = r * 0.55;
            star(cr, cx + d * std::cos(ang), cy + d * std::sin(ang), r * 0.18, r * 0.08, 5);
            fillFlat(cr, deco, 0);
        }
        star(cr, cx, cy, r * 0.22, r * 0.1, 5);
        fillFlat(cr, deco, 0);
        break;
    // Pattern 0 arrives here and leaves the ball plain.
    default:
        break;
    }
    // Ends the clip before the gloss, which goes on last so that it lies over the pattern as well.
    cairo_restore(cr);
    shine(cr, cx - r * 0.35, cy - r * 0.4, r * 0.32, r * 0.22, 0.7);
}

void starOrnament(const Art& a, Colour c) {
    double o = outlineWidth(a);
    // An upright five-pointed star reaches a full radius up but only about 0.81 of it down, so its
    // centre is set a little below the middle.
    star(a.cr, a.w / 2, a.h * 0.53, a.side() * 0.46, a.side() * 0.21, 5);
    fillSoft(a.cr, c, o);
    shine(a.cr, a.w * 0.44, a.h * 0.4, a.side() * 0.1, a.side() * 0.07, 0.6);
}

void bell(const Art& a, Colour c, Colour bow) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a);
    double cx = a.w / 2, s = a.side();
    // The clapper is drawn first; the body then covers its upper part and leaves the rest showing
    // below the rim.
    ellipse(cr, cx, a.h * 0.84, s * 0.09, s * 0.08);
    fillSoft(cr, dark(c, 0.2), o);
    // Runs up the left flank, over the dome and down the mirrored right flank; closing the path
    // draws the straight rim.
    cairo_move_to(cr, cx - s * 0.38, a.h * 0.8);
    cairo_curve_to(cr, cx - s * 0.3, a.h * 0.72, cx - s * 0.3, a.h * 0.6, cx - s * 0.26, a.h * 0.45);
    cairo_curve_to(cr, cx - s * 0.22, a.h * 0.25, cx + s * 0.22, a.h * 0.25, cx + s * 0.26, a.h * 0.45);
    cairo_curve_to(cr, cx + s * 0.3, a.h * 0.6, cx + s * 0.3, a.h * 0.72, cx + s * 0.38, a.h * 0.8);
    cairo_close_path(cr);
    fillSoft(cr, c, o);
    shine(cr, cx - s * 0.1, a.h * 0.45, s * 0.07, s * 0.14, 0.6);
    // The bow on top.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx, a.h * 0.24);
        cairo_curve_to(cr, cx + side * s * 0.3, a.h * 0.05, cx + side * s * 0.36, a.h * 0.3, cx, a.h * 0.24);
        fillSoft(cr, bow, o * 0.8);
    }
    ellipse(cr, cx, a.h * 0.24, s * 0.06, s * 0.05);
    fillSoft(cr, bow, o * 0.8);
}

void gift(const Art& a, Colour box, Colour ribbon) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a);
    double s = a.side(), x = a.w / 2 - s * 0.36, w = s * 0.72;
    roundedRect(cr, x, a.h * 0.42, w, a.h * 0.48, s * 0.05);
    fillSoft(cr, box, o);
    // The lid sticks out 0.04 s on both sides and overlaps the top of the box, hiding its upper
    // edge.
    roundedRect(cr, x - s * 0.04, a.h * 0.32, w + s * 0.08, a.h * 0.14, s * 0.04);
    fillSoft(cr, light(box, 0.12), o);
    // The ribbon goes on after box and lid, because it runs from the lid's top at 0.32 to the
    // box's bottom at 0.9 of the height.
    roundedRect(cr, a.w / 2 - s * 0.07, a.h * 0.32, s * 0.14, a.h * 0.58, 2);
    fillFlat(cr, ribbon, o * 0.6);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, a.w / 2, a.h * 0.31);
        cairo_curve_to(cr, a.w / 2 + side * s * 0.32, a.h * 0.05, a.w / 2 + side * s * 0.36, a.h * 0.32, a.w / 2,
                       a.h * 0.31);
        fillSoft(cr, ribbon, o * 0.8);
    }
    shine(cr, x + w * 0.25, a.h * 0.55, w * 0.12, a.h * 0.08, 0.35);
}

void candyCane(const Art& a, Colour stripe) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a);
    // The shaft stands at cx, half a radius right of the middle, because the crook reaches two
    // radii to its left.
    double s = a.side(), r = s * 0.2, cx = a.w / 2 + r * 0.5, top = a.h * 0.34;
    // Each cairo_stroke uses the path up, so the same cane is rebuilt for each of the four
    // strokes. The arc ends at the top of the shaft, and the line continues down from there.
    auto path = [&] {
        cairo_new_path(cr);
        cairo_arc(cr, cx - r, top, r, M_PI, 2 * M_PI);
        cairo_line_to(cr, cx, a.h * 0.9);
    };
    path();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    source(cr, dark(stripe, 0.35));
    // The dark stroke is wider than the white one by 1.5 o, so 0.75 o of it shows along each edge
    // as the outline.
    cairo_set_line_width(cr, s * 0.17 + o * 1.5);
    cairo_stroke(cr);
    path();
    source(cr, rgb(palette::kWhite));
    cairo_set_line_width(cr, s * 0.17);
    cairo_stroke(cr);
    // Stripes: short dashes along the cane.
    path();
    double dash[] = {s * 0.07, s * 0.09};
    cairo_set_dash(cr, dash, 2, 0);
    // Round caps would lengthen a dash by half the line width at both ends, 0.17 s in all, and
    // close the 0.09 s gaps.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    source(cr, stripe);
    cairo_set_line_width(cr, s * 0.17);
    cairo_stroke(cr);
    // Dashes stay set on the context, so without this the gloss line and later strokes would be
    // dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
    path();
    source(cr, rgb(palette::kWhite, 0.5));
    cairo_set_line_width(cr, s * 0.04);
    cairo_stroke(cr);
}

void snowflake(const Art& a, Colour c) {
    cairo_t* cr = a.cr;
    double cx = a.w / 2, cy = a.h / 2, r = a.side() * 0.42;
    // The whole flake is stroked twice, first dark and wide, then in `c` and narrower. One path
    // per pass keeps the dark edge from crossing the places where arms and twigs join.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 6; ++i) {
            // Six arms 60 degrees apart, the first pointing up.
            double ang = i * M_PI / 3 - M_PI / 2, ca = std::cos(ang), sa = std::sin(ang);
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + r * ca, cy + r * sa);
            // Pairs of twigs leave each arm at half and three quarters of its length, 0.8 radians
            // (about 46 degrees) to either side and a quarter of the radius long.
            for (double t : {0.5, 0.75}) {
                double bx = cx + r * t * ca, by = cy + r * t * sa;
                for (int side = -1; side <= 1; side += 2) {
                    double b = ang + side * 0.8;
                    cairo_move_to(cr, bx, by);
                    cairo_line_to(cr, bx + r * 0.25 * std::cos(b), by + r * 0.25 * std::sin(b));
                }
            }
        }
        strokeLine(cr, pass ? c : dark(c, 0.3), pass ? a.side() * 0.055 : a.side() * 0.09);
    }
    ellipse(cr, cx, cy, r * 0.16, r * 0.16);
    fillFlat(cr, c, 0);
}

void heartOrnament(const Art& a, Colour c) {
    double o = outlineWidth(a);
    // The hook comes before the heart, whose fill then overlaps whatever part of the cap it
    // reaches.
    hook(a.cr, a.w / 2, a.h * 0.28, a.side() * 0.16, a.side() * 0.1, o);
    heart(a.cr, a.w / 2, a.h * 0.58, a.side() * 0.78);
    fillSoft(a.cr, c, o);
    shine(a.cr, a.w * 0.36, a.h * 0.45, a.side() * 0.1, a.side() * 0.07, 0.6);
}

void bow(const Art& a, Colour c) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a);
    double cx = a.w / 2, cy = a.h * 0.42, s = a.side();
    // On each side the darker tail is drawn before the loop, so the loop lies in front; the knot
    // comes last and covers the point where all four pieces meet.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx, cy + s * 0.04);
        cairo_line_to(cr, cx + side * s * 0.16, a.h * 0.92);
        cairo_line_to(cr, cx + side * s * 0.28, a.h * 0.84);
        cairo_close_path(cr);
        fillSoft(cr, dark(c, 0.1), o);
        cairo_move_to(cr, cx, cy);
        cairo_curve_to(cr, cx + side * s * 0.5, cy - s * 0.35, cx + side * s * 0.55, cy + s * 0.3, cx, cy);
        fillSoft(cr, c, o);
    }
    ellipse(cr, cx, cy, s * 0.09, s * 0.08);
    fillSoft(cr, c, o);
}

void stocking(const Art& a) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a);
    double s = a.side();
    // Goes down the straight right side, round the sole to the toe at the left, and back up over
    // the instep to the ankle.
    cairo_move_to(cr, a.w * 0.34, a.h * 0.25);
    cairo_line_to(cr, a.w * 0.66, a.h * 0.25);
    cairo_line_to(cr, a.w * 0.66, a.h * 0.62);
    cairo_curve_to(cr, a.w * 0.66, a.h * 0.9, a.w * 0.2, a.h * 0.98, a.w * 0.14, a.h * 0.8);
    cairo_curve_to(cr, a.w * 0.1, a.h * 0.68, a.w * 0.3, a.h * 0.66, a.w * 0.34, a.h * 0.6);
    cairo_close_path(cr);
    fillSoft(cr, rgb(0xE0566A), o);
    // The cuff reaches down to 0.28 of the height, past the leg's top at 0.25, and so hides that
    // edge.
    roundedRect(cr, a.w * 0.29, a.h * 0.1, a.w * 0.42, a.h * 0.18, s * 0.08);
    fillSoft(cr, rgb(palette::kWhite), o);
    ellipse(cr, a.w * 0.24, a.h * 0.8, s * 0.07, s * 0.07);
    fillFlat(cr, rgb(palette::kWhite), 0);
}

void gingerbread(const Art& a) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a);
    double cx = a.w / 2, s = a.side();
    Colour dough = rgb(0xC98A4E);
    // Limbs as thick rounded strokes, then the head.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // First a wide dark pass, then the dough on top, leaving a border of 0.01 s + o / 2 on each
    // side. Arms, body and legs share one path, so no dark line runs between them.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, cx - s * 0.3, a.h * 0.45);
        cairo_line_to(cr, cx + s * 0.3, a.h * 0.45);
        cairo_move_to(cr, cx, a.h * 0.4);
        cairo_line_to(cr, cx, a.h * 0.62);
        cairo_move_to(cr, cx - s * 0.18, a.h * 0.86);
        cairo_line_to(cr, cx, a.h * 0.6);
        cairo_line_to(cr, cx + s * 0.18, a.h * 0.86);
        source(cr, pass ? dough : dark(dough, 0.35));
        cairo_set_line_width(cr, s * (pass ? 0.2 : 0.2 + 0.02) + (pass ? 0 : o));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    ellipse(cr, cx, a.h * 0.25, s * 0.16, s * 0.15);
    fillSoft(cr, dough, o);
    for (int side = -1; side <= 1; side += 2) {
        ellipse(cr, cx + side * s * 0.06, a.h * 0.23, s * 0.025, s * 0.025);
        fillFlat(cr, rgb(palette::kLine), 0);
    }
    // With y growing downward these angles pass through the bottom of the circle, which makes the
    // arc a smile.
    cairo_arc(cr, cx, a.h * 0.26, s * 0.07, 0.2 * M_PI, 0.8 * M_PI);
    strokeLine(cr, rgb(palette::kWhite), s * 0.025);
    for (int i = 0; i < 2; ++i) {
        ellipse(cr, cx, a.h * (0.48 + 0.08 * i), s * 0.03, s * 0.03);
        fillFlat(cr, rgb(0xE0566A), 0);
    }
    // The icing sits 0.34 s from the middle, beyond the arm's end at 0.3 s but inside its round
    // cap, which reaches 0.4 s.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * s * 0.34, a.h * 0.42);
        cairo_line_to(cr, cx + side * s * 0.34, a.h * 0.48);
        strokeLine(cr, rgb(palette::kWhite), s * 0.025);
    }
}

void drawOrnament(const Art& a) {
    // Number 20 and any number not listed share the default, so something is drawn for whatever
    // number comes in.
    switch (a.num()) {
    case 1: bauble(a, rgb(0xE0566A), 0); break;
    case 2: starOrnament(a, rgb(palette::kGold)); break;
    case 3: bauble(a, rgb(0x5B8FE0), 1); break;
    case 4: bell(a, rgb(palette::kGold), rgb(0xE0566A)); break;
    case 5: gift(a, rgb(0x4FC3B5), rgb(0xF58FB7)); break;
    case 6: candyCane(a, rgb(0xE0455A)); break;
    case 7: bauble(a, rgb(0x4CAF63), 2); break;
    case 8: snowflake(a, rgb(0xE8F6FF)); break;
    case 9: heartOrnament(a, rgb(0xE84A6F)); break;
    case 10: bauble(a, rgb(0x9C6ADE), 3); break;
    case 11: bow(a, rgb(0xE0455A)); break;
    case 12: bell(a, rgb(palette::kSilver), rgb(0x4CAF63)); break;
    case 13: gift(a, rgb(0xA77BE0), rgb(palette::kGold)); break;
    case 14: bauble(a, rgb(0xF58FB7), 4); break;
    case 15: candyCane(a, rgb(0x3FA65A)); break;
    case 16: starOrnament(a, rgb(0xB8C4D6)); break;
    case 17: stocking(a); break;
    case 18: gingerbread(a); break;
    case 19: bauble(a, rgb(0xF29A45), 1); break;
    default: bauble(a, rgb(0x4FC3D9), 4); break;
    }
}

// --- the screen -----------------------------------------------------------------

void drawRoom(const Art& a) {
    cairo_t* cr = a.cr;
    verticalGradient(cr, 0, 0, a.w, a.h * 0.72, rgb(0xCFE6F7), rgb(0xE9F2FB));
    // Soft snowflakes on the wall, placed by a fixed sequence.
    for (int i = 0; i < 26; ++i) {
        // Each property takes its own seed, so place, size and turn vary independently, while the
        // same flake comes out alike on each run. The radius lies between 6 and 16, and the
        // centres stay in the top 0.66 of the picture, above the floor.
        double x = hash01(51, i) * a.w, y = hash01(52, i) * a.h * 0.66, r = 6 + hash01(53, i) * 10;
        cairo_save(cr);
        // Three lines through the centre, 60 degrees apart, give six arms.
        for (int k = 0; k < 3; ++k) {
            double ang = k * M_PI / 3 + hash01(54, i);
            cairo_move_to(cr, x - r * std::cos(ang), y - r * std::sin(ang));
            cairo_line_to(cr, x + r * std::cos(ang), y + r * std::sin(ang));
        }
        strokeLine(cr, rgb(palette::kWhite, 0.7), 2.2);
        cairo_restore(cr);
    }
    // The floor: warm boards.
    verticalGradient(cr, 0, a.h * 0.72, a.w, a.h * 0.28, rgb(0xE2B98E), rgb(0xC99A6E));
    // The last factor grows with i, so the gaps widen toward the viewer: the first two lines are
    // about 0.039 of the height apart, the last two about 0.062.
    for (int i = 1; i < 6; ++i) {
        double y = a.h * 0.72 + a.h * 0.28 * i / 6.0 * (0.6 + 0.08 * i);
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, a.w, y);
        strokeLine(cr, rgb(0xB88A5E, 0.5), 2);
    }
    // A narrow strip from 0.715 to 0.73 of the height, painted last to cover the seam between wall
    // and floor at 0.72.
    verticalGradient(cr, 0, a.h * 0.715, a.w, a.h * 0.015, rgb(0xFFFFFF, 0.9), rgb(0xE8D5C0));
}

void drawShelf(const Art& a) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a);
    // Set in by `o` at the sides so that the outline, half of which falls outside the shape, is
    // not cut off at the picture's edge.
    roundedRect(cr, o, a.h * 0.08, a.w - 2 * o, a.h * 0.84, a.h * 0.16);
    fillSoft(cr, rgb(0x7FC48A), o);
    roundedRect(cr, o * 4, a.h * 0.18, a.w - 8 * o, a.h * 0.64, a.h * 0.12);
    fillFlat(cr, rgb(0xA8DDAE), 0);
    // A string of little lights along the top.
    for (int i = 0; i < 16; ++i) {
        // Each light sits in the middle of one of 16 equal cells, the first at 1/32 of the width,
        // and the sine moves it up or down by at most 2 units so that the string looks hung by
        // hand.
        double x = a.w * (i + 0.5) / 16, y = a.h * 0.1 + std::sin(i * 0.9) * 2;
        const Colour bulbs[] = {rgb(0xE0566A), rgb(palette::kGold), rgb(0x5B8FE0), rgb(0xF58FB7)};
        ellipse(cr, x, y, a.h * 0.025, a.h * 0.035);
        fillFlat(cr, bulbs[i % 4], 0);
    }
    shine(cr, a.w / 2, a.h * 0.22, a.w * 0.45, a.h * 0.05, 0.35);
}

void drawBinButton(const Art& a) { drawRimmedButton(a, rgb(0xE05A5A), Icon::Trash); }
void drawBadge(const Art& a) { drawRimmedButton(a, rgb(0xE04848), Icon::Close); }

// The call runs while the program's static objects are set up; the variable exists only to make
// that happen. drawTree and drawOrnament read their number through a.num(), while drawRoom and
// drawShelf, whose names have no %d, use none.
const bool registered = registerFamily("trees", {
                                                    {"Phase_5_Tree_%d.png", drawTree},
                                                    {"Phase_5_object_%d.png", drawOrnament},
                                                    {"Phase_5_bg_Pad.png", drawRoom},
                                                    {"Phase_5_obj_Panel.png", drawShelf},
                                                    {"Phase_5_Close-Button.png", drawBinButton},
                                                    {"CackView_Cancle-button.png", drawBinButton},
                                                    {"close.png", drawBadge},
                                                });
} // namespace
} // namespace assetgen::art
