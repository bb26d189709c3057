// The wardrobe's pictures in the built pack: every numbered hairstyle, garment and
// earring looks its own, the hair leaves her eyes and mouth free where the scenes lay
// it, the salon's strands stay pale enough for every dye, and the pictures that lie
// over others keep their middles clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Image.h"

using namespace eng;

namespace {

const std::string kPack = GAME_TEST_ASSET_DIR;

// The picture named by a pattern and its number (a plain name ignores the number).
Image picture(const char* pattern, int n = 0) {
    char name[128];
    std::snprintf(name, sizeof name, pattern, n);
    Image img;
    EXPECT_TRUE(img.initWithFile(kPack + "/" + name)) << name;
    return img;
}

int alphaAt(const Image& img, int x, int y) {
    if (x < 0 || y < 0 || x >= img.getWidth() || y >= img.getHeight()) return 0;
    return img.pixels()[img.offset(x, y) + 3];
}

// What a glance takes in: the picture's colour over a coarse grid of cells (averaged
// with its cover, so shape and colour both count).
struct Look {
    static constexpr int kCells = 12;
    std::vector<double> cells = std::vector<double>(kCells * kCells * 4, 0.0);
    double r = 0, g = 0, b = 0; // the average colour where it is solid
};

Look lookOf(const Image& img) {
    Look l;
    const int w = img.getWidth(), h = img.getHeight();
    const auto& p = img.pixels();
    std::vector<int> count(Look::kCells * Look::kCells, 0);
    size_t solid = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t o = img.offset(x, y);
            const int cell = (y * Look::kCells / h) * Look::kCells + x * Look::kCells / w;
            const double a = p[o + 3] / 255.0;
            for (int c = 0; c < 3; ++c)
                l.cells[size_t(cell * 4 + c)] += p[o + size_t(c)] * a;
            l.cells[size_t(cell * 4 + 3)] += p[o + 3];
            ++count[size_t(cell)];
            if (p[o + 3] > 128) {
                l.r += p[o], l.g += p[o + 1], l.b += p[o + 2];
                ++solid;
            }
        }
    }
    for (size_t i = 0; i < l.cells.size(); ++i)
        l.cells[i] /= std::max(1, count[i / 4]);
    if (solid) l.r /= double(solid), l.g /= double(solid), l.b /= double(solid);
    return l;
}

// Two choices look alike when no cell of the one differs clearly from the other's.
bool lookAlike(const Look& a, const Look& b) {
    double most = 0;
    for (size_t i = 0; i < a.cells.size(); ++i)
        most = std::max(most, std::abs(a.cells[i] - b.cells[i]));
    return most < 16;
}

} // namespace

TEST(WardrobeArt, EveryNumberedChoiceLooksItsOwn) {
    struct Family {
        const char* pattern;
        int count;
    };
    // Wings 50 take the wings off, so only its thumbnail is drawn to be seen.
    const Family families[] = {
        {"Hair_%d.png", 50},
        {"Hair_Cut_%d.png", 50},
        {"makeup_hair_%d.png", 50},
        {"makeup_haircut_%d.png", 50},
        {"Thumb_Hair%d.png", 50},
        {"Thumb_Hair_cut%d.png", 50},
        {"DressUp_dress_ (%d).png", 15},
        {"DressUp_top_ (%d).png", 10},
        {"DressUp_bottom_ (%d).png", 10},
        {"DressUp_shoes_ (%d).png", 20},
        {"DressUp1_wings_%d.png", 49},
        {"Thumb_dress_thumb_ (%d).png", 10},
        {"Thumb_top_thumb_ (%d).png", 10},
        {"Thumb_bottom_thumb_ (%d).png", 10},
        {"Thumb_shoes_thumb_ (%d).png", 20},
        {"Thumb1_WINGS_%d.png", 50},
        {"DressUp_ear_ring_ (%d).png", 10},
        {"Makeup_earing%d.png", 10},
        {"Makeup_Thumb_earing%d.png", 10},
    };
    for (const Family& f : families) {
        SCOPED_TRACE(f.pattern);
        std::vector<Look> looks;
        for (int n = 1; n <= f.count; ++n)
            looks.push_back(lookOf(picture(f.pattern, n)));
        for (int i = 0; i < f.count; ++i)
            for (int j = i + 1; j < f.count; ++j)
                EXPECT_FALSE(lookAlike(looks[size_t(i)], looks[size_t(j)]))
                    << "choices " << i + 1 << " and " << j + 1 << " look alike";
    }
}

