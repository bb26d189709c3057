// The colouring canvas: strokes stamp the brush into the paint texture along the
// finger's path, the leaves tint it, the eraser takes paint away, and the paint shows
// on screen and in the share picture.
#include <cmath>

#include "ShellTestSupport.h"
#include "minigames/Phase6_DrawingView.h"
#include "shell/ParticleSetup.h"
#include "shell/PassThroughMenu.h"
#include "shell/SettingPanel.h"
#include "shell/view_selection.h"

namespace {

struct Rgba {
    int r, g, b, a;
};

const Rgba kLeaf7{220, 29, 65, 255};

class ColouringCanvasTest : public ShellTest {
protected:
    Phase6_DrawingView* openCanvas(int drawingPage = 0) {
        DrawingPage = drawingPage;
        open(Phase6_DrawingView::scene());
        canvas = running<Phase6_DrawingView>();
        EXPECT_NE(canvas, nullptr);
        return canvas;
    }
    // Panel in at 1.0 s, leaves risen by 3.5 s, eraser in by 2.5 s.
    void waitForPalette() { session->wait(3.6f); }

    // The paint at design point (x, y), origin bottom left.
    Rgba paintAt(float x, float y) const {
        eng::Image img = canvas->paintTexture->newImage();
        return pixel(img, int(x), int(1024 - y));
    }
    static Rgba pixel(const eng::Image& img, int x, int y) {
        const uint8_t* p = &img.pixels()[(size_t(y) * size_t(img.getWidth()) + size_t(x)) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    static bool near(const Rgba& a, const Rgba& b, int tol = 3) {
        return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol &&
               std::abs(a.a - b.a) <= tol;
    }
    size_t paintedPixels() const {
        eng::Image img = canvas->paintTexture->newImage();
        size_t n = 0;
        for (size_t i = 3; i < img.pixels().size(); i += 4)
            n += img.pixels()[i] != 0;
        return n;
    }
    // One fast move from (x1, y1) to (x2, y2), then the lift.
    void stroke(float x1, float y1, float x2, float y2) {
        session->down(0, x1, y1);
        session->tick();
        session->move(0, x2, y2);
        session->tick();
        session->up(0, x2, y2);
        session->tick();
    }
    // Taps leaf `i` (1 to 10) where it stands in the strip.
    void tapLeaf(int i) {
        eng::Rect box = host::HostSession::worldBox(canvas->colourItems[i - 1]);
        session->tap(box.getMidX(), box.getMidY());
    }
    void tapEraser() {
        eng::Rect box = host::HostSession::worldBox(canvas->eraserItem);
        session->tap(box.getMidX(), box.getMidY());
    }
    size_t logCount(const std::string& line) const {
        const auto& lines = eng::Log::instance().lines();
        return size_t(std::count(lines.begin(), lines.end(), line));
    }

    Phase6_DrawingView* canvas = nullptr;
};

TEST_F(ColouringCanvasTest, BuildsThePictureOfThePageChosen) {
    // Pages outside 0..13 cannot reach past the fourteen pictures: they show the first.
    const std::pair<int, const char*> cases[] = {{0, "drwaingObjectBig_1.png"},
                                                 {5, "drwaingObjectBig_6.png"},
                                                 {13, "drwaingObjectBig_14.png"},
                                                 {14, "drwaingObjectBig_1.png"},
                                                 {-1, "drwaingObjectBig_1.png"}};
    for (auto [page, file] : cases) {
        SCOPED_TRACE(page);
        ASSERT_NE(openCanvas(page), nullptr);
        EXPECT_EQ(canvas->lineArt->getImageFile(), file);
        EXPECT_EQ(canvas->lineArt->getParent(), canvas->pageLayer);
        EXPECT_EQ(canvas->paper->getImageFile(), "ph6_Page.png");
    }
}

TEST_F(ColouringCanvasTest, StartsWithATransparentDesignSizedTextureAndAHiddenBrush) {
    openCanvas();
    ASSERT_NE(canvas->paintTexture, nullptr);
    EXPECT_EQ(canvas->paintTexture->getPixelsWide(), 768);
    EXPECT_EQ(canvas->paintTexture->getPixelsHigh(), 1024);
    EXPECT_EQ(canvas->paintTexture->getZOrder(), 2);
    EXPECT_EQ(paintedPixels(), 0u);
    EXPECT_EQ(canvas->brush->getZOrder(), -1);
    EXPECT_EQ(canvas->brush->getScaleX(), 0.0f);
    EXPECT_EQ(canvas->brush->getColor(), eng::Color3B(220, 29, 65));
    EXPECT_EQ(canvas->brush->getBlendFunc(),
              (eng::BlendFunc{eng::BlendFactor::One, eng::BlendFactor::OneMinusSrcAlpha}));
    EXPECT_EQ(canvas->selectedColour, 0);
    EXPECT_TRUE(canvas->paintSoundOn);
    EXPECT_FALSE(canvas->overlay->isVisible());
    EXPECT_EQ(Phase6_setting->getParent(), canvas);
    EXPECT_EQ(ph6_particleViewComplete->getParent(), canvas);
    EXPECT_EQ(javaArgs("sendScreen").back(), "ZorabelQuenlitVistraBrundo_Phase6_DrawingView");
    // The burst at (523, 770) on the next frame.
    session->tick();
    EXPECT_EQ(effects("particle 2.mp3"), 1u);
}

TEST_F(ColouringCanvasTest, StrokesOfTheFirstSecondLeaveNothing) {
    openCanvas();
    stroke(200, 500, 450, 500);
    EXPECT_EQ(paintedPixels(), 0u);
    EXPECT_EQ(effects("paint tap.mp3"), 0u);
}

TEST_F(ColouringCanvasTest, AFastMoveLaysOneStampPerUnitWithNoGaps) {
    openCanvas();
    session->wait(1.1f);
    EXPECT_TRUE(canvas->overlay->isVisible());
    EXPECT_FLOAT_EQ(canvas->brush->getScaleX(), 1.0f);
    // 300 units in one frame: leaf 7's colour all along the path.
    stroke(150, 500, 450, 500);
    for (float x = 152; x <= 450; x += 7) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(near(paintAt(x, 500), kLeaf7));
    }
    // The soft stamp is 56 across: nothing far off the path or past its ends.
    EXPECT_EQ(paintAt(300, 540).a, 0);
    EXPECT_EQ(paintAt(100, 500).a, 0);
    EXPECT_EQ(paintAt(500, 500).a, 0);
    // The last stamp sits on the finger.
    EXPECT_EQ(canvas->brush->getPosition(), eng::Vec2(450, 500));
    EXPECT_EQ(canvas->paintTexture->lastBlendFunc(), canvas->brush->getBlendFunc());
}

TEST_F(ColouringCanvasTest, StampCountFollowsTheDistance) {
    openCanvas();
    session->wait(1.1f);
    const struct {
        eng::Vec2 from, to;
        int stamps;
    } cases[] = {
        {{300, 300}, {300, 300}, 0},    {{300, 300}, {301, 300}, 0},   {{300, 300}, {300.8f, 300.5f}, 0},
        {{300, 300}, {302.5f, 300}, 2}, {{300, 300}, {300, 400}, 100}, {{100, 100}, {400, 500}, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stamps);
        EXPECT_EQ(canvas->stampAlong(c.to, c.from, 0), c.stamps);
    }
}

TEST_F(ColouringCanvasTest, ATouchThatDoesNotMovePaintsNothing) {
    openCanvas();
    session->wait(1.1f);
    session->tap(300, 500);
    stroke(300, 600, 300.5f, 600.5f);
    EXPECT_EQ(paintedPixels(), 0u);
}

TEST_F(ColouringCanvasTest, ALeafTintsTheBrushAndTheEraserClears) {
    openCanvas();
    waitForPalette();
    tapLeaf(3);
    EXPECT_EQ(canvas->selectedColour, 3);
    EXPECT_EQ(canvas->brush->getColor(), eng::Color3B(153, 220, 0));
    stroke(150, 400, 450, 400);
    EXPECT_TRUE(near(paintAt(300, 400), {153, 220, 0, 255}));

    session->wait(0.6f);
    tapEraser();
    EXPECT_EQ(canvas->brush->getBlendFunc(),
              (eng::BlendFunc{eng::BlendFactor::Zero, eng::BlendFactor::OneMinusSrcAlpha}));
    EXPECT_FALSE(canvas->paintSoundOn);
    stroke(300, 300, 300, 500);
    EXPECT_EQ(paintAt(300, 400).a, 0);
    EXPECT_TRUE(near(paintAt(200, 400), {153, 220, 0, 255}));
    EXPECT_EQ(canvas->paintTexture->lastBlendFunc(), canvas->brush->getBlendFunc());

    // Back to paint with the next leaf's colour.
    session->wait(0.8f);
    tapLeaf(5);
    stroke(150, 700, 450, 700);
    EXPECT_TRUE(near(paintAt(300, 700), {255, 240, 0, 255}));
    EXPECT_TRUE(canvas->paintSoundOn);
}

TEST_F(ColouringCanvasTest, EveryLeafGivesItsColour) {
    const eng::Color3B table[10] = {{119, 58, 34}, {255, 211, 155}, {153, 220, 0},  {255, 131, 250}, {255, 240, 0},
                                    {238, 154, 0}, {220, 29, 65},   {161, 26, 211}, {122, 202, 255}, {255, 255, 255}};
    openCanvas();
    waitForPalette();
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(canvas->colourItems[i - 1]->getTag(), 1000 + i);
        EXPECT_EQ(canvas->colourItems[i - 1]->getNormalImage()->getImageFile(),
                  "ph6_ColorLeaf_" + std::to_string(i) + ".png");
        canvas->set_Color(canvas->colourItems[i - 1]);
        EXPECT_EQ(canvas->brush->getColor(), table[i - 1]);
        EXPECT_EQ(Phase6_DrawingView::colourOfLeaf(i), table[i - 1]);
    }
    // Numbers outside the ten leaves never index past the table.
    for (int bad : {0, 11, -3, 1000})
        EXPECT_EQ(Phase6_DrawingView::colourOfLeaf(bad), eng::Color3B(255, 255, 255));
}

TEST_F(ColouringCanvasTest, ASenderThatIsNoLeafChangesNothing) {
    openCanvas();
    waitForPalette();
    canvas->set_Color(canvas->eraserItem);
    canvas->set_Color(nullptr);
    EXPECT_EQ(canvas->selectedColour, 0);
    EXPECT_EQ(canvas->brush->getColor(), eng::Color3B(220, 29, 65));
}

TEST_F(ColouringCanvasTest, TheLeavesRiseIntoTheStripAndTheEraserSlidesIn) {
    openCanvas();
    session->wait(2.05f);
    ASSERT_NE(canvas->paletteView, nullptr);
    EXPECT_EQ(canvas->paletteView->getViewSize(), eng::Size(200, 655));
    EXPECT_EQ(canvas->paletteView->getPosition(), eng::Vec2(662, 173));
    session->wait(1.6f);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(canvas->colourMenus[i - 1]->getPosition(), eng::Vec2(40, 70 + 100 * (i - 1))) << i;
    EXPECT_EQ(canvas->eraserMenu->getPosition(), eng::Vec2(703, 880));
    EXPECT_EQ(canvas->sidePanel->getPosition(), eng::Vec2(703, 500));
}

TEST_F(ColouringCanvasTest, ASecondLeafTapDuringItsBounceOnlyReturnsToPaint) {
    openCanvas();
    waitForPalette();
    tapLeaf(2);
    const size_t taps = effects("tap button.mp3");
    tapEraser();
    ASSERT_FALSE(canvas->paintSoundOn);
    tapLeaf(2);                                     // within the 0.5 s bounce
    EXPECT_EQ(effects("tap button.mp3"), taps + 1); // the eraser's only
    EXPECT_EQ(canvas->brush->getBlendFunc(),
              (eng::BlendFunc{eng::BlendFactor::One, eng::BlendFactor::OneMinusSrcAlpha}));
    EXPECT_EQ(canvas->brush->getColor(), eng::Color3B(255, 211, 155));
    // Intended: the paint sound stays off until a full leaf tap.
    EXPECT_FALSE(canvas->paintSoundOn);
    // The eraser within its 0.7 s bounce does nothing.
    session->wait(1.0f);
    tapEraser();
    const size_t after = effects("tap button.mp3");
    EXPECT_EQ(after, taps + 2);
    session->wait(0.5f);
    tapEraser();
    EXPECT_EQ(effects("tap button.mp3"), after);
}

TEST_F(ColouringCanvasTest, APendingVoiceLineIsNotAskedForTwice) {
    openCanvas();
    waitForPalette();
    const size_t mark = audioMark();
    // Odd: a praise line 2.0 s later (3 is "good color .mp3"); even: a choose line.
    session->queueRandom({1});
    tapLeaf(1);
    session->wait(0.6f);
    session->queueRandom({3});
    tapLeaf(4);
    session->wait(0.6f);
    session->queueRandom({2, 5, 2});
    tapLeaf(6);
    session->wait(2.5f);
    std::vector<std::string> heard;
    for (const std::string& c : audioSince(mark))
        if (c != "playEffect tap button.mp3" && c.rfind("playEffect paint", 0) != 0) heard.push_back(c);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"playEffect fantastic .mp3", "playEffect choose your favorite color .mp3"}));
}

