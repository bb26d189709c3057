// Pixels of small scenes drawn by the renderer.
#include <gtest/gtest.h>

#include <vector>

#include "RenderCanvas.h"
#include "RenderTestSupport.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ProgressTimer.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"

using namespace eng;
using rendertest::near;
using rendertest::Rgba;
using rendertest::solidSprite;

namespace {

// near() allows 3 levels of difference per channel by default, so these colours need not be hit
// exactly. Alpha is compared too, and it is 255 here because the finished frame is opaque.
const Rgba kBlack{0, 0, 0, 255};
const Rgba kRed{255, 0, 0, 255};
const Rgba kBlue{0, 0, 255, 255};
const Rgba kWhite{255, 255, 255, 255};

// Each test fills `scene` with nodes and reads single pixels of the result. probe() renders once
// and then answers from that kept frame, so a test that changes a node after its first probe must
// call redraw() first, or it goes on reading the old pixels. frameImage() renders anew on every
// call and needs no redraw().
class RenderScene : public rendertest::RenderFixture {};

TEST_F(RenderScene, EmptySceneIsOpaqueBlack) {
    // The two probes lie near opposite corners of the 768 x 1024 frame: design y 10 is image row
    // 1013 and y 1000 is row 23.
    EXPECT_TRUE(near(probe(10, 10), kBlack));
    EXPECT_TRUE(near(probe(700, 1000), kBlack));
}

// A 40 x 20 sprite at (100, 200) spans x 80 to 120 and y 190 to 210. The red probes sit just
// inside two opposite corners, the black ones 2 units beyond the top and right edges, so an error
// of a few units in size or anchor shows up.
TEST_F(RenderScene, SpriteCoversItsBoxCentredOnItsPosition) {
    Sprite* s = solidSprite(40, 20, kRed);
    s->setPosition(100, 200);
    scene->addChild(s);
    EXPECT_TRUE(near(probe(100, 200), kRed));
    EXPECT_TRUE(near(probe(81, 191), kRed));
    EXPECT_TRUE(near(probe(118, 208), kRed));
    EXPECT_TRUE(near(probe(100, 212), kBlack));
    EXPECT_TRUE(near(probe(122, 200), kBlack));
}

TEST_F(RenderScene, FrameIsUprightWithYUp) {
    // A sprite near the top of the design space lands in the top rows of the image.
    Sprite* s = solidSprite(20, 20, kRed);
    s->setPosition(384, 1000);
    scene->addChild(s);
    Image img = frameImage();
    // Design y 1000 is 1024 - 1000 = 24 rows below the top of the image. Row 1000 on the next line
    // is where the sprite would appear if the frame were upside down.
    EXPECT_TRUE(near(rendertest::pixelAt(img, 384, 24), kRed));
    EXPECT_TRUE(near(rendertest::pixelAt(img, 384, 1000), kBlack));
}

TEST_F(RenderScene, FrameSizeStretchesTheDesignSpace) {
    Sprite* s = solidSprite(20, 20, kRed);
    s->setPosition(384, 512);
    scene->addChild(s);
    Image small(384, 512);
    // The image has half the design size in both directions, so the 20 x 20 sprite at (384, 512)
    // becomes 10 x 10 pixels around (192, 256), covering x 187 to 197. Pixel 200 is therefore
    // black; without the scaling the sprite would reach 202 and cover it.
    Renderer::renderFrame(scene, small, 768, 1024);
    EXPECT_TRUE(near(rendertest::pixelAt(small, 192, 256), kRed));
    EXPECT_TRUE(near(rendertest::pixelAt(small, 192 + 8, 256), kBlack));
}

TEST_F(RenderScene, TintMultipliesEachChannel) {
    Sprite* s = solidSprite(20, 20, kWhite);
    s->setPosition(300, 300);
    // On a white picture the product is the tint itself: 255 * 128 / 255 = 128 in green and 0 in
    // blue.
    s->setColor(Color3B(255, 128, 0));
    scene->addChild(s);
    EXPECT_TRUE(near(probe(300, 300), Rgba{255, 128, 0, 255}));
}

// Opacity 128 gives the sprite a weight of 128/255 and leaves 127/255 for the white below. Red
// over white keeps red at 255, while green and blue fall to 127. The second sprite shows that tint
// and opacity work together: its blue stays at 255 and the other two channels fall to 127.
TEST_F(RenderScene, OpacityBlendsOverWhatIsBelow) {
    scene->addChild(LayerColor::create(Color3B(255, 255, 255), 255));
    Sprite* half = solidSprite(20, 20, kRed);
    half->setPosition(100, 100);
    half->setOpacity(128);
    scene->addChild(half, 1);
    Sprite* tintedHalf = solidSprite(20, 20, kWhite);
    tintedHalf->setPosition(200, 100);
    tintedHalf->setColor(Color3B(0, 0, 255));
    tintedHalf->setOpacity(128);
    scene->addChild(tintedHalf, 1);
    EXPECT_TRUE(near(probe(100, 100), Rgba{255, 127, 127, 255}));
    EXPECT_TRUE(near(probe(200, 100), Rgba{127, 127, 255, 255}));
    EXPECT_TRUE(near(probe(300, 100), kWhite));
}

TEST_F(RenderScene, TranslucentPixelsOfAPictureBlend) {
    scene->addChild(LayerColor::create(Color3B(0, 0, 255), 255));
    // Here the alpha is in the picture and the sprite keeps full opacity. Red contributes 255 * 64
    // / 255 = 64, and the blue layer keeps 255 * 191 / 255 = 191.
    Sprite* s = solidSprite(20, 20, Rgba{255, 0, 0, 64});
    s->setPosition(100, 100);
    scene->addChild(s, 1);
    EXPECT_TRUE(near(probe(100, 100), Rgba{64, 0, 191, 255}));
}

TEST_F(RenderScene, RotationIsClockwiseAboutTheAnchor) {
    // A 100 x 10 bar turned by 90 degrees stands upright.
    Sprite* bar = solidSprite(100, 10, kRed);
    // Upright, the bar covers x 379 to 389 and y 462 to 562. The probes 40 units above and below
    // the centre hit it, and the one 40 units to the right would hit only an unturned bar.
    bar->setPosition(384, 512);
    bar->setRotation(90);
    scene->addChild(bar);
    EXPECT_TRUE(near(probe(384, 552), kRed));
    EXPECT_TRUE(near(probe(384, 472), kRed));
    EXPECT_TRUE(near(probe(424, 512), kBlack));
    // At 45 degrees clockwise the bar's right end points down and right.
    bar->setRotation(45);
    // The probes above left a kept frame with the bar at 90 degrees; without this call the next
    // ones would read that one. The point (28, -28) from the centre is about 39.6 units along the
    // bar, inside its half length of 50, and the mirrored point (28, 28) would be red if the turn
    // went the other way.
    redraw();
    EXPECT_TRUE(near(probe(384 + 28, 512 - 28), kRed));
    EXPECT_TRUE(near(probe(384 + 28, 512 + 28), kBlack));
}

// Turned pictures drawn again under the same mapping come from the samples kept on
// the sprite: the frame must be the one a first draw gives, pixel for pixel, also for
// translucent, tinted, half-hidden and just-changed sprites.
TEST_F(RenderScene, RedrawnTurnedPicturesMatchAFirstDraw) {
    // Red changes with x and green with y, so a sample taken from a wrong place changes the
    // colour. The four outer columns on each side have alpha 100, which brings blending into the
    // comparison as well.
    eng::Image grad(40, 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 40; ++x) {
            uint8_t* p = &grad.pixels()[grad.offset(x, y)];
            p[0] = uint8_t(x * 6);
            p[1] = uint8_t(y * 255 / 299);
            p[2] = 90;
            p[3] = uint8_t(x < 4 || x > 35 ? 100 : 255);
        }
    Sprite* bg = solidSprite(768, 1024, Rgba{30, 60, 90, 255});
    bg->setPosition(384, 512);
    scene->addChild(bg);
    std::vector<Sprite*> strands;
    // The twelve strands mix the cases: fractional positions, angles from -70 to about 80.7
    // degrees and vertical scales from 0.6 to 1.15. Strands 1, 4, 7 and 10 are tinted, 2, 6 and 10
    // are half transparent, so number 10 is both.
    for (int i = 0; i < 12; ++i) {
        Sprite* s = rendertest::spriteOf(grad);
        s->setPosition(60.0f * float(i) + 20.3f, 500.7f - 40.0f * float(i % 3));
        s->setAnchorPoint(Vec2(0.5f, 0.05f));
        s->setRotation(13.7f * float(i) - 70);
        s->setScaleY(0.6f + 0.05f * float(i));
        if (i % 3 == 1) s->setColor(Color3B(219, 0, 168));
        if (i % 4 == 2) s->setOpacity(150);
        scene->addChild(s);
        strands.push_back(s);
    }
    strands.back()->setPosition(770, 1000); // mostly off the frame
    // Dropping rendererData on each strand makes the next frame sample the pictures again. That
    // frame is the reference for a first draw, and it leaves new samples behind for the frames
    // that follow.
    auto fresh = [&] {
        for (Sprite* s : strands)
            s->rendererData.reset();
        return frameImage();
    };
    const eng::Image first = fresh();
    // These passes reset nothing, so they draw from what the first frame kept. The comparison is
    // exact, without the tolerance of near(), and repeating it would also reveal an error that
    // builds up from frame to frame.
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_TRUE(frameImage().pixels() == first.pixels());
    }
    // A sprite turned further is sampled anew.
    strands[3]->setRotation(strands[3]->getRotation() + 5);
    strands[4]->setColor(Color3B(10, 200, 30));
    strands[5]->setOpacity(60); // opacity is applied when compositing, not kept
    // Drawn without a reset, so the renderer itself has to notice the new angle and tint. The
    // checks below first make sure the changes are visible at all, then that redrawn, freshly
    // sampled and just-changed frames agree; samples kept from before the change would break that
    // agreement.
    const eng::Image changed = frameImage();
    EXPECT_FALSE(changed.pixels() == first.pixels());
    EXPECT_TRUE(frameImage().pixels() == fresh().pixels());
    EXPECT_TRUE(frameImage().pixels() == changed.pixels());
}

