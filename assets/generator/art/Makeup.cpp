// The makeup's things: the category buttons (hair tools, eye colour, lipstick, blush,
// eye shadow, lashes, earrings) and the choice thumbnails, each numbered choice in the
// colour the face then wears.
#include <cmath>

#include "FaceParts.h"

namespace assetgen::art {
namespace {

using namespace face;

// One gold for the lipstick's band, the compact's ring, the mascara's collar and the earrings, so
// they look like one set.
const Colour kGold = rgb(palette::kGold);

// The makeup's layer is drawn at 1.1 x 0.85: things on the cards and buttons are drawn
// narrower and taller around the picture's centre, so they stand upright on screen.
class Upright {
public:
    // local_ puts the origin at the picture's centre with the kStudio correction, and the
    // translate then steps back by half the picture. Drawing code can keep using 0 to w and 0 to h
    // while the stretch stays centred.
    explicit Upright(const Art& a) : local_(a.cr, a.w / 2, a.h / 2, kStudio) {
        cairo_translate(a.cr, -a.w / 2, -a.h / 2);
    }

private:
    // Members are built before the constructor's body runs, so the translate above happens inside
    // the corrected coordinates. Users give the Upright a name so that it lives until their
    // drawing is finished.
    Local local_;
};

// The soft white card a choice sits on.
void card(const Art& a) {
    double m = a.side() * 0.06;
    roundedRect(a.cr, m, m, a.w - 2 * m, a.h - 2 * m, a.side() * 0.18);
    fillSoft(a.cr, rgb(palette::kWhite, 0.92), outlineWidth(a) * 0.8);
}

// A lipstick standing in a box around (cx, cy), h tall.
void lipstick(cairo_t* cr, double cx, double cy, double h, Colour c, double line) {
    // The width follows from the height, so callers choose one size and the proportions hold.
    double w = h * 0.34;
    // The parts are measured upwards from this bottom line. For h = 100 the case covers 0 to 38,
    // the gold band 36 to 56 and the coloured stick 55 to 100; the small overlaps keep gaps from
    // opening at the joints.
    double base = cy + h / 2;
    softShadow(cr, cx, base, w * 0.9, h * 0.05);
    roundedRect(cr, cx - w / 2, base - h * 0.38, w, h * 0.38, w * 0.12);
    fillSoft(cr, rgb(0xE07AA8), line);
    roundedRect(cr, cx - w * 0.42, base - h * 0.56, w * 0.84, h * 0.2, w * 0.08);
    fillSoft(cr, kGold, line);
    // Clears any point left over from earlier drawing before the stick's outline is built by hand.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w * 0.32, base - h * 0.55);
    cairo_line_to(cr, cx - w * 0.32, base - h * 0.86);
    // Makes the slanted tip: the left side stops at 0.86 of the height and the curve climbs to the
    // full height on the right.
    cairo_curve_to(cr, cx - w * 0.3, base - h * 0.93, cx + w * 0.1, base - h * 1.0, cx + w * 0.32, base - h * 1.0);
    cairo_line_to(cr, cx + w * 0.32, base - h * 0.55);
    cairo_close_path(cr);
    fillSoft(cr, c, line);
    shine(cr, cx - w * 0.14, base - h * 0.76, w * 0.08, h * 0.14, 0.6);
    shine(cr, cx - w * 0.2, base - h * 0.24, w * 0.1, h * 0.1, 0.45);
}

// A round compact of pressed powder, its pattern by shape.
void compact(cairo_t* cr, double cx, double cy, double r, Colour c, BlushShape shape, double line) {
    softShadow(cr, cx, cy + r * 0.9, r * 0.9, r * 0.15);
    // Three discs are stacked from large to small, r, 0.86 r and 0.74 r. What stays visible of the
    // lower two is a pink rim and a thin gold ring around the powder.
    ellipse(cr, cx, cy, r, r);
    fillSoft(cr, rgb(0xF6B8D4), line);
    ellipse(cr, cx, cy, r * 0.86, r * 0.86);
    fillSoft(cr, kGold, line * 0.6);
    ellipse(cr, cx, cy, r * 0.74, r * 0.74);
    fillSoft(cr, c, 0);
    // The pattern is a lighter tone of the powder itself, so it suits whichever blush colour is
    // passed in.
    Colour mark = light(c, 0.35);
    switch (shape) {
    case BlushShape::Heart:
        heart(cr, cx, cy, r * 0.8);
        fillFlat(cr, mark, 0);
        break;
    case BlushShape::Star:
        star(cr, cx, cy, r * 0.45, r * 0.2, 5);
        fillFlat(cr, mark, 0);
        break;
    case BlushShape::Freckles:
        for (int i = 0; i < 6; ++i) {
            // Six dots a sixth of a turn apart, on a circle of 0.4 r, well inside the powder's
            // 0.74 r.
            double ang = i * M_PI / 3;
            ellipse(cr, cx + std::cos(ang) * r * 0.4, cy + std::sin(ang) * r * 0.4, r * 0.07, r * 0.07);
            // Freckles are darker than the powder, unlike the other patterns, which use the light
            // mark.
            fillFlat(cr, dark(c, 0.3), 0);
        }
        break;
    case BlushShape::Sweep:
        // Three parallel strokes, a quarter of r apart, each rising by 0.3 r from left to right
        // since y grows downwards. Their ends lie about 0.6 r from the centre at the furthest,
        // inside the powder.
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, cx - r * 0.45, cy + i * r * 0.25 + r * 0.15);
            cairo_line_to(cr, cx + r * 0.45, cy + i * r * 0.25 - r * 0.15);
            strokeLine(cr, mark, r * 0.08);
        }
        break;
    default:
        // Oval gets a flattened ring, 0.42 r by 0.26 r. A shape without a case of its own gets a
        // round one, so a new BlushShape value still draws something.
        ellipse(cr, cx, cy, r * 0.42, r * (shape == BlushShape::Oval ? 0.26 : 0.42));
        strokeLine(cr, mark, r * 0.06);
        break;
    }
    shine(cr, cx - r * 0.3, cy - r * 0.35, r * 0.3, r * 0.14, 0.5);
}

