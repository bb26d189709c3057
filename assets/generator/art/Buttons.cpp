/*
 * Draws buttons in three styles and the white icons that lie on them. Each button is built from
 * back to front: shadow or dark under-disc, body, highlight, then the icon, so the order of the
 * calls is the stacking order. Icons are given by a centre and a size `s`, and their points are
 * fractions of `s`, so one drawing serves all button sizes. The button's colour is passed on to
 * the icon as well, which derives its dark rim from it.
 */
#include "Buttons.h"

#include <algorithm>
#include <cmath>

namespace assetgen::art {
namespace {

// Fills the current path white and rims it, so the icon reads on any button colour.
void whiteShape(cairo_t* cr, Colour edge, double rim) {
    source(cr, rgb(palette::kWhite));
    cairo_fill_preserve(cr);
    strokeLine(cr, withAlpha(dark(edge, 0.25), 0.9), rim);
}

// Strokes the same path twice, a wide dark line under a narrower white one, so the difference
// shows as a rim. A width of 10 gets 13.5 underneath, or 1.75 on each side; thin lines get at
// least 1.5 in total. The path is copied first because the second pass needs it again.
void whiteStroke(cairo_t* cr, Colour edge, double width) {
    cairo_path_t* path = cairo_copy_path(cr);
    strokeLine(cr, withAlpha(dark(edge, 0.25), 0.9), width + std::max(1.5, width * 0.35));
    cairo_append_path(cr, path);
    strokeLine(cr, rgb(palette::kWhite), width);
    cairo_path_destroy(path);
}

void gear(cairo_t* cr, double cx, double cy, double r) {
    const int teeth = 8;
    // Four points for each tooth: the first two lie on the outer radius, the next two at 0.78 of
    // it. The 32 points are 11.25 degrees apart, so teeth and gaps are equally wide in angle.
    polygon(cr, teeth * 4, [&](int i) {
        double ang = (i / double(teeth * 4)) * 2 * M_PI;
        double rr = (i % 4 < 2) ? r : r * 0.78;
        return std::pair{cx + rr * std::cos(ang), cy + rr * std::sin(ang)};
    });
    // The hole, drawn the other way round so it stays open.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, r * 0.34, 2 * M_PI, 0);
    cairo_close_path(cr);
}

// Only builds the path; the caller fills it. The shape lies almost wholly left of `cx`, which
// leaves the right side free for the waves or the cross.
void speaker(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - s * 0.42, cy - s * 0.14);
    cairo_line_to(cr, cx - s * 0.22, cy - s * 0.14);
    cairo_line_to(cr, cx + s * 0.02, cy - s * 0.36);
    cairo_line_to(cr, cx + s * 0.02, cy + s * 0.36);
    cairo_line_to(cr, cx - s * 0.22, cy + s * 0.14);
    cairo_line_to(cr, cx - s * 0.42, cy + s * 0.14);
    cairo_close_path(cr);
}

} // namespace

