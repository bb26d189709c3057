// The dress-up's and makeup's rooms, panels, popups and buttons.
//
// Some of these lie above other pictures and keep their middles clear: the clothing
// popup's and colour panels' borders lie over their backs, the wings popup's border
// over its thumbnails, and the makeup room's front (curtains and a valance at the
// screen's edges) over her hair and earrings.
#include <algorithm>
#include <cmath>

#include "Style.h"
#include "Wardrobe.h"

namespace assetgen::art {
namespace {

// --- rooms -----------------------------------------------------------------------------
// The rooms are drawn 1.2 times larger into a layer stretched 1.1 x 0.85: only about
// x 93..675 and y 10..1014 of the picture reach the screen.

void wallpaper(cairo_t* cr, double w, double h, Colour top, Colour bottom, Colour motif) {
    verticalGradient(cr, 0, 0, w, h, top, bottom);
    // White stripes 22 wide start every 48 units, leaving 26 of plain wall between them. At an
    // alpha of 0.16 the gradient below still shows through.
    for (double x = 0; x < w; x += 48) {
        cairo_rectangle(cr, x, 0, 22, h);
        source(cr, withAlpha(rgb(palette::kWhite), 0.16));
        cairo_fill(cr);
    }
    wardrobe::scatter(24, 30, w, h, 96, [&](double x, double y, int i) {
        // Odd indices become hearts and even ones stars. The branches build just the path, and the
        // shared lines after them colour and fill it, so a new motif needs no fill of its own.
        if (i % 2)
            heart(cr, x, y, 16);
        else
            star(cr, x, y, 8, 3.5, 5);
        source(cr, motif);
        cairo_fill(cr);
    });
}

void drawDressUpRoom(const Art& a) {
    cairo_t* cr = a.cr;
    const double w = a.w, h = a.h, floorY = h * 0.68;
    // The wallpaper is given floorY as its height, so its gradient reaches the bottom colour at
    // the floor line and not at the bottom of the picture. With h = 1024 that line is at about
    // 696.
    wallpaper(cr, w, floorY, rgb(0xFCE6F1), rgb(0xF6D3E6), rgb(palette::kWhite, 0.45));
    // A window with sky and clouds on the left, curtains beside it.
    const double wx = 118, wy = 150, ww = 150, wh = 230;
    roundedRect(cr, wx, wy, ww, wh, 70);
    verticalGradient(cr, wx, wy, ww, wh, rgb(0x9FD8F7), rgb(0xDDF3FD));
    roundedRect(cr, wx, wy, ww, wh, 70);
    strokeLine(cr, rgb(palette::kWhite), 10);
    for (double cx : {wx + 45, wx + 100}) {
        // The height depends on cx, so the clouds are not level: the left one is at wy + 123.5 and
        // the right one at wy + 140.
        ellipse(cr, cx, wy + 110 + (cx - wx) * 0.3, 26, 12);
        fillFlat(cr, rgb(palette::kWhite, 0.9), 0);
    }
    // The window bars come after the clouds so that they cross in front of them. Both bars are in
    // one path and share the stroke below.
    cairo_move_to(cr, wx + ww / 2, wy + 5);
    cairo_line_to(cr, wx + ww / 2, wy + wh);
    cairo_move_to(cr, wx, wy + wh * 0.55);
    cairo_line_to(cr, wx + ww, wy + wh * 0.55);
    strokeLine(cr, rgb(palette::kWhite), 6);
    for (int s : {-1, 1}) {
        // Here s points away from the window, so one set of offsets draws both curtains as mirror
        // images. The top edge runs from 22 outside the window to 12 inside it, since x0 - s * 34
        // steps back over the frame.
        const double x0 = s < 0 ? wx - 22 : wx + ww + 22;
        cairo_move_to(cr, x0, wy - 20);
        cairo_curve_to(cr, x0 + s * 30, wy + 80, x0 - s * 20, wy + 180, x0 + s * 24, wy + wh + 40);
        cairo_line_to(cr, x0 - s * 26, wy + wh + 40);
        cairo_curve_to(cr, x0 - s * 40, wy + 160, x0 - s * 10, wy + 60, x0 - s * 34, wy - 20);
        cairo_close_path(cr);
        fillSoft(cr, rgb(palette::kLilac), 2.5);
    }
    // Bunting along the top.
    cairo_move_to(cr, 0, 40);
    cairo_curve_to(cr, w * 0.3, 90, w * 0.7, 90, w, 40);
    strokeLine(cr, rgb(0xC7A0C8), 2.5);
    for (int i = 1; i < 12; ++i) {
        // This is the height of the string's own curve: with ends at 40 and control points at 90
        // it is 40 + 150 * t * (1 - t), or 77.5 in the middle. If the string's numbers change,
        // this formula must change with them or the flags come loose. The loop leaves out both
        // ends, so there are 11 flags.
        const double t = i / 12.0, x = w * t, y = 40 + 50 * 4 * t * (1 - t) * 0.75;
        cairo_move_to(cr, x - 18, y);
        cairo_line_to(cr, x + 18, y);
        cairo_line_to(cr, x, y + 34);
        cairo_close_path(cr);
        fillSoft(cr, variantColour(i, 0.6, 0.75), 1.5);
    }
    // The wainscot and the floor.
    verticalGradient(cr, 0, floorY - 70, w, 70, rgb(0xFFF4FA), rgb(0xF7E2EE));
    // The wainscot covers the lowest 70 units of the wallpaper, and this line marks its top edge.
    // It has to be drawn after the wallpaper, whose stripes run right down to the floor.
    cairo_move_to(cr, 0, floorY - 70);
    cairo_line_to(cr, w, floorY - 70);
    strokeLine(cr, rgb(0xE8C4D8), 4);
    verticalGradient(cr, 0, floorY, w, h - floorY, rgb(0xE9C39F), rgb(0xD9A57E));
    for (double y = floorY + 30; y < h; y += 44) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
        strokeLine(cr, rgb(0xC9926A, 0.5), 2);
    }
    // The round rug she stands on.
    ellipse(cr, w / 2, h * 0.755, 230, 52);
    fillSoft(cr, rgb(0xF7B4CF), 4);
    // The white ring is 40 narrower at the sides and 14 at top and bottom than the rug, which
    // keeps the flattened look. With h = 1024 the rug's top is near 721, below the floor line at
    // 696, so it lies wholly on the floor.
    ellipse(cr, w / 2, h * 0.755, 190, 38);
    strokeLine(cr, rgb(palette::kWhite, 0.7), 4);
}

void drawMakeupRoomBack(const Art& a) {
    cairo_t* cr = a.cr;
    const double w = a.w, h = a.h;
    wallpaper(cr, w, h, rgb(0xF5E3FA), rgb(0xE9D0F3), rgb(palette::kWhite, 0.4));
    // The big mirror's glow behind her head.
    ellipse(cr, w / 2, h * 0.43, 250, 300);
    fillSoft(cr, rgb(0xD9F0FB), 14);
    ellipse(cr, w / 2, h * 0.43, 250, 300);
    strokeLine(cr, rgb(palette::kGold), 6);
    shine(cr, w / 2 - 110, h * 0.43 - 160, 60, 90, 0.5);
    for (int i = 0; i < 14; ++i) {
        // The angles are symmetrical about the top, -M_PI / 2: i = 0 and i = 13 lie 6.5 * 0.36 =
        // 2.34 radians, about 134 degrees, to either side. That leaves a gap of some 92 degrees
        // without bulbs at the bottom. The radii 266 and 318 put the bulbs just outside the
        // mirror's 250 and 300.
        const double ang = -M_PI / 2 + (i - 6.5) * 0.36;
        const double x = w / 2 + std::cos(ang) * 266, y = h * 0.43 + std::sin(ang) * 318;
        glow(cr, x, y, 18, rgb(palette::kLemon, 0.7));
        ellipse(cr, x, y, 9, 9);
        fillSoft(cr, rgb(0xFFF6C8), 1.5);
    }
}

// Lies above her hair: only the screen's edges carry curtains and a valance.
void drawMakeupRoomFront(const Art& a) {
    cairo_t* cr = a.cr;
    const double w = a.w;
    const Colour cloth = rgb(0xD77FB3);
    for (int s : {-1, 1}) {
        const double edge = s < 0 ? 60 : w - 60, inner = s < 0 ? 172 : w - 172;
        cairo_move_to(cr, edge - s * 80, 0);
        cairo_line_to(cr, inner, 0);
        cairo_curve_to(cr, inner - s * 10, 300, inner - s * 40, 520, edge + s * 10, 700);
        cairo_curve_to(cr, edge + s * 30, 820, edge + s * 10, 960, inner - s * 10, 1024);
        cairo_line_to(cr, edge - s * 80, 1024);
        cairo_close_path(cr);
        fillSoft(cr, cloth, 4);
        for (int f = 1; f <= 3; ++f) {
            const double x = edge - s * 70 + s * f * (inner - edge + s * 70) / 4.5;
            cairo_move_to(cr, x, 20);
            cairo_curve_to(cr, x, 300, x - s * 10, 600, x - s * 5, 1000);
            strokeLine(cr, withAlpha(dark(cloth, 0.25), 0.5), 3);
        }
        // The tie-back.
        roundedRect(cr, std::min(edge, inner) - 10, 680, std::fabs(inner - edge) * 0.7 + 20, 22, 10);
        fillSoft(cr, rgb(palette::kGold), 2.5);
    }
    // A scalloped valance across the top.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w, 0);
    cairo_line_to(cr, w, 40);
    const int scallops = 12;
    // The loop counts down because the path already stands at the right edge, at y = 40, and each
    // scallop begins where the last one ended. Control points at 80 make the scallops hang to y =
    // 70, so the valance leaves the picture below that untouched.
    for (int i = scallops; i > 0; --i) {
        const double x1 = w * i / scallops, x0 = w * (i - 1) / scallops;
        cairo_curve_to(cr, x1, 80, x0, 80, x0, 40);
    }
    cairo_close_path(cr);
    fillSoft(cr, dark(cloth, 0.08), 4);
}

// --- side panel and its buttons -----------------------------------------------------------

void leaf(cairo_t* cr, double x, double y, double len, double angle, Colour c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -len * 0.35, len * 0.75, -len * 0.3, len, 0);
    cairo_curve_to(cr, len * 0.75, len * 0.3, len * 0.3, len * 0.35, 0, 0);
    cairo_close_path(cr);
    // A cairo restore brings back the transform but keeps the path, so the leaf's shape stays
    // turned. Filling after it means the outline and shading are laid on in the panel's own axes
    // and do not turn with each leaf.
    cairo_restore(cr);
    fillSoft(cr, c, 1.8);
}

