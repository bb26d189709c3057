// Pictures: PNG reading and writing (also of broken files), premultiplied textures,
// the shared texture cache with its placeholder for missing files, and sprites.
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "CoreTestSupport.h"
#include "TempDir.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace {
using coretest::CoreFixture;

// Fills the picture in steps of four bytes, one pixel in red, green, blue, alpha order. The values
// are stored as given, so a caller passing an alpha below 255 gets straight, not premultiplied,
// colours.
eng::Image solid(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    eng::Image img(w, h);
    for (size_t i = 0; i < img.pixels().size(); i += 4) {
        img.pixels()[i] = r;
        img.pixels()[i + 1] = g;
        img.pixels()[i + 2] = b;
        img.pixels()[i + 3] = a;
    }
    return img;
}

// Each test gets its own temporary folder as the sole search path, so a bare name such as
// "wide.png" resolves to a file written here. Files are written through the full path in dir.
class TextureTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        const std::string tmpl = testsupport::makeTempDir("coretex");
        ASSERT_FALSE(tmpl.empty());
        // The trailing slash matters: every path below is built as dir + name.
        dir = std::string(tmpl) + "/";
        // FileUtils is a shared instance, so its search paths are kept here and put back in
        // TearDown.
        savedPaths = eng::FileUtils::getInstance()->getSearchPaths();
        eng::FileUtils::getInstance()->setSearchPaths({dir});
        ASSERT_TRUE(solid(40, 30, 255, 0, 0, 255).saveToPng(dir + "wide.png"));
        ASSERT_TRUE(solid(80, 10, 0, 255, 0, 255).saveToPng(dir + "flat.png"));
    }
    void TearDown() override {
        CoreFixture::TearDown();
        eng::FileUtils::getInstance()->setSearchPaths(savedPaths);
        std::string cmd = "rm -rf '" + dir + "'";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
    }
    void writeBytes(const std::string& name, const std::string& bytes) {
        std::ofstream(dir + name, std::ios::binary) << bytes;
    }
    eng::TextureCache* cache() { return director()->getTextureCache(); }
    std::string dir;
    std::vector<std::string> savedPaths;
};

TEST_F(TextureTest, PngRoundTripKeepsEveryPixel) {
    eng::Image img(3, 2);
    // The 24 bytes get the values 0 to 253, all different, so a swapped channel or row would show.
    // The alphas vary as well (33, 77, up to 253), so colours scaled by alpha on the way would not
    // compare equal.
    for (size_t i = 0; i < img.pixels().size(); ++i)
        img.pixels()[i] = uint8_t(i * 11);
    ASSERT_TRUE(img.saveToPng(dir + "rt.png"));
    eng::Image back;
    ASSERT_TRUE(back.initWithFile(dir + "rt.png"));
    EXPECT_EQ(back.getWidth(), 3);
    EXPECT_EQ(back.getHeight(), 2);
    EXPECT_EQ(back.pixels(), img.pixels());
}

TEST_F(TextureTest, PngWithoutAlphaIsOpaque) {
    // The false leaves alpha out of the file: the 7 is lost and reads back as 255, while the red
    // of 10 comes back unscaled.
    ASSERT_TRUE(solid(2, 2, 10, 20, 30, 7).saveToPng(dir + "rgb.png", false));
    eng::Image back;
    ASSERT_TRUE(back.initWithFile(dir + "rgb.png"));
    EXPECT_EQ(back.pixels()[0], 10);
    EXPECT_EQ(back.pixels()[3], 255);
}

TEST_F(TextureTest, BrokenPngDataFailsWithOneLogLine) {
    std::string good;
    ASSERT_TRUE(eng::FileUtils::readFile(dir + "wide.png", good));
    // The 33 bytes of the last case are the 8-byte signature plus the 25-byte IHDR chunk (length
    // 4, type 4, data 13, checksum 4), so the size is known but no pixels follow.
    const std::string cases[] = {
        "",                              // empty
        "not a png at all",              // wrong signature
        good.substr(0, 8),               // signature only
        good.substr(0, good.size() / 2), // truncated in the data
        good.substr(0, 33),              // header only
    };
    // Each case goes in twice, from memory and from a file. The log is cleared between the two, so
    // the single expected line belongs to the file load alone.
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        eng::Image img;
        EXPECT_FALSE(img.initWithPngData(reinterpret_cast<const uint8_t*>(cases[i].data()), cases[i].size()))
            << "case " << i;
        writeBytes("bad.png", cases[i]);
        eng::Log::instance().reset();
        EXPECT_FALSE(img.initWithFile(dir + "bad.png")) << "case " << i;
        EXPECT_EQ(eng::Log::instance().lines().size(), 1u) << "case " << i;
    }
    // A corrupted byte in the middle of the picture data.
    std::string flipped = good;
    // XOR with a nonzero value is certain to change the byte, and the length stays the same, so
    // the load has to fail on the content and not on a short read.
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x5a);
    eng::Image img;
    EXPECT_FALSE(img.initWithPngData(reinterpret_cast<const uint8_t*>(flipped.data()), flipped.size()));
}