void drawIcon(cairo_t* cr, Icon icon, double cx, double cy, double s, Colour edge) {
    // Rim and line widths follow the icon's size, with a floor for small ones: s = 44 gives a rim
    // of 2 and a line of 5.5.
    const double rim = std::max(1.2, s / 22);
    const double line = std::max(2.0, s / 8);
    // Some cases change the line join or the fill rule; the save and restore keep that from
    // reaching the caller's later drawing.
    cairo_save(cr);
    switch (icon) {
    case Icon::None:
        break;
    case Icon::Play:
        cairo_move_to(cr, cx - s * 0.28, cy - s * 0.36);
        cairo_line_to(cr, cx + s * 0.38, cy);
        cairo_line_to(cr, cx - s * 0.28, cy + s * 0.36);
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        whiteShape(cr, edge, rim * 1.5);
        break;
    case Icon::Menu:
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, cx - s * 0.32, cy + i * s * 0.26);
            cairo_line_to(cr, cx + s * 0.32, cy + i * s * 0.26);
        }
        whiteStroke(cr, edge, line);
        break;
    case Icon::Gear:
        gear(cr, cx, cy, s * 0.42);
        // With the even-odd rule the area inside both outlines, the hole, is left unfilled, so the
        // button shows through it.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        whiteShape(cr, edge, rim);
        break;
    case Icon::Share: {
        const double r = s * 0.12;
        const double pts[3][2] = {{cx + s * 0.26, cy - s * 0.28}, {cx - s * 0.26, cy}, {cx + s * 0.26, cy + s * 0.28}};
        // The connecting lines come first, so that the three discs cover their ends and the bend.
        cairo_move_to(cr, pts[0][0], pts[0][1]);
        cairo_line_to(cr, pts[1][0], pts[1][1]);
        cairo_line_to(cr, pts[2][0], pts[2][1]);
        whiteStroke(cr, edge, line * 0.6);
        for (const auto& p : pts) {
            ellipse(cr, p[0], p[1], r, r);
            whiteShape(cr, edge, rim);
        }
        break;
    }
    case Icon::SoundOn:
    case Icon::SoundOff:
        speaker(cr, cx - s * 0.05, cy, s);
        whiteShape(cr, edge, rim);
        if (icon == Icon::SoundOn) {
            for (int k = 1; k <= 2; ++k) {
                // Without a new subpath Cairo would join the current point to the start of the arc
                // with a straight line. The two waves have radii of 0.30 and 0.44 of `s` and open
                // to the right, 0.75 radians to each side.
                cairo_new_sub_path(cr);
                cairo_arc(cr, cx + s * 0.02, cy, s * (0.16 + 0.14 * k), -0.75, 0.75);
                whiteStroke(cr, edge, line * 0.55);
            }
        } else {
            cairo_move_to(cr, cx + s * 0.14, cy - s * 0.16);
            cairo_line_to(cr, cx + s * 0.42, cy + s * 0.16);
            cairo_move_to(cr, cx + s * 0.42, cy - s * 0.16);
            cairo_line_to(cr, cx + s * 0.14, cy + s * 0.16);
            whiteStroke(cr, edge, line * 0.6);
        }
        break;
    case Icon::Back:
        cairo_move_to(cr, cx - s * 0.34, cy);
        cairo_line_to(cr, cx + s * 0.02, cy - s * 0.34);
        cairo_line_to(cr, cx + s * 0.02, cy - s * 0.14);
        cairo_line_to(cr, cx + s * 0.34, cy - s * 0.14);
        cairo_line_to(cr, cx + s * 0.34, cy + s * 0.14);
        cairo_line_to(cr, cx + s * 0.02, cy + s * 0.14);
        cairo_line_to(cr, cx + s * 0.02, cy + s * 0.34);
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        whiteShape(cr, edge, rim * 1.4);
        break;
    case Icon::Close:
        cairo_move_to(cr, cx - s * 0.26, cy - s * 0.26);
        cairo_line_to(cr, cx + s * 0.26, cy + s * 0.26);
        cairo_move_to(cr, cx + s * 0.26, cy - s * 0.26);
        cairo_line_to(cr, cx - s * 0.26, cy + s * 0.26);
        whiteStroke(cr, edge, line);
        break;
    case Icon::Globe: {
        const double r = s * 0.38;
        ellipse(cr, cx, cy, r, r);
        whiteShape(cr, edge, rim);
        Colour ink = mix(edge, rgb(palette::kWhite), 0.15);
        ellipse(cr, cx, cy, r * 0.42, r);
        cairo_move_to(cr, cx - r, cy);
        cairo_line_to(cr, cx + r, cy);
        cairo_move_to(cr, cx, cy - r);
        cairo_line_to(cr, cx, cy + r);
        // At half the radius from the centre a circle's half chord is about 0.866 of the radius,
        // so 0.86 ends these lines just at the rim.
        cairo_move_to(cr, cx - r * 0.86, cy - r * 0.5);
        cairo_line_to(cr, cx + r * 0.86, cy - r * 0.5);
        cairo_move_to(cr, cx - r * 0.86, cy + r * 0.5);
        cairo_line_to(cr, cx + r * 0.86, cy + r * 0.5);
        strokeLine(cr, ink, std::max(1.2, s / 24));
        break;
    }
    case Icon::Trash: {
        // A bin narrowing to its foot, ribbed, under a lid with a handle.
        const double b = s * 0.84, w = b * 0.62, h = b * 0.66, top = cy - b * 0.3;
        const Colour ink = withAlpha(dark(edge, 0.25), 0.9);
        cairo_move_to(cr, cx - w / 2, top + b * 0.12);
        cairo_line_to(cr, cx + w / 2, top + b * 0.12);
        cairo_line_to(cr, cx + w * 0.4, top + b * 0.12 + h);
        cairo_line_to(cr, cx - w * 0.4, top + b * 0.12 + h);
        cairo_close_path(cr);
        whiteShape(cr, edge, rim);
        // The ribs lean inwards, from 0.22 to 0.18 of the width, to follow the narrowing sides.
        // They are drawn after the white body, which would otherwise hide them.
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, cx + i * w * 0.22, top + b * 0.24);
            cairo_line_to(cr, cx + i * w * 0.18, top + b * 0.02 + h);
        }
        strokeLine(cr, ink, rim);
        roundedRect(cr, cx - w * 0.62, top, w * 1.24, b * 0.1, b * 0.04);
        whiteShape(cr, edge, rim);
        roundedRect(cr, cx - w * 0.18, top - b * 0.08, w * 0.36, b * 0.09, b * 0.03);
        strokeLine(cr, ink, rim);
        break;
    }
    }
    cairo_restore(cr);
}