TEST_F(RenderScene, ScaleAndFlipMapThePicture) {
    // Left half red, right half blue.
    Image img(20, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            // Green is not written, so the red and blue probes also rely on a new Image having 0
            // there.
            uint8_t* p = &img.pixels()[img.offset(x, y)];
            p[0] = x < 10 ? 255 : 0;
            p[2] = x < 10 ? 0 : 255;
            p[3] = 255;
        }
    Sprite* plain = rendertest::spriteOf(img);
    plain->setPosition(100, 100);
    // Scaled by 4, the 20 x 10 picture covers 80 x 40 units, x 60 to 140 here, with the colours
    // meeting at x = 100. The probes 30 units to each side fall well within one half, away from
    // any mixing at the seam.
    plain->setScale(4);
    scene->addChild(plain);
    Sprite* flipped = rendertest::spriteOf(img);
    flipped->setPosition(300, 100);
    flipped->setScale(4);
    // The flip mirrors the picture within its own box, so the sprite still covers x 260 to 340 and
    // only the two colours change places.
    flipped->setFlipX(true);
    scene->addChild(flipped);
    EXPECT_TRUE(near(probe(100 - 30, 100), kRed));
    EXPECT_TRUE(near(probe(100 + 30, 100), kBlue));
    EXPECT_TRUE(near(probe(300 - 30, 100), kBlue));
    EXPECT_TRUE(near(probe(300 + 30, 100), kRed));
    EXPECT_TRUE(near(probe(100, 100 + 25), kBlack)); // 10 high x 4 = 40: ends at +20
}