void drawSidePanel(const Art& a) {
    cairo_t* cr = a.cr;
    const double w = a.w, h = a.h;
    roundedRect(cr, 14, 6, w - 20, h - 12, 60);
    fillSoft(cr, rgb(0xCDEFD6), 4);
    roundedRect(cr, 24, 16, w - 40, h - 32, 52);
    strokeLine(cr, rgb(palette::kWhite, 0.7), 3);
    // A vine with leaves and flowers down the panel's left edge.
    cairo_move_to(cr, 16, 10);
    for (int i = 0; i < 8; ++i) {
        const double y0 = 10 + i * (h - 20) / 8.0, y1 = y0 + (h - 20) / 8.0;
        // Every piece begins and ends at x = 16, and the control points at 4 and 30 change places
        // from one piece to the next, so the vine sways between those limits. The eight pieces end
        // at h - 10.
        cairo_curve_to(cr, i % 2 ? 4 : 30, y0 + (y1 - y0) * 0.3, i % 2 ? 30 : 4, y0 + (y1 - y0) * 0.7, 16, y1);
    }
    strokeLine(cr, dark(rgb(palette::kLeaf), 0.2), 4);
    for (int i = 0; i < 15; ++i) {
        const double y = 30 + i * (h - 60) / 14.0;
        // Odd leaves point right and a little upwards; for even ones the added M_PI turns them to
        // the left, also a little upwards. The 15 leaves are spread evenly from y = 30 to h - 30.
        leaf(cr, 16, y, 30, i % 2 ? -0.5 : 0.5 + M_PI, rgb(palette::kLeaf));
        // This picks i = 1, 5, 9 and 13, so there are four flowers. Each has five petals round its
        // centre, and the yellow middle is drawn after them to cover the place where they meet.
        if (i % 4 == 1) {
            for (int k = 0; k < 5; ++k) {
                const double ang = k * 2 * M_PI / 5;
                ellipse(cr, 18 + std::cos(ang) * 6, y + 10 + std::sin(ang) * 6, 5, 5);
                fillSoft(cr, rgb(palette::kPink), 1);
            }
            ellipse(cr, 18, y + 10, 3.5, 3.5);
            fillFlat(cr, rgb(palette::kLemon), 0);
        }
    }
}

