// The mini-games: the matching pairs' cards, covers, frames and board; the music
// game's stage, speakers, microphone, mixer, notes and progress bar; the colouring
// book's page, palette panel, background and eraser button.
#include <algorithm>
#include <cmath>

#include "Buttons.h"

namespace assetgen::art {
namespace {

// --- matching pairs -------------------------------------------------------------------

// The game turns a card and its cover about the point 0.69 across and 0.53 up their
// box, and centres the wooden frame on that point: the card is drawn around it, so it
// sits in its frame.
struct CardBox {
    // In picture pixels: the card's centre, and half the side of the square card.
    double cx, cy, half;
};
CardBox cardBox(const Art& a) {
    // The turning point is given as a height from the bottom, while y here grows downwards, hence
    // 1 - 0.53.
    const double cx = a.w * 0.69, cy = a.h * (1 - 0.53);
    // The largest square that fits around the off-centre point: the distance to the nearest edge,
    // less one pixel. On a 200 by 200 picture the centre is (138, 94), the distances are 62, 138,
    // 94 and 106, and half becomes 61.
    const double half = std::min({a.w - cx, cx, cy, a.h - cy}) - 1;
    return {cx, cy, half};
}

struct CardPicture {
    const char* emoji;
    unsigned colour;
};
// Nine pictures a child tells apart at once, each on its own colour.
const CardPicture kCards[] = {
    {"1f98b", 0xBFE3FF}, // butterfly
    {"1f338", 0xFFD6E7}, // blossom
    {"1f431", 0xFFE8B8}, // cat
    {"1f353", 0xD9F5C8}, // strawberry
    {"2b50", 0xD8D0FF},  // star
    {"1f984", 0xFFD9F2}, // unicorn
    {"1f366", 0xCDF3F0}, // ice cream
    {"1f388", 0xFFF1B8}, // balloon
    {"1f430", 0xE6DAFF}, // bunny
};

void drawCard(const Art& a) {
    // Cards are numbered from 1 and the table from 0, so card 3 reads index 2. Numbers below 1
    // show the first picture and numbers above 9 the last. The 9 is written by hand and must
    // follow the table's length.
    const CardPicture& pic = kCards[std::clamp(a.num(0), 1, 9) - 1];
    const CardBox b = cardBox(a);
    cairo_t* cr = a.cr;
    // The outline follows the card's size and not the picture's, since the card fills just part of
    // it. A half of 61 gives about 4.4 pixels; below 21 the floor of 1.5 takes over and keeps the
    // line visible.
    const double ow = std::max(1.5, b.half / 14);
    roundedRect(cr, b.cx - b.half, b.cy - b.half, b.half * 2, b.half * 2, b.half * 0.25);
    fillSoft(cr, rgb(0xFFFFFF), ow);
    roundedRect(cr, b.cx - b.half * 0.84, b.cy - b.half * 0.84, b.half * 1.68, b.half * 1.68, b.half * 0.18);
    fillFlat(cr, rgb(pic.colour), 0);
    // The emoji's box reaches 0.7 of the half size from the centre, inside the coloured patch at
    // 0.84, so a border of colour remains around it.
    emoji(cr, pic.emoji, b.cx - b.half * 0.7, b.cy - b.half * 0.7, b.half * 1.4, b.half * 1.4);
}

void drawCover(const Art& a) {
    // Cover and card take their place from the same function and use the same outer rectangle.
    // Keep those equal, or the card would seem to jump or change size when it turns.
    const CardBox b = cardBox(a);
    cairo_t* cr = a.cr;
    const double ow = std::max(1.5, b.half / 14);
    roundedRect(cr, b.cx - b.half, b.cy - b.half, b.half * 2, b.half * 2, b.half * 0.25);
    fillSoft(cr, rgb(0xB48CE8), ow);
    // A quilted back: a diamond lattice, a star in the middle.
    cairo_save(cr);
    roundedRect(cr, b.cx - b.half * 0.82, b.cy - b.half * 0.82, b.half * 1.64, b.half * 1.64, b.half * 0.16);
    // The lattice lines run the full height of the card, so the clip holds them inside the quilted
    // area and leaves the plain border free.
    cairo_clip(cr);
    // Nine diagonals each way, 0.45 of the half size apart. The outer ones are shifted by 1.8,
    // beyond the 1.64 needed to reach the clipped square's corners, so no corner stays bare.
    for (int i = -4; i <= 4; ++i) {
        const double o = i * b.half * 0.45;
        cairo_move_to(cr, b.cx + o - b.half, b.cy - b.half);
        cairo_line_to(cr, b.cx + o + b.half, b.cy + b.half);
        cairo_move_to(cr, b.cx + o + b.half, b.cy - b.half);
        cairo_line_to(cr, b.cx + o - b.half, b.cy + b.half);
    }
    // The lattice is stroked as one path, which keeps the translucent white even where lines
    // cross.
    strokeLine(cr, withAlpha(rgb(palette::kWhite), 0.35), std::max(1.0, b.half / 18));
    cairo_restore(cr);
    star(cr, b.cx, b.cy, b.half * 0.45, b.half * 0.2, 5);
    fillSoft(cr, rgb(palette::kLemon), ow * 0.8);
    shine(cr, b.cx - b.half * 0.3, b.cy - b.half * 0.55, b.half * 0.4, b.half * 0.15, 0.4);
}

// A wooden frame with a darker recess the card lies in (the frame is drawn under it).
void drawWoodFrame(const Art& a) {
    cairo_t* cr = a.cr;
    const double ow = outlineWidth(a), r = a.side() * 0.14;
    roundedRect(cr, ow, ow, a.w - 2 * ow, a.h - 2 * ow, r);
    fillSoft(cr, rgb(0xC08A52), ow);
    // The recess starts 0.16 of the side in, and what remains outside it is the wooden rim. The
    // grain lines below lie on the top rail.
    const double inset = a.side() * 0.16;
    roundedRect(cr, inset, inset, a.w - 2 * inset, a.h - 2 * inset, r * 0.6);
    fillFlat(cr, rgb(0x7A4E2A), ow * 0.6);
    // Grain.
    for (int i = 0; i < 3; ++i) {
        const double y = a.h * (0.06 + i * 0.02);
        cairo_move_to(cr, a.w * 0.2, y);
        cairo_curve_to(cr, a.w * 0.4, y - 1.5, a.w * 0.6, y + 1.5, a.w * 0.8, y);
    }
    strokeLine(cr, withAlpha(rgb(0x8B5A2B), 0.5), 1.0);
}

// The board: a warm wooden table with soft planks.
void drawPairsBoard(const Art& a) {
    cairo_t* cr = a.cr;
    verticalGradient(cr, 0, 0, a.w, a.h, rgb(0xE8C594), rgb(0xD3A66E));
    const int planks = 6;
    // Starts at 1 and stops before planks, so there are five seams between six planks and none
    // along the picture's edges.
    for (int i = 1; i < planks; ++i) {
        const double x = a.w * i / planks;
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, a.h);
    }
    strokeLine(cr, withAlpha(rgb(0xA87844), 0.35), 3);
    for (int i = 0; i < planks; ++i) {
        for (int k = 0; k < 5; ++k) {
            // Shifts the knots by sums on the indices, so they look scattered yet come out the
            // same on each run. The remainder less 2 gives -2 to 2, or up to 16 pixels either way:
            // i = 1, k = 2 gives 13 % 5 - 2 = 1, a shift of 8.
            const double x = a.w * (i + 0.5) / planks + ((i * 7 + k * 3) % 5 - 2) * 8;
            // The height gets a push of 0, 30 or 60 pixels, so knots in neighbouring planks do not
            // line up in rows.
            const double y = a.h * (0.1 + k * 0.2) + ((i * 5 + k) % 3) * 30;
            ellipse(cr, x, y, 10, 26);
            strokeLine(cr, withAlpha(rgb(0xA87844), 0.25), 2);
        }
    }
}

// A soft dark border over the board's edges, open in the middle: it lies over the
// table and under the cards.
void drawPairsVignette(const Art& a) {
    cairo_t* cr = a.cr;
    const double border = a.side() * 0.04;
    roundedRect(cr, 0, 0, a.w, a.h, 0);
    roundedRect(cr, border, border, a.w - 2 * border, a.h - 2 * border, a.side() * 0.06);
    // With the even-odd rule the area inside both rectangles counts as outside, which leaves the
    // middle open. Under the winding rule the two could fill as one solid sheet and hide the
    // table.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    source(cr, rgb(0x6A4426));
    cairo_fill(cr);
    // The fill rule stays set on the context and there is no save around this code, so it is put
    // back by hand for whatever is drawn next.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The fill above used up the path, so the inner rectangle is built again for the rim.
    roundedRect(cr, border, border, a.w - 2 * border, a.h - 2 * border, a.side() * 0.06);
    strokeLine(cr, rgb(0x9C6B3E), border * 0.3);
}

// --- the music game -------------------------------------------------------------------

void drawStage(const Art& a) {
    cairo_t* cr = a.cr;
    verticalGradient(cr, 0, 0, a.w, a.h, rgb(0x2B2760), rgb(0x5B3C8C));
    // Spotlight beams from the top and a row of soft lights.
    const double beams[][2] = {{0.2, 0.35}, {0.5, 0.5}, {0.8, 0.65}};
    // A row holds the beam's place at the top and at the bottom. The beam widens from 0.06 of the
    // width to 0.32. Each is filled on its own, so the places where two beams cross come out
    // brighter.
    for (const auto& b : beams) {
        cairo_move_to(cr, a.w * b[0] - a.w * 0.03, 0);
        cairo_line_to(cr, a.w * b[0] + a.w * 0.03, 0);
        cairo_line_to(cr, a.w * b[1] + a.w * 0.16, a.h * 0.85);
        cairo_line_to(cr, a.w * b[1] - a.w * 0.16, a.h * 0.85);
        cairo_close_path(cr);
        source(cr, withAlpha(rgb(0xFFF3C4), 0.08));
        cairo_fill(cr);
    }
    for (int i = 0; i < 12; ++i) {
        // Twelve lamps with hues 30 degrees apart go once round the colour wheel. The added 0.5
        // centres each lamp in its twelfth of the width.
        glow(cr, a.w * (i + 0.5) / 12, a.h * 0.03, a.w * 0.035, withAlpha(hsl(30 * i, 0.8, 0.7), 0.9));
    }
    for (int i = 0; i < 24; ++i) {
        // Spreads the stars by remainders instead of chance. For i = 2, x is 74 hundredths of the
        // width, and y is 0.1 + 0.46 = 0.56 of the height. The heights stay below 0.7, which keeps
        // the stars above the floor.
        const double x = a.w * ((i * 37) % 100) / 100.0, y = a.h * (0.1 + ((i * 53) % 60) / 100.0);
        star(cr, x, y, 3.5, 1.3, 4, 0);
        source(cr, withAlpha(rgb(palette::kWhite), 0.6));
        cairo_fill(cr);
    }
    // The stage floor.
    cairo_move_to(cr, 0, a.h * 0.86);
    // The floor's edge rises to 0.83 of the height in the middle. It is drawn after the beams
    // because they stop at 0.85 and their cut ends have to disappear behind it.
    cairo_curve_to(cr, a.w * 0.3, a.h * 0.82, a.w * 0.7, a.h * 0.82, a.w, a.h * 0.86);
    cairo_line_to(cr, a.w, a.h);
    cairo_line_to(cr, 0, a.h);
    cairo_close_path(cr);
    fillSoft(cr, rgb(0x8C4FA8), 0);
}

void drawSpeaker(const Art& a) {
    cairo_t* cr = a.cr;
    const double ow = outlineWidth(a);
    const double w = a.w * 0.62, h = a.h - 2 * ow, x = (a.w - w) / 2;
    roundedRect(cr, x, ow, w, h, w * 0.12);
    fillSoft(cr, rgb(0x3A3560), ow);
    // Draws one loudspeaker as three discs, each over the last: the rim, the dark cone and the
    // bright cap. It captures the context and sizes by reference and is used just within this
    // function.
    auto cone = [&](double cy, double r) {
        ellipse(cr, a.w / 2, cy, r, r);
        fillSoft(cr, rgb(0x5C5690), ow * 0.8);
        ellipse(cr, a.w / 2, cy, r * 0.62, r * 0.62);
        fillSoft(cr, rgb(0x24203E), ow * 0.6);
        ellipse(cr, a.w / 2, cy, r * 0.22, r * 0.22);
        fillSoft(cr, rgb(0x9D8CF0), 0);
    };
    // The small cone sits above the large one. Their centres are 0.4 h apart and their radii add
    // up to 0.56 w, so they stay clear of each other while the cabinet is at least 1.4 times as
    // tall as it is wide.
    cone(ow + h * 0.26, w * 0.22);
    cone(ow + h * 0.66, w * 0.34);
    shine(cr, x + w * 0.3, ow + h * 0.08, w * 0.25, h * 0.04, 0.3);
}

void drawMicrophone(const Art& a) {
    cairo_t* cr = a.cr;
    const double ow = outlineWidth(a);
    const double r = a.w * 0.38;
    // Handle, then the grille on top.
    roundedRect(cr, a.w / 2 - a.w * 0.14, a.h * 0.4, a.w * 0.28, a.h * 0.56, a.w * 0.12);
    fillSoft(cr, rgb(0xE05A8A), ow);
    roundedRect(cr, a.w / 2 - a.w * 0.2, a.h * 0.4, a.w * 0.4, a.h * 0.07, a.w * 0.03);
    fillSoft(cr, rgb(palette::kGold), ow * 0.7);
    // Starting the ball at ow + r leaves one outline width above it, so its outline is not cut off
    // at the top.
    ellipse(cr, a.w / 2, ow + r, r, r);
    fillSoft(cr, rgb(0xC9CCD8), ow);
    cairo_save(cr);
    // The mesh is clipped to 0.9 of the ball's radius, which keeps its lines off the outline. The
    // clip ends with the restore, before the highlight is added.
    ellipse(cr, a.w / 2, ow + r, r * 0.9, r * 0.9);
    cairo_clip(cr);
    for (int i = -4; i <= 4; ++i) {
        cairo_move_to(cr, a.w / 2 + i * r * 0.25 - r, ow);
        cairo_line_to(cr, a.w / 2 + i * r * 0.25 + r, ow + 2 * r);
        cairo_move_to(cr, a.w / 2 + i * r * 0.25 + r, ow);
        cairo_line_to(cr, a.w / 2 + i * r * 0.25 - r, ow + 2 * r);
    }
    strokeLine(cr, withAlpha(rgb(0x8A8EA0), 0.7), 1.2);
    cairo_restore(cr);
    shine(cr, a.w / 2 - r * 0.35, ow + r * 0.55, r * 0.35, r * 0.25, 0.6);
}

void drawMixer(const Art& a) {
    cairo_t* cr = a.cr;
    const double ow = outlineWidth(a);
    roundedRect(cr, ow, a.h * 0.12, a.w - 2 * ow, a.h * 0.84, a.h * 0.14);
    fillSoft(cr, rgb(0x4A4680), ow);
    // Knobs in a row, then sliders with coloured caps.
    for (int i = 0; i < 8; ++i) {
        const double x = a.w * (0.1 + i * 0.114), y = a.h * 0.32;
        ellipse(cr, x, y, a.h * 0.07, a.h * 0.07);
        // The hue moves on by 40 degrees for each channel. The slider caps below use the same
        // formula, so a knob and the slider beneath it share a hue.
        fillSoft(cr, hsl(40 * i + 10, 0.7, 0.62), ow * 0.6);
        cairo_move_to(cr, x, y);
        // Turns each pointer 0.4 radians further than the last, from -1.2 to 1.6, so the knobs
        // look set to different levels. The pointer is 0.05 of the height long and stays within
        // the knob's 0.07.
        cairo_line_to(cr, x + a.h * 0.05 * std::cos(-1.2 + i * 0.4), y + a.h * 0.05 * std::sin(-1.2 + i * 0.4));
        strokeLine(cr, rgb(palette::kWhite), 2);
    }
    for (int i = 0; i < 8; ++i) {
        const double x = a.w * (0.1 + i * 0.114);
        roundedRect(cr, x - 3, a.h * 0.48, 6, a.h * 0.38, 3);
        fillFlat(cr, rgb(0x2A2750), 0);
        // Scatters the caps by a remainder from 0 to 6; the 7.0 keeps the division from rounding
        // down to zero. For i = 0 it gives 0.52 + 0.28 * 3 / 7 = 0.64. At the lowest setting the
        // cap ends at 0.83, still within the slot, which ends at 0.86.
        const double y = a.h * (0.52 + 0.28 * ((i * 5 + 3) % 7) / 7.0);
        roundedRect(cr, x - a.w * 0.03, y, a.w * 0.06, a.h * 0.07, 4);
        fillSoft(cr, hsl(40 * i + 10, 0.75, 0.66), ow * 0.5);
    }
    shine(cr, a.w * 0.3, a.h * 0.18, a.w * 0.25, a.h * 0.04, 0.25);
}

// The notes that fall from the speakers: a crotchet or a pair of quavers, a colour each.
void drawNote(const Art& a) {
    const int n = a.num(0);
    cairo_t* cr = a.cr;
    const double ow = outlineWidth(a);
    Colour c = variantColour(n, 0.75, 0.6);
    glow(cr, a.w / 2, a.h / 2, a.side() * 0.5, withAlpha(light(c, 0.5), 0.55));
    const double r = a.w * 0.2, stem = a.w * 0.08;
    // Odd numbers draw a single crotchet and even ones, zero included, a pair of quavers. Both
    // branches just build a path; the colouring below is shared.
    if (n % 2 == 1) {
        ellipse(cr, a.w * 0.42, a.h * 0.74, r * 1.15, r * 0.85);
        // The stem starts 0.95 r from the head's centre, inside the head's 1.15 r, so the two
        // shapes overlap and read as one.
        cairo_rectangle(cr, a.w * 0.42 + r * 0.95, a.h * 0.14, stem, a.h * 0.6);
        cairo_move_to(cr, a.w * 0.42 + r * 0.95, a.h * 0.14);
        cairo_curve_to(cr, a.w * 0.85, a.h * 0.22, a.w * 0.9, a.h * 0.36, a.w * 0.78, a.h * 0.48);
        cairo_curve_to(cr, a.w * 0.8, a.h * 0.36, a.w * 0.72, a.h * 0.3, a.w * 0.42 + r * 0.95 + stem, a.h * 0.3);
        cairo_close_path(cr);
    } else {
        ellipse(cr, a.w * 0.26, a.h * 0.76, r * 0.95, r * 0.72);
        ellipse(cr, a.w * 0.7, a.h * 0.68, r * 0.95, r * 0.72);
        cairo_rectangle(cr, a.w * 0.26 + r * 0.75, a.h * 0.22, stem, a.h * 0.54);
        cairo_rectangle(cr, a.w * 0.7 + r * 0.75, a.h * 0.14, stem, a.h * 0.54);
        // The beam across both stems rises to the right because the right-hand note sits higher.
        // It is 0.12 of the height thick at both ends.
        cairo_move_to(cr, a.w * 0.26 + r * 0.75, a.h * 0.22);
        cairo_line_to(cr, a.w * 0.7 + r * 0.75 + stem, a.h * 0.12);
        cairo_line_to(cr, a.w * 0.7 + r * 0.75 + stem, a.h * 0.24);
        cairo_line_to(cr, a.w * 0.26 + r * 0.75, a.h * 0.34);
        cairo_close_path(cr);
    }
    // Head, stem and flag or beam overlap within one path. The winding rule keeps those overlaps
    // solid, where even-odd would punch holes in them, so a part added to the path should run the
    // same way round as the others.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fillSoft(cr, c, ow);
    shine(cr, a.w * 0.36, a.h * 0.7, r * 0.4, r * 0.25, 0.6);
}

// The progress bar's tube, and the golden fill the game reveals from the bottom up.
void drawProgressBack(const Art& a) {
    cairo_t* cr = a.cr;
    const double ow = outlineWidth(a);
    // A corner radius of half the tube's own width turns both ends into half circles.
    roundedRect(cr, ow, ow, a.w - 2 * ow, a.h - 2 * ow, a.w / 2 - ow);
    fillSoft(cr, withAlpha(rgb(0xF4EEFF), 0.95), ow);
    roundedRect(cr, a.w * 0.16, a.h * 0.03, a.w * 0.68, a.h * 0.94, a.w * 0.3);
    fillFlat(cr, rgb(0x403A70), 0);
    star(cr, a.w / 2, a.h * 0.045, a.w * 0.4, a.w * 0.17, 5);
    fillSoft(cr, rgb(palette::kLemon), ow * 0.6);
}

void drawProgressFill(const Art& a) {
    cairo_t* cr = a.cr;
    paintWith(cr,
              linearGradient(0, 0, a.w, 0, {{0, {1.0, 0.72, 0.2}}, {0.4, {1.0, 0.9, 0.45}}, {1, {0.96, 0.66, 0.18}}}));
    // Diagonal candy stripes.
    for (double y = -a.w; y < a.h + a.w; y += a.w * 0.8) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, a.w, y - a.w * 0.6);
        cairo_line_to(cr, a.w, y - a.w * 0.25);
        cairo_line_to(cr, 0, y + a.w * 0.35);
        cairo_close_path(cr);
    }
    source(cr, withAlpha(rgb(palette::kWhite), 0.25));
    cairo_fill(cr);
}