TEST_F(RenderScene, TextureRectShowsOnlyItsPart) {
    Image img(20, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            uint8_t* p = &img.pixels()[img.offset(x, y)];
            p[0] = x < 10 ? 255 : 0;
            p[2] = x < 10 ? 0 : 255;
            p[3] = 255;
        }
    Sprite* s = rendertest::spriteOf(img);
    // The rect picks the right, blue half. The sprite takes the size of the rect, not of the whole
    // picture: 10 * 4 = 40 units, x 80 to 120. Both ends must be blue, and 122 must already be
    // black, where the full picture would reach 140.
    s->setTextureRect(Rect(10, 0, 10, 10));
    s->setPosition(100, 100);
    s->setScale(4);
    scene->addChild(s);
    EXPECT_TRUE(near(probe(100 - 18, 100), kBlue));
    EXPECT_TRUE(near(probe(100 + 18, 100), kBlue));
    EXPECT_TRUE(near(probe(100 + 22, 100), kBlack));
}

// A negative z puts a child behind its own parent, not just behind its siblings. The blue child
// has the same size and place as the red parent, so it would cover the parent entirely if it were
// drawn later. At (190, 190) the small white child, x and y 195 to 205, does not reach, and the
// parent's red must show.
TEST_F(RenderScene, ChildrenBelowZeroDrawUnderTheirParent) {
    Sprite* parent = solidSprite(40, 40, kRed);
    parent->setPosition(200, 200);
    scene->addChild(parent);
    Sprite* under = solidSprite(40, 40, kBlue);
    under->setPosition(20, 20); // parent's centre, in its own space
    parent->addChild(under, -1);
    Sprite* over = solidSprite(10, 10, kWhite);
    over->setPosition(20, 20);
    parent->addChild(over, 1);
    EXPECT_TRUE(near(probe(200, 200), kWhite));
    EXPECT_TRUE(near(probe(190, 190), kRed));
}