// A square pan of eye shadow in its little case.
void shadowPan(cairo_t* cr, double cx, double cy, double s, Colour c, bool shimmer, double line) {
    softShadow(cr, cx, cy + s * 0.55, s * 0.55, s * 0.08);
    roundedRect(cr, cx - s / 2, cy - s / 2, s, s, s * 0.16);
    fillSoft(cr, rgb(0xB79AE8), line);
    ellipse(cr, cx, cy, s * 0.36, s * 0.36);
    fillSoft(cr, c, line * 0.6);
    if (shimmer)
        for (int i = 0; i < 6; ++i) {
            // The dots advance by 1.1 radians. Six of them span 5.5, short of the full turn of
            // about 6.28, so the last does not land on the first. The 0.3 just turns the ring a
            // little.
            double ang = i * 1.1 + 0.3;
            ellipse(cr, cx + std::cos(ang) * s * 0.2, cy + std::sin(ang) * s * 0.18, s * 0.025, s * 0.025);
            fillFlat(cr, rgb(palette::kWhite, 0.9), 0);
        }
    shine(cr, cx - s * 0.12, cy - s * 0.14, s * 0.14, s * 0.07, 0.55);
}

// An open eye with its lashes, w wide, centred on (cx, cy).
void eyeIcon(cairo_t* cr, double cx, double cy, double w, Colour irisC, const LashStyle& s, Colour lashC) {
    double h = w * 0.66;
    cairo_save(cr);
    // Moves the origin to the eye's centre, which the shared face functions draw around, and
    // lowers it by 0.12 of the eye's height to leave more room for the upper lashes.
    cairo_translate(cr, cx, cy + h * 0.12);
    eyeWhite(cr, w, h, std::max(1.0, w * 0.025));
    // This inner save holds the clip that trims the iris to the eye's opening. It must be restored
    // before the lashes are drawn, because they reach outside the opening and would be cut off.
    cairo_save(cr);
    eyePath(cr, w, h);
    cairo_clip(cr);
    cairo_translate(cr, 0, h * 0.06);
    iris(cr, h * 0.38, irisC);
    cairo_restore(cr);
    lashes(cr, w, h, s, lashC, true);
    cairo_restore(cr);
}