TEST_F(ColouringCanvasTest, ThePaintSoundKeepsToThePaperAndItsPace) {
    openCanvas();
    // Not before the panel comes in.
    stroke(300, 500, 350, 500);
    EXPECT_EQ(effects("paint tap.mp3"), 0u);
    session->wait(1.1f);
    const struct {
        float x, y;
        bool sounds;
    } points[] = {{300, 500, true},  {90, 500, false}, {91, 500, true},   {640, 500, false}, {639, 500, true},
                  {300, 108, false}, {300, 109, true}, {300, 900, false}, {300, 899, true},  {700, 500, false}};
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        const size_t before = effects("paint tap.mp3");
        session->down(0, p.x - 5, p.y);
        session->tick();
        session->move(0, p.x, p.y);
        session->tick();
        session->up(0, p.x, p.y);
        session->tick();
        EXPECT_EQ(effects("paint tap.mp3"), before + (p.sounds ? 1 : 0));
    }
    // Within one stroke at most once per 0.3 s (the last point's timer has run out first).
    session->wait(0.5f);
    const size_t before = effects("paint tap.mp3");
    session->down(0, 200, 500);
    for (int i = 1; i <= 30; ++i) {
        session->tick();
        session->move(0, 200 + 5 * float(i), 500);
    }
    session->tick();
    EXPECT_EQ(effects("paint tap.mp3"), before + 2);
    // A cancelled touch ends the stroke as a lift does: the next one sounds at once.
    session->cancel(0, 350, 500);
    session->tick();
    session->down(0, 300, 500);
    session->tick();
    session->move(0, 310, 500);
    session->tick();
    EXPECT_EQ(effects("paint tap.mp3"), before + 3);
    session->up(0, 310, 500);
    session->tick();
}

