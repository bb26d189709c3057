// The colouring book's pictures in the built pack: a soft white brush the game can
// tint, leaves in the colours they give, and fourteen different line drawings with
// room to paint between their lines.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "engine/Image.h"
#include "minigames/Phase6_DrawingView.h"

namespace {

const std::string kPack = GAME_TEST_ASSET_DIR;

eng::Image load(const std::string& name) {
    eng::Image img;
    EXPECT_TRUE(img.initWithFile(kPack + "/" + name)) << name;
    return img;
}

// FNV-1a over the pixels: pages with the same drawing hash alike.
uint64_t pixelHash(const eng::Image& img) {
    uint64_t h = 1469598103934665603ull;
    for (uint8_t b : img.pixels())
        h = (h ^ b) * 1099511628211ull;
    return h;
}

const uint8_t* at(const eng::Image& img, int x, int y) {
    return &img.pixels()[(size_t(y) * size_t(img.getWidth()) + size_t(x)) * 4];
}

TEST(ColouringAssets, TheBrushIsASoftWhiteRoundStamp) {
    eng::Image brush = load("ph6_Brush.png");
    ASSERT_GT(brush.getWidth(), 20);
    const int w = brush.getWidth(), h = brush.getHeight(), cx = w / 2, cy = h / 2;
    const uint8_t* centre = at(brush, cx, cy);
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[1], 255);
    EXPECT_EQ(centre[2], 255);
    EXPECT_EQ(centre[3], 255);
    // Round: the corners are empty; soft: alpha falls off gradually towards the rim.
    EXPECT_EQ(at(brush, 0, 0)[3], 0);
    EXPECT_EQ(at(brush, w - 1, h - 1)[3], 0);
    const int between = at(brush, cx + w * 3 / 8, cy)[3];
    EXPECT_GT(between, 20);
    EXPECT_LT(between, 235);
    EXPECT_LT(at(brush, w - 1, cy)[3], 20);
}

TEST(ColouringAssets, EveryLeafShowsTheColourItGivesTheBrush) {
    for (int i = 1; i <= Phase6_DrawingView::kColourCount; ++i) {
        SCOPED_TRACE(i);
        eng::Image leaf = load("ph6_ColorLeaf_" + std::to_string(i) + ".png");
        ASSERT_GT(leaf.getWidth(), 0);
        // A point inside the leaf, clear of the printed name.
        const uint8_t* p = at(leaf, leaf.getWidth() / 4, leaf.getHeight() / 2 - 14);
        const eng::Color3B c = Phase6_DrawingView::colourOfLeaf(i);
        EXPECT_EQ(p[0], c.r);
        EXPECT_EQ(p[1], c.g);
        EXPECT_EQ(p[2], c.b);
        EXPECT_EQ(p[3], 255);
        // Pointed tips: the box's corners stay empty.
        EXPECT_EQ(at(leaf, 0, 0)[3], 0);
    }
}

TEST(ColouringAssets, TheFourteenPagesAreDifferentLineDrawings) {
    std::set<uint64_t> seen;
    for (int i = 1; i <= 14; ++i) {
        SCOPED_TRACE(i);
        eng::Image big = load("drwaingObjectBig_" + std::to_string(i) + ".png");
        ASSERT_GT(big.getWidth(), 0);
        size_t lines = 0, clear = 0;
        for (size_t k = 0; k < big.pixels().size(); k += 4) {
            const uint8_t* p = &big.pixels()[k];
            if (p[3] == 0) ++clear;
            if (p[3] > 128) {
                ++lines;
                EXPECT_LT(p[0], 80) << "lines are dark";
            }
        }
        const size_t total = big.pixels().size() / 4;
        // Lines a child can see, and mostly room between them for the paint.
        EXPECT_GT(lines, total / 100);
        EXPECT_GT(clear, total * 3 / 4);
        EXPECT_TRUE(seen.insert(pixelHash(big)).second) << "page " << i << " repeats an earlier drawing";

        // The picker's page shows the same drawing on a white card.
        eng::Image card = load("drwaingViewPanel_" + std::to_string(i) + ".png");
        const uint8_t* corner = at(card, card.getWidth() / 2, 6);
        EXPECT_EQ(corner[0], 255);
        EXPECT_EQ(corner[3], 255);
    }
}

} // namespace