TEST_F(TextureTest, TexturePremultipliesAlpha) {
    eng::Texture2D* t = new eng::Texture2D();
    ASSERT_TRUE(t->initWithImage(solid(1, 1, 200, 100, 50, 128), "x"));
    const std::vector<uint8_t>& px = t->premultipliedPixels();
    // Each colour becomes c * a / 255: 200 * 128 / 255 is 100.4, stored as 100, and likewise 50.2
    // gives 50 and 25.1 gives 25. Alpha itself is unchanged.
    EXPECT_EQ(px[0], 100);
    EXPECT_EQ(px[1], 50);
    EXPECT_EQ(px[2], 25);
    EXPECT_EQ(px[3], 128);
    t->release();
}

TEST_F(TextureTest, SpriteTakesItsSizeFromThePicture) {
    eng::Sprite* s = eng::Sprite::create("wide.png");
    EXPECT_EQ(s->getContentSize(), eng::Size(40, 30));
    EXPECT_EQ(s->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(s->getImageFile(), "wide.png");
    EXPECT_FALSE(s->getTexture()->isPlaceholder());
    EXPECT_EQ(s->getBlendFunc(), eng::BlendFunc::premultiplied());
}

TEST_F(TextureTest, TextureSwapKeepsTheRectUnlessAskedToReset) {
    eng::Sprite* s = eng::Sprite::create("wide.png");
    // flat.png is 80 x 10, yet the sprite keeps the 40 x 30 rect of its first picture until the
    // reset variant is called.
    s->setTexture("flat.png");
    EXPECT_EQ(s->getImageFile(), "flat.png");
    EXPECT_EQ(s->getContentSize(), eng::Size(40, 30));
    EXPECT_EQ(s->getTextureRect().size, eng::Size(40, 30));
    s->setTextureAndResetRect(cache()->addImage("flat.png"));
    EXPECT_EQ(s->getContentSize(), eng::Size(80, 10));
}

TEST_F(TextureTest, MissingPictureGivesAPlaceholderAndOneLogLine) {
    eng::Sprite* a = eng::Sprite::create("no such picture.png");
    eng::Sprite* b = eng::Sprite::create("no such picture.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getContentSize(), eng::Size(64, 64));
    EXPECT_TRUE(a->getTexture()->isPlaceholder());
    // Both sprites share one texture, and the second request for the missing name adds no second
    // log line.
    EXPECT_EQ(a->getTexture(), b->getTexture());
    EXPECT_EQ(a->getImageFile(), "no such picture.png");
    EXPECT_EQ(logLinesWith("Failed to load image: no such picture.png"), 1);
    EXPECT_EQ(eng::Log::instance().lines().size(), 1u);
    // The placeholder is a visible checker, never transparent.
    const std::vector<uint8_t>& px = a->getTexture()->premultipliedPixels();
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[3], 255);
    // Red of the ninth pixel in the top row: 0 against 255 at the first pixel, which shows the
    // pattern changes along the row.
    EXPECT_EQ(px[(8 * 4) + 0], 0);
}

TEST_F(TextureTest, CacheSharesByNameAndPurgeKeepsSpritesAlive) {
    eng::Sprite* s = eng::Sprite::create("wide.png");
    scene->addChild(s);
    eng::Texture2D* t = cache()->addImage("wide.png");
    EXPECT_EQ(s->getTexture(), t);
    cache()->addImage("flat.png");
    EXPECT_EQ(cache()->count(), 2u);
    cache()->removeUnusedTextures();
    EXPECT_EQ(cache()->count(), 1u);
    EXPECT_EQ(cache()->textureForKey("flat.png"), nullptr);
    cache()->removeAllTextures();
    EXPECT_EQ(cache()->count(), 0u);
    // The sprite still holds its picture.
    EXPECT_EQ(s->getTexture()->getPixelsWide(), 40);
    // The sprite keeps the old texture alive, so its address cannot be reused and a different
    // pointer proves a fresh load.
    EXPECT_NE(cache()->addImage("wide.png"), t);
}

TEST_F(TextureTest, SpriteBatchHoldsSpritesLookedUpByTag) {
    // The capacity of 4 is a starting size: six sprites go in below and it has to grow.
    eng::SpriteBatchNode* batch = eng::SpriteBatchNode::create("wide.png", 4);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getTexture(), cache()->addImage("wide.png"));
    for (int i = 0; i < 6; ++i)
        batch->addChild(eng::Sprite::createWithTexture(batch->getTexture()), 0, 100 + i);
    // A plain node is not a sprite and is turned away: the count stays at 6 and tag 7 finds
    // nothing.
    batch->addChild(eng::Node::create(), 0, 7);
    EXPECT_EQ(batch->getChildrenCount(), 6u);
    EXPECT_GE(batch->getCapacity(), 6u);
    ASSERT_NE(batch->getChildByTag(103), nullptr);
    EXPECT_EQ(batch->getChildByTag(7), nullptr);
}