// With the same z of 3 the sprite added later is drawn later and covers the earlier one. Raising
// the first to 4 must reorder children that are already on the scene, not only those added
// afterwards.
TEST_F(RenderScene, EqualZKeepsTheOrderOfArrival) {
    Sprite* first = solidSprite(40, 40, kRed);
    first->setPosition(200, 200);
    scene->addChild(first, 3);
    Sprite* second = solidSprite(40, 40, kBlue);
    second->setPosition(200, 200);
    scene->addChild(second, 3);
    EXPECT_TRUE(near(probe(200, 200), kBlue));
    first->setZOrder(4);
    redraw();
    EXPECT_TRUE(near(probe(200, 200), kRed));
}

// Four ways for a sprite to leave no pixels: a hidden ancestor, a zero scale, a position far off
// the frame and a scale too small to see. The inHidden sprite is itself visible, so only the state
// of its parent can suppress it.
TEST_F(RenderScene, HiddenSubtreesAndZeroScalesDrawNothing) {
    Node* hidden = Node::create();
    hidden->setVisible(false);
    scene->addChild(hidden);
    Sprite* inHidden = solidSprite(40, 40, kRed);
    inHidden->setPosition(100, 100);
    hidden->addChild(inHidden);
    Sprite* flat = solidSprite(40, 40, kRed);
    flat->setPosition(300, 100);
    // A scale of 0 has no inverse, so there is no mapping from frame pixels back to the picture.
    flat->setScale(0);
    scene->addChild(flat);
    Sprite* parked = solidSprite(40, 40, kRed);
    // This far out the coordinates exceed the 16.16 fixed-point range of pixman's transforms,
    // which ends near 32768. No probe looks for the sprite; the frame just has to be drawn with it
    // present.
    parked->setPosition(1e8f, 1e8f);
    scene->addChild(parked);
    Sprite* tiny = solidSprite(40, 40, kRed);
    tiny->setPosition(500, 100);
    // The sprite is 0.00004 units wide, and the inverse scale of 1,000,000 is again beyond 16.16
    // fixed point.
    tiny->setScale(1e-6f);
    scene->addChild(tiny);
    EXPECT_TRUE(near(probe(100, 100), kBlack));
    EXPECT_TRUE(near(probe(300, 100), kBlack));
    EXPECT_TRUE(near(probe(500, 100), kBlack));
}

