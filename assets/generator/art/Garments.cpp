// The dress-up's clothes, shoes, wings and earrings, the makeup's earrings, and their
// thumbnails. Each garment is drawn on the dress-up body where the scene lays its
// picture (layer units, y up): her centre line at x 364, shoulders at y 748 reaching
// 64 out, the waist at 640 (40 out), hips at 600 (56 out), legs 26 out down to the
// ankles at 246, feet at 222..246, arms from the shoulders to the hands at (364 -/+ 92,
// 562), ear lobes at (360 -/+ 80, 860). Numbered variants take their colour and their
// pattern from the number; a thumbnail is its garment's own drawing on a card.
#include <algorithm>
#include <cmath>
#include <functional>

#include "FaceParts.h"
#include "Style.h"
#include "Wardrobe.h"

namespace assetgen::art {
namespace {

using wardrobe::ShapeFn;

// A picture's box in layer units turns body points into its pixels (y down).
using face::Place;
// Pen adds this to each dx, so garment code can use offsets that mirror by changing sign. Earring
// code passes absolute layer x to its box instead.
constexpr double kMid = 364;
// One picture pixel is one layer unit, so a box is just an offset and a flip. The dress box covers
// x 229..489 and y 333..753, which puts the centre line at pixel 135, not at the middle, 130.
// Changing a box's centre moves the garment inside its picture, so it has to stay equal to where
// the scene places that picture.
constexpr Place kDressBox{359, 543, 260, 420}, kTopBox{374, 748, 220, 180}, kBottomBox{325, 508, 220, 260},
    kShoesBox{375, 238, 200, 70}, kWingsBox{373, 735, 460, 300}, kEarringBox{354, 857, 190, 30};

// Body points relative to her centre line (dx out, gy up) in a box.
struct Pen {
    // Borrowed, not owned. The path methods write to this context, so a shape function that also
    // takes a context relies on being called with the same one.
    cairo_t* cr;
    Place b;
    // In the dress box, move(0, 750) lands on pixel (135, 3): 364 - 229 across and 753 - 750 down.
    void move(double dx, double gy) const { cairo_move_to(cr, b.x(kMid + dx), b.y(gy)); }
    void line(double dx, double gy) const { cairo_line_to(cr, b.x(kMid + dx), b.y(gy)); }
    // All three points, the two control points included, are body points with y up, so a smaller y
    // pulls the curve down on the picture.
    void curve(double x1, double y1, double x2, double y2, double x3, double y3) const {
        cairo_curve_to(cr, b.x(kMid + x1), b.y(y1), b.x(kMid + x2), b.y(y2), b.x(kMid + x3), b.y(y3));
    }
    // X and Y give pixels for helpers that take a position plus a size. The sizes need no
    // conversion, but they grow downward: a rectangle placed at Y(652) and 14 high ends at body y
    // 638.
    double X(double dx) const { return b.x(kMid + dx); }
    double Y(double gy) const { return b.y(gy); }
};

// --- colours and patterns ----------------------------------------------------------

Colour garmentColour(int n, int salt) { return variantColour(n * 2 + salt, 0.6, 0.64); }
// Three tones in turn: nearly opaque white, a lighter tone of the garment and a darker one.
// Dresses pass the same n that picks their cut by n % 3, so straps go with white, puff sleeves
// with light and gowns with dark.
Colour patternColour(Colour base, int n) {
    return n % 3 == 0 ? rgb(palette::kWhite, 0.9) : (n % 3 == 1 ? light(base, 0.6) : dark(base, 0.22));
}

// patternFor casts a remainder straight to this enum, so the order decides which number gets which
// pattern, and the count has to match the 7 there.
enum class Pattern { Plain, Dots, Stripes, Hearts, Stars, Flowers, Checks };
// Needs n of 0 or more. Callers shift n so that a set with equal numbers doesn't match: for 1, the
// dress gets Dots (1), the top Hearts (1 + 2) and the bottom Flowers (1 + 4).
Pattern patternFor(int n) { return Pattern(n % 7); }

// The studio draws its layer at 1.1 x 0.85: motifs drawn this much narrower and taller
// come out round on screen.
void unstretched(cairo_t* cr, double x, double y, const std::function<void()>& draw) {
    // Scaling happens about (x, y): the point is moved to the origin, scaled and moved back, so
    // `draw` keeps using the picture's own coordinates and the motif stays where it was scattered.
    // `draw` has to fill its path itself, before the transform is restored.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1 / 1.1, 1 / 0.85);
    cairo_translate(cr, -x, -y);
    draw();
    cairo_restore(cr);
}

// Lays the pattern over what is already drawn (the garment's own pixels only).
void lay(cairo_t* cr, Pattern p, Colour c, double x0, double y0, double x1, double y1, double scale) {
    // x0..y1 are pixels and may cover the whole picture, since onTop confines the paint to what
    // exists already. The garment therefore has to be filled first, and trims that should stay
    // plain have to be drawn after this call.
    wardrobe::onTop(cr, [&] {
        switch (p) {
        case Pattern::Plain:
            break;
        case Pattern::Dots:
            wardrobe::scatter(x0, y0, x1, y1, 16 * scale, [&](double x, double y, int) {
                unstretched(cr, x, y, [&] {
                    ellipse(cr, x, y, 3.2 * scale, 3.2 * scale);
                    fillFlat(cr, c, 0);
                });
            });
            break;
        case Pattern::Stripes:
            // Each stripe leans right by 0.35 of the height on its way up, so the loop starts left
            // of the area to fill its upper left corner. For the 420 high dress the lean is 147
            // and the start is at -420, which covers it with room to spare.
            for (double x = x0 - (y1 - y0); x < x1; x += 18 * scale) {
                cairo_move_to(cr, x, y1);
                cairo_line_to(cr, x + (y1 - y0) * 0.35, y0);
                strokeLine(cr, withAlpha(c, 0.8), 6 * scale);
            }
            break;
        case Pattern::Hearts:
            wardrobe::scatter(x0, y0, x1, y1, 22 * scale, [&](double x, double y, int) {
                unstretched(cr, x, y, [&] {
                    heart(cr, x, y, 9 * scale);
                    fillFlat(cr, c, 0);
                });
            });
            break;
        case Pattern::Stars:
            wardrobe::scatter(x0, y0, x1, y1, 22 * scale, [&](double x, double y, int i) {
                unstretched(cr, x, y, [&] {
                    // The turn of 17 degrees per index keeps neighbouring stars from looking
                    // stamped; index 0 points straight up.
                    star(cr, x, y, 5.5 * scale, 2.4 * scale, 5, -90 + i * 17);
                    fillFlat(cr, c, 0);
                });
            });
            break;
        case Pattern::Flowers:
            wardrobe::scatter(x0, y0, x1, y1, 26 * scale, [&](double x, double y, int) {
                unstretched(cr, x, y, [&] {
                    for (int k = 0; k < 5; ++k) {
                        const double ang = k * 2 * M_PI / 5;
                        // Petals sit 3.6 out with radius 2.9, so neighbours overlap and the flower
                        // has no gaps between them. The lemon centre comes last to cover the spot
                        // where they meet.
                        ellipse(cr, x + std::cos(ang) * 3.6 * scale, y + std::sin(ang) * 3.6 * scale, 2.9 * scale,
                                2.9 * scale);
                        fillFlat(cr, c, 0);
                    }
                    ellipse(cr, x, y, 2.2 * scale, 2.2 * scale);
                    fillFlat(cr, rgb(palette::kLemon), 0);
                });
            });
            break;
        case Pattern::Checks:
            // Two passes of translucent bars, first upright, then level. Where they cross the
            // colour builds up, which gives the darker squares of a gingham without drawing them
            // separately.
            for (double x = x0; x < x1; x += 20 * scale) {
                cairo_rectangle(cr, x, y0, 10 * scale, y1 - y0);
                source(cr, withAlpha(c, 0.35));
                cairo_fill(cr);
            }
            for (double y = y0; y < y1; y += 20 * scale) {
                cairo_rectangle(cr, x0, y, x1 - x0, 10 * scale);
                source(cr, withAlpha(c, 0.35));
                cairo_fill(cr);
            }
            break;
        }
    });
}

// y0 and y1 are pixels, the top first, so the cloth runs from light to slightly dark downward. The
// gradient is created and released here; the shapes are filled as one union, which lets a garment
// be built from overlapping pieces.
void fillGarment(cairo_t* cr, const std::vector<ShapeFn>& shapes, Colour c, double ow, double y0, double y1) {
    cairo_pattern_t* g = wardrobe::verticalPattern(y0, y1, light(c, 0.3), c, dark(c, 0.1));
    wardrobe::fillUnion(cr, shapes, g, dark(c, 0.38), ow);
    cairo_pattern_destroy(g);
}

// A wavy hem of frills from dx0 to dx1 at gy, `depth` deep.
void frillHem(const Pen& p, double dx0, double dx1, double gy, double depth, int count) {
    // Runs from dx1 back to dx0, right to left, because the outlines reach the hem on their right
    // side. The path needs a current point near (dx1, gy). With both control points `depth` below
    // gy, a frill hangs three quarters of it: a depth of 14 gives 10.5.
    const double step = (dx1 - dx0) / count;
    for (int i = 0; i < count; ++i) {
        const double a = dx1 - step * i, b = a - step;
        p.curve(a, gy - depth, b, gy - depth, b, gy);
    }
}

// --- dresses -------------------------------------------------------------------------

void drawDress(const Art& a) {
    cairo_t* cr = a.cr;
    // The number drives several choices at once. For 9: 9 % 3 = 0 gives straps, 9 % 7 = 2 gives
    // stripes, and being odd it gets a sash in a light tone of the dress. Cut and pattern together
    // repeat after 21 numbers.
    const int n = a.num();
    const Pen p{cr, kDressBox};
    const Colour c = garmentColour(n, 0), pc = patternColour(c, n);
    const int cut = n % 3; // 0 A-line with straps, 1 puff sleeves and frills, 2 ball gown
    // y is up, so the gown's 345 is the longer skirt. It nearly fills its box: 122 out from the
    // centre line is pixel 257 of 260, and the hem's curve dips to about y 340 where the picture
    // ends at 333. A larger gown needs a larger box.
    const double ow = 2.2, hemY = cut == 2 ? 345 : 420, hemX = cut == 2 ? 122 : 104;

    // Goes along the neckline to the right shoulder, down to the waist and back up the left side.
    // Straps end 46 out and the other cuts 58, so the wider shoulder meets the puff sleeves added
    // later.
    auto bodice = [&](cairo_t* c2) {
        cairo_new_sub_path(c2);
        p.move(-34, 744);
        p.curve(-18, 730, 18, 730, 34, 744);
        p.line(cut == 0 ? 46 : 58, 742);
        p.curve(46, 715, 42, 690, 42, 640);
        p.line(-42, 640);
        p.curve(-42, 690, -46, 715, cut == 0 ? -46 : -58, 742);
        cairo_close_path(c2);
    };
    // Starts at 648 while the bodice ends at 640. This overlap of 8 keeps the two pieces joined in
    // the union, with no gap or outline across the waist.
    auto skirt = [&](cairo_t* c2) {
        cairo_new_sub_path(c2);
        p.move(-44, 648);
        p.line(44, 648);
        p.curve(70, 600, hemX - 10, 500, hemX, hemY + 10);
        // Both branches start 10 above the hem line at the right and have to finish at the left
        // side, where the next curve climbs back to the waist.
        if (cut == 1)
            frillHem(p, -hemX, hemX, hemY, 14, 7);
        else
            p.curve(hemX * 0.5, hemY - 10, -hemX * 0.5, hemY - 10, -hemX, hemY + 10);
        p.curve(-hemX + 10, 500, -70, 600, -44, 648);
        cairo_close_path(c2);
    };
    std::vector<ShapeFn> shapes = {skirt, bodice};
    fillGarment(cr, shapes, c, ow, p.Y(750), p.Y(hemY));
    // Has to come after the fill, which gives the pattern something to lie on, and before the
    // sleeves, folds, sash and bow, which would otherwise be patterned too.
    lay(cr, patternFor(n), pc, 0, 0, a.w, a.h, 1.0);
    // A lighter tier of frills above the hem, and puff sleeves.
    if (cut == 1) {
        // Drops any path left over from the pattern, so that the stroke below traces the tier line
        // alone.
        cairo_new_path(cr);
        p.move(-hemX * 0.82, 520);
        p.curve(-hemX * 0.4, 505, hemX * 0.4, 505, hemX * 0.82, 520);
        strokeLine(cr, withAlpha(dark(c, 0.3), 0.7), 2.0);
        for (int s : {-1, 1}) {
            // These sleeves are painted over the patterned dress and so stay plain, unlike the
            // tops' sleeves, which belong to the garment's shapes and take the pattern.
            ellipse(cr, p.X(s * 64), p.Y(734), 20, 17);
            fillSoft(cr, light(c, 0.15), ow);
        }
    }
    if (cut == 2) {
        // Gown's drape: soft folds down the skirt.
        for (int i = -2; i <= 2; ++i) {
            // Folds fan out from 14 apart at the waist to 44 apart near the hem. The outermost
            // ends 88 out, well inside the skirt's 122.
            p.move(i * 14, 630);
            p.curve(i * 22, 540, i * 38, 440, i * 44, 360);
            strokeLine(cr, withAlpha(dark(c, 0.25), 0.45), 2.0);
        }
    }
    // A sash at the waist with a bow.
    const Colour sash = n % 2 ? light(c, 0.55) : variantColour(n + 7, 0.6, 0.7);
    // The sash spans y 652 down to 638, hiding the waist where skirt and bodice meet. The bow's
    // 645 is its middle, so the two have to move together.
    roundedRect(cr, p.X(-44), p.Y(652), 88, 14, 6);
    fillSoft(cr, sash, 1.6);
    wardrobe::bow(cr, p.X(n % 4 == 0 ? 0 : 24), p.Y(645), 30, sash, 1.6);
    shine(cr, p.X(-16), p.Y(712), 14, 18, 0.35);
}

// --- tops ------------------------------------------------------------------------------

void drawTop(const Art& a) {
    cairo_t* cr = a.cr;
    const int n = a.num();
    const Pen p{cr, kTopBox};
    const Colour c = garmentColour(n, 3), pc = patternColour(c, n + 1);
    const int cut = n % 4; // 0 tee, 1 puff sleeves, 2 tank with bow, 3 frilled blouse
    const double ow = 2.2, hem = 662;
    // The tank (cut 2) has shoulders 40 out instead of 62, since no sleeve covers their ends.
    auto body = [&](cairo_t* c2) {
        cairo_new_sub_path(c2);
        p.move(-18, 754);
        p.curve(-8, 744, 8, 744, 18, 754);
        p.line(cut == 2 ? 40 : 62, 750);
        p.curve(50, 716, 46, 690, 48, hem);
        if (cut == 3)
            frillHem(p, -50, 48, hem - 4, 9, 6);
        else
            p.curve(20, hem - 6, -20, hem - 6, -48, hem);
        p.curve(-46, 690, -50, 716, cut == 2 ? -40 : -62, 750);
        cairo_close_path(c2);
    };
    std::vector<ShapeFn> shapes = {body};
    if (cut != 2) {
        for (int s : {-1, 1}) {
            // s and cut are copied because the shape is called after this loop has moved on. p can
            // be held by reference, as it lives until drawTop returns.
            shapes.push_back([&p, s, cut](cairo_t* c2) {
                if (cut == 1) {
                    ellipse(c2, p.X(s * 66), p.Y(732), 22, 19);
                    return;
                }
                cairo_new_sub_path(c2);
                // The sleeve starts 50 out, inside the body's 62 wide shoulder, so the union joins
                // them without a seam at the armhole.
                p.move(s * 50, 752);
                p.curve(s * 66, 752, s * 78, 735, s * 84, 708);
                p.line(s * 62, 700);
                p.line(s * 50, 720);
                cairo_close_path(c2);
            });
        }
    }
    fillGarment(cr, shapes, c, ow, p.Y(756), p.Y(hem));
    lay(cr, patternFor(n + 2), pc, 0, 0, a.w, a.h, 0.9);
    // The neckline's trim and a motif on the chest.
    p.move(-18, 754);
    p.curve(-8, 742, 8, 742, 18, 754);
    strokeLine(cr, light(c, 0.6), 3.0);
    if (cut == 2) wardrobe::bow(cr, p.X(0), p.Y(742), 26, variantColour(n + 5, 0.65, 0.65), 1.5);
    // Plain needs (n + 2) % 7 = 0, which means 5, 12, 19 and so on; of these the odd ones get the
    // heart, so 5 does and 12 does not. An odd n never gives cut 2, so the heart can't collide
    // with the tank's bow.
    if (n % 2 == 1 && patternFor(n + 2) == Pattern::Plain) {
        heart(cr, p.X(0), p.Y(705), 24);
        fillSoft(cr, rgb(palette::kWhite), 1.5);
    }
    shine(cr, p.X(-20), p.Y(725), 12, 14, 0.35);
}

// --- skirts and shorts -------------------------------------------------------------------

void drawBottom(const Art& a) {
    cairo_t* cr = a.cr;
    const int n = a.num();
    const Pen p{cr, kBottomBox};
    const Colour c = garmentColour(n, 5), pc = patternColour(c, n + 2);
    const int cut = n % 4; // 0 A-line, 1 pleats, 2 tutu, 3 shorts
    // The top at 636 lies 2 pixels below the picture's upper edge at 638, so the waist can't be
    // raised without moving the box. The hems are body heights: shorts end highest at 545, then
    // the tutu at 500, then the other skirts at 465.
    const double ow = 2.2, top = 636, hem = cut == 3 ? 545 : (cut == 2 ? 500 : 465);
    std::vector<ShapeFn> shapes;
    if (cut == 3) {
        // One outline for both legs: the hem runs in from the right leg, climbs to the point at
        // (0, 585) between them and comes down again for the left leg.
        shapes.push_back([&](cairo_t* c2) {
            cairo_new_sub_path(c2);
            p.move(-44, top);
            p.line(44, top);
            p.curve(54, 610, 62, 580, 64, hem);
            p.line(6, hem - 4);
            p.line(0, 585);
            p.line(-6, hem - 4);
            p.line(-64, hem);
            p.curve(-62, 580, -54, 610, -44, top);
            cairo_close_path(c2);
        });
    } else {
        const double flare = cut == 2 ? 70 : 66;
        // flare is copied because it belongs to this else block and is gone when fillGarment calls
        // the shape. The other names are captured by reference and live as long as the function.
        shapes.push_back([&, flare](cairo_t* c2) {
            cairo_new_sub_path(c2);
            p.move(-44, top);
            p.line(44, top);
            p.curve(54, 600, flare, 500, flare, hem + 6);
            if (cut == 2)
                frillHem(p, -flare, flare, hem, 12, 8);
            else
                p.curve(flare * 0.5, hem - 6, -flare * 0.5, hem - 6, -flare, hem + 6);
            p.curve(-flare, 500, -54, 600, -44, top);
            cairo_close_path(c2);
        });
    }
    fillGarment(cr, shapes, c, ow, p.Y(top), p.Y(hem));
    lay(cr, patternFor(n + 4), pc, 0, 0, a.w, a.h, 0.9);
    if (cut == 1) {
        // Seven pleat lines, 11 apart at the lower edge of the waistband (y 622) and 19 apart at
        // the hem. The outer ones end 57 out, inside the flare of 66.
        for (int i = -3; i <= 3; ++i) {
            p.move(i * 11, 622);
            p.line(i * 19, hem + 2);
            strokeLine(cr, withAlpha(dark(c, 0.3), 0.55), 1.8);
        }
    }
    if (cut == 2) {
        p.move(-62, 520);
        p.curve(-30, 510, 30, 510, 62, 520);
        strokeLine(cr, withAlpha(light(c, 0.6), 0.9), 3);
    }
    // The waistband.
    roundedRect(cr, p.X(-46), p.Y(top + 2), 92, 16, 6);
    fillSoft(cr, dark(c, 0.12), 1.6);
    if (cut != 3) {
        ellipse(cr, p.X(0), p.Y(top - 6), 5, 5);
        fillSoft(cr, rgb(palette::kWhite), 1.2);
    }
    shine(cr, p.X(-22), p.Y(590), 12, 20, 0.3);
}

// --- shoes --------------------------------------------------------------------------------

void drawOneShoe(cairo_t* cr, const Pen& p, double dx, int n, Colour c) {
    const int kind = n % 5; // 0 flats with bows, 1 mary janes, 2 sneakers, 3 boots, 4 sandals
    // `top` matters for boots: 272 is 1 pixel below the picture's upper edge at 273, which leaves
    // no room for a taller shaft. `half` is half the shoe's width before the sole's extra 2 on
    // each side.
    const double top = kind == 3 ? 272 : 244, bottom = 218, half = 20;
    const double ow = 1.6;
    if (kind == 3) {
        // The boot's shaft up the leg.
        roundedRect(cr, p.X(dx - 15), p.Y(top), 30, top - 236, 6);
        fillSoft(cr, c, ow);
    }
    if (kind == 4) {
        // Sandals: straps over the foot, the sole below.
        ellipse(cr, p.X(dx), p.Y(bottom + 17), 16, 15);
        fillSoft(cr, rgb(palette::kSkin), ow);
        roundedRect(cr, p.X(dx - half - 2), p.Y(bottom + 7), 2 * half + 4, 8, 4);
        fillSoft(cr, dark(c, 0.15), ow);
        // Two straps crossing at (dx, bottom + 20), one for each sign of d. Each is stroked 6 wide
        // in dark and again 4 wide in colour, which leaves an edge of 1 on both sides; the lemon
        // stud then covers the crossing.
        for (int d : {-1, 1}) {
            p.move(dx - 15, bottom + 20 + d * 6);
            p.line(dx + 15, bottom + 20 - d * 6);
            strokeLine(cr, dark(c, 0.3), 6);
            p.move(dx - 15, bottom + 20 + d * 6);
            p.line(dx + 15, bottom + 20 - d * 6);
            strokeLine(cr, c, 4);
        }
        ellipse(cr, p.X(dx), p.Y(bottom + 20), 5, 5);
        fillSoft(cr, rgb(palette::kLemon), 1.2);
        return;
    }
    // Boots have their top at 272, so their upper is held to ankle height, 248, and the shaft does
    // the rest. The other closed shoes keep 244.
    const double ankle = std::min(top, 248.0);
    cairo_new_sub_path(cr);
    p.move(dx - 13, ankle);
    p.curve(dx - 4, ankle - 4, dx + 4, ankle - 4, dx + 13, ankle);
    p.curve(dx + half, ankle - 8, dx + half + 4, bottom + 16, dx + half + 2, bottom + 6);
    p.curve(dx + half, bottom, dx - half, bottom, dx - half - 2, bottom + 6);
    p.curve(dx - half - 4, bottom + 16, dx - half, ankle - 8, dx - 13, ankle);
    cairo_close_path(cr);
    fillSoft(cr, c, ow);
    // The sole.
    roundedRect(cr, p.X(dx - half - 2), p.Y(bottom + 6), 2 * half + 4, 7, 3);
    fillSoft(cr, kind == 2 ? rgb(palette::kWhite) : dark(c, 0.35), 1.2);
    switch (kind) {
    case 0:
        wardrobe::bow(cr, p.X(dx), p.Y(ankle - 7), 18, light(c, 0.5), 1.2);
        break;
    case 1:
        p.move(dx - half + 2, ankle - 9);
        p.line(dx + half - 2, ankle - 9);
        strokeLine(cr, dark(c, 0.3), 3.5);
        ellipse(cr, p.X(dx + half - 6), p.Y(ankle - 9), 2.6, 2.6);
        fillFlat(cr, rgb(palette::kGold), 0.8);
        break;
    case 2:
        for (int i = 0; i < 3; ++i) {
            p.move(dx - 7, ankle - 6 - i * 6);
            p.line(dx + 7, ankle - 6 - i * 6);
            strokeLine(cr, rgb(palette::kWhite), 2);
        }
        break;
    case 3:
        roundedRect(cr, p.X(dx - 16), p.Y(top), 32, 8, 4);
        fillSoft(cr, light(c, 0.45), 1.2);
        break;
    default:
        break;
    }
    shine(cr, p.X(dx - 8), p.Y(bottom + 20), 6, 4, 0.5);
}

void drawShoes(const Art& a) {
    const int n = a.num();
    const Pen p{a.cr, kShoesBox};
    const Colour c = garmentColour(n, 9);
    // Both shoes are the same drawing, moved to the leg centres 26 either side of the centre line.
    for (int s : {-1, 1})
        drawOneShoe(a.cr, p, s * 26, n, c);
}

// --- wings -----------------------------------------------------------------------------------
// Behind her back, rooted between the shoulders.

void drawWingPair(cairo_t* cr, double cx, double cy, double span, double height, double down, int n, double open) {
    // (cx, cy) is the root between the wings, in pixels; span, height and down are the reach
    // sideways, up and down from it. The number picks the shape by n % 4, and the last colour
    // argument switches every eight numbers: 3 and 11 are both petals, but 3 uses 0.7 and 11 uses
    // 0.58.
    const int kind = n % 4; // 0 butterfly, 1 fairy, 2 feathered, 3 round petals
    const Colour c = kind == 2 ? mix(rgb(palette::kWhite), variantColour(n, 0.65, (n / 8) % 2 ? 0.6 : 0.7), 0.75)
                               : variantColour(n, 0.65, (n / 8) % 2 ? 0.58 : 0.7);
    const Colour edge = dark(c, 0.32);
    const double ow = std::max(1.5, span / 120);
    // `open` narrows the wings sideways while height and down stay as they are, which makes a beat
    // look like folding.
    const double sx = span * open;
    for (int s : {-1, 1}) {
        // X and Y turn wing fractions into pixels: f = 0 is the root and f = 1 the full width,
        // with s mirroring the side.
        auto X = [&](double f) { return cx + s * f * sx; };
        // Upward to the box's top, downward to its bottom.
        auto Y = [&](double f) { return cy - f * (f > 0 ? height : down) / 0.62; };
        std::vector<ShapeFn> parts;
        if (kind == 0) {
            parts.push_back([&](cairo_t* c2) {
                cairo_new_sub_path(c2);
                cairo_move_to(c2, X(0.02), Y(0.05));
                cairo_curve_to(c2, X(0.2), Y(0.55), X(0.75), Y(0.62), X(0.95), Y(0.45));
                cairo_curve_to(c2, X(1.02), Y(0.2), X(0.6), Y(0.02), X(0.02), Y(-0.02));
                cairo_close_path(c2);
            });
            parts.push_back([&](cairo_t* c2) {
                cairo_new_sub_path(c2);
                cairo_move_to(c2, X(0.02), Y(-0.02));
                cairo_curve_to(c2, X(0.55), Y(-0.05), X(0.75), Y(-0.3), X(0.55), Y(-0.45));
                cairo_curve_to(c2, X(0.35), Y(-0.55), X(0.1), Y(-0.3), X(0.02), Y(-0.02));
                cairo_close_path(c2);
            });
        } else if (kind == 1) {
            // The upper wing (tilt 0.45) has full length and the lower one (-0.25) 0.7 of it. The
            // veins further down use the same two tilts and stop just short of these tips, at 0.95
            // and 0.66.
            for (double tilt : {0.45, -0.25}) {
                parts.push_back([&, tilt](cairo_t* c2) {
                    cairo_new_sub_path(c2);
                    cairo_move_to(c2, X(0.02), Y(0));
                    const double len = tilt > 0 ? 1.0 : 0.7;
                    cairo_curve_to(c2, X(0.3 * len), Y(tilt + 0.22), X(0.85 * len), Y(tilt + 0.12), X(len), Y(tilt));
                    cairo_curve_to(c2, X(0.85 * len), Y(tilt - 0.1), X(0.3 * len), Y(tilt * 0.4 - 0.1), X(0.02), Y(0));
                    cairo_close_path(c2);
                });
            }
        } else if (kind == 2) {
            for (int f = 0; f < 5; ++f) {
                // Five feathers fan downward and get shorter: lengths 0.98 to 0.38, tip heights
                // 0.5 to -0.3. The feather lines below repeat these formulas, so both have to
                // change together or the lines leave their feathers. len and ang are copied, since
                // the shapes run after this loop.
                const double len = 0.98 - f * 0.15, ang = 0.5 - f * 0.2;
                parts.push_back([&, len, ang](cairo_t* c2) {
                    cairo_new_sub_path(c2);
                    cairo_move_to(c2, X(0.02), Y(0.08));
                    cairo_curve_to(c2, X(len * 0.4), Y(ang + 0.28), X(len * 0.9), Y(ang + 0.18), X(len), Y(ang));
                    cairo_curve_to(c2, X(len * 0.85), Y(ang - 0.12), X(len * 0.4), Y(ang - 0.1), X(0.02), Y(-0.06));
                    cairo_close_path(c2);
                });
            }
        } else {
            parts.push_back([&](cairo_t* c2) {
                // The rotation's sign follows s so that the petals mirror. cairo keeps path points
                // already transformed, so the ellipse stays tilted after the restore and the
                // union's outline keeps an even width.
                cairo_save(c2);
                cairo_translate(c2, X(0.5), Y(0.3));
                cairo_rotate(c2, -s * 0.55);
                ellipse(c2, 0, 0, sx * 0.48, height * 0.24);
                cairo_restore(c2);
            });
            parts.push_back([&](cairo_t* c2) {
                cairo_save(c2);
                cairo_translate(c2, X(0.36), Y(-0.28));
                cairo_rotate(c2, s * 0.6);
                ellipse(c2, 0, 0, sx * 0.34, down * 0.32);
                cairo_restore(c2);
            });
        }
        // Fairy wings are translucent, so what lies behind them shows through; the other kinds are
        // opaque.
        const double alpha = kind == 1 ? 0.8 : 1.0;
        cairo_pattern_t* g =
            wardrobe::verticalPattern(cy - height * 0.7, cy + height * 0.55, withAlpha(light(c, 0.45), alpha),
                                      withAlpha(c, alpha), withAlpha(dark(c, 0.1), alpha));
        wardrobe::fillUnion(cr, parts, g, withAlpha(edge, 0.9), ow);
        cairo_pattern_destroy(g);
        // Spots, veins or feather lines.
        wardrobe::onTop(cr, [&] {
            if (kind == 0) {
                const Colour spot = n % 2 ? rgb(palette::kWhite, 0.75) : variantColour(n + 4, 0.7, 0.7);
                ellipse(cr, X(0.62), Y(0.36), sx * 0.13, sx * 0.13);
                fillFlat(cr, spot, 0);
                ellipse(cr, X(0.82), Y(0.42), sx * 0.06, sx * 0.06);
                fillFlat(cr, spot, 0);
                ellipse(cr, X(0.4), Y(-0.25), sx * 0.08, sx * 0.08);
                fillFlat(cr, spot, 0);
            } else if (kind == 1) {
                for (double t : {0.45, -0.25}) {
                    cairo_move_to(cr, X(0.05), Y(0));
                    cairo_curve_to(cr, X(0.4), Y(t + 0.06), X(0.7), Y(t + 0.03), X(t > 0 ? 0.95 : 0.66), Y(t));
                    strokeLine(cr, withAlpha(rgb(palette::kWhite), 0.8), ow);
                }
                for (int i = 0; i < 6; ++i) {
                    ellipse(cr, X(0.25 + 0.12 * i), Y(0.3 + 0.05 * (i % 2)), sx * 0.018, sx * 0.018);
                    fillFlat(cr, rgb(palette::kWhite, 0.9), 0);
                }
            } else if (kind == 2) {
                for (int f = 0; f < 5; ++f) {
                    const double len = 0.98 - f * 0.15, ang = 0.5 - f * 0.2;
                    cairo_move_to(cr, X(0.1), Y(0.02));
                    cairo_curve_to(cr, X(len * 0.5), Y(ang + 0.1), X(len * 0.8), Y(ang + 0.05), X(len * 0.95), Y(ang));
                    strokeLine(cr, withAlpha(edge, 0.45), ow * 0.7);
                }
            } else {
                shine(cr, X(0.45), Y(0.38), sx * 0.16, height * 0.07, 0.6);
                for (int i = 0; i < 5; ++i) {
                    // (i * 3) % 4 gives 0, 3, 2, 1, 0, which scatters the dots up and down without
                    // random numbers, so a picture comes out the same each time.
                    ellipse(cr, X(0.3 + 0.13 * i), Y(0.2 + 0.07 * ((i * 3) % 4)), sx * 0.03, sx * 0.03);
                    fillFlat(cr, rgb(palette::kWhite, 0.8), 0);
                }
            }
        });
    }
    // Glitter.
    for (int i = 0; i < 6; ++i) {
        // 37 leaves 1 when divided by 6, so the six stars take six different columns from 0.2 to
        // 0.85, and n shifts which star gets which. For n = 1 the first star gets 11 % 6 = 5,
        // which is 0.85. These stars are not confined to the wings and may twinkle beside them.
        const double fx = 0.2 + 0.13 * ((i * 37 + n * 11) % 6), fy = -0.35 + 0.14 * ((i * 23 + n * 7) % 7);
        for (int s : {-1, 1}) {
            star(cr, cx + s * fx * sx, cy - fy * height, span * 0.028, span * 0.011, 4);
            fillFlat(cr, rgb(palette::kWhite, 0.85), 0);
        }
    }
}

// Wings root at her back between the shoulders, (364, 700).
void drawWings(const Art& a) {
    const Place& b = kWingsBox;
    // The root falls on pixel (221, 185) of the 460x300 box. That gives a height of 181 and a
    // `down` of 111, each leaving 4 pixels at the edge, and a span of 215 keeps the left tip 6
    // pixels or more inside.
    drawWingPair(a.cr, b.x(kMid), b.y(700), 215, b.y(700) - 4, b.h - b.y(700) - 4, a.num(), 1.0);
}

// The home screen's wings beat in four frames, spread on either side of her head (she
// stands in front of their lower half).
void drawHomeWings(const Art& a) {
    const double open[4] = {1.0, 0.88, 0.76, 0.88};
    // Here the picture's number is the frame, counted from 1, and not a design: the wings are
    // always number 16, a butterfly since 16 % 4 = 0. Frames 1 to 4 open to 1.0, 0.88, 0.76 and
    // 0.88, so the loop closes without a jump.
    drawWingPair(a.cr, a.w / 2, a.h * 0.74, a.w * 0.5, a.h * 0.72, a.h * 0.25, 16, open[(a.num() - 1) % 4]);
}

// --- earrings -----------------------------------------------------------------------------

// One earring hanging from (x, y), `s` pixels per unit of its design (1 = 40 px long).
void earring(cairo_t* cr, int n, double x, double y, double s) {
    // Numbers count from 1: 1 is the hoop, 10 falls to the default butterfly, and 11 is a hoop
    // again. The gem colour follows the full number, so repeated kinds that use it can still
    // differ.
    const int kind = (n - 1) % 10;
    const Colour gold = rgb(palette::kGold), gem = variantColour(n + 2, 0.7, 0.62);
    // The floor keeps outlines visible on small earrings. At the dress-up's 0.5 it is just
    // reached, 1.6 * 0.5 = 0.8, while the makeup's 2.6 gives 4.16.
    const double ow = std::max(0.8, 1.6 * s);
    // The stud sits on the lobe for each kind and is painted first, so the pendant hangs over it.
    ellipse(cr, x, y, 3.5 * s, 3.5 * s);
    fillSoft(cr, gold, ow * 0.8);
    switch (kind) {
    case 0: // hoop
        // Starts the circle afresh, so no line is drawn to it from an earlier point. The wide dark
        // stroke under the narrower gold one leaves a rim of 1 * s on both sides.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y + 14 * s, 12 * s, 0, 2 * M_PI);
        strokeLine(cr, dark(gold, 0.3), 5.5 * s);
        cairo_arc(cr, x, y + 14 * s, 12 * s, 0, 2 * M_PI);
        strokeLine(cr, gold, 3.5 * s);
        break;
    case 1: // drop
        drop(cr, x, y + 18 * s, 14 * s, 22 * s);
        fillSoft(cr, gem, ow);
        break;
    case 2: // star
        star(cr, x, y + 16 * s, 12 * s, 5.5 * s, 5);
        fillSoft(cr, rgb(palette::kLemon), ow);
        break;
    case 3: // heart
        heart(cr, x, y + 15 * s, 20 * s);
        fillSoft(cr, gem, ow);
        break;
    case 4: // pearls
        for (int i = 0; i < 3; ++i) {
            // Pearls are 9 apart with radii 4, 5 and 6: the first two touch and the last overlaps
            // the second a little, so the string has no gaps.
            ellipse(cr, x, y + (8 + i * 9) * s, (4 + i) * s, (4 + i) * s);
            fillSoft(cr, rgb(0xFBF3EA), ow * 0.8);
        }
        break;
    case 5: // flower
        for (int k = 0; k < 5; ++k) {
            const double ang = k * 2 * M_PI / 5 - M_PI / 2;
            ellipse(cr, x + std::cos(ang) * 6 * s, y + 14 * s + std::sin(ang) * 6 * s, 5 * s, 5 * s);
            fillSoft(cr, gem, ow * 0.8);
        }
        ellipse(cr, x, y + 14 * s, 4 * s, 4 * s);
        fillSoft(cr, rgb(palette::kLemon), ow * 0.8);
        break;
    case 6: // cherries
        for (int sd : {-1, 1}) {
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + sd * 2 * s, y + 8 * s, x + sd * 7 * s, y + 12 * s, x + sd * 7 * s, y + 18 * s);
            strokeLine(cr, rgb(palette::kLeaf), 1.6 * s);
            ellipse(cr, x + sd * 7 * s, y + 22 * s, 6 * s, 6 * s);
            fillSoft(cr, rgb(0xE84855), ow);
        }
        break;
    case 7: // moon
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y + 16 * s, 11 * s, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, x + 5 * s, y + 13 * s, 9 * s, 2 * M_PI, 0);
        fillSoft(cr, rgb(palette::kSilver), ow);
        break;
    case 8: // long chain with a gem
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y + 20 * s);
        strokeLine(cr, gold, 1.8 * s);
        // Turns the square into a diamond. Restoring before the fill keeps the tilted path but
        // lets the shading and outline work in the picture's own axes. The gem's upper corner
        // covers the end of the chain.
        cairo_save(cr);
        cairo_translate(cr, x, y + 26 * s);
        cairo_rotate(cr, M_PI / 4);
        roundedRect(cr, -6 * s, -6 * s, 12 * s, 12 * s, 2 * s);
        cairo_restore(cr);
        fillSoft(cr, gem, ow);
        break;
    default: // butterfly
        for (int sd : {-1, 1}) {
            ellipse(cr, x + sd * 6 * s, y + 12 * s, 6 * s, 7 * s);
            fillSoft(cr, gem, ow * 0.8);
            ellipse(cr, x + sd * 5 * s, y + 22 * s, 4 * s, 5 * s);
            fillSoft(cr, light(gem, 0.3), ow * 0.8);
        }
        break;
    }
    shine(cr, x - 3 * s, y + 12 * s, 3 * s, 4 * s, 0.6);
}

