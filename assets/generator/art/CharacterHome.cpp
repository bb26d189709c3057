// The home screen's character: the whole girl, hair and dress included (nothing is
// laid over her there; her wings flutter behind her shoulders and a sparkle plays
// above her tiara).
#include <cstdlib>

#include "FaceParts.h"

namespace assetgen::art {
namespace {

using namespace face;

// Shared by the hair behind and the fringe, which have to match because they meet at the sides of
// the head.
const Colour kHair = rgb(0x9A5A36);

void drawHomeCharacter(const Art& a) {
    cairo_t* cr = a.cr;
    // Everything hangs on cx and headY, in picture pixels with y pointing down. The tiara's tip is
    // at headY - 126, just 2 pixels from the top edge, so a smaller headY would soon cut it.
    const double cx = a.w / 2, headY = 128, line = 3;
    // The values are matched to Portrait's fields by position, so their order matters. Iris and
    // lips take number 1 of the numbered colours the other screens offer.
    const Portrait face{80, 90, 94, 38, 12, 44, 34, 60, 34, 17, irisColour(1), lipColour(1), line};
    // Hair behind: it falls past the shoulders.
    cairo_new_path(cr);
    // The left half mirrors the right one in reverse order. The notch in the lower edge at headY +
    // 150 stays hidden, since the shoulders drawn later begin at headY + 128.
    cairo_move_to(cr, cx, headY - 104);
    cairo_curve_to(cr, cx + 90, headY - 104, cx + 112, headY - 20, cx + 108, headY + 60);
    cairo_curve_to(cr, cx + 106, headY + 140, cx + 124, headY + 200, cx + 100, headY + 236);
    cairo_curve_to(cr, cx + 60, headY + 226, cx + 40, headY + 160, cx, headY + 150);
    cairo_curve_to(cr, cx - 40, headY + 160, cx - 60, headY + 226, cx - 100, headY + 236);
    cairo_curve_to(cr, cx - 124, headY + 200, cx - 106, headY + 140, cx - 108, headY + 60);
    cairo_curve_to(cr, cx - 112, headY - 20, cx - 90, headY - 104, cx, headY - 104);
    cairo_close_path(cr);
    fillSoft(cr, kHair, line);
    // Neck, shoulders and arms, then the dress.
    skinSilhouette(cr,
                   {[&] { roundedRect(cr, cx - 20, headY + 70, 40, 70, 8); },
                    [&] {
                        // The neck reaches down to headY + 140, 12 past this edge, so the two
                        // shapes overlap. The sides run to a.h, so the picture must be taller than
                        // headY + 200 = 328 or they would fold back upward.
                        cairo_move_to(cr, cx - 30, headY + 128);
                        cairo_curve_to(cr, cx - 90, headY + 132, cx - 112, headY + 150, cx - 116, headY + 200);
                        cairo_line_to(cr, cx - 124, a.h);
                        cairo_line_to(cr, cx + 124, a.h);
                        cairo_line_to(cr, cx + 116, headY + 200);
                        cairo_curve_to(cr, cx + 112, headY + 150, cx + 90, headY + 132, cx + 30, headY + 128);
                        cairo_close_path(cr);
                    }},
                   line, headY + 70, a.h);
    softShadow(cr, cx, headY + 92, 26, 10, 0.2);
    const Colour dress = rgb(palette::kPink);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 84, headY + 150);
    cairo_curve_to(cr, cx - 40, headY + 176, cx + 40, headY + 176, cx + 84, headY + 150);
    cairo_curve_to(cr, cx + 96, headY + 200, cx + 92, headY + 240, cx + 96, a.h);
    cairo_line_to(cr, cx - 96, a.h);
    cairo_curve_to(cr, cx - 92, headY + 240, cx - 96, headY + 200, cx - 84, headY + 150);
    cairo_close_path(cr);
    fillSoft(cr, dress, line);
    for (int s : {-1, 1}) {
        // The sleeves come after the dress to cover its upper corners at 84 to either side.
        ellipse(cr, cx + s * 88, headY + 160, 22, 16);
        fillSoft(cr, light(dress, 0.2), line);
    }
    heart(cr, cx, headY + 214, 34);
    fillSoft(cr, rgb(palette::kRose), line * 0.7);
    shine(cr, cx - 7, headY + 206, 6, 4, 0.7);
    for (int i = 0; i < 7; ++i) {
        // The beads follow the neckline's sag: the outer ones sit at headY + 162.5, the middle one
        // at 170 + 3 - 0 = 173. Every second bead hangs 3 lower.
        ellipse(cr, cx - 54 + i * 18, headY + 170 + (i % 2) * 3 - std::abs(i - 3) * 2.5, 4, 4);
        fillSoft(cr, rgb(palette::kWhite), 0.8);
    }
    // The face, then the fringe over the forehead.
    cairo_save(cr);
    // From here to the restore the origin is the head's centre, so negative y is above it.
    cairo_translate(cr, cx, headY);
    portraitFace(cr, face);
    cairo_new_path(cr);
    // The first two curves go over the crown from one temple to the other; the rest come back as
    // the uneven lower edge of the fringe. It must follow portraitFace, or the forehead would
    // cover it.
    cairo_move_to(cr, -86, 10);
    cairo_curve_to(cr, -96, -70, -50, -100, 0, -100);
    cairo_curve_to(cr, 60, -100, 98, -70, 86, 10);
    cairo_curve_to(cr, 76, -30, 60, -46, 36, -54);
    cairo_curve_to(cr, 20, -30, -10, -24, -30, -30);
    cairo_curve_to(cr, -46, -34, -62, -30, -70, -40);
    cairo_curve_to(cr, -78, -20, -82, -6, -86, 10);
    cairo_close_path(cr);
    fillSoft(cr, kHair, line);
    // There is no cairo_new_path before this highlight, so it relies on the fringe's fill having
    // left no path behind.
    cairo_move_to(cr, -40, -84);
    cairo_curve_to(cr, -10, -92, 30, -90, 50, -78);
    strokeLine(cr, withAlpha(light(kHair, 0.45), 0.8), 5);
    // A little tiara.
    cairo_new_path(cr);
    cairo_move_to(cr, -34, -92);
    cairo_line_to(cr, -26, -118);
    cairo_line_to(cr, -12, -100);
    cairo_line_to(cr, 0, -126);
    cairo_line_to(cr, 12, -100);
    cairo_line_to(cr, 26, -118);
    cairo_line_to(cr, 34, -92);
    // The base bows upward to about -96.5 in the middle, so the band looks curved round the head.
    cairo_curve_to(cr, 12, -98, -12, -98, -34, -92);
    cairo_close_path(cr);
    fillSoft(cr, rgb(palette::kGold), line * 0.8);
    heart(cr, 0, -104, 12);
    fillSoft(cr, rgb(palette::kRose), 1);
    cairo_restore(cr);
}

const bool registered = registerFamily("character-home", {{"image_character.png", drawHomeCharacter}});

} // namespace
} // namespace assetgen::art
