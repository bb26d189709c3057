// The host's headless speed: frames per second of the game with no screenshots, on
// the home screen and in the picker, and the monkey's events per second.
#include <benchmark/benchmark.h>

#include "HostSession.h"
#include "Monkey.h"

namespace {

host::SessionOptions options() {
    host::SessionOptions o;
    o.assetDir = GAME_DEFAULT_ASSET_DIR;
    return o;
}

// Frames on the home screen (its buttons animate, its rescale step runs each frame).
void BM_HostFramesHome(benchmark::State& state) {
    host::HostSession s(options());
    s.surface();
    s.wait(3);
    for (auto _ : state)
        s.tick();
    state.SetItemsProcessed(int64_t(state.iterations()));
    state.SetLabel("items/s = frames/s");
}
BENCHMARK(BM_HostFramesHome);

// Frames in the activity picker, reached through the play button.
void BM_HostFramesPicker(benchmark::State& state) {
    host::HostSession s(options());
    s.surface();
    s.wait(3);
    s.tapNode("image_play_button.png");
    s.wait(1.5f);
    for (auto _ : state)
        s.tick();
    state.SetItemsProcessed(int64_t(state.iterations()));
    state.SetLabel("items/s = frames/s");
}
BENCHMARK(BM_HostFramesPicker);

// Monkey events (each a gesture or a pause of some frames) across every screen.
void BM_HostMonkey(benchmark::State& state) {
    for (auto _ : state) {
        host::HostSession s(options());
        s.surface();
        host::MonkeyOptions mo;
        mo.events = 500;
        mo.seed = 11;
        host::MonkeyResult r = host::runMonkey(s, mo);
        benchmark::DoNotOptimize(r.frames);
        state.counters["frames"] = double(r.frames);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 500);
    state.SetLabel("items/s = events/s");
}
BENCHMARK(BM_HostMonkey)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
