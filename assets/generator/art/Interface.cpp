// The screens around the activities: the splash, the home screen's title and buttons,
// the language popup, the activity picker, and the buttons every activity's frame uses.
#include <cmath>
#include <string>

#include "Buttons.h"

namespace assetgen::art {
namespace {

// These are plain 0xRRGGBB numbers, turned into a Colour by rgb() where they are used. kOrange is
// shared by the menu, previous, setting, share and sound-on buttons below, so changing it
// recolours that whole set at once.
constexpr unsigned kOrange = 0xF7923A, kBlue = 0x6F8FE8, kGreen = 0x62C356, kRed = 0xEC6464;

// --- backgrounds -------------------------------------------------------------------

// A soft sky: a pastel gradient, a few round clouds and faint sparkles, the same on
// every run (placed from fixed tables, not at random).
void skyBackground(const Art& a, Colour top, Colour bottom) {
    cairo_t* cr = a.cr;
    // The gradient has to go down first: the clouds and sparkles are translucent white and take
    // their tint from the sky beneath them.
    verticalGradient(cr, 0, 0, a.w, a.h, top, bottom);
    // A row holds the cloud's place across, its place down, and a size factor, the first two as
    // fractions of the picture. On a picture 1000 wide the first cloud sits at x = 150 with s =
    // 0.9 * 1000 * 0.09 = 81.
    const double clouds[][3] = {{0.15, 0.08, 0.9}, {0.82, 0.16, 1.1}, {0.1, 0.55, 0.8}, {0.9, 0.62, 0.9}, {0.5, 0.93, 1.3}};
    for (const auto& c : clouds) {
        // The size comes from the width alone, so a cloud keeps its shape on tall and wide
        // pictures; only the spacing stretches.
        const double x = c[0] * a.w, y = c[1] * a.h, s = c[2] * a.w * 0.09;
        // The four puffs gather in one path and are filled once, below. Filling them one by one
        // would lay the 0.55 white twice where they overlap and show the seams.
        ellipse(cr, x - s, y, s * 1.1, s * 0.7);
        ellipse(cr, x + s * 0.2, y - s * 0.35, s * 1.2, s * 0.95);
        ellipse(cr, x + s * 1.3, y + s * 0.05, s * 0.9, s * 0.6);
        ellipse(cr, x + s * 0.2, y + s * 0.25, s * 1.5, s * 0.55);
        source(cr, withAlpha(rgb(palette::kWhite), 0.55));
        cairo_fill(cr);
    }
    const double sparkles[][2] = {{0.32, 0.2}, {0.66, 0.06}, {0.06, 0.33}, {0.94, 0.4}, {0.45, 0.47}, {0.72, 0.76},
                                  {0.22, 0.82}, {0.58, 0.3}, {0.85, 0.9}, {0.38, 0.68}};
    for (const auto& s : sparkles) {
        star(cr, s[0] * a.w, s[1] * a.h, a.w * 0.014, a.w * 0.005, 4, 0);
        source(cr, withAlpha(rgb(palette::kWhite), 0.8));
        cairo_fill(cr);
    }
}

void drawHomeBackground(const Art& a) { skyBackground(a, rgb(0xBEE6FA), rgb(0xF9D8EE)); }

void drawSplash(const Art& a) {
    cairo_t* cr = a.cr;
    skyBackground(a, rgb(0xF9C6DE), rgb(0xD9C9F7));
    // The glow is laid before the words so that it lightens the sky behind them and not the
    // letters.
    glow(cr, a.w / 2, a.h * 0.42, a.w * 0.45, withAlpha(rgb(palette::kWhite), 0.7));
    // The game's four title words stacked, with a crown of stars.
    const char* words[] = {"Zorabel", "Quenlit", "Vistra", "Brundo"};
    // Runs in step with words[]: the loop below reads both with the same index up to 4, so a new
    // word needs a colour here and a higher loop limit.
    const unsigned colours[] = {0xE0508A, 0x8A5AE0, 0x4F86E0, 0xEE9A36};
    // The words' centres fall at 0.3, 0.4, 0.5 and 0.6 of the height. With a letter size of 0.085
    // the 0.1 step leaves a narrow gap between the rows.
    for (int i = 0; i < 4; ++i)
        label(cr, words[i], a.w / 2, a.h * (0.3 + i * 0.1), a.h * 0.085, a.w * 0.8, rgb(colours[i]),
              rgb(palette::kWhite), a.h * 0.008);
    for (int i = 0; i < 5; ++i) {
        // Bends the row of stars into an arch: the middle one (i = 2) sits highest at 0.17 of the
        // height, its neighbours at 0.185 and the two ends at 0.2.
        double x = a.w * (0.3 + i * 0.1), y = a.h * (0.2 - (i == 2 ? 0.03 : (i % 2 ? 0.015 : 0)));
        star(cr, x, y, a.w * 0.035, a.w * 0.015, 5);
        fillSoft(cr, rgb(palette::kLemon), 2);
    }
    heart(cr, a.w * 0.5, a.h * 0.74, a.w * 0.16);
    fillSoft(cr, rgb(palette::kPink), 3);
    shine(cr, a.w * 0.47, a.h * 0.725, a.w * 0.03, a.w * 0.018);
}

// Translucent dimmers behind a popup: one flat colour, nothing drawn on it.
void drawDimmer(const Art& a) {
    // The colour is taken from the picture's own manifest entry, which lets one function serve
    // both dimmer files registered below.
    source(a.cr, manifestColour(a));
    cairo_paint(a.cr);
}

// A soft panel: a rounded card, lighter at the top, with a white inner rim.
void softPanel(const Art& a, Colour base) {
    cairo_t* cr = a.cr;
    // Sizes follow the picture, so the same code suits the picker panel and the popup box. The
    // outline width ow is also the unit for the insets below.
    const double ow = outlineWidth(a), r = a.side() * 0.12;
    softShadow(cr, a.w / 2, a.h / 2 + ow, a.w / 2, a.h / 2, 0.18);
    // The card is set in by one outline width on each side. An outline straddles its path, so a
    // card drawn to the very edge would have the outer half of its line cut off.
    roundedRect(cr, ow, ow, a.w - 2 * ow, a.h - 2 * ow, r);
    fillSoft(cr, base, ow);
    // The rim lies 3.5 outline widths in, clear of the outline, and its corner radius is cut to
    // 0.8 of the card's so that the two curves run roughly side by side.
    roundedRect(cr, ow * 3.5, ow * 3.5, a.w - 7 * ow, a.h - 7 * ow, r * 0.8);
    strokeLine(cr, withAlpha(rgb(palette::kWhite), 0.7), ow * 0.8);
}

// The 0.92 opacity lets a little of the screen behind show through this panel; the popup box below
// uses a solid base instead.
void drawPickerPanel(const Art& a) { softPanel(a, withAlpha(rgb(0xEFDDF8), 0.92)); }

void drawPopupBox(const Art& a) {
    softPanel(a, rgb(0xB9A8F0));
    cairo_t* cr = a.cr;
    // A ribbon across the top and a globe, for the language choice.
    const double ow = outlineWidth(a);
    // The ribbon covers 0.04 to 0.13 of the height. The globe's centre at 0.085 is the middle of
    // that band, so moving the ribbon means moving the globe too.
    roundedRect(cr, a.w * 0.2, a.h * 0.04, a.w * 0.6, a.h * 0.09, a.h * 0.04);
    fillSoft(cr, rgb(0xF58FB7), ow);
    drawIcon(cr, Icon::Globe, a.w / 2, a.h * 0.085, a.h * 0.07, rgb(0xF58FB7));
}

// --- the title ------------------------------------------------------------------------

struct TitleWord {
    // Works as a key in three ways: drawTitleWord compares it whole with the picture's name,
    // titleColour looks for the word inside it, and its "image_title_" start decides which list
    // registers it.
    const char* file;
    const char* text;
};

// The title's four words in each language's script, as the game's title is said there;
// the Latin-script languages keep the words as they are.
const TitleWord kTitleWords[] = {
    {"image_title_zorabel.png", "Zorabel"},   {"image_title_quenlit.png", "Quenlit"},
    {"image_title_vistra.png", "Vistra"},     {"image_title_brundo.png", "Brundo"},
    {"zorabel_Chinese.png", "佐拉贝尔"},      {"quenlit_Chinese.png", "昆利特"},
    {"vistra_Chinese.png", "维斯特拉"},       {"brundo_Chinese.png", "布伦多"},
    {"zorabel_French.png", "Zorabel"},        {"quenlit_French.png", "Quenlit"},
    {"vistra_French.png", "Vistra"},          {"brundo_French.png", "Brundo"},
    {"zorabel_German.png", "Zorabel"},        {"quenlit_German.png", "Quenlit"},
    {"vistra_German.png", "Vistra"},          {"brundo_German.png", "Brundo"},
    {"zorabel_Spanish.png", "Zorabel"},       {"quenlit_Spanish.png", "Quenlit"},
    {"vistra_Spanish.png", "Vistra"},         {"brundo_Spanish.png", "Brundo"},
    {"zorabel_Russian.png", "Зорабель"},      {"quenlit_Russian.png", "Квенлит"},
    {"vistra_Russian.png", "Вистра"},         {"brundo_Russian.png", "Брундо"},
    {"zorabel_Korean.png", "조라벨"},         {"quenlit_Korean.png", "퀜릿"},
    {"vistra_Korean.png", "비스트라"},        {"brundo_Korean.png", "브룬도"},
    {"zorabel_Japanese.png", "ゾラベル"},     {"quenlit_Japanese.png", "クエンリット"},
    {"vistra_Japanese.png", "ヴィストラ"},    {"brundo_Japanese.png", "ブルンド"},
    {"zorabel_Dutch.png", "Zorabel"},         {"quenlit_Dutch.png", "Quenlit"},
    {"vistra_Dutch.png", "Vistra"},           {"brundo_Dutch.png", "Brundo"},
    {"zorabel_Arabic.png", "زورابيل"},        {"quenlit_Arabic.png", "كوينليت"},
    {"vistra_Arabic.png", "فيسترا"},          {"brundo_Arabic.png", "بروندو"},
    {"zorabel_hindi.png", "ज़ोराबेल"},          {"quenlit_Hindi.png", "क्वेनलिट"},
    {"vistra_Hindi.png", "विस्त्रा"},           {"brundo_Hindi.png", "ब्रुंडो"},
};

// Each word keeps its colour in every language: pink, purple, blue, orange.
Colour titleColour(const std::string& file) {
    // The search is case-sensitive and looks anywhere in the name, so "image_title_zorabel.png"
    // and "zorabel_Korean.png" both turn pink. It works on the file name because the drawn text
    // may be in another script.
    if (file.find("zorabel") != std::string::npos) return rgb(0xE8508C);
    if (file.find("quenlit") != std::string::npos) return rgb(0x8F5BE8);
    if (file.find("vistra") != std::string::npos) return rgb(0x4A8CEB);
    // Orange is the fall-through: it serves the fourth word, and also a name that holds none of
    // the three tested above.
    return rgb(0xF0962E);
}

void drawTitleWord(const Art& a) {
    const char* text = "";
    // Compares whole names and runs through the table without stopping early. The names in the
    // table are all different, so at most one row can match.
    for (const TitleWord& t : kTitleWords)
        if (a.name() == t.file) text = t.text;
    Colour c = titleColour(a.name());
    cairo_t* cr = a.cr;
    // A chunky word with a white rim and a darker shadow under it.
    cairo_save(cr);
    // Shifts the shadow right by 0.03 and down by 0.05 of the height. The save and restore around
    // it keep the shift away from the coloured word drawn next.
    cairo_translate(cr, a.h * 0.03, a.h * 0.05);
    // Fill and rim get the same dark colour, which turns the word into one silhouette. Text, size,
    // width limit and rim width must match the label call below, or the shadow would no longer
    // follow the word.
    label(cr, text, a.w / 2, a.h / 2, a.h * 0.72, a.w * 0.94, withAlpha(dark(c, 0.45), 0.5),
          withAlpha(dark(c, 0.45), 0.5), a.h * 0.07);
    cairo_restore(cr);
    // Drawn after the shadow at the unshifted place, so the shadow shows just along the lower
    // right edge.
    label(cr, text, a.w / 2, a.h / 2, a.h * 0.72, a.w * 0.94, c, rgb(palette::kWhite), a.h * 0.07);
    // A small twinkle on the word's shoulder.
    star(cr, a.w * 0.9, a.h * 0.2, a.h * 0.12, a.h * 0.04, 4, 0);
    source(cr, rgb(palette::kWhite));
    cairo_fill(cr);
}

// The fairy wings that frame the title.
void drawTitleWings(const Art& a) {
    cairo_t* cr = a.cr;
    // The wings' shared root. The space above it is 0.52 of the height, and the upper wing's curve
    // peaks about 0.47 above the root, although its control points reach 0.62.
    const double cx = a.w / 2, cy = a.h * 0.52;
    // Runs for -1 and then 1. The step of 2 matters: a pass with side = 0 would scale x to
    // nothing, which leaves cairo with a matrix it cannot invert.
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // Mirrors x for the left wing, so one set of curves draws both: the tip at 0.47 of the
        // width lands at -0.47. It must follow the translate, so that the mirror line runs through
        // the root and not along the picture's left edge.
        cairo_scale(cr, side, 1);
        // Upper wing, then the lower one.
        cairo_move_to(cr, 0, 0);
        // The first curve runs from the root out to the tip, and the second comes back underneath
        // to the root, which closes the upper wing.
        cairo_curve_to(cr, a.w * 0.12, -a.h * 0.55, a.w * 0.48, -a.h * 0.62, a.w * 0.47, -a.h * 0.22);
        cairo_curve_to(cr, a.w * 0.46, a.h * 0.02, a.w * 0.2, a.h * 0.05, 0, 0);
        cairo_close_path(cr);
        fillSoft(cr, withAlpha(rgb(0xF7C8EC), 0.9), 3);
        cairo_move_to(cr, 0, 0);
        // The lower wing is drawn second and so lies over the upper one near the root.
        cairo_curve_to(cr, a.w * 0.2, a.h * 0.08, a.w * 0.38, a.h * 0.22, a.w * 0.3, a.h * 0.42);
        cairo_curve_to(cr, a.w * 0.2, a.h * 0.52, a.w * 0.06, a.h * 0.3, 0, 0);
        cairo_close_path(cr);
        fillSoft(cr, withAlpha(rgb(0xC9D8FA), 0.9), 3);
        // Veins and dots.
        cairo_move_to(cr, a.w * 0.02, -a.h * 0.02);
        cairo_curve_to(cr, a.w * 0.15, -a.h * 0.25, a.w * 0.3, -a.h * 0.35, a.w * 0.42, -a.h * 0.3);
        strokeLine(cr, withAlpha(rgb(palette::kWhite), 0.8), 2.5);
        // Dot centres as fractions of width and height from the root, negative y being up. They
        // are mirrored along with the wing.
        const double dots[][2] = {{0.3, -0.4}, {0.38, -0.18}, {0.2, -0.12}, {0.22, 0.25}, {0.14, 0.12}};
        for (const auto& d : dots) {
            ellipse(cr, a.w * d[0], a.h * d[1], a.h * 0.03, a.h * 0.03);
            source(cr, withAlpha(rgb(palette::kWhite), 0.85));
            cairo_fill(cr);
        }
        // Undoes the move and the mirror. Without it the second pass would start from the first
        // wing's flipped, shifted coordinates.
        cairo_restore(cr);
    }
}

void drawTwinkle(const Art& a) {
    cairo_t* cr = a.cr;
    glow(cr, a.w / 2, a.h / 2, a.side() * 0.5, withAlpha(rgb(0xFFF6C0), 0.8));
    star(cr, a.w / 2, a.h / 2, a.side() * 0.46, a.side() * 0.1, 4, -90);
    fillSoft(cr, rgb(0xFFE66E), 1.5);
    // The small white star is turned 45 degrees from the yellow one, so its points fall in the
    // gaps between the large points.
    star(cr, a.w / 2, a.h / 2, a.side() * 0.2, a.side() * 0.05, 4, -45);
    source(cr, rgb(palette::kWhite));
    cairo_fill(cr);
}

// --- languages ------------------------------------------------------------------------

struct Language {
    // Hexadecimal and joined by hyphens. A flag is a pair of regional letters: 1f1eb-1f1f7 is F
    // followed by R.
    const char* flag; // the emoji's code points
    const char* name; // the language's own name
};

// In the game's order: Chinese, French, German, Spanish, Russian, Korean, Japanese,
// Dutch, Arabic, Hindi, then English.
const Language kLanguages[] = {
    {"1f1e8-1f1f3", "中文"},    {"1f1eb-1f1f7", "Français"}, {"1f1e9-1f1ea", "Deutsch"}, {"1f1ea-1f1f8", "Español"},
    {"1f1f7-1f1fa", "Русский"}, {"1f1f0-1f1f7", "한국어"},   {"1f1ef-1f1f5", "日本語"},  {"1f1f3-1f1f1", "Nederlands"},
    {"1f1f8-1f1e6", "العربية"}, {"1f1ee-1f1f3", "हिन्दी"},     {"1f1ec-1f1e7", "English"},
};

void drawLanguageButton(const Art& a) {
    const int i = a.num(0, 10);
    // A number outside 0 to 10 falls back to row 10, English, so the table is not read past its
    // ends. Both limits are written by hand and must grow with the table, and the rows must stay
    // in the game's order since the number is the index.
    const Language& lang = kLanguages[(i >= 0 && i <= 10) ? i : 10];
    cairo_t* cr = a.cr;
    const double ow = outlineWidth(a);
    Colour base = variantColour(i + 1, 0.55, 0.72);
    softShadow(cr, a.w / 2, a.h * 0.55, a.w / 2 - ow, a.h / 2 - ow, 0.2);
    // Taking three outline widths off the height while starting one down leaves one above and two
    // below; the extra space at the bottom shows the shadow.
    roundedRect(cr, ow, ow, a.w - 2 * ow, a.h - 3 * ow, a.h * 0.22);
    fillSoft(cr, base, ow);
    shine(cr, a.w * 0.35, a.h * 0.18, a.w * 0.28, a.h * 0.08, 0.5);
    // The flag's box ends at 0.59 of the height and the name is centred at 0.75, which keeps the
    // two apart.
    emoji(cr, lang.flag, a.w * 0.3, a.h * 0.07, a.w * 0.4, a.h * 0.52);
    // The name's rim is the button's own colour darkened, which keeps white letters readable on a
    // light base.
    label(cr, lang.name, a.w / 2, a.h * 0.75, a.h * 0.2, a.w * 0.86, rgb(palette::kWhite), dark(base, 0.45),
          a.h * 0.02);
}

// --- the activity picker ------------------------------------------------------------

struct Activity {
    const char* file;
    // Code points in the same form as the flags. Entries with 200d are joined sequences: a person,
    // the joiner 200d, the female sign 2640 and the selector fe0f make one emoji, so the parts
    // must stay together and in order.
    const char* emoji;
    unsigned colour;
};

// File names here must agree with those registered for drawActivityButton at the end of the file.
// A name registered there but absent here would be drawn with the first row's emoji and colour.
const Activity kActivities[] = {
    {"sap-view.png", "1f9d6-200d-2640-fe0f", 0x8FD9E8},
    {"Tree_View_Button.png", "1f384", 0x9ED88A},
    {"make-up.png", "1f484", 0xF5A3C8},
    {"view_cake_decoration_.png", "1f382", 0xFFCFA0},
    {"Dress_View_Button.png", "1f457", 0xC8B0F4},
    {"Music_View_Button.png", "1f3a4", 0x9DB8F5},
    {"Find_The_Object_View_Button.png", "1f0cf", 0xF7D77A},
    {"Paint_View_Button.png", "1f3a8", 0xA7E3C4},
    {"level_Hair_salon.png", "1f487-200d-2640-fe0f", 0xF6B7A6},
};

void drawActivityButton(const Art& a) {
    // Starting at the first row means act points at a real entry even when no name matches.
    const Activity* act = &kActivities[0];
    for (const Activity& x : kActivities)
        if (a.name() == x.file) act = &x;
    cairo_t* cr = a.cr;
    const double ow = outlineWidth(a), r = a.side() * 0.22;
    Colour base = rgb(act->colour);
    softShadow(cr, a.w / 2, a.h * 0.56, a.w / 2 - ow, a.h / 2 - ow, 0.22);
    roundedRect(cr, ow, ow, a.w - 2 * ow, a.h - 3 * ow, r);
    fillSoft(cr, base, ow);
    // The white glow goes between the coloured base and the emoji, lifting the emoji off a base
    // that may be close to it in colour.
    glow(cr, a.w / 2, a.h * 0.48, a.h * 0.42, withAlpha(rgb(palette::kWhite), 0.75));
    emoji(cr, act->emoji, a.w * 0.2, a.h * 0.1, a.w * 0.6, a.h * 0.74);
    shine(cr, a.w * 0.3, a.h * 0.14, a.w * 0.22, a.h * 0.06, 0.45);
}

// --- buttons --------------------------------------------------------------------------

void drawMenuButton(const Art& a) { drawRoundButton(a, rgb(kOrange), Icon::Menu); }
// The rule table takes functions with a single Art argument, so each button is a small wrapper
// that fixes its colour and icon. This one is registered under two file names.
void drawPreviousButton(const Art& a) { drawRoundButton(a, rgb(kOrange), Icon::Back); }
void drawSettingButton(const Art& a) { drawRoundButton(a, rgb(kOrange), Icon::Gear); }
void drawShareButton(const Art& a) { drawRoundButton(a, rgb(kOrange), Icon::Share); }
void drawSoundOnButton(const Art& a) { drawRoundButton(a, rgb(kOrange), Icon::SoundOn); }
// The off state swaps the orange for a dull brown as well as changing the icon, so the two sound
// buttons differ at a glance.
void drawSoundOffButton(const Art& a) { drawRoundButton(a, rgb(0xC9A58A), Icon::SoundOff); }
void drawLanguageChoiceButton(const Art& a) { drawRoundButton(a, rgb(kBlue), Icon::Globe); }
void drawPlayButton(const Art& a) { drawPillButton(a, rgb(kGreen), Icon::Play); }
void drawCloseButton(const Art& a) { drawRoundButton(a, rgb(kRed), Icon::Close); }

// The variable exists for its initialiser: the call hands the rules over while the program's
// globals are being set up, before main. The names are keys letter for letter, so respelling one
// here would detach its drawing. The %d in a name stands for the picture's number.
const bool registered = registerFamily(
    "interface", {
                     {"QV_Background.png", drawHomeBackground},
                     {"Splash_ipad_Potrait@Normal.png", drawSplash},
                     {"Complete_PopupBg.png", drawDimmer},
                     {"black-bg.png", drawDimmer},
                     {"panel.png", drawPickerPanel},
                     {"PopUp_Box.png", drawPopupBox},
                     {"PopUp_Close.png", drawCloseButton},
                     {"image_title_zorabel.png", drawTitleWord},
                     {"image_title_quenlit.png", drawTitleWord},
                     {"image_title_vistra.png", drawTitleWord},
                     {"image_title_brundo.png", drawTitleWord},
                     {"image_title_wings_panel.png", drawTitleWings},
                     {"animation.png", drawTwinkle},
                     {"Language_%d.png", drawLanguageButton},
                     {"sap-view.png", drawActivityButton},
                     {"Tree_View_Button.png", drawActivityButton},
                     {"make-up.png", drawActivityButton},
                     {"view_cake_decoration_.png", drawActivityButton},
                     {"Dress_View_Button.png", drawActivityButton},
                     {"Music_View_Button.png", drawActivityButton},
                     {"Find_The_Object_View_Button.png", drawActivityButton},
                     {"Paint_View_Button.png", drawActivityButton},
                     {"level_Hair_salon.png", drawActivityButton},
                     {"ms_menu_button.png", drawMenuButton},
                     {"ms_previous_button.png", drawPreviousButton},
                     {"Phse_5_previous_button.png", drawPreviousButton},
                     {"ms_setting_button.png", drawSettingButton},
                     {"ms_share_button.png", drawShareButton},
                     {"ms_sound_on_button.png", drawSoundOnButton},
                     {"ms_sound_off_buton.png", drawSoundOffButton},
                     {"image_mulity_button.png", drawLanguageChoiceButton},
                     {"ms_mulity-button.png", drawLanguageChoiceButton},
                     {"image_play_button.png", drawPlayButton},
                 });

// The localised title words: one rule each, read from the table above.
const bool registeredWords = [] {
    std::vector<Rule> rules;
    // The four "image_title_" rows are skipped because the list above already registers them. Of
    // the table's 44 rows, 40 become rules here. The rfind call with position 0 tests just the
    // start of the name.
    for (const TitleWord& t : kTitleWords)
        if (std::string(t.file).rfind("image_title_", 0) != 0) rules.push_back({t.file, drawTitleWord});
    return registerFamily("title words", rules);
}();

} // namespace
} // namespace assetgen::art
