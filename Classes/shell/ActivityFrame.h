#pragma once
// What every activity scene builds the same way: the menu button that leads back to
// the activity picker, the back key's way out, and the opening calls to the Java side.
#include "engine/MenuItem.h"

namespace eng {
class Layer;
class Menu;
class MenuItemImage;
class Node;
class ParticleSystem;
} // namespace eng

class SettingPanel;

namespace ActivityFrame {
// "ms_menu_button.png", tag 1001, scale avg, in a menu at design (80, 960), z 505.
eng::MenuItemImage* addMenuButton(eng::Layer* layer, const eng::MenuCallback& callback, eng::Menu** menuOut);
// The menu button's way out: stop the effects, "other button.mp3", back key off, a
// 0.04 s bounce of the button to 0.8 of (scaleX, scaleY) and back, and the picker.
void leaveByMenuButton(eng::Layer* layer, eng::MenuItemImage* button, float scaleX, float scaleY);
// The back key's way out: stop the effects, play `sound`, the picker; no bounce.
void leaveByBackKey(const char* sound);
// Home popup off, "more" button hidden, then the analytics report of the class.
void reportScreen(const char* className);
// The delete badges of placed objects: for tags 0..lastTag, the tag-1 child of the
// layer's child with that tag (parked objects included).
void setBadgesVisible(eng::Node* layer, int lastTag, bool visible);
// The completion step on a scene's parked panel: panelState 1, Setting() (it opens off
// screen) and its menu item pulsing to 1.2 x (sx, sy) and back in 0.2 s each, for ever.
// Null does nothing.
void runCompletionStep(SettingPanel* panel);
// A "Blast.plist" burst at the design centre (384, 512), scaled (sx, sy), emitting for
// `duration` seconds, as a child of `parent` at z.
eng::ParticleSystem* addCentreBlast(eng::Node* parent, float duration, int z);
} // namespace ActivityFrame
