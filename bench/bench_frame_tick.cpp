// One frame of the engine core (Director::mainLoop: actions, per-frame timers, a tap
// dispatched through the touch dispatcher, the pool drain) over scenes of 100, 1,000
// and 10,000 sprites, each with a running action and a repeating timer. The cost per
// frame should grow linearly with the node count. And a frame of 5,000 foam bubbles in
// one batch, each pulsing forever between two sizes, as after a long shampoo.
#include <benchmark/benchmark.h>

#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Image.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/Texture2D.h"

namespace {

class TickingSprite : public eng::Sprite {
public:
    unsigned ticks = 0;
    void tick(float) { ++ticks; }
};

class TouchCounter : public eng::Layer {
public:
    unsigned seen = 0;
    void touchesBegan(const eng::TouchSet& s, eng::Event*) override { seen += unsigned(s.size()); }
    void touchesEnded(const eng::TouchSet& s, eng::Event*) override { seen += unsigned(s.size()); }
};

void BM_FrameTick(benchmark::State& state) {
    const int n = int(state.range(0));
    eng::Director* d = eng::Director::getInstance();
    d->reset();
    auto* view = new eng::GLView();
    view->setFrameSize(768, 1024);
    view->setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::ExactFit);
    d->setOpenGLView(view);

    auto* tex = new eng::Texture2D();
    tex->initWithImage(eng::Image(8, 8), "bench.png");
    eng::Scene* scene = eng::Scene::create();
    auto* layer = eng::createZeroFilled<TouchCounter>();
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    // A menu the tap misses, so every frame walks the targeted and the standard handlers.
    auto* item = eng::MenuItem::create([](eng::Ref*) {});
    item->setContentSize(eng::Size(50, 50));
    scene->addChild(eng::Menu::create(item));
    for (int i = 0; i < n; ++i) {
        auto* s = eng::createZeroFilled<TickingSprite>();
        s->setTexture(tex);
        s->setPosition(float(i % 768), float((i / 768) % 1024));
        layer->addChild(s);
        s->runAction(eng::RepeatForever::create(eng::MoveBy::create(1.0f, eng::Vec2(3, 0))));
        s->schedule(&TickingSprite::tick, 0.1f);
    }
    tex->release();
    d->runWithScene(scene);
    d->mainLoop(eng::Director::kDefaultStep);

    const eng::Vec2 p(100, 100);
    bool downNow = true;
    for (auto _ : state) {
        if (downNow)
            view->handleTouchesBegin({1}, {p});
        else
            view->handleTouchesEnd({1}, {p});
        downNow = !downNow;
        d->mainLoop(eng::Director::kDefaultStep);
    }
    benchmark::DoNotOptimize(layer->seen);
    state.SetComplexityN(n);
    state.counters["ns_per_node"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    d->reset();
}

BENCHMARK(BM_FrameTick)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

void BM_FrameTickBubbles(benchmark::State& state) {
    const int n = int(state.range(0));
    eng::Director* d = eng::Director::getInstance();
    d->reset();
    auto* view = new eng::GLView();
    view->setFrameSize(768, 1024);
    view->setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::ExactFit);
    d->setOpenGLView(view);

    eng::Scene* scene = eng::Scene::create();
    auto* layer = eng::Layer::create();
    scene->addChild(layer);
    // No such picture: the batch draws from the placeholder, which changes nothing here.
    eng::SpriteBatchNode* batch = eng::SpriteBatchNode::create("bench_bubble.png", 29);
    layer->addChild(batch);
    for (int i = 0; i < n; ++i) {
        eng::Sprite* bubble = eng::Sprite::createWithTexture(batch->getTexture());
        bubble->setPosition(float(i % 768), float((i * 7) % 1024));
        batch->addChild(bubble, 0, 1000 + i);
        bubble->setScale(0);
        // Grow and shrink times of 0.5-1.1 s, as the foam's own.
        const float grow = 0.5f + 0.1f * float(i % 7), shrink = 0.5f + 0.1f * float((i / 7) % 7);
        bubble->runAction(eng::RepeatForever::create(
            eng::Sequence::create({eng::ScaleTo::create(grow, 0.9f), eng::ScaleTo::create(shrink, 0.7f)})));
    }
    d->runWithScene(scene);
    d->mainLoop(eng::Director::kDefaultStep);
    for (auto _ : state)
        d->mainLoop(eng::Director::kDefaultStep);
    state.counters["ns_per_bubble"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    d->reset();
}

BENCHMARK(BM_FrameTickBubbles)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
