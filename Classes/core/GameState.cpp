/*
 * Defines the game's shared globals with their starting values, and can put them back. The slot
 * tables are the one part that needs a saved copy: it is taken while the library loads, before
 * game code can write to them, and resetGameState() copies it back. The functions at the end turn
 * the current window size into scale factors on each call, so they follow a size change without
 * any stored state.
 */
#include "core/GameState.h"

#include <algorithm>
#include <cstring>

#include "engine/Director.h"

// Language
int LanguageID = 0;
bool isMinigameOpen = false;
bool isMinigameComeFromHome = false;

// Scaling
float ScaleingRatio = 0;
float ScalePixels = 0;
bool IsScaleWithAnimation = false;
eng::Size My_ScreenSize;
float I5_Height = 0;

// Sound
bool sound_flag = true;

// Navigation and pagers
int Running_View = 0;
int Character_Selected = 1;
int pageno = 1;
int DrawingPage = 0;
int tree_select_level = 1;
int Touch_Tap = 1;
bool isDrawingTouch = false;
bool scroll_disable = false;
bool towel_touch = false;

// Dress-up and makeup choices
int Dress_var = 0, Top_var = 0, Bottom_var = 0, Shoes_var = 0;
int hair_no = 1, haircut_no = 1, wing_no = 1;
int var_eyeColor = 0, var_lipsColor = 0, var_blush = 0, var_eyeshadow = 0, var_eyeLash = 0, var_earing = 0;
bool complete_dressup[10] = {};
int preValue[20] = {};
int popup_open = 0;
bool isPopupOpen = false, isSubScrlOpen = false, hair_panel_open = false, isWingSet = false, wing_flag = false,
     hair_flag = false;

// Pairs game
int fnd_obj_level = 1;
bool firstLoad = false;

// Card slots of the six pairs-game levels, design units; unused slots stay (0, 0).
// Slot 4 of level 4 sits 9 units below its row on purpose: that is the level's layout.
int array_point1[25][2] = {{242, 758}, {554, 758}, {242, 570}, {554, 570},
                           {242, 385}, {554, 385}, {242, 200}, {554, 200}};
// Ten of the 25 slots are used, in rows of three, two, three and two, with the pairs of two set
// between the columns of three.
int array_point2[25][2] = {{148, 780}, {366, 780}, {594, 780}, {232, 614}, {479, 614},
                           {148, 436}, {366, 436}, {594, 436}, {232, 264}, {479, 264}};
int array_point3[25][2] = {{142, 804}, {372, 804}, {602, 804}, {142, 604}, {372, 604}, {602, 604},
                           {142, 404}, {372, 404}, {602, 404}, {142, 204}, {372, 204}, {602, 204}};
int array_point4[25][2] = {{142, 839}, {372, 839}, {602, 839}, {142, 675}, {372, 684}, {602, 684}, {142, 529},
                           {372, 529}, {602, 529}, {142, 379}, {372, 379}, {602, 379}, {142, 229}, {372, 229}};
// Sixteen slots, four by four, with both columns and rows evenly spaced: 160 units across and 180
// down.
int array_point5[25][2] = {{142, 804}, {302, 804}, {462, 804}, {622, 804}, {142, 624}, {302, 624},
                           {462, 624}, {622, 624}, {142, 444}, {302, 444}, {462, 444}, {622, 444},
                           {142, 264}, {302, 264}, {462, 264}, {622, 264}};
// Eighteen slots: four full rows of four, 150 units apart, and a last row that holds just the two
// left columns.
int array_point6[25][2] = {{142, 804}, {302, 804}, {462, 804}, {622, 804}, {142, 654}, {302, 654},
                           {462, 654}, {622, 654}, {142, 504}, {302, 504}, {462, 504}, {622, 504},
                           {142, 354}, {302, 354}, {462, 354}, {622, 354}, {142, 204}, {302, 204}};

// Per-activity layer handles
SettingPanel *Dressup_setting = nullptr, *Makeup_setting = nullptr, *phase_hairsalon = nullptr,
             *Phase7_setting = nullptr, *TreeView_setting = nullptr, *cakeSetting = nullptr, *Find_setting = nullptr,
             *Music_setting = nullptr, *Phase6_setting = nullptr;
ParticleSetup *partPlay = nullptr, *Makeup_particleViewComplete = nullptr, *ph7_particleViewComplete = nullptr,
              *TreeView_particleViewComplete = nullptr, *particle_putObject = nullptr, *particle = nullptr,
              *particle1 = nullptr, *particle2 = nullptr, *Find_particleViewComplete = nullptr,
              *particle_music = nullptr, *ph6_particleViewComplete = nullptr;