// The dress-up's earrings hang at the ear lobes, near the box's ends.
void drawDressUpEarrings(const Art& a) {
    const Place& b = kEarringBox;
    const double lobeY = b.y(860);
    // The lobes fall on pixels (21, 12) and (181, 12). That leaves 18 pixels below them in the 30
    // high box, and at scale 0.5 the longest design, the chain, needs about 17, so a larger scale
    // would be cut off.
    earring(a.cr, a.num(), b.x(280), lobeY, 0.5);
    earring(a.cr, a.num(), b.x(440), lobeY, 0.5);
}

// The makeup's: ear lobes at (388 -/+ 178, 586) of the box 420x200 at (385, 513).
void drawMakeupEarrings(const Art& a) {
    const Place b{385, 513, 420, 200};
    // The lobes fall on pixels (35, 27) and (391, 27) of this box; the large scale suits the
    // close-up face.
    earring(a.cr, a.num(), b.x(388 - 178), b.y(586), 2.6);
    earring(a.cr, a.num(), b.x(388 + 178), b.y(586), 2.6);
}

// No earrings chosen yet: the lobes stay bare.
void drawNoEarrings(const Art&) {}

// --- thumbnails ------------------------------------------------------------------------------

// Draws the part of a garment's box that it fills (layer units) fitted into a box.
void fitPart(const Art& a, DrawFn fn, const Place& b, std::vector<int> n, double gx0, double gx1, double gy0,
             double gy1, double x, double y, double w, double h) {
    // One factor for both directions keeps the garment's proportions; the tighter side wins. The
    // dress part is 250 x 407, so an 80 x 80 area gives min(0.32, 0.197) = 0.197. fabs allows the
    // range's ends in either order, but equal ends would divide by zero.
    const double k = std::min(w / std::fabs(gx1 - gx0), h / std::fabs(gy1 - gy0));
    // Puts the centre of the chosen part, not of the whole box, on the centre of the target area.
    // The box is then drawn from (ox, oy), which may lie outside that area.
    const double ox = x + w / 2 - (b.x(gx0) + b.x(gx1)) / 2 * k, oy = y + h / 2 - (b.y(gy0) + b.y(gy1)) / 2 * k;
    drawFitted(a, fn, b.w, b.h, std::move(n), ox, oy, b.w * k, b.h * k, /*ownLayer=*/true);
}

