// Frames drawn by several workers, each over its own rows, against one worker: the
// same bytes for every kind of draw, every count and frame size, and for the kept
// samples of turned pictures as they are taken and reused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ProgressTimer.h"
#include "engine/Renderer.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"

using namespace eng;
using rendertest::Rgba;
using rendertest::solidSprite;
using rendertest::spriteOf;

namespace {

// A strand-like picture: colour varying along both axes, soft translucent edges.
Image gradient(int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &img.pixels()[img.offset(x, y)];
            p[0] = uint8_t(x * 255 / w);
            p[1] = uint8_t(y * 255 / h);
            p[2] = 90;
            p[3] = uint8_t(x < 3 || x > w - 4 ? 90 : 255);
        }
    return img;
}

// A soft round picture, as a bubble.
Image disc(int side) {
    Image img(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            float dx = (x + 0.5f) / side * 2 - 1, dy = (y + 0.5f) / side * 2 - 1;
            float a = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * 3, 0.0f, 1.0f);
            uint8_t* p = &img.pixels()[img.offset(x, y)];
            p[0] = 230;
            p[1] = 240;
            p[2] = 255;
            p[3] = uint8_t(a * 200);
        }
    return img;
}

class RenderWorkers : public rendertest::RenderFixture {
protected:
    void TearDown() override {
        Renderer::setWorkerCount(1);
        rendertest::RenderFixture::TearDown();
    }

    // Every kind of draw the renderer shares out: a scaled background, turned and dyed
    // strands (some translucent), additive glows, a batch of scaled bubbles, a label, a
    // dimmer, a radial timer, and a clipping scroll view with a turned picture in it.
    void build() {
        Sprite* bg = spriteOf(gradient(100, 130));
        bg->setPosition(384, 512);
        bg->setScaleX(7.68f);
        bg->setScaleY(1024.0f / 130);
        scene->addChild(bg);
        const Image strand = gradient(40, 300);
        for (int i = 0; i < 60; ++i) {
            Sprite* s = spriteOf(strand);
            s->setPosition(13.0f * float(i) + 0.37f, 600.3f + 7.0f * float(i % 5));
            s->setAnchorPoint(Vec2(0.5f, 0.05f));
            s->setRotation(6.1f * float(i) - 170);
            s->setScaleY(0.5f + 0.01f * float(i));
            if (i % 3 == 1) s->setColor(Color3B(219, 0, 168));
            if (i % 7 == 2) s->setOpacity(140);
            if (i % 11 == 5) {
                s->setBlendFunc(BlendFunc{BlendFactor::SrcAlpha, BlendFactor::One});
                s->setColor(Color3B(40, 200, 90));
            }
            scene->addChild(s);
            strands.push_back(s);
        }
        Layer* bubbles = Layer::create();
        scene->addChild(bubbles);
        Sprite* first = spriteOf(disc(40));
        for (int i = 0; i < 400; ++i) {
            Sprite* b = i == 0 ? first : Sprite::createWithTexture(first->getTexture());
            b->setPosition(37.3f * float(i % 19) + 20.1f, 23.7f * float(i / 19) + 150.6f);
            b->setScale(0.7f + 0.2f * float(i % 13) / 12);
            bubbles->addChild(b);
        }
        Label* l = Label::create("Workers share rows", "Arial", 37);
        l->setPosition(300.5f, 980.2f);
        l->setRotation(-8);
        scene->addChild(l);
        scene->addChild(LayerColor::create(Color3B(0, 0, 40), 90));
        ProgressTimer* pt = ProgressTimer::create(solidSprite(120, 120, Rgba{255, 200, 0, 255}));
        pt->setPosition(620, 400);
        pt->setPercentage(63);
        scene->addChild(pt);
        ScrollView* sv = ScrollView::create(Size(180, 140));
        sv->setPosition(80, 60);
        sv->setClippingToBounds(true);
        scene->addChild(sv);
        Sprite* inside = spriteOf(strand);
        inside->setPosition(90, 70);
        inside->setRotation(33);
        sv->getContainer()->addChild(inside);
        strands.push_back(inside);
    }

    // Three frames from fresh kept samples: the first draws straight, the second takes
    // the samples, the third draws from them.
    std::vector<Image> frames(int workers, int w, int h) {
        Renderer::setWorkerCount(workers);
        for (Sprite* s : strands)
            s->rendererData.reset();
        std::vector<Image> out;
        for (int i = 0; i < 3; ++i) {
            Image img(w, h);
            Renderer::renderFrame(director()->getRunningScene(), img, 768, 1024);
            out.push_back(std::move(img));
        }
        return out;
    }

    std::vector<Sprite*> strands;
};

TEST_F(RenderWorkers, EveryCountDrawsTheSamePixelsAsOne) {
    build();
    struct Size2 {
        int w, h;
    };
    for (Size2 size : {Size2{768, 1024}, Size2{501, 733}}) {
        const std::vector<Image> one = frames(1, size.w, size.h);
        for (int workers : {2, 3, 4, 7, Renderer::kMaxWorkers}) {
            const std::vector<Image> many = frames(workers, size.w, size.h);
            for (size_t i = 0; i < one.size(); ++i) {
                SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h) + ", " + std::to_string(workers) +
                             " workers, frame " + std::to_string(i));
                EXPECT_TRUE(one[i].pixels() == many[i].pixels());
            }
        }
    }
}

TEST_F(RenderWorkers, APageTurnIsTheSameOnEveryCount) {
    build();
    Scene* next = Scene::create();
    Sprite* s = spriteOf(gradient(40, 300));
    s->setPosition(400, 500);
    s->setRotation(20);
    next->addChild(s);
    director()->replaceSceneWithPageTurn(next, 1.0f, false);
    CoreFixture::frames(25);
    ASSERT_TRUE(director()->isInTransition());
    auto draw = [&](int workers) {
        Renderer::setWorkerCount(workers);
        Image img(768, 1024);
        Renderer::renderFrame(director()->getRunningScene(), img, 768, 1024);
        return img;
    };
    const Image one = draw(1);
    EXPECT_TRUE(draw(1).pixels() == one.pixels()) << "1 again";
    EXPECT_TRUE(draw(4).pixels() == one.pixels());
    EXPECT_TRUE(draw(3).pixels() == one.pixels());
}

TEST_F(RenderWorkers, TheCountStaysInItsRange) {
    for (auto [asked, kept] : {std::pair{0, 1}, {-3, 1}, {5, 5}, {Renderer::kMaxWorkers + 1, Renderer::kMaxWorkers}}) {
        Renderer::setWorkerCount(asked);
        EXPECT_EQ(Renderer::workerCount(), kept) << "asked for " << asked;
    }
}

} // namespace