TEST_F(RenderScene, OpacityCascadesOnlyBelowCascadingParents) {
    struct Case {
        bool cascade;
        Rgba child;
    };
    // With cascading, the parent's 128 is applied to the child, and red over black comes to about
    // half, 127 within the tolerance. Without it the child keeps its full 255, although its parent
    // is half transparent.
    const Case cases[] = {{true, Rgba{127, 0, 0, 255}}, {false, kRed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cascade ? "cascading parent" : "plain parent");
        // The cases share one scene, so the nodes of the previous case have to go before the next
        // is built, and redraw() below drops its frame.
        scene->removeAllChildren();
        Node* parent = Node::create();
        parent->setOpacity(128);
        parent->setCascadeOpacityEnabled(c.cascade);
        scene->addChild(parent);
        Sprite* child = solidSprite(20, 20, kRed);
        child->setPosition(100, 100);
        parent->addChild(child);
        redraw();
        EXPECT_TRUE(near(probe(100, 100), c.child));
    }
}

TEST_F(RenderScene, LayerColorFillsItsContentRect) {
    LayerColor* l = LayerColor::create(Color3B(0, 255, 0), 255, 100, 50);
    // Unlike a sprite, the layer is placed by its bottom left corner: 100 x 50 at (10, 20) covers
    // x 10 to 110 and y 20 to 70. The probes lie 2 units inside two opposite corners and 2 units
    // outside the right and top edges.
    l->setPosition(10, 20);
    scene->addChild(l);
    EXPECT_TRUE(near(probe(12, 22), Rgba{0, 255, 0, 255}));
    EXPECT_TRUE(near(probe(108, 68), Rgba{0, 255, 0, 255}));
    EXPECT_TRUE(near(probe(112, 40), kBlack));
    EXPECT_TRUE(near(probe(50, 72), kBlack));
}

TEST_F(RenderScene, SpriteBatchDrawsItsSprites) {
    // The batch's own picture comes from a file; its children are what shows.
    rendertest::TempFolder folder;
    // TempFolder makes its folder the search path, so the bare name given to create() finds this
    // file. The file must be written before the batch is created.
    ASSERT_TRUE(rendertest::solidImage(8, 8, kBlue).saveToPng(folder.file("batch.png")));
    SpriteBatchNode* batch = SpriteBatchNode::create("batch.png", 4);
    ASSERT_NE(batch, nullptr);
    scene->addChild(batch);
    Sprite* s = Sprite::createWithTexture(batch->getTexture());
    s->setPosition(150, 150);
    // Scaled by 3, the 8 x 8 picture covers 24 x 24 units, up to y = 162, so the probe at 170 is
    // outside it.
    s->setScale(3);
    batch->addChild(s, 0, 7);
    EXPECT_TRUE(near(probe(150, 150), kBlue));
    EXPECT_TRUE(near(probe(150, 170), kBlack));
}

TEST_F(RenderScene, MissingPictureShowsThePlaceholder) {
    // The new folder is the only search path and holds no files, so the lookup has to fail.
    // create() still returns a usable sprite, and the failure is reported in a single log line.
    rendertest::TempFolder folder;
    Sprite* s = Sprite::create("no such picture.png");
    ASSERT_NE(s, nullptr);
    s->setPosition(200, 200);
    scene->addChild(s);
    // The placeholder is a checker board: some pixels of it are magenta.
    int magenta = 0;
    // Sixteen probes, 4 units apart, cross the middle of the placeholder. At least four have to be
    // magenta, which leaves the size of the board's squares open.
    for (int dx = -30; dx <= 30; dx += 4)
        if (near(probe(200.0f + float(dx), 200), Rgba{255, 0, 255, 255}, 10)) ++magenta;
    EXPECT_GT(magenta, 3);
    EXPECT_EQ(logLinesWith("no such picture.png"), 1);
}

