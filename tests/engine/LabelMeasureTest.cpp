// Label sizes measured with the system font.
#include <gtest/gtest.h>

#include "FontCache.h"
#include "RenderTestSupport.h"
#include "engine/Label.h"

using namespace eng;

namespace {

// Checks text measuring against the real Arial face, so the tests depend on a system that has it.
// Labels must take their content size from measureText, and the measured size must follow font
// size, line breaks and later string changes.
class LabelMeasure : public coretest::CoreFixture {};

TEST_F(LabelMeasure, ArialIsFoundThroughTheSystemFonts) { EXPECT_TRUE(font::hasFace("Arial")); }

TEST_F(LabelMeasure, ContentSizeIsTheMeasuredText) {
    Label* l = Label::create("Level 3", "Arial", 30);
    ASSERT_NE(l, nullptr);
    Size measured = measureText("Level 3", "Arial", 30);
    EXPECT_EQ(l->getContentSize(), measured);
    // Loose bounds rather than exact numbers, since glyph metrics can differ a little between font
    // versions.
    EXPECT_GT(measured.width, 60);
    EXPECT_LT(measured.width, 150);
    EXPECT_GT(measured.height, 30);
    EXPECT_LT(measured.height, 40);
    EXPECT_EQ(l->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(LabelMeasure, SizeScalesWithTheFontSize) {
    Size small = measureText("Hello", "Arial", 20), big = measureText("Hello", "Arial", 40);
    EXPECT_NEAR(big.width, 2 * small.width, 0.5);
    EXPECT_NEAR(big.height, 2 * small.height, 0.5);
}

TEST_F(LabelMeasure, LinesStackAndTheWidestCounts) {
    Size one = measureText("short", "Arial", 20);
    Size two = measureText("short\na longer line", "Arial", 20);
    // Height adds up per line, while width comes from the longest line alone.
    EXPECT_NEAR(two.height, 2 * one.height, 0.01);
    EXPECT_EQ(two.width, measureText("a longer line", "Arial", 20).width);
}

TEST_F(LabelMeasure, SetStringFollowsWithTheSize) {
    Label* l = Label::create("", "Arial", 20);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getContentSize().width, 0);
    l->setString("12345");
    EXPECT_EQ(l->getContentSize(), measureText("12345", "Arial", 20));
}

TEST_F(LabelMeasure, NonsenseFontSizesFallBackToTwelve) {
    // Zero, negative, not-a-number and huge sizes all end at 12. NaN fails every ordered
    // comparison, so a plain range check written as a rejection would let it through.
    for (float size : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN(), 1e9f}) {
        Label* l = Label::create("x", "Arial", size);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->getFontSize(), 12) << size;
    }
}

} // namespace