// --- the colouring book ---------------------------------------------------------------

// A sheet of drawing paper on the desk, with a soft shadow; the drawing lies on it.
void drawPaper(const Art& a) {
    cairo_t* cr = a.cr;
    const double ow = outlineWidth(a);
    softShadow(cr, a.w / 2, a.h / 2 + ow, a.w / 2, a.h / 2, 0.2);
    roundedRect(cr, ow, ow, a.w - 2 * ow, a.h - 2 * ow, a.side() * 0.04);
    fillFlat(cr, rgb(0xFFFDF6), ow * 0.6);
}

// The palette's branch: a soft green panel with a vine the leaves hang on.
void drawPalettePanel(const Art& a) {
    cairo_t* cr = a.cr;
    const double ow = outlineWidth(a);
    roundedRect(cr, ow, ow, a.w - 2 * ow, a.h - 2 * ow, a.w * 0.35);
    fillSoft(cr, rgb(0x9ED6B0), ow);
    // Sets the vine's starting point once. Each curve in the loop carries on from where the last
    // one ended, so the vine is a single unbroken line.
    cairo_move_to(cr, a.w / 2, a.h * 0.03);
    for (int i = 0; i < 10; ++i) {
        // Ten pieces of 0.094 take the vine from 0.03 to 0.97 of the height. One piece's y1 is the
        // next one's y0, so changing the count means changing the step as well.
        const double y0 = a.h * (0.03 + i * 0.094), y1 = y0 + a.h * 0.094;
        // Switches sides from piece to piece, which makes the vine wave. The control points lie
        // 0.22 of the width out, and the curve itself reaches three quarters of that, about 0.165.
        const double s = i % 2 ? 1 : -1;
        cairo_curve_to(cr, a.w / 2 + s * a.w * 0.22, y0 + (y1 - y0) * 0.3, a.w / 2 + s * a.w * 0.22,
                       y0 + (y1 - y0) * 0.7, a.w / 2, y1);
    }
    strokeLine(cr, rgb(0x5E9E5E), a.w * 0.05);
    for (int i = 0; i < 12; ++i) {
        // Twelve leaves from 0.06 to 0.94 of the height, on alternating sides. Their spacing of
        // 0.08 is separate from the vine's 0.094, so they do not follow its bends exactly.
        const double y = a.h * (0.06 + i * 0.08);
        const double x = a.w / 2 + (i % 2 ? 1 : -1) * a.w * 0.24;
        ellipse(cr, x, y, a.w * 0.07, a.w * 0.04);
        fillFlat(cr, rgb(0x7EC07E), 0);
    }
}

