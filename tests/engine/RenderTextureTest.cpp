// Off-screen pictures: painting and erasing like the colouring canvas, upright
// images, PNG files in the writable folder.
#include <gtest/gtest.h>

#include <fstream>

#include "RenderTestSupport.h"
#include "engine/Layer.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"

using namespace eng;
using rendertest::near;
using rendertest::pixelAt;
using rendertest::Rgba;
using rendertest::solidSprite;

namespace {

const Rgba kClear{0, 0, 0, 0};
// The result is the source plus the destination times one minus the source alpha, so an opaque
// stamp replaces what it covers.
const BlendFunc kPaint{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
// The source colour is multiplied by zero and only its alpha counts: the picture keeps one minus
// that alpha of what it had. An opaque stamp leaves nothing.
const BlendFunc kErase{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha};

// Tests move the brush with stamp() and read the picture back with at(). Stamps take y upwards
// from the bottom, while at() takes image rows from the top, so a stamp at y 70 is found around
// row 30.
class RenderTextureTest : public rendertest::RenderFixture {
protected:
    // A 100 x 100 picture and a white 10 x 10 stamp on the scene, as the canvas has them.
    void SetUp() override {
        // The base set-up has to come first, since the lines below add to `scene`. If the
        // ASSERT_NE fails, gtest skips the test body, so no test runs with a null rt.
        RenderFixture::SetUp();
        rt = RenderTexture::create(100, 100);
        ASSERT_NE(rt, nullptr);
        scene->addChild(rt);
        brush = solidSprite(10, 10, Rgba{255, 255, 255, 255});
        scene->addChild(brush, -1);
    }
    // Draws at once with the brush's current colour, blend and opacity. It is used both between
    // begin() and end() and on its own. A stamp covers 5 units to each side of the point given.
    void stamp(float x, float y) {
        brush->setPosition(x, y);
        rt->drawNode(brush);
    }
    // Takes a new image on every call, so it shows the picture as it is now.
    Rgba at(int x, int y) { return pixelAt(rt->newImage(), x, y); }

    RenderTexture* rt = nullptr;
    Sprite* brush = nullptr;
};

TEST_F(RenderTextureTest, StartsTransparent) {
    EXPECT_TRUE(near(at(50, 50), kClear, 0));
    EXPECT_EQ(rt->getPixelsWide(), 100);
    EXPECT_EQ(rt->getPixelsHigh(), 100);
}

TEST_F(RenderTextureTest, PaintBlendLaysTheBrushColour) {
    brush->setColor(Color3B(220, 29, 65));
    brush->setBlendFunc(kPaint);
    rt->begin();
    // Covers x 25 to 35 and rows 25 to 35 of the image.
    stamp(30, 70);
    rt->end();
    EXPECT_TRUE(near(at(30, 30), Rgba{220, 29, 65, 255}));
    EXPECT_TRUE(near(at(70, 30), kClear, 0));
    // A second colour over the first replaces it where it covers.
    brush->setColor(Color3B(122, 202, 255));
    rt->begin();
    // This stamp covers x 28 to 38, so pixel 26 lies to its left and must keep the first colour.
    stamp(33, 70);
    rt->end();
    EXPECT_TRUE(near(at(35, 30), Rgba{122, 202, 255, 255}));
    EXPECT_TRUE(near(at(26, 30), Rgba{220, 29, 65, 255}));
}

TEST_F(RenderTextureTest, EraseBlendRemovesPaintWhereTheStampIsOpaque) {
    brush->setColor(Color3B(220, 29, 65));
    brush->setBlendFunc(kPaint);
    rt->begin();
    // The 61 stamps overlap into a stroke from x 15 to 85. Whole numbers of this size are exact in
    // a float, so the stamp at 80 is included.
    for (float x = 20; x <= 80; x += 1)
        stamp(x, 50);
    rt->end();
    ASSERT_TRUE(near(at(50, 50), Rgba{220, 29, 65, 255}));
    brush->setBlendFunc(kErase);
    rt->begin();
    // Only x 45 to 55 is erased: alpha becomes 255 * (1 - 255/255) = 0 there, and the stroke at
    // pixel 25 stays as it was.
    stamp(50, 50);
    rt->end();
    EXPECT_EQ(at(50, 50).a, 0);
    EXPECT_TRUE(near(at(25, 50), Rgba{220, 29, 65, 255}));
    // Erasing where nothing was painted leaves it transparent.
    rt->begin();
    stamp(50, 90);
    rt->end();
    EXPECT_EQ(at(50, 10).a, 0);
}

TEST_F(RenderTextureTest, HalfOpaqueEraserTakesHalfThePaint) {
    brush->setBlendFunc(kPaint);
    stamp(50, 50);
    brush->setBlendFunc(kErase);
    // The brush's opacity becomes the source alpha, so the paint keeps 255 * (1 - 128/255) = 127.
    // Neither stamp is inside a begin() and end() pair.
    brush->setOpacity(128);
    stamp(50, 50);
    EXPECT_NEAR(at(50, 50).a, 127, 2);
}

TEST_F(RenderTextureTest, RemembersTheBlendOfTheLastSpriteDrawn) {
    EXPECT_FALSE(rt->hasDrawnSprite());
    // Before any sprite has been drawn, the premultiplied blend is reported.
    EXPECT_EQ(rt->lastBlendFunc(), BlendFunc::premultiplied());
    brush->setBlendFunc(kErase);
    stamp(50, 50);
    EXPECT_TRUE(rt->hasDrawnSprite());
    EXPECT_EQ(rt->lastBlendFunc(), kErase);
    // A tree handed over whole does not count as a sprite.
    rt->drawNode(scene);
    EXPECT_EQ(rt->lastBlendFunc(), kErase);
    brush->setBlendFunc(kPaint);
    stamp(50, 50);
    EXPECT_EQ(rt->lastBlendFunc(), kPaint);
}

TEST_F(RenderTextureTest, ImageFollowsEveryEnd) {
    brush->setBlendFunc(kPaint);
    brush->setColor(Color3B(0, 0, 255));
    rt->begin();
    stamp(20, 20);
    rt->end();
    EXPECT_TRUE(near(pixelAt(rt->image(), 20, 80), Rgba{0, 0, 255, 255}));
    // The image has already been read once, so this second round shows that image() follows later
    // drawing and does not hold on to its first result. The last check compares it with newImage()
    // byte for byte.
    rt->begin();
    stamp(70, 20);
    rt->end();
    EXPECT_TRUE(near(pixelAt(rt->image(), 70, 80), Rgba{0, 0, 255, 255}));
    EXPECT_EQ(rt->image().pixels(), rt->newImage().pixels());
}

TEST_F(RenderTextureTest, ImageIsUpright) {
    // A stamp near the top of the picture shows in its top rows.
    brush->setBlendFunc(kPaint);
    rt->begin();
    // The stamp covers y 88 to 98, which is rows 2 to 12. In a picture stored upside down it would
    // cover rows 88 to 98 instead, and the check of row 95 would find it.
    stamp(50, 93);
    rt->end();
    Image img = rt->newImage();
    EXPECT_EQ(pixelAt(img, 50, 4).a, 255);
    EXPECT_EQ(pixelAt(img, 50, 95).a, 0);
}

TEST_F(RenderTextureTest, NodesAreDrawnWithTheirWorldTransform) {
    Node* parent = Node::create();
    parent->setPosition(40, 10);
    parent->setScale(2);
    scene->addChild(parent);
    Sprite* child = solidSprite(10, 10, Rgba{0, 255, 0, 255});
    // The parent's scale applies to the offset as well: 40 + 2 * 10 = 60 and 10 + 2 * 10 = 30. The
    // doubled sprite covers x 50 to 70 and rows 60 to 80, so (51, 61) is just inside its top left
    // corner and x 45 is outside.
    child->setPosition(10, 10); // world (60, 30), 20 x 20
    parent->addChild(child);
    rt->begin();
    rt->drawNode(child);
    rt->end();
    EXPECT_TRUE(near(at(60, 70), Rgba{0, 255, 0, 255}));
    EXPECT_TRUE(near(at(51, 61), Rgba{0, 255, 0, 255}));
    EXPECT_EQ(at(45, 70).a, 0);
}

TEST_F(RenderTextureTest, ClearFillsTheWholePicture) {
    // The components run from 0 to 1, so 1 becomes 255. Opposite corners are compared with
    // tolerance 0, and clear() then works outside begin() and end() too.
    rt->beginWithClear(1, 0, 0, 1);
    rt->end();
    EXPECT_TRUE(near(at(0, 0), Rgba{255, 0, 0, 255}, 0));
    EXPECT_TRUE(near(at(99, 99), Rgba{255, 0, 0, 255}, 0));
    rt->clear(0, 0, 0, 0);
    EXPECT_TRUE(near(at(50, 50), kClear, 0));
}

TEST_F(RenderTextureTest, ShowsItsPictureCentredOnItsPosition) {
    brush->setBlendFunc(kPaint);
    brush->setColor(Color3B(255, 0, 0));
    stamp(50, 50);
    // The 100 x 100 picture now covers x 150 to 250 on the scene, with the stamp at its centre. At
    // x 170 the picture is there but unpainted, so the black background shows through. The brush
    // itself is still on the scene at (50, 50), away from both probes.
    rt->setPosition(200, 300);
    EXPECT_TRUE(near(probe(200, 300), Rgba{255, 0, 0, 255}));
    EXPECT_TRUE(near(probe(170, 300), Rgba{0, 0, 0, 255}));
    // The picture's sprite shows the same.
    Sprite* s = rt->getSprite();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(100, 100));
}

TEST_F(RenderTextureTest, SaveToFileWritesAPngThatReadsBack) {
    rendertest::TempFolder folder;
    brush->setBlendFunc(kPaint);
    brush->setColor(Color3B(10, 200, 30));
    stamp(20, 80);
    // The name is taken relative to the writable folder, which TempFolder has set, so the file can
    // be read back from there. The stamp at (20, 80) appears around pixel (20, 20).
    ASSERT_TRUE(rt->saveToFile("Image_Save.png"));
    Image back;
    ASSERT_TRUE(back.initWithFile(folder.file("Image_Save.png")));
    ASSERT_EQ(back.getWidth(), 100);
    ASSERT_EQ(back.getHeight(), 100);
    EXPECT_TRUE(near(pixelAt(back, 20, 20), Rgba{10, 200, 30, 255}));
    EXPECT_EQ(pixelAt(back, 80, 80).a, 0); // alpha is kept
    // A later save replaces the file.
    rt->clear(0, 0, 1, 1);
    ASSERT_TRUE(rt->saveToFile("Image_Save.png"));
    ASSERT_TRUE(back.initWithFile(folder.file("Image_Save.png")));
    EXPECT_TRUE(near(pixelAt(back, 20, 20), Rgba{0, 0, 255, 255}));
}

TEST_F(RenderTextureTest, SaveRefusesNamesOutsideTheWritableFolder) {
    rendertest::TempFolder folder;
    for (const char* name : {"../escape.png", "/tmp/absolute.png", ""}) {
        SCOPED_TRACE(name);
        // The log is emptied for each name, so the count of one line below belongs to this name
        // alone.
        Log::instance().reset();
        EXPECT_FALSE(rt->saveToFile(name));
        EXPECT_EQ(logLinesWith("RenderTexture"), 1);
    }
}

// A zero, a negative and an excessive width or height make create() return null, so callers have
// to check the result.
TEST(RenderTextureSize, RefusesImpossibleSizes) {
    for (auto [w, h] : {std::pair{0, 10}, std::pair{10, -1}, std::pair{100000, 10}}) {
        EXPECT_EQ(RenderTexture::create(w, h), nullptr) << w << " x " << h;
    }
}

} // namespace
