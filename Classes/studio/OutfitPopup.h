#pragma once
// The outfit model of the dress-up scene: four garment slots (dress, top, bottom,
// shoes), each with its choice global, remembered item, completion mark, worn layer,
// popup panel, lock, thumbnails and sounds. One table row per slot drives the panel
// building and the one thumbnail handler (DressUp::garmentThumbTapped).
#include <vector>

#include "engine/Geometry.h"

namespace eng {
class Layer;
class Sprite;
class MenuItemImage;
class ParticleSystem;
} // namespace eng
class DressUp;
class PassThroughMenu;

// Which garment layers a choice in the slot shows and hides.
enum class GarmentLook { Dress, TopAndBottom, Shoes };

struct GarmentSlot {
    const char* name;
    int* choice;       // Dress_var, Top_var, Bottom_var, Shoes_var
    int preValueIndex; // entry of preValue holding the item last chosen
    int completeIndex; // entry of complete_dressup
    eng::Sprite* DressUp::*worn;
    const char* wornPattern;  // "%d" is the item number
    const char* thumbPattern; // "%d" is the item number
    eng::Layer* DressUp::*panel;
    bool DressUp::*lock;
    std::vector<eng::MenuItemImage*> DressUp::*thumbs;
    std::vector<PassThroughMenu*> DressUp::*menus;
    eng::ParticleSystem* DressUp::*burst;
    int tagBase;
    int itemCount;
    GarmentLook look;
    float sparkleDelay; // seconds until particle_method
    const char* choiceSound;
    const char* praise[5];
    const char* voicePrompt; // the side button's prompt
};

enum GarmentSlotId { kSlotDress = 0, kSlotTop = 1, kSlotBottom = 2, kSlotShoes = 3, kGarmentSlotCount = 4 };
extern const GarmentSlot kGarmentSlots[kGarmentSlotCount];

// Grid place of thumbnail n (1-based) of a slot with `itemCount` items.
eng::Vec2 garmentThumbPosition(int itemCount, int n);

// Tag of the delayed close that a choice starts on the popup; a new opening stops it.
constexpr int kDelayedCloseTag = 7301;