TEST_F(RenderScene, ScrollViewClipsItsContentToTheViewRect) {
    struct Case {
        bool clipping;
        Rgba outside;
    };
    const Case cases[] = {{true, kBlack}, {false, kRed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipping ? "clipping" : "not clipping");
        scene->removeAllChildren();
        ScrollView* sv = ScrollView::create(Size(100, 100));
        sv->setPosition(200, 200);
        sv->setClippingToBounds(c.clipping);
        scene->addChild(sv);
        Sprite* big = solidSprite(400, 400, kRed);
        // The view covers 200 to 300 in both directions. The sprite's centre lands at (250, 250),
        // so its 400 units reach from 50 to 450, far beyond the view on all sides. The probes at x
        // 190 and y 310 are thus over the sprite but outside the view, and only clipping can make
        // them black.
        big->setPosition(50, 50);
        sv->getContainer()->addChild(big);
        redraw();
        EXPECT_TRUE(near(probe(250, 250), kRed));
        EXPECT_TRUE(near(probe(202, 298), kRed));
        EXPECT_TRUE(near(probe(190, 250), c.outside));
        EXPECT_TRUE(near(probe(250, 310), c.outside));
    }
}

TEST_F(RenderScene, LabelInksInsideItsBoxInItsColour) {
    Label* l = Label::create("Hello World", "Arial", 40);
    ASSERT_NE(l, nullptr);
    l->setPosition(384, 512);
    l->setColor(Color3B(255, 0, 0));
    scene->addChild(l);
    // The box follows from the text and font size, and these minimum sizes keep the scan below
    // from passing on an empty or collapsed label.
    const Size sz = l->getContentSize();
    ASSERT_GT(sz.width, 100);
    ASSERT_GT(sz.height, 30);
    Image img = frameImage();
    int inked = 0, reddish = 0, outside = 0;
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 768; ++x) {
            Rgba p = rendertest::pixelAt(img, x, y);
            bool ink = p.r + p.g + p.b > 60;
            // Image rows count downwards and world y upwards, so the row is turned round; the half
            // moves the point to the pixel's centre. The box is widened by 1 unit on each side for
            // the soft edges of the glyphs.
            float wx = float(x) + 0.5f, wy = 1024.0f - float(y) - 0.5f;
            bool inBox = std::abs(wx - 384) <= sz.width / 2 + 1 && std::abs(wy - 512) <= sz.height / 2 + 1;
            if (ink && inBox) {
                ++inked;
                // Ink means a channel sum above 60. With green and blue at 9 or less, red is then
                // at least 43, so any purely red ink passes the limit of 40, and inked pixels that
                // fail here carry another colour.
                if (p.r > 40 && p.g < 10 && p.b < 10) ++reddish;
            }
            if (ink && !inBox) ++outside;
        }
    EXPECT_GT(inked, 200);
    EXPECT_EQ(reddish, inked);
    EXPECT_EQ(outside, 0);
}