// Takes the y range before the x range, while fitPart takes x first, so take care when copying
// numbers between them. The picture's own numbers are passed on, which makes the thumbnail show
// the same variant, inside a margin of a tenth on each side.
void thumbOf(const Art& a, DrawFn fn, const Place& b, Colour tint, double gy0, double gy1, double gx0, double gx1) {
    wardrobe::thumbCard(a, tint);
    fitPart(a, fn, b, a.n, gx0, gx1, gy0, gy1, a.w * 0.1, a.h * 0.1, a.w * 0.8, a.h * 0.8);
}

void drawDressThumb(const Art& a) {
    // The tint repeats the dress's own colour, salt 0 included. The ranges frame the garment
    // rather than its box, and garmentIcon holds the same numbers for its icons, so a change of
    // shape concerns both.
    thumbOf(a, drawDress, kDressBox, garmentColour(a.num(), 0), 752, 345, kMid - 125, kMid + 125);
}
void drawTopThumb(const Art& a) {
    thumbOf(a, drawTop, kTopBox, garmentColour(a.num(), 3), 758, 650, kMid - 88, kMid + 88);
}
void drawBottomThumb(const Art& a) {
    thumbOf(a, drawBottom, kBottomBox, garmentColour(a.num(), 5), 640, 420, kMid - 75, kMid + 75);
}
void drawShoesThumb(const Art& a) {
    thumbOf(a, drawShoes, kShoesBox, garmentColour(a.num(), 9), 280, 205, kMid - 52, kMid + 52);
}
void drawWingsThumb(const Art& a) {
    const int n = a.num();
    // A card of another hue, so pale wings stand out.
    wardrobe::thumbCard(a, variantColour(n + 3, 0.65, 0.6));
    // This number gets a ring with a slash instead of wings, and returns before any are drawn. The
    // slash ends at 0.7 of the radius in both directions, close to 1 / sqrt(2), so its ends meet
    // the ring.
    if (n == 50) {
        // The last choice takes the wings off.
        cairo_t* cr = a.cr;
        const double r = a.side() * 0.28;
        cairo_new_sub_path(cr);
        cairo_arc(cr, a.w / 2, a.h / 2, r, 0, 2 * M_PI);
        strokeLine(cr, rgb(palette::kRose), a.side() * 0.07);
        cairo_move_to(cr, a.w / 2 - r * 0.7, a.h / 2 + r * 0.7);
        cairo_line_to(cr, a.w / 2 + r * 0.7, a.h / 2 - r * 0.7);
        strokeLine(cr, rgb(palette::kRose), a.side() * 0.07);
        return;
    }
    drawFitted(a, drawWings, kWingsBox.w, kWingsBox.h, a.n, a.w * 0.03, a.h * 0.06, a.w * 0.94, a.h * 0.88,
               /*ownLayer=*/true);
}
void drawMakeupEarringThumb(const Art& a) {
    // Same colour as the gem of this earring number, so card and gem have to be changed together.
    wardrobe::thumbCard(a, variantColour(a.num() + 2, 0.7, 0.62));
    // At 80 pixels to a side the scale is 1, and a design about 40 long takes half the card below
    // its lobe.
    earring(a.cr, a.num(), a.w * 0.3, a.h * 0.24, a.side() / 80);
    earring(a.cr, a.num(), a.w * 0.7, a.h * 0.24, a.side() / 80);
}