void drawLipsThumb(const Art& a) {
    // The card comes before Upright on purpose: it fills the picture's own shape, while the thing
    // lying on it gets the correction. The other thumbnails keep the same order.
    card(a);
    Upright up(a);
    // Centred at 0.48 and 0.7 tall, the lipstick spans 0.13 to 0.83 of the height before the
    // correction.
    lipstick(a.cr, a.w / 2, a.h * 0.48, a.h * 0.7, lipColour(a.num()), outlineWidth(a) * 0.7);
}

void drawBlushThumb(const Art& a) {
    card(a);
    Upright up(a);
    // Colour and pattern are both looked up by the same choice number, so each thumbnail is tied
    // to one blush and cannot mix two.
    compact(a.cr, a.w / 2, a.h / 2, a.side() * 0.34, blushColour(a.num()), blushShape(a.num()), outlineWidth(a) * 0.7);
}

void drawShadowThumb(const Art& a) {
    card(a);
    Upright up(a);
    // Every third choice shimmers, starting with the first: numbers 1, 4 and 7 leave a remainder
    // of 1, while 2 and 3 do not.
    shadowPan(a.cr, a.w / 2, a.h / 2, a.side() * 0.62, shadowColour(a.num()), a.num() % 3 == 1, outlineWidth(a) * 0.7);
}

// The lash and iris choices show one eye on the card.
void eyeThumb(const Art& a, Colour irisC, const LashStyle& s, Colour lashC) {
    card(a);
    Upright up(a);
    eyeIcon(a.cr, a.w * 0.47, a.h / 2, a.w * 0.6, irisC, s, lashC);
}

// Used wherever the lashes are not the thing being chosen. The eye colour category button below
// repeats the same value as a literal, so change both together.
const Colour kNaturalLashColour = rgb(0x3A2228);

// The lash choices keep the natural iris, and the iris choices below keep the natural lashes, so
// thumbnails in a row differ in just the thing being picked.
void drawLashThumb(const Art& a) { eyeThumb(a, naturalIris(), lashStyle(a.num()), lashColour(a.num())); }
void drawIrisThumb(const Art& a) { eyeThumb(a, irisColour(a.num()), naturalLashes(), kNaturalLashColour); }
// The lashes' and the irises' "before any choice" thumbnails are the same natural eye.
void drawNaturalEyeThumb(const Art& a) { eyeThumb(a, naturalIris(), naturalLashes(), kNaturalLashColour); }

// "No makeup": a soft ring crossed out.
void drawNone(const Art& a) {
    card(a);
    Upright up(a);
    cairo_t* cr = a.cr;
    double r = a.side() * 0.26, cx = a.w / 2, cy = a.h / 2;
    const Colour c = rgb(0xE07A98);
    ellipse(cr, cx, cy, r, r);
    strokeLine(cr, c, a.side() * 0.07);
    // The slash ends 0.7 r out in both directions, about 0.99 r from the centre, so its ends land
    // on the ring's line.
    cairo_move_to(cr, cx - r * 0.7, cy + r * 0.7);
    cairo_line_to(cr, cx + r * 0.7, cy - r * 0.7);
    strokeLine(cr, c, a.side() * 0.07);
}

// --- the category buttons ----------------------------------------------------------

