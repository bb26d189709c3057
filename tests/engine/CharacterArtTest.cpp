// The character's pictures in the built pack: every numbered makeup choice looks its
// own, and the eyes cut out of the makeup's and salon's characters lie over their eye
// whites, where the scenes place them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Image.h"

using namespace eng;

namespace {

const std::string kPack = GAME_TEST_ASSET_DIR;

std::string numbered(const char* pattern, int n) {
    char name[128];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

Image load(const std::string& name) {
    Image img;
    EXPECT_TRUE(img.initWithFile(kPack + "/" + name)) << name;
    return img;
}

// The share of drawn pixels (in either picture) that differ clearly in colour or cover.
double visibleDifference(const Image& a, const Image& b) {
    if (a.getWidth() != b.getWidth() || a.getHeight() != b.getHeight()) return 1;
    size_t drawn = 0, differ = 0;
    const auto& pa = a.pixels();
    const auto& pb = b.pixels();
    for (size_t i = 0; i + 3 < pa.size(); i += 4) {
        if (pa[i + 3] == 0 && pb[i + 3] == 0) continue;
        ++drawn;
        int most = 0;
        for (int c = 0; c < 4; ++c)
            most = std::max(most, std::abs(int(pa[i + c]) - int(pb[i + c])));
        if (most > 24) ++differ;
    }
    return drawn ? double(differ) / double(drawn) : 0;
}

struct Pixel {
    int r, g, b, a;
};

Pixel at(const Image& img, int x, int y) {
    size_t o = img.offset(x, y);
    const auto& p = img.pixels();
    return {p[o], p[o + 1], p[o + 2], p[o + 3]};
}

} // namespace

TEST(CharacterArt, EveryNumberedMakeupChoiceLooksItsOwn) {
    const char* patterns[] = {
        "DressUp_lips_ (%d).png",       "DressUp_blush_ (%d).png",    "DressUp_eye_shadow_ (%d).png",
        "DressUp_eye_color_ (%d).png",  "DressUp_eye_lash_ (%d).png", "Makeup_lips_%d.png",
        "Makeup_blush_%d.png",          "Makeup_eye_shadow_%d.png",   "Makeup_eyecolor_%d.png",
        "Makeup_eye_lash_%d.png",       "Makeup_Thumb_lips%d.png",    "Makeup_Thumb_blush%d.png",
        "Makeup_Thumb_eyeShadow%d.png", "Makeup_Thumb_eyeLash%d.png", "Makeup_Thumb_eyeClr%d.png",
    };
    for (const char* pattern : patterns) {
        SCOPED_TRACE(pattern);
        std::vector<Image> all;
        for (int n = 1; n <= 10; ++n)
            all.push_back(load(numbered(pattern, n)));
        for (int i = 0; i < 10; ++i)
            for (int j = i + 1; j < 10; ++j)
                EXPECT_GT(visibleDifference(all[size_t(i)], all[size_t(j)]), 0.02)
                    << "choices " << i + 1 << " and " << j + 1 << " look alike";
    }
}

TEST(CharacterArt, TheCutOutEyesLieOverTheEyeWhites) {
    // Layer points of each eye's centre and of a point on the cheek below it; the
    // picture boxes as the scenes place them (centre and size).
    struct Box {
        const char* picture;
        double cx, cy, w, h;
        int x(double layerX) const { return int(layerX - (cx - w / 2)); }
        int y(double layerY) const { return int((cy + h / 2) - layerY); }
    };
    struct Case {
        Box character, whites;
        double eyeX[2], eyeY, cheekY;
    };
    const Case cases[] = {
        {{"Makeup_Character.png", 388, 520, 420, 760},
         {"Makeup_character_back_eye.png", 388, 684, 300, 60},
         {273, 500},
         684,
         610},
        {{"Character_Body.png", 384, 405.23, 380, 800},
         {"Character_EyeWhitePart.png", 384.05, 555.87, 260, 60},
         {290.26, 478.93},
         555.87,
         500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character.picture);
        Image body = load(c.character.picture), whites = load(c.whites.picture);
        for (double x : c.eyeX) {
            SCOPED_TRACE(x);
            // Near the eye's middle, off the iris: the character shows the white below.
            for (double dx : {-22.0, 0.0, 22.0}) {
                EXPECT_EQ(at(body, c.character.x(x + dx), c.character.y(c.eyeY)).a, 0);
                Pixel w = at(whites, c.whites.x(x + dx), c.whites.y(c.eyeY));
                EXPECT_EQ(w.a, 255);
                EXPECT_GT(std::min({w.r, w.g, w.b}), 200);
            }
            Pixel cheek = at(body, c.character.x(x), c.character.y(c.cheekY));
            EXPECT_EQ(cheek.a, 255);
            EXPECT_GT(cheek.r, cheek.b);
        }
    }
}