// Names the picture on a side button and serves as a template argument below. A new icon needs an
// enumerator, a case in drawSideButton and two rows in the table, one for each state.
enum class SideIcon { Hair, Top, Bottom, Dress, Shoes, Wings };

// A round button: pale with a soft ring when off, golden and glowing when on.
void drawSideButton(const Art& a, SideIcon icon, bool on) {
    cairo_t* cr = a.cr;
    // The value c serves as both x and y of the centre, so the button's picture has to be square.
    // The glow is painted before the disc so that it shows just round the edge.
    const double c = a.w / 2, r = a.side() / 2 - 3;
    if (on) glow(cr, c, c, r + 3, rgb(palette::kLemon, 0.9));
    ellipse(cr, c, c, on ? r - 2 : r - 4, on ? r - 2 : r - 4);
    fillSoft(cr, on ? rgb(palette::kGold) : rgb(0xFFFFFF), on ? 4 : 3.5);
    if (!on) {
        ellipse(cr, c, c, r - 4, r - 4);
        strokeLine(cr, rgb(palette::kMint), 4);
    }
    ellipse(cr, c, c, r * 0.72, r * 0.72);
    fillFlat(cr, on ? rgb(0xFFF3C4) : rgb(0xEAF7EF), 0);
    // The icon's box is a square of 1.25 r about the centre. For a 100 x 100 button with side() at
    // 100, r is 47 and the box 58.75. Its corners lie about 0.88 r out, past the pale inner disc
    // but still on the button.
    const double box = r * 1.25, x = c - box / 2, y = c - box / 2;
    switch (icon) {
    case SideIcon::Hair:
        wardrobe::hairIcon(a, 7, x, y, box, box);
        break;
    case SideIcon::Top:
        wardrobe::garmentIcon(a, wardrobe::Garment::Top, 5, x, y, box, box);
        break;
    case SideIcon::Bottom:
        wardrobe::garmentIcon(a, wardrobe::Garment::Bottom, 1, x, y, box, box);
        break;
    case SideIcon::Dress:
        wardrobe::garmentIcon(a, wardrobe::Garment::Dress, 7, x, y, box, box);
        break;
    case SideIcon::Shoes:
        wardrobe::garmentIcon(a, wardrobe::Garment::Shoes, 1, x, y, box, box);
        break;
    case SideIcon::Wings:
        // Wings get a box 1.2 times as wide, and moving it left by a tenth of the box keeps it
        // centred.
        wardrobe::garmentIcon(a, wardrobe::Garment::Wings, 4, x - box * 0.1, y, box * 1.2, box);
        break;
    }
    shine(cr, c - r * 0.3, c - r * 0.55, r * 0.4, r * 0.18, 0.5);
}

