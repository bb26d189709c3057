#pragma once
// The game's buttons: round candy buttons with a white icon that says what they do.
// Shared by the home screen, the picker, the popups and every activity's frame.
#include "Style.h"

namespace assetgen::art {

enum class Icon { None, Play, Menu, Gear, Share, SoundOn, SoundOff, Back, Close, Globe, Trash };

// A glossy round button filling the picture's box (an ellipse for a circle picture),
// in `base`, with `icon` in white on it.
void drawRoundButton(const Art& a, Colour base, Icon icon);
// The same as a rounded rectangle (the play button, the pill buttons).
void drawPillButton(const Art& a, Colour base, Icon icon);
// A round button filling the picture's square with a raised rim a shade darker and a
// lighter face, glossed on top (the decorations' buttons); returns the radius of its
// face, the room left for an icon or a picture.
double drawRimmedButton(const Art& a, Colour c);
// The same with `icon` on its face.
void drawRimmedButton(const Art& a, Colour c, Icon icon);
// Only the icon, centred on (cx, cy), `size` pixels across, white with a soft edge of
// `edge` (a darker shade of the button it sits on).
void drawIcon(cairo_t* cr, Icon icon, double cx, double cy, double size, Colour edge);

} // namespace assetgen::art
