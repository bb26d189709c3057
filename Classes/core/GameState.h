#pragma once
// The game's shared state: plain globals, one copy for the process, touched only on
// the frame-loop thread. Initial values are those of a freshly loaded library;
// resetGameState() puts them back (tests start from it, as a fresh process does).
#include "engine/Geometry.h"

class SettingPanel;
class ParticleSetup;

// Language
extern int LanguageID;
extern bool isMinigameOpen;
extern bool isMinigameComeFromHome;

// Scaling
extern float ScaleingRatio;
extern float ScalePixels;
extern bool IsScaleWithAnimation;
extern eng::Size My_ScreenSize;
extern float I5_Height;

// Sound
extern bool sound_flag;

// Navigation and pagers
extern int Running_View;
extern int Character_Selected;
extern int pageno;
extern int DrawingPage;
extern int tree_select_level;
extern int Touch_Tap;
extern bool isDrawingTouch;
extern bool scroll_disable;
extern bool towel_touch;

// Dress-up and makeup choices
extern int Dress_var, Top_var, Bottom_var, Shoes_var;
extern int hair_no, haircut_no, wing_no;
extern int var_eyeColor, var_lipsColor, var_blush, var_eyeshadow, var_eyeLash, var_earing;
extern bool complete_dressup[10];
extern int preValue[20];
extern int popup_open;
extern bool isPopupOpen, isSubScrlOpen, hair_panel_open, isWingSet, wing_flag, hair_flag;

// Pairs game
extern int fnd_obj_level;
extern bool firstLoad;
extern int array_point1[25][2], array_point2[25][2], array_point3[25][2], array_point4[25][2],
    array_point5[25][2], array_point6[25][2];

// Per-activity layer handles: valid while their scene runs; nothing frees through them.
extern SettingPanel *Dressup_setting, *Makeup_setting, *phase_hairsalon, *Phase7_setting, *TreeView_setting,
    *cakeSetting, *Find_setting, *Music_setting, *Phase6_setting;
extern ParticleSetup *partPlay, *Makeup_particleViewComplete, *ph7_particleViewComplete,
    *TreeView_particleViewComplete, *particle_putObject, *particle, *particle1, *particle2,
    *Find_particleViewComplete, *particle_music, *ph6_particleViewComplete;

// Puts every global back to its initial value.
void resetGameState();

// Design-space factors from the engine's window size at the moment of use.
float POSX();
float POSY();
// Their mean, for uniform scales.
float POSAVG();

// The percentage of the screen height to keep, for code that applies it: 100 until
// the host has reported a valid percentage, so no screen collapses before that.
float effectiveScalePixels();