TEST_F(RenderScene, LabelAlignmentPlacesShortLinesInTheBox) {
    struct Case {
        TextAlignment align;
        bool nearLeft, nearRight; // where the short first line's ink lies
    };
    const Case cases[] = {
        {TextAlignment::Left, true, false}, {TextAlignment::Right, false, true}, {TextAlignment::Center, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.align));
        scene->removeAllChildren();
        // The long second line sets the width of the box, which leaves the short first line room
        // to move with the alignment.
        Label* l = Label::create("ab\nmuch longer line", "Arial", 30);
        l->setHorizontalAlignment(c.align);
        l->setPosition(384, 512);
        scene->addChild(l);
        const Size sz = l->getContentSize();
        Image img = frameImage();
        // The starting values lie outside the frame, so the first inked pixel replaces both. If no
        // ink is found, right stays -1 and the ASSERT_GE below stops the test before the edges are
        // compared.
        int left = 768, right = -1;
        // Rows of the first line: the upper half of the box.
        for (int y = int(512 - sz.height / 2) + 2; y < 512 - 2; ++y)
            for (int x = 0; x < 768; ++x) {
                Rgba p = rendertest::pixelAt(img, x, y);
                if (p.r > 60) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        ASSERT_GE(right, 0);
        float boxLeft = 384 - sz.width / 2, boxRight = 384 + sz.width / 2;
        // Ink less than 6 units from an edge counts as touching it. Centred text must touch
        // neither side, which is why both flags are false in that case.
        EXPECT_EQ(float(left) - boxLeft < 6, c.nearLeft) << left << " in " << boxLeft << ".." << boxRight;
        EXPECT_EQ(boxRight - float(right) < 6, c.nearRight) << right << " in " << boxLeft << ".." << boxRight;
    }
}

// The sweep starts at the top and runs clockwise, or the other way when reversed, so each 25
// percent fills one more quadrant. The probes are 30 units sideways and 20 up or down from the
// centre, clear of the quadrant borders: the top right one is about 56 degrees into the sweep,
// well inside the first 90.
TEST_F(RenderScene, RadialProgressShowsTheSweptWedge) {
    struct Case {
        float percentage;
        bool reverse;
        bool topRight, bottomRight, bottomLeft, topLeft;
    };
    const Case cases[] = {
        {25, false, true, false, false, false}, {50, false, true, true, false, false},
        {75, false, true, true, true, false},   {25, true, false, false, false, true},
        {0, false, false, false, false, false}, {100, false, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.percentage << "%" << (c.reverse ? " reversed" : ""));
        scene->removeAllChildren();
        ProgressTimer* pt = ProgressTimer::create(solidSprite(100, 100, kRed));
        pt->setType(ProgressTimerType::Radial);
        pt->setReverseDirection(c.reverse);
        pt->setPercentage(c.percentage);
        pt->setPosition(384, 512);
        scene->addChild(pt);
        redraw();
        EXPECT_TRUE(near(probe(384 + 30, 512 + 20), c.topRight ? kRed : kBlack));
        EXPECT_TRUE(near(probe(384 + 30, 512 - 20), c.bottomRight ? kRed : kBlack));
        EXPECT_TRUE(near(probe(384 - 30, 512 - 20), c.bottomLeft ? kRed : kBlack));
        EXPECT_TRUE(near(probe(384 - 30, 512 + 20), c.topLeft ? kRed : kBlack));
    }
}

TEST_F(RenderScene, BarProgressGrowsFromItsMidpoint) {
    // The music game's bar: midpoint at the bottom, growing upwards only.
    ProgressTimer* pt = ProgressTimer::create(solidSprite(20, 100, kRed));
    pt->setType(ProgressTimerType::Bar);
    // Midpoint y 0 fixes the lower end, and the change rate (0, 1) lets only the height follow the
    // percentage. The midpoint's x of 1 has no effect, since the width does not change. At 40
    // percent the bar, whose full height is y 462 to 562, is filled from 462 to 502: 497 is red
    // and 507 is black.
    pt->setMidpoint(Vec2(1, 0));
    pt->setBarChangeRate(Vec2(0, 1));
    pt->setPercentage(40);
    pt->setPosition(384, 512);
    scene->addChild(pt);
    EXPECT_TRUE(near(probe(384, 512 - 45), kRed));
    EXPECT_TRUE(near(probe(384 - 8, 512 - 15), kRed));
    EXPECT_TRUE(near(probe(384, 512 - 5), kBlack));
    EXPECT_TRUE(near(probe(384, 512 + 30), kBlack));
    // Values above 100 are clamped when set, so the getter returns 100 and the bar is drawn at
    // full height, not beyond it.
    pt->setPercentage(104);
    EXPECT_EQ(pt->getPercentage(), 100);
    redraw();
    EXPECT_TRUE(near(probe(384, 512 + 45), kRed));
}

