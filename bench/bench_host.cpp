// The host's headless speed: frames per second of the game with no screenshots, on
// the home screen and in the picker, the monkey's events per second, and the cost of
// one screenshot (drawing the frame, encoding and writing its PNG).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "HostSession.h"
#include "Monkey.h"
#include "engine/Image.h"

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

// A file under $TMPDIR (else /tmp) for this process.
std::string tempFile(const std::string& stem) {
    const char* dir = getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/" + stem + std::to_string(getpid()) + ".png";
}

// A screenshot of the home screen, and its PNG alone.
void BM_HostScreenshot(benchmark::State& state) {
    host::HostSession s(options());
    s.surface();
    s.wait(3);
    const std::string path = tempFile("bench_host_shot_");
    for (auto _ : state)
        benchmark::DoNotOptimize(s.shot(path));
    std::remove(path.c_str());
}
BENCHMARK(BM_HostScreenshot)->Unit(benchmark::kMillisecond);

void BM_HostScreenshotPngOnly(benchmark::State& state) {
    host::HostSession s(options());
    s.surface();
    s.wait(3);
    eng::Image frame;
    s.renderFrame(frame);
    const std::string path = tempFile("bench_host_png_");
    for (auto _ : state)
        benchmark::DoNotOptimize(frame.saveToPng(path, false));
    std::remove(path.c_str());
}
BENCHMARK(BM_HostScreenshotPngOnly)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