// The table needs plain functions that take just the Art, so the icon and the state are fixed at
// compile time. Each pair of template arguments gives a separate function whose address can be put
// in the table.
template <SideIcon I, bool On> void sideButton(const Art& a) { drawSideButton(a, I, On); }

// --- popups ---------------------------------------------------------------------------------

// A popup's back: a soft card with a faint pattern of hearts.
void popupBack(const Art& a, Colour tint) {
    cairo_t* cr = a.cr;
    const double m = 6, r = 48;
    roundedRect(cr, m, m, a.w - 2 * m, a.h - 2 * m, r);
    fillSoft(cr, tint, 4);
    cairo_save(cr);
    // The outline is built again as a clip so that hearts and stars near the edge stop at the
    // card's rounded corners. The restore after the pattern lifts the clip again; without it the
    // clip would still hold for later drawing.
    roundedRect(cr, m, m, a.w - 2 * m, a.h - 2 * m, r);
    cairo_clip(cr);
    wardrobe::scatter(30, 30, a.w, a.h, 70, [&](double x, double y, int i) {
        if (i % 3 == 0)
            star(cr, x, y, 9, 4, 5);
        else
            heart(cr, x, y, 14);
        source(cr, withAlpha(rgb(palette::kWhite), 0.28));
        cairo_fill(cr);
    });
    cairo_restore(cr);
    shine(cr, a.w / 2, a.h * 0.07, a.w * 0.38, a.h * 0.035, 0.35);
}