TEST_F(TextureTest, BrokenPictureGivesThePlaceholderAndOneLogLineNamingIt) {
    // The explicit length of 16 is needed because the bytes contain zeros; without it the string
    // would end after the 8-byte signature. The file stops right after the IHDR type, before any
    // header data.
    writeBytes("broken.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    writeBytes("empty.png", "");
    for (const char* name : {"broken.png", "empty.png"}) {
        SCOPED_TRACE(name);
        eng::Log::instance().reset();
        EXPECT_TRUE(cache()->addImage(name)->isPlaceholder());
        ASSERT_EQ(eng::Log::instance().lines().size(), 1u);
        EXPECT_EQ(logLinesWith(std::string("Failed to load image: ") + name + " (not a readable PNG)"), 1);
    }
}

TEST_F(TextureTest, OverTheBudgetUnusedTexturesGoOldestFirst) {
    // wide.png is 40x30 (4800 bytes), flat.png 80x10 (3200 bytes).
    ASSERT_TRUE(solid(10, 10, 0, 0, 255, 255).saveToPng(dir + "small.png"));
    const size_t saved = cache()->budgetBytes();
    cache()->setBudgetBytes(100000);
    eng::Sprite* shown = eng::Sprite::create("wide.png");
    ASSERT_NE(shown, nullptr);
    // This reference keeps the sprite, and with it the texture of wide.png, in use through all the
    // trims below.
    shown->retain();
    cache()->addImage("flat.png");
    cache()->addImage("small.png");
    cache()->addImage("flat.png"); // asked for again: now the most recent
    // Four bytes a pixel, 8400 in total; the repeated request for flat.png is not counted twice.
    EXPECT_EQ(cache()->bytes(), 4800u + 3200u + 400u);
    cache()->trimToBudget();
    EXPECT_EQ(cache()->count(), 3u); // under the budget nothing goes

    // The budget is now 8000, so 400 bytes must go. Dropping small.png lands exactly on the
    // budget, which is enough, and flat.png stays.
    cache()->setBudgetBytes(4800 + 3200);
    cache()->trimToBudget();
    // small.png was the least recently asked for; the shown texture never goes.
    EXPECT_EQ(cache()->textureForKey("small.png"), nullptr);
    EXPECT_NE(cache()->textureForKey("flat.png"), nullptr);
    // With no budget at all flat.png goes too, but the texture in use stays, so the total may
    // remain above the budget.
    cache()->setBudgetBytes(0);
    cache()->trimToBudget();
    EXPECT_EQ(cache()->count(), 1u);
    EXPECT_EQ(cache()->textureForKey("wide.png"), shown->getTexture());
    EXPECT_EQ(cache()->bytes(), 4800u);
    // A dropped picture loads again on its next use.
    EXPECT_EQ(cache()->addImage("small.png")->getPixelsWide(), 10);
    shown->release();
    cache()->setBudgetBytes(saved);
}

} // namespace