TEST_F(ColouringCanvasTest, ThePaintSoundIsOffInEraseMode) {
    openCanvas();
    waitForPalette();
    tapEraser();
    const size_t before = effects("paint tap.mp3");
    stroke(200, 500, 300, 500);
    EXPECT_EQ(effects("paint tap.mp3"), before);
}

TEST_F(ColouringCanvasTest, WithABannerAdThePaintLands66UnitsLowerAndTheStoreIsReadOncePerMove) {
    openCanvas();
    session->wait(1.1f);
    ASSERT_TRUE(session->setDefault("isAdLoaded", "bool", "true"));
    eng::Log::instance().reset();
    stroke(150, 600, 450, 600);
    EXPECT_TRUE(near(paintAt(300, 534), kLeaf7));
    EXPECT_EQ(paintAt(300, 600).a, 0);
    // 300 stamps, one read of the store.
    EXPECT_EQ(logCount("adddddd"), 1u);
    ASSERT_TRUE(session->setDefault("isAdLoaded", "bool", "false"));
    stroke(150, 800, 450, 800);
    EXPECT_TRUE(near(paintAt(300, 800), kLeaf7));
    EXPECT_EQ(logCount("nooooo   adddddd"), 1u);
    // A move too short to stamp has nothing to shift: no read.
    stroke(300, 300, 300.5f, 300.5f);
    EXPECT_EQ(logCount("nooooo   adddddd"), 1u);
}