// A border with round lights, its middle left clear for what lies under it.
void popupBorder(const Art& a, Colour frame, int lights) {
    cairo_t* cr = a.cr;
    const double m = 12, r = 50, width = 18;
    // The frame is made of strokes with no fill, which is what keeps the middle clear. The dark
    // stroke is 23 wide and centred 12 from the edge, so it starts at 0.5; a width above 19 would
    // be cut off unless m grows too. It shows as a rim of 2.5 on both sides of the frame.
    roundedRect(cr, m, m, a.w - 2 * m, a.h - 2 * m, r);
    strokeLine(cr, dark(frame, 0.35), width + 5);
    roundedRect(cr, m, m, a.w - 2 * m, a.h - 2 * m, r);
    strokeLine(cr, frame, width);
    roundedRect(cr, m - width * 0.25, m - width * 0.25, a.w - 2 * m + width * 0.5, a.h - 2 * m + width * 0.5, r);
    strokeLine(cr, withAlpha(light(frame, 0.6), 0.8), 3);
    // Lights along the two long sides and the top.
    for (int i = 0; i < lights; ++i) {
        // The half step keeps the lights off the ends: with 9 lights t goes from 0.056 to 0.944.
        // Positions are measured along the straight part between the corners, which is why r is
        // taken off at both ends.
        const double t = (i + 0.5) / lights;
        for (int s : {-1, 1}) {
            const double x = s < 0 ? m : a.w - m, y = m + r + t * (a.h - 2 * m - 2 * r);
            ellipse(cr, x, y, 5, 5);
            fillSoft(cr, i % 2 ? rgb(palette::kWhite) : rgb(palette::kLemon), 1.2);
        }
        const double x = m + r + t * (a.w - 2 * m - 2 * r);
        ellipse(cr, x, m, 5, 5);
        fillSoft(cr, i % 2 ? rgb(palette::kLemon) : rgb(palette::kWhite), 1.2);
        // The bottom edge repeats the top's positions and colours. The sides use the opposite
        // order, so at i = 0 they are yellow while top and bottom are white.
        ellipse(cr, x, a.h - m, 5, 5);
        fillSoft(cr, i % 2 ? rgb(palette::kLemon) : rgb(palette::kWhite), 1.2);
    }
}

void drawClothesPopupBack(const Art& a) { popupBack(a, rgb(0xC9B8F2)); }
void drawClothesPopupBorder(const Art& a) { popupBorder(a, rgb(0x9D86E0), 9); }
void drawColourPanelBack(const Art& a) { popupBack(a, rgb(0xF7CDE8)); }
void drawColourPanelBorder(const Art& a) { popupBorder(a, rgb(0xE08FC4), 9); }