namespace {
// Pristine copies of the slot tables, so a reset undoes any write to them.
struct SlotTables {
    // Indexed by level minus one, then slot, then x or y. The bounds must match the array_point
    // tables, because each memcpy below takes its size from the table and not from this copy.
    int t[6][25][2];
};
SlotTables captureSlotTables() {
    SlotTables s;
    std::memcpy(s.t[0], array_point1, sizeof(array_point1));
    std::memcpy(s.t[1], array_point2, sizeof(array_point2));
    std::memcpy(s.t[2], array_point3, sizeof(array_point3));
    std::memcpy(s.t[3], array_point4, sizeof(array_point4));
    std::memcpy(s.t[4], array_point5, sizeof(array_point5));
    std::memcpy(s.t[5], array_point6, sizeof(array_point6));
    return s;
}
// The static local is filled on the first call and never again, so later writes to the tables
// cannot reach the copy. That first call has to come at load; if it waited for the first reset, it
// would save tables that may already have changed.
const SlotTables& pristineSlotTables() {
    static const SlotTables tables = captureSlotTables();
    return tables;
}
// Taken while the tables still hold their initial data (dynamic initialisation runs
// after the constant data above is in place).
const SlotTables& g_slotTablesAtLoad = pristineSlotTables();
} // namespace

// Resets by hand, name by name, so a global added above must be added here too or its value
// survives the reset.
void resetGameState() {
    LanguageID = 0;
    isMinigameOpen = false;
    isMinigameComeFromHome = false;

    ScaleingRatio = 0;
    ScalePixels = 0;
    IsScaleWithAnimation = false;
    My_ScreenSize = eng::Size();
    I5_Height = 0;

    sound_flag = true;

    Running_View = 0;
    Character_Selected = 1;
    pageno = 1;
    DrawingPage = 0;
    tree_select_level = 1;
    Touch_Tap = 1;
    isDrawingTouch = false;
    scroll_disable = false;
    towel_touch = false;

    Dress_var = Top_var = Bottom_var = Shoes_var = 0;
    hair_no = haircut_no = wing_no = 1;
    var_eyeColor = var_lipsColor = var_blush = var_eyeshadow = var_eyeLash = var_earing = 0;
    std::fill(std::begin(complete_dressup), std::end(complete_dressup), false);
    std::fill(std::begin(preValue), std::end(preValue), 0);
    popup_open = 0;
    isPopupOpen = isSubScrlOpen = hair_panel_open = isWingSet = wing_flag = hair_flag = false;

    fnd_obj_level = 1;
    firstLoad = false;
    // This reference is bound during the file's dynamic initialisation, so a reset must not be
    // called from another file's static initialiser, which may run earlier.
    const SlotTables& s = g_slotTablesAtLoad;
    std::memcpy(array_point1, s.t[0], sizeof(array_point1));
    std::memcpy(array_point2, s.t[1], sizeof(array_point2));
    std::memcpy(array_point3, s.t[2], sizeof(array_point3));
    std::memcpy(array_point4, s.t[3], sizeof(array_point4));
    std::memcpy(array_point5, s.t[4], sizeof(array_point5));
    std::memcpy(array_point6, s.t[5], sizeof(array_point6));

    // The handles are only cleared and the objects behind them are not freed, since these pointers
    // do not own them.
    Dressup_setting = Makeup_setting = phase_hairsalon = Phase7_setting = TreeView_setting = cakeSetting =
        Find_setting = Music_setting = Phase6_setting = nullptr;
    partPlay = Makeup_particleViewComplete = ph7_particleViewComplete = TreeView_particleViewComplete =
        particle_putObject = particle = particle1 = particle2 = Find_particleViewComplete = particle_music =
            ph6_particleViewComplete = nullptr;
}

// The design size turns with the window: 768 units wide in portrait, 1024 in landscape. A 600 x
// 1024 window gives 600 / 768 = 0.78125, and a 1536 x 1024 one gives 1536 / 1024 = 1.5.
float POSX() {
    eng::Size w = eng::Director::getInstance()->getWinSize();
    return w.width < w.height ? w.width / 768.0f : w.width / 1024.0f;
}

// Mirrors POSX(), with 1024 units of height in portrait and 768 in landscape, so 1536 x 1024 gives
// about 1.33. A square window fails the strict test in both functions and is divided by 1024 each
// way.
float POSY() {
    eng::Size w = eng::Director::getInstance()->getWinSize();
    return w.width > w.height ? w.height / 768.0f : w.height / 1024.0f;
}

// For a 600 x 1024 window this is (0.78125 + 1.0) / 2 = 0.890625, a compromise that keeps a
// sprite's proportions when the two axes stretch differently.
float POSAVG() { return (POSX() + POSY()) / 2.0f; }

// A stored 55 is returned as it is, while 0, 0.5 and 150 all give 100; NaN does too, because it
// fails both comparisons.
float effectiveScalePixels() {
    // Only a valid report (1..100) ever lands in ScalePixels; before the first one it is 0.
    return (ScalePixels >= 1.0f && ScalePixels <= 100.0f) ? ScalePixels : 100.0f;
}