void hairTools(cairo_t* cr, double w, double h, double line) {
    // A brush, leaning, and a comb beside it.
    cairo_save(cr);
    cairo_translate(cr, w * 0.42, h * 0.52);
    // Angles are in radians and positive turns clockwise on screen. The brush leans left by about
    // 29 degrees and the comb right by about 20, which spreads them apart at the top.
    cairo_rotate(cr, -0.5);
    roundedRect(cr, -w * 0.06, h * 0.05, w * 0.12, h * 0.38, w * 0.05);
    fillSoft(cr, rgb(palette::kLilac), line);
    // The head is drawn after the handle and overlaps its top by 0.05 of the height, hiding the
    // joint.
    ellipse(cr, 0, -h * 0.12, w * 0.17, h * 0.22);
    fillSoft(cr, rgb(palette::kLilac), line);
    ellipse(cr, 0, -h * 0.12, w * 0.12, h * 0.17);
    fillSoft(cr, rgb(0xF5E6FA), 0);
    for (int i = -2; i <= 2; ++i)
        for (int j = -3; j <= 3; ++j) {
            // Trims the 5 by 7 grid of bristles to an oval that fits the pad. The middle column
            // keeps all 7 dots, the columns beside it 5 and the outer ones 3: for i = 2, j = 1
            // gives 36 + 4 = 40 and stays, while j = 2 gives 52 and goes.
            if (i * i * 9 + j * j * 4 > 40) continue;
            ellipse(cr, i * w * 0.04, -h * 0.12 + j * h * 0.04, w * 0.012, w * 0.012);
            fillFlat(cr, rgb(0x8A6AB8), 0);
        }
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, w * 0.66, h * 0.5);
    cairo_rotate(cr, 0.35);
    roundedRect(cr, -w * 0.07, -h * 0.34, w * 0.14, h * 0.1, w * 0.03);
    cairo_new_sub_path(cr);
    fillSoft(cr, rgb(palette::kPink), line);
    for (int i = 0; i < 9; ++i) {
        roundedRect(cr, -w * 0.06 + i * w * 0.0, -h * 0.24 + i * h * 0.062, w * 0.1, h * 0.03, h * 0.012);
        fillSoft(cr, rgb(palette::kPink), line * 0.5);
    }
    // The comb's spine is drawn last so that it covers the right-hand ends of the teeth, which
    // reach slightly under it.
    roundedRect(cr, w * 0.03, -h * 0.34, w * 0.05, h * 0.66, w * 0.02);
    fillSoft(cr, rgb(palette::kPink), line);
    cairo_restore(cr);
}

void mascara(cairo_t* cr, double w, double h, double line) {
    cairo_save(cr);
    // The origin moves to the middle before the turn, so the whole mascara tilts about its centre.
    // The tube lies below that point and the rod and brush above it.
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, 0.6);
    roundedRect(cr, -w * 0.07, 0, w * 0.14, h * 0.38, w * 0.05);
    fillSoft(cr, rgb(0x9060D0), line);
    roundedRect(cr, -w * 0.075, -h * 0.02, w * 0.15, h * 0.06, w * 0.02);
    fillSoft(cr, kGold, line * 0.6);
    roundedRect(cr, -w * 0.015, -h * 0.3, w * 0.03, h * 0.3, w * 0.01);
    fillSoft(cr, rgb(palette::kSilver), line * 0.5);
    // The brush head overlaps the last 0.04 of the rod, so the two stay joined.
    roundedRect(cr, -w * 0.05, -h * 0.42, w * 0.1, h * 0.16, w * 0.04);
    fillSoft(cr, rgb(0x3A2A3A), line * 0.5);
    // The bristle lines reach 0.065 of the width to each side, past the brush's 0.05, which gives
    // it a rough edge. They form one path and are stroked together after the loop.
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, -w * 0.065, -h * 0.4 + i * h * 0.025);
        cairo_line_to(cr, w * 0.065, -h * 0.4 + i * h * 0.025);
    }
    strokeLine(cr, rgb(0x1A1A22), line * 0.6);
    cairo_restore(cr);
}

void earrings(cairo_t* cr, double w, double h, double line) {
    for (int i = 0; i < 2; ++i) {
        double cx = w * (0.35 + 0.3 * i), cy = h * 0.52;
        ellipse(cr, cx, cy, w * 0.13, h * 0.17);
        // A wide dark ring goes under a narrower gold one. The difference, 2.6 less 1.6, leaves
        // half a line width of dark on either side as an outline. The ellipse is built again
        // because stroking uses up the path.
        strokeLine(cr, dark(kGold, 0.25), line * 2.6);
        ellipse(cr, cx, cy, w * 0.13, h * 0.17);
        strokeLine(cr, kGold, line * 1.6);
        ellipse(cr, cx, cy + h * 0.17, w * 0.05, w * 0.05);
        fillSoft(cr, rgb(palette::kRose), line * 0.6);
        shine(cr, cx - w * 0.015, cy + h * 0.16, w * 0.02, w * 0.015, 0.8);
        ellipse(cr, cx, cy - h * 0.19, w * 0.03, w * 0.03);
        fillSoft(cr, kGold, line * 0.5);
    }
}