TEST(WardrobeArt, HairLeavesHerEyesAndMouthFree) {
    // Layer points of her eyes, nose and mouth, and where each hair picture lies.
    struct Scene {
        const char* mass;
        const char* front;
        double massLeft, massTop, frontLeft, frontTop;
        std::vector<std::pair<double, double>> face;
    };
    const Scene scenes[] = {
        {"Hair_%d.png", "Hair_Cut_%d.png", 218, 1045, 238, 955, {{332, 895}, {384, 895}, {358, 875}, {355, 853}}},
        {"makeup_hair_%d.png",
         "makeup_haircut_%d.png",
         157,
         935,
         177,
         765,
         {{273, 684}, {500, 684}, {388, 600}, {385, 504}}},
    };
    for (const Scene& s : scenes) {
        for (int n = 1; n <= 50; ++n) {
            SCOPED_TRACE("hairstyle " + std::to_string(n));
            const Image mass = picture(s.mass, n), front = picture(s.front, n);
            for (auto [x, y] : s.face) {
                EXPECT_EQ(alphaAt(mass, int(x - s.massLeft), int(s.massTop - y)), 0)
                    << s.mass << " covers (" << x << ", " << y << ")";
                EXPECT_EQ(alphaAt(front, int(x - s.frontLeft), int(s.frontTop - y)), 0)
                    << s.front << " covers (" << x << ", " << y << ")";
            }
        }
    }
}

TEST(WardrobeArt, SalonStrandsArePaleAndNeutralForTheDyes) {
    for (const char* name : {"Straight_Hair_1.png", "Straight_Hair_2.png", "Curl_Hair_1.png", "Curl_Hair_2.png",
                             "Soft_Curl_Hair_1.png", "Soft_Curl_Hair_2.png"}) {
        const Look l = lookOf(picture(name));
        EXPECT_GT(std::min({l.r, l.g, l.b}), 180.0) << name << " is too dark for the dyes to show";
        EXPECT_LT(std::max({l.r, l.g, l.b}) - std::min({l.r, l.g, l.b}), 20.0) << name << " is not neutral";
    }
}

TEST(WardrobeArt, OverlaysKeepTheirMiddlesClear) {
    struct Probe {
        const char* name;
        int x, y;
    };
    // The popups' borders at their middles; the makeup room's front where her head,
    // hair and earrings lie.
    const Probe probes[] = {
        {"PopUp_Background.png", 340, 430},        {"PopUp_thumb_panel.png", 310, 400},
        {"makeup_thumb_panel.png", 320, 380},      {"Makeup_Background front.png", 384, 300},
        {"Makeup_Background front.png", 384, 700}, {"Makeup_Background front.png", 200, 500},
        {"Makeup_Background front.png", 570, 500},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(alphaAt(picture(p.name), p.x, p.y), 0) << p.name << " at (" << p.x << ", " << p.y << ")";
}

TEST(WardrobeArt, SideButtonsLookOnAndOff) {
    for (const char* part : {"hair", "top", "bottom", "dress", "shoes", "wings"}) {
        const std::string off = std::string("SidePanel_") + part + "_off.png",
                          on = std::string("SidePanel_") + part + "_on.png";
        EXPECT_FALSE(lookAlike(lookOf(picture(off.c_str())), lookOf(picture(on.c_str())))) << part;
    }
}