// The table needs no scene, because the mapping depends on the pair of factors alone. One and
// SrcAlpha as source factor give the same operator, since pixman composites premultiplied colours,
// where the source has already been multiplied by its alpha. OUT_REVERSE keeps the destination
// times one minus the source alpha, which is erasing.
TEST(RenderBlend, GlPairsMapToTheirOperators) {
    using F = BlendFactor;
    struct Case {
        BlendFunc f;
        pixman_op_t op;
    };
    const Case cases[] = {
        {{F::One, F::OneMinusSrcAlpha}, PIXMAN_OP_OVER},
        {{F::SrcAlpha, F::OneMinusSrcAlpha}, PIXMAN_OP_OVER},
        {{F::SrcAlpha, F::One}, PIXMAN_OP_ADD},
        {{F::One, F::One}, PIXMAN_OP_ADD},
        {{F::Zero, F::OneMinusSrcAlpha}, PIXMAN_OP_OUT_REVERSE},
        {{F::DstColor, F::Zero}, PIXMAN_OP_MULTIPLY},
        {{F::SrcColor, F::DstColor}, PIXMAN_OP_OVER}, // no pixman twin: normal blending
    };
    for (const Case& c : cases)
        EXPECT_EQ(render::pixmanOperatorFor(c.f), c.op);
}

TEST_F(RenderScene, AdditiveBlendBrightens) {
    scene->addChild(LayerColor::create(Color3B(100, 0, 0), 255));
    Sprite* s = solidSprite(20, 20, Rgba{100, 100, 0, 255});
    s->setPosition(100, 100);
    // Adding sums the channels instead of covering what is below: red is 100 + 100 = 200 and green
    // 0 + 100 = 100. Normal blending of this opaque sprite would leave red at 100.
    s->setBlendFunc(BlendFunc::additive());
    scene->addChild(s, 1);
    EXPECT_TRUE(near(probe(100, 100), Rgba{200, 100, 0, 255}));
}

TEST_F(RenderScene, PageTurnShowsBothScenesWhileItRuns) {
    struct Case {
        bool backwards;
        Rgba left, right; // half way through
    };
    // Forwards the old (red) page turns away to the left spine; backwards the new (blue)
    // page turns in from it.
    const Case cases[] = {{false, kRed, kBlue}, {true, kBlue, kRed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.backwards ? "backwards" : "forwards");
        Scene* old = Scene::create();
        Sprite* oldBg = solidSprite(768, 1024, kRed);
        oldBg->setPosition(384, 512);
        old->addChild(oldBg);
        // frameImage() draws the director's running scene, so the probes see the replaced scenes
        // and the transition without going through `scene`. The two frames let the red scene take
        // over before the page turn starts from it.
        director()->replaceScene(old);
        frames(2);
        Scene* next = Scene::create();
        Sprite* newBg = solidSprite(768, 1024, kBlue);
        newBg->setPosition(384, 512);
        next->addChild(newBg);
        director()->replaceSceneWithPageTurn(next, 1.0f, c.backwards);
        // At 60 frames a second, 31 frames are about 0.52 s of the 1 s turn, just past the middle,
        // where each scene still holds one side of the frame.
        frames(31);
        ASSERT_TRUE(director()->isInTransition());
        redraw();
        EXPECT_TRUE(near(probe(100, 512), c.left, 10));
        EXPECT_TRUE(near(probe(700, 512), c.right, 10));
        // This makes 71 frames in all, more than the 60 the turn lasts. Afterwards the new scene
        // fills both sides, whichever way the page turned.
        frames(40);
        ASSERT_FALSE(director()->isInTransition());
        redraw();
        EXPECT_TRUE(near(probe(100, 512), kBlue));
        EXPECT_TRUE(near(probe(700, 512), kBlue));
    }
}

} // namespace