TEST_F(ColouringCanvasTest, TheScreenAndTheSharePictureShowTheStrokes) {
    openCanvas(2);
    waitForPalette();
    stroke(150, 500, 450, 500);
    // Leaf 9 lies above the strip's window until the strip is dragged down.
    session->drag(702, 700, 702, 300, 10);
    session->wait(0.5f);
    tapLeaf(9);
    ASSERT_EQ(canvas->selectedColour, 9);
    stroke(300, 300, 300, 700);
    session->wait(0.8f);
    tapEraser();
    stroke(150, 300, 250, 300);
    session->wait(0.1f);

    eng::Image frame;
    ASSERT_TRUE(session->renderFrame(frame));
    ASSERT_EQ(frame.getWidth(), 768);
    auto screen = [&](int x, int y) { return pixel(frame, x, 1024 - y); };
    // Red across, blue up and over it; the blue erased nowhere it was not painted.
    EXPECT_TRUE(near(screen(200, 500), {220, 29, 65, 255}, 4));
    EXPECT_TRUE(near(screen(300, 500), {122, 202, 255, 255}, 4));
    EXPECT_TRUE(near(screen(300, 650), {122, 202, 255, 255}, 4));
    // Where the paper shows, it is the paper's colour.
    EXPECT_TRUE(near(screen(200, 700), {255, 253, 246, 255}, 6));

    Phase6_setting->Share();
    eng::Image shot;
    ASSERT_TRUE(shot.initWithFile(session->dataDir() + "/Image_Save.png"));
    ASSERT_EQ(shot.getWidth(), 768);
    EXPECT_TRUE(near(pixel(shot, 200, 1024 - 500), {220, 29, 65, 255}, 4));
    EXPECT_TRUE(near(pixel(shot, 300, 1024 - 650), {122, 202, 255, 255}, 4));
}