// The wings popup's border lies above its thumbnails: a frame with a bow on top.
void drawWingsPopupBorder(const Art& a) {
    popupBorder(a, rgb(0xA7C8F2), 10);
    wardrobe::bow(a.cr, a.w / 2, 26, 90, rgb(palette::kPink), 2.5);
}

// The page marker: five dots 50 apart, the page's own lit.
void drawPageDots(const Art& a) {
    cairo_t* cr = a.cr;
    roundedRect(cr, 2, 4, a.w - 4, a.h - 8, (a.h - 8) / 2);
    fillSoft(cr, rgb(0xE4DAFB), 2);
    for (int d = 1; d <= 5; ++d) {
        // The third dot is in the middle and the others lie at 50 and 100 to either side, so the
        // picture must be at least 222 wide to hold a lit dot of radius 11 at each end. A number
        // outside 1 to 5 lights none.
        const double x = a.w / 2 + (d - 3) * 50;
        const bool lit = d == a.num();
        ellipse(cr, x, a.h / 2, lit ? 11 : 7, lit ? 11 : 7);
        fillSoft(cr, lit ? rgb(palette::kRose) : rgb(0xB9A8E6), 1.5);
        if (lit) shine(cr, x - 3, a.h / 2 - 4, 5, 3, 0.7);
    }
}

// Close: a red round button with a white cross.
void drawCloseButton(const Art& a) {
    cairo_t* cr = a.cr;
    const double c = a.w / 2, r = a.side() / 2 - 2;
    ellipse(cr, c, c, r, r);
    fillSoft(cr, rgb(0xF0656F), outlineWidth(a));
    // Half the cross's width is 0.38 r, so its arms reach about 0.54 r from the centre along the
    // diagonals and stay well inside the disc. As c is used for x and y alike, the picture has to
    // be square.
    const double k = r * 0.38;
    cairo_move_to(cr, c - k, c - k);
    cairo_line_to(cr, c + k, c + k);
    cairo_move_to(cr, c + k, c - k);
    cairo_line_to(cr, c - k, c + k);
    strokeLine(cr, rgb(palette::kWhite), r * 0.26);
    shine(cr, c - r * 0.3, c - r * 0.5, r * 0.4, r * 0.2, 0.5);
}

// --- the makeup's strip -----------------------------------------------------------------------

// The dressing table's top along the bottom of the screen.
void drawMakeupStrip(const Art& a) {
    cairo_t* cr = a.cr;
    roundedRect(cr, 4, 30, a.w - 8, a.h - 34, 36);
    fillSoft(cr, rgb(0xF2B3D6), 4);
    // The table's top, from y = 22 to 52, is drawn over the front, which starts at 30, and so
    // hides the front's upper edge.
    roundedRect(cr, 4, 22, a.w - 8, 30, 14);
    fillSoft(cr, rgb(0xFBD9EC), 3);
    for (int i = 0; i < 14; ++i) {
        // Fourteen dots have 13 gaps between them, so the division by 13 puts the first at x = 30
        // and the last at a.w - 30.
        const double x = 30 + i * (a.w - 60) / 13.0;
        ellipse(cr, x, a.h * 0.72, 6, 6);
        fillFlat(cr, rgb(palette::kWhite, 0.5), 0);
    }
}

// The strip the hair thumbnails scroll along.
void drawHairStripBacking(const Art& a) {
    cairo_t* cr = a.cr;
    roundedRect(cr, 3, 8, a.w - 6, a.h - 16, 30);
    fillSoft(cr, rgb(0xF9D7EC), 3);
    roundedRect(cr, 14, 18, a.w - 28, a.h - 36, 24);
    strokeLine(cr, rgb(palette::kWhite, 0.75), 3);
}