void drawRoundButton(const Art& a, Colour base, Icon icon) {
    cairo_t* cr = a.cr;
    const double ow = outlineWidth(a);
    const double rx = a.w / 2 - ow, ry = a.h / 2 - ow;
    // The shadow sits a little lower than the disc, and the disc a little above the middle, so the
    // shadow shows at the lower edge. The icon is centred on the raised disc, not on the picture.
    softShadow(cr, a.w / 2, a.h / 2 + ry * 0.1, rx, ry * 0.98, 0.25);
    ellipse(cr, a.w / 2, a.h / 2 - ry * 0.03, rx * 0.97, ry * 0.94);
    fillSoft(cr, base, ow);
    shine(cr, a.w / 2 - rx * 0.25, a.h / 2 - ry * 0.5, rx * 0.45, ry * 0.25, 0.55);
    drawIcon(cr, icon, a.w / 2, a.h / 2 - ry * 0.03, std::min(rx, ry) * 1.15, base);
}

double drawRimmedButton(const Art& a, Colour c) {
    cairo_t* cr = a.cr;
    double o = outlineWidth(a);
    double r = a.side() / 2 - o;
    double cx = a.w / 2, cy = a.h / 2;
    // The darker disc is shifted down by 0.6 of the outline width, so only a thin crescent of it
    // stays visible below the button.
    ellipse(cr, cx, cy + o * 0.6, r, r);
    source(cr, dark(c, 0.3));
    cairo_fill(cr);
    ellipse(cr, cx, cy, r, r);
    fillSoft(cr, c, o);
    // The lighter inner face covers 0.8 of the radius and leaves a ring of the base colour around
    // it. Its radius is returned so that a caller can size what it puts on top.
    double face = r * 0.8;
    ellipse(cr, cx, cy, face, face);
    fillFlat(cr, light(c, 0.18), 0);
    shine(cr, cx, cy - r * 0.55, r * 0.55, r * 0.22, 0.5);
    return face;
}

void drawRimmedButton(const Art& a, Colour c, Icon icon) {
    // The icon as large for the button as on the glossy round ones (the face is 0.8 of
    // the radius).
    const double face = drawRimmedButton(a, c);
    // Dividing by 0.8 gets the full radius back from the face: 32 becomes 40, and the icon 46. A
    // change of the 0.8 in the other overload must be made here too.
    drawIcon(a.cr, icon, a.w / 2, a.h / 2, face / 0.8 * 1.15, c);
}

void drawPillButton(const Art& a, Colour base, Icon icon) {
    cairo_t* cr = a.cr;
    const double ow = outlineWidth(a);
    const double r = a.side() * 0.3;
    softShadow(cr, a.w / 2, a.h * 0.55, a.w / 2 - ow, a.h / 2 - ow, 0.22);
    // The body keeps one outline width free at the top and two at the bottom, where the shadow
    // shows. Its middle is therefore at (a.h - ow) / 2, which is where the icon goes.
    roundedRect(cr, ow, ow, a.w - 2 * ow, a.h - 3 * ow, r);
    fillSoft(cr, base, ow);
    // A translucent white band over the upper part of the body serves as the gloss; it comes
    // before the icon so that it doesn't veil it.
    roundedRect(cr, ow * 3, ow * 2.5, a.w - 6 * ow, (a.h - 3 * ow) * 0.38, r * 0.7);
    source(cr, withAlpha(rgb(palette::kWhite), 0.28));
    cairo_fill(cr);
    drawIcon(cr, icon, a.w / 2, (a.h - ow) / 2, a.side() * 0.62, base);
}

} // namespace assetgen::art