// The value matters less than its initialiser, which registers the drawings during static
// initialisation. The names are matched as text, so their spaces, brackets and spellings have to
// stay as they are. The plain earring name without a number leads to the empty drawing.
const bool registered = registerFamily("garments", {
                                                       {"DressUp_dress_ (%d).png", drawDress},
                                                       {"DressUp_top_ (%d).png", drawTop},
                                                       {"DressUp_bottom_ (%d).png", drawBottom},
                                                       {"DressUp_shoes_ (%d).png", drawShoes},
                                                       {"DressUp1_wings_%d.png", drawWings},
                                                       {"wings_animation_%d.png", drawHomeWings},
                                                       {"DressUp_ear_ring_ (%d).png", drawDressUpEarrings},
                                                       {"Makeup_earing%d.png", drawMakeupEarrings},
                                                       {"Makeup_earing.png", drawNoEarrings},
                                                       {"Thumb_dress_thumb_ (%d).png", drawDressThumb},
                                                       {"Thumb_top_thumb_ (%d).png", drawTopThumb},
                                                       {"Thumb_bottom_thumb_ (%d).png", drawBottomThumb},
                                                       {"Thumb_shoes_thumb_ (%d).png", drawShoesThumb},
                                                       {"Thumb1_WINGS_%d.png", drawWingsThumb},
                                                       {"Makeup_Thumb_earing%d.png", drawMakeupEarringThumb},
                                                   });

} // namespace