// The desk behind the page: pastel with crayon dots.
void drawColouringDesk(const Art& a) {
    cairo_t* cr = a.cr;
    verticalGradient(cr, 0, 0, a.w, a.h, rgb(0xD6F0CF), rgb(0xBFE3C8));
    for (int i = 0; i < 40; ++i) {
        // The same trick as the stage's stars: for i = 5 the dot lies at 0.45 across and 0.35
        // down. As 29 and 47 share no factor with 100, the 40 dots repeat neither an x nor a y.
        const double x = a.w * ((i * 29) % 100) / 100.0, y = a.h * ((i * 47) % 100) / 100.0;
        ellipse(cr, x, y, a.w * 0.012, a.w * 0.012);
        source(cr, withAlpha(hsl(i * 47, 0.7, 0.75), 0.5));
        cairo_fill(cr);
    }
}

// A pink block eraser, tilted, with its paper sleeve.
void drawEraser(const Art& a) {
    cairo_t* cr = a.cr;
    const double ow = outlineWidth(a);
    cairo_save(cr);
    cairo_translate(cr, a.w / 2, a.h / 2);
    // Turns the eraser about 14 degrees anticlockwise. The origin is already at the centre, so it
    // tilts in place, and the shapes below are given relative to that point.
    cairo_rotate(cr, -0.25);
    const double w = a.w * 0.78, h = a.h * 0.5;
    roundedRect(cr, -w / 2, -h / 2, w, h, h * 0.25);
    fillSoft(cr, rgb(0xF6A3BC), ow);
    // The sleeve is as tall as the block and runs from -0.05 to 0.33 of its width, leaving pink
    // showing at both ends, more of it on the left, where the highlight goes.
    cairo_rectangle(cr, -w * 0.05, -h / 2, w * 0.38, h);
    fillSoft(cr, rgb(0x7FB8EE), ow * 0.8);
    shine(cr, -w * 0.25, -h * 0.22, w * 0.15, h * 0.12, 0.5);
    cairo_restore(cr);
}