void palette6(cairo_t* cr, double w, double h, double line) {
    roundedRect(cr, w * 0.14, h * 0.26, w * 0.72, h * 0.5, w * 0.1);
    fillSoft(cr, rgb(0xB79AE8), line);
    for (int i = 0; i < 6; ++i) {
        // The remainder picks the column and the whole-number division the row. For i = 4 that is
        // column 1, row 1, so the pan sits at 0.5 across and 0.62 down.
        double cx = w * (0.28 + 0.22 * (i % 3)), cy = h * (0.4 + 0.22 * (i / 3));
        ellipse(cr, cx, cy, w * 0.08, w * 0.08);
        // Choices are numbered from 1, hence i + 1: the pans show the first six eye shadow
        // colours.
        fillSoft(cr, shadowColour(i + 1), line * 0.5);
    }
    shine(cr, w * 0.3, h * 0.3, w * 0.12, h * 0.03, 0.5);
}

void drawCategory(const Art& a) {
    // No card is drawn here, unlike the thumbnails. The correction covers the whole button because
    // up lives until the function returns.
    Upright up(a);
    cairo_t* cr = a.cr;
    const double line = outlineWidth(a) * 0.7;
    switch (a.num()) {
    case 1:
        hairTools(cr, a.w, a.h, line);
        break;
    case 2:
        eyeIcon(cr, a.w / 2, a.h / 2, a.w * 0.7, irisColour(3), naturalLashes(), rgb(0x3A2228));
        break;
    case 3:
        cairo_save(cr);
        // The origin goes to the button's centre and the lipstick is drawn at (0, 0), so the tilt
        // turns it about its own middle instead of swinging it round the corner.
        cairo_translate(cr, a.w / 2, a.h / 2);
        cairo_rotate(cr, 0.35);
        lipstick(cr, 0, 0, a.h * 0.7, lipColour(1), line);
        cairo_restore(cr);
        break;
    case 4:
        // The compact sits left of and below the middle to make room for the brush, which is drawn
        // afterwards and so lies over it.
        compact(cr, a.w * 0.45, a.h * 0.55, a.side() * 0.3, blushColour(1), BlushShape::Heart, line);
        cairo_save(cr);
        cairo_translate(cr, a.w * 0.72, a.h * 0.35);
        cairo_rotate(cr, 0.7);
        roundedRect(cr, -a.w * 0.03, -a.h * 0.05, a.w * 0.06, a.h * 0.3, a.w * 0.02);
        fillSoft(cr, rgb(palette::kWood), line * 0.6);
        drop(cr, 0, -a.h * 0.12, a.w * 0.12, a.h * 0.18);
        fillSoft(cr, rgb(0xF9C8D8), line * 0.6);
        cairo_restore(cr);
        break;
    case 5:
        palette6(cr, a.w, a.h, line);
        break;
    case 6:
        mascara(cr, a.w, a.h, line);
        break;
    // Numbers other than 1 to 6 end here, so the earrings are also the fallback.
    default:
        earrings(cr, a.w, a.h, line);
        break;
    }
}

// Registration happens while globals are initialised, before main. The two "before any choice"
// thumbnails keep separate file names but share one drawing function, so they cannot drift apart.
const bool registered = registerFamily("makeup", {
                                                     {"Makeup_Thumb_lips%d.png", drawLipsThumb},
                                                     {"Makeup_Thumb_blush%d.png", drawBlushThumb},
                                                     {"Makeup_Thumb_eyeShadow%d.png", drawShadowThumb},
                                                     {"Makeup_Thumb_eyeLash%d.png", drawLashThumb},
                                                     {"Makeup_Thumb_eyeClr%d.png", drawIrisThumb},
                                                     {"Makeup_thumb_eye_lash_default.png", drawNaturalEyeThumb},
                                                     {"Makeup_eye_color_thumb.png", drawNaturalEyeThumb},
                                                     {"ThumbNone.png", drawNone},
                                                     {"Makeup_panelObj%d.png", drawCategory},
                                                 });

} // namespace
} // namespace assetgen::art
