// The colouring canvas: brush stamps per second into its 768 x 1024 paint texture,
// for a fast move (300 units in one frame, so 300 stamps between one begin and end of
// the texture) and a finger-speed one (12 units), both through the real touch path;
// beside them the cost of one frame of the canvas (its tick and the drawing of the
// whole screen, paint texture included).
#include <benchmark/benchmark.h>

#include "HostSession.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "minigames/Phase6_DrawingView.h"

namespace {

host::SessionOptions options() {
    host::SessionOptions o;
    o.assetDir = GAME_DEFAULT_ASSET_DIR;
    return o;
}

// A session on the canvas of page 1 with the side panel in (the brush has its size).
struct CanvasSession {
    host::HostSession s{options()};
    Phase6_DrawingView* canvas = nullptr;
    CanvasSession() {
        s.surface();
        s.tick();
        eng::Director::getInstance()->replaceScene(Phase6_DrawingView::scene());
        s.wait(3.6f);
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        for (eng::Node* n : scene->getChildren())
            if (auto* c = dynamic_cast<Phase6_DrawingView*>(n)) canvas = c;
    }
};

// Back and forth along one line, `length` units a move, each move one touch event.
void strokeMoves(benchmark::State& state, float length) {
    CanvasSession cs;
    if (!cs.canvas) {
        state.SkipWithError("the canvas did not open");
        return;
    }
    const float x0 = 170, y = 500;
    cs.s.down(0, x0, y);
    bool out = true;
    for (auto _ : state) {
        cs.s.move(0, out ? x0 + length : x0, y);
        out = !out;
    }
    cs.s.up(0, x0, y);
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(length));
    state.SetLabel("items/s = stamps/s");
}

void BM_CanvasStrokeFast(benchmark::State& state) { strokeMoves(state, 300); }
BENCHMARK(BM_CanvasStrokeFast)->Unit(benchmark::kMicrosecond);

void BM_CanvasStrokeFinger(benchmark::State& state) { strokeMoves(state, 12); }
BENCHMARK(BM_CanvasStrokeFinger)->Unit(benchmark::kMicrosecond);

// One frame of the painted canvas: the tick and the whole screen drawn.
void BM_CanvasFrame(benchmark::State& state) {
    CanvasSession cs;
    if (!cs.canvas) {
        state.SkipWithError("the canvas did not open");
        return;
    }
    cs.s.drag(150, 500, 450, 500, 10);
    eng::Image frame;
    for (auto _ : state) {
        cs.s.tick();
        cs.s.renderFrame(frame);
        benchmark::DoNotOptimize(frame.pixels().data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
    state.SetLabel("items/s = frames/s");
}
BENCHMARK(BM_CanvasFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