// Handed over before main, as the globals are initialised. Spaces and capitals in the names count,
// including the space in "image_Shape_ %d.png", because the names are what ties a picture to its
// drawing.
const bool registered = registerFamily("mini-games", {
                                                         {"FindObj_%d.png", drawCard},
                                                         {"FindObj_Wood_Top.png", drawCover},
                                                         {"FindObj_Wood-Frame.png", drawWoodFrame},
                                                         {"FindObj_I_Pad.png", drawPairsBoard},
                                                         {"FindObj_Black_Part_I_Pad.png", drawPairsVignette},
                                                         {"Image_musicview_bg.png", drawStage},
                                                         {"image_Speaker_%d.png", drawSpeaker},
                                                         {"image_MIC.png", drawMicrophone},
                                                         {"image_Mixer.png", drawMixer},
                                                         {"image_Shape_ %d.png", drawNote},
                                                         {"image_progressBar_back.png", drawProgressBack},
                                                         {"image_progressBar_front.png", drawProgressFill},
                                                         {"ph6_Page.png", drawPaper},
                                                         {"ph6_Panel.png", drawPalettePanel},
                                                         {"ph6_IPad_bg.png", drawColouringDesk},
                                                         {"ph6_ereser.png", drawEraser},
                                                     });

} // namespace
} // namespace assetgen::art