// Draws variant n of a garment into any area of another picture. n is passed as the number list of
// its own, so the icon doesn't depend on the number of the picture it is placed in.
void wardrobe::garmentIcon(const Art& a, Garment g, int n, double x, double y, double w, double h) {
    struct Kind {
        DrawFn fn;
        Place box;
        double gx0, gx1, gy0, gy1;
    };
    // Rows are picked by the enum's value, so they have to stay in the order of Garment: top,
    // bottom, dress, shoes, wings. A new kind needs a row here, or the index runs past the array.
    // The wings' range is their whole box, 230 either side of its centre.
    const Kind kinds[5] = {{drawTop, kTopBox, kMid - 88, kMid + 88, 758, 650},
                           {drawBottom, kBottomBox, kMid - 75, kMid + 75, 640, 420},
                           {drawDress, kDressBox, kMid - 125, kMid + 125, 752, 345},
                           {drawShoes, kShoesBox, kMid - 52, kMid + 52, 280, 205},
                           {drawWings, kWingsBox, kWingsBox.cx - 230, kWingsBox.cx + 230, 885, 585}};
    const Kind& k = kinds[int(g)];
    fitPart(a, k.fn, k.box, {n}, k.gx0, k.gx1, k.gy0, k.gy1, x, y, w, h);
}

} // namespace assetgen::art