// The little stand under each of the makeup's category buttons.
void drawCategoryStand(const Art& a) {
    cairo_t* cr = a.cr;
    // The darker ellipse goes first and reaches down to 0.92 of the height, while the lighter top
    // ends at 0.71. What stays visible below reads as the stand's thickness.
    ellipse(cr, a.w / 2, a.h * 0.62, a.w / 2 - 4, a.h * 0.3);
    fillSoft(cr, rgb(0xC889B8), 2.5);
    ellipse(cr, a.w / 2, a.h * 0.45, a.w / 2 - 10, a.h * 0.26);
    fillSoft(cr, rgb(0xE9B4DA), 2.5);
    shine(cr, a.w / 2, a.h * 0.38, a.w * 0.3, a.h * 0.1, 0.5);
}

// The sparkle that twinkles around her.
void drawTwinkle(const Art& a) {
    cairo_t* cr = a.cr;
    const double c = a.w / 2;
    // The layers go from the back forwards: the wide glow, the yellow star, then a small pale star
    // for the bright middle. Drawn later, the glow would tint the stars.
    glow(cr, c, c, a.w * 0.48, rgb(palette::kLemon, 0.55));
    star(cr, c, c, a.w * 0.46, a.w * 0.12, 4);
    fillSoft(cr, rgb(0xFFE98A), 1.5);
    star(cr, c, c, a.w * 0.22, a.w * 0.07, 4, -45);
    fillFlat(cr, rgb(palette::kWhite, 0.9), 0);
}

// The call to registerFamily runs when this constant is initialised, which makes the table the one
// place that ties a picture's name to its function. Both close buttons share one drawing, and each
// of the six side icons needs its off and on rows. A wrong state in a template argument would
// still compile, so check it against the name.
const bool registered =
    registerFamily("studio panels", {
                                        {"DressUp_Background.png", drawDressUpRoom},
                                        {"Makeup_Background back.png", drawMakeupRoomBack},
                                        {"Makeup_Background front.png", drawMakeupRoomFront},
                                        {"SidePanel_leaves.png", drawSidePanel},
                                        {"SidePanel_hair_off.png", sideButton<SideIcon::Hair, false>},
                                        {"SidePanel_hair_on.png", sideButton<SideIcon::Hair, true>},
                                        {"SidePanel_top_off.png", sideButton<SideIcon::Top, false>},
                                        {"SidePanel_top_on.png", sideButton<SideIcon::Top, true>},
                                        {"SidePanel_bottom_off.png", sideButton<SideIcon::Bottom, false>},
                                        {"SidePanel_bottom_on.png", sideButton<SideIcon::Bottom, true>},
                                        {"SidePanel_dress_off.png", sideButton<SideIcon::Dress, false>},
                                        {"SidePanel_dress_on.png", sideButton<SideIcon::Dress, true>},
                                        {"SidePanel_shoes_off.png", sideButton<SideIcon::Shoes, false>},
                                        {"SidePanel_shoes_on.png", sideButton<SideIcon::Shoes, true>},
                                        {"SidePanel_wings_off.png", sideButton<SideIcon::Wings, false>},
                                        {"SidePanel_wings_on.png", sideButton<SideIcon::Wings, true>},
                                        {"PopUp_thumb_panel_back.png", drawClothesPopupBack},
                                        {"PopUp_thumb_panel.png", drawClothesPopupBorder},
                                        {"makeup_thumb_panel_back.png", drawColourPanelBack},
                                        {"makeup_thumb_panel.png", drawColourPanelBorder},
                                        {"PopUp_Background.png", drawWingsPopupBorder},
                                        {"PopUp_slide-%d.png", drawPageDots},
                                        {"PopUp_cancle-button.png", drawCloseButton},
                                        {"makeup_cancle-button.png", drawCloseButton},
                                        {"Makeup_panel.png", drawMakeupStrip},
                                        {"Makeup_Subpanel.png", drawHairStripBacking},
                                        {"Makeup_object-panel.png", drawCategoryStand},
                                        {"dressup_star.png", drawTwinkle},
                                    });

} // namespace
} // namespace assetgen::art