TEST_F(ColouringCanvasTest, MenuButtonAndBackKeyLeaveForThePicker) {
    openCanvas();
    EXPECT_EQ(canvas->menuButton->getTag(), 1001);
    EXPECT_FLOAT_EQ(canvas->menuButton->getScaleY(), 0.8f);
    canvas->method_level(canvas->menuButton);
    EXPECT_EQ(effects("other button.mp3"), 1u);
    session->tick(2);
    EXPECT_NE(running<view_selection>(), nullptr);

    openCanvas();
    session->back();
    session->tick(2);
    EXPECT_EQ(effects("Other button.mp3"), 1u);
    EXPECT_NE(running<view_selection>(), nullptr);
}

TEST_F(ColouringCanvasTest, TheDumpShowsTheToolAndThePaint) {
    openCanvas();
    nlohmann::json c = session->dump()["canvas"];
    EXPECT_EQ(c["selectedColour"], 0);
    EXPECT_EQ(c["eraser"], false);
    EXPECT_EQ(c["panelShown"], false);
    EXPECT_EQ(c["brush"]["color"], nlohmann::json::array({220, 29, 65}));
    EXPECT_EQ(c["brush"]["scale"], 0.0);
    EXPECT_EQ(c["brush"]["blend"], nlohmann::json::array({"ONE", "ONE_MINUS_SRC_ALPHA"}));
    EXPECT_EQ(c["texture"]["pixels"], nlohmann::json::array({768, 1024}));
    EXPECT_TRUE(c["texture"]["last_blend"].is_null());
    EXPECT_EQ(c["texture"]["painted_pixels"], 0);

    waitForPalette();
    tapLeaf(3);
    stroke(150, 400, 450, 400);
    c = session->dump()["canvas"];
    EXPECT_EQ(c["selectedColour"], 3);
    EXPECT_EQ(c["panelShown"], true);
    EXPECT_EQ(c["brush"]["color"], nlohmann::json::array({153, 220, 0}));
    EXPECT_EQ(c["texture"]["last_blend"], nlohmann::json::array({"ONE", "ONE_MINUS_SRC_ALPHA"}));
    const int painted = c["texture"]["painted_pixels"];
    EXPECT_GT(painted, 300 * 40);

    session->wait(0.6f);
    tapEraser();
    c = session->dump()["canvas"];
    EXPECT_EQ(c["eraser"], true);
    EXPECT_EQ(c["paintSoundOn"], false);
    EXPECT_EQ(c["brush"]["blend"], nlohmann::json::array({"ZERO", "ONE_MINUS_SRC_ALPHA"}));
    stroke(300, 300, 300, 500);
    c = session->dump()["canvas"];
    EXPECT_EQ(c["texture"]["last_blend"], nlohmann::json::array({"ZERO", "ONE_MINUS_SRC_ALPHA"}));
    EXPECT_LT(c["texture"]["painted_pixels"].get<int>(), painted);
    // The leaf chosen stays the leaf chosen while the eraser is the tool.
    EXPECT_EQ(c["selectedColour"], 3);
}

TEST_F(ColouringCanvasTest, TheSoftRimKeepsTheColourAsItFades) {
    openCanvas();
    session->wait(1.1f);
    stroke(150, 500, 450, 500);
    // Across the stroke's edge the paint only thins out: no light or dark halo.
    int seen = 0;
    for (float dy = 14; dy < 28; dy += 1) {
        Rgba p = paintAt(300, 500 + dy);
        if (p.a == 0 || p.a == 255) continue;
        ++seen;
        SCOPED_TRACE(dy);
        // Hundreds of overlapping faint stamps round a little in 8 bits; a halo is far more.
        if (p.a < 32) continue;
        EXPECT_TRUE(near(p, {kLeaf7.r, kLeaf7.g, kLeaf7.b, p.a}, 16)) << p.r << " " << p.g << " " << p.b << " " << p.a;
    }
    EXPECT_GT(seen, 3);
}

} // namespace
