#pragma once
// The six colour categories of the makeup scene, one table row each: the category's
// global, face layers and pictures, its panel's thumbnails and none/default picture,
// its done and prompted flags, sparkle points and sounds. One row drives the panel
// building, the touch inside an open panel and the setter of that category.
#include <array>

#include "engine/Geometry.h"
#include "studio/MakeupView.h"

// What the none/default thumbnail adds after closing its panel.
enum class NoneFeedback { Nothing, SparkleSoundAndPraise, SparkleAndSound };

struct ColourCategory {
    int k; // category number 1..6
    const char* name;
    const char* prompt;
    bool MakeupView::*prompted;
    int* choice; // var_eyeColor, ...
    void (MakeupView::*setter)(int);
    eng::Sprite* MakeupView::*layer;
    eng::Sprite* MakeupView::*secondLayer; // the other iris, else null
    const char* wornPattern;               // "%d" is the colour number
    const char* firstPicture;              // the none/default look
    const char* thumbPattern;
    const char* nonePicture;
    std::array<eng::Sprite*, MakeupView::kColours> MakeupView::*thumbs;
    bool MakeupView::*done;
    int pointCount;
    eng::Vec2 points[2];
    const char* sparkleSound;
    NoneFeedback noneFeedback;
};

// Row k - 1 is colour category k.
extern const ColourCategory kColourCategoryTable[MakeupView::kColourCategories];

// Place of thumbnail n (1..10) of a colour panel, design units.
eng::Vec2 colourThumbPosition(int n);
