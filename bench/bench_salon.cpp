// The hair salon at full speed: one stroke of each tool over the whole head (every
// move 14 units from the last, so each one acts), its per-move cost, the cost of a
// frame during a stroke with all 282 strands and full bubble and drop batches, and
// the cost of drawing that frame. A 60 fps frame is 16.7 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "HostSession.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "salon/HairSalon.h"

namespace {

struct Tool {
    const char* name;
    unsigned char HairSalon::*flag;
};
const Tool kTools[] = {
    {"shampoo", &HairSalon::shampooOn}, {"towel", &HairSalon::towelOn},   {"shower", &HairSalon::showerOn},
    {"comb", &HairSalon::combOn},       {"blower", &HairSalon::blowerOn}, {"oil", &HairSalon::oilOn},
    {"curler", &HairSalon::curlerOn},   {"dye", &HairSalon::colourOn},    {"scissors", &HairSalon::scissorsOn},
    {"trimmer", &HairSalon::trimmerOn}, {"razor", &HairSalon::razorOn},
};

// A zigzag over the head in the layer's space, 14 units between moves.
std::vector<eng::Vec2> headPath() {
    std::vector<eng::Vec2> pts;
    for (int row = 0; row < 24; ++row) {
        float y = 800 - 20.0f * row;
        for (int col = 0; col < 26; ++col) {
            int c = (row % 2 == 0) ? col : 25 - col;
            pts.emplace_back(210 + 14.0f * c, y);
        }
    }
    return pts;
}

struct Salon {
    std::unique_ptr<host::HostSession> session;
    HairSalon* layer = nullptr;

    void open() {
        session.reset();
        host::SessionOptions opt;
        session = std::make_unique<host::HostSession>(opt);
        session->surface();
        session->tick();
        eng::Director::getInstance()->replaceScene(HairSalon::scene());
        session->tick();
        layer = nullptr;
        for (eng::Node* n : eng::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* h = dynamic_cast<HairSalon*>(n)) layer = h;
    }
    void select(const Tool& t) {
        layer->ResetAllFlag();
        layer->*(t.flag) = 1;
        layer->dyeColour[0] = 219;
        layer->dyeColour[1] = 0;
        layer->dyeColour[2] = 168;
    }
    eng::Vec2 world(const eng::Vec2& p) const { return layer->convertToWorldSpace(p); }
    void down(const eng::Vec2& p) {
        eng::Vec2 w = world(p);
        session->down(0, w.x, w.y);
    }
    void move(const eng::Vec2& p) {
        eng::Vec2 w = world(p);
        session->move(0, w.x, w.y);
    }
    void up(const eng::Vec2& p) {
        eng::Vec2 w = world(p);
        session->up(0, w.x, w.y);
    }
    // Foam and drops over the whole head, as after a long wash.
    void fillBatches() {
        const std::vector<eng::Vec2> path = headPath();
        // The shower first, so that it rinses no foam.
        select(kTools[2]);
        down(path.front());
        for (const eng::Vec2& p : path)
            move(p + eng::Vec2(120, -11));
        up(path.back());
        session->tick();
        select(kTools[0]);
        down(path.front());
        for (const eng::Vec2& p : path)
            move(p);
        up(path.back());
        session->tick();
    }
};

// One stroke over the whole head, moves only (no frames between them).
void BM_SalonStroke(benchmark::State& state) {
    const Tool& tool = kTools[state.range(0)];
    state.SetLabel(tool.name);
    const std::vector<eng::Vec2> path = headPath();
    Salon s;
    for (auto _ : state) {
        state.PauseTiming();
        s.open();
        s.select(tool);
        state.ResumeTiming();
        s.down(path.front() + eng::Vec2(-14, 0));
        for (const eng::Vec2& p : path)
            s.move(p);
        s.up(path.back());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(path.size()));
    s.session.reset();
}

// One frame during a stroke: one acting move, then one frame step, with all strands
// and full batches (several hundred bubbles and drops pulsing).
void BM_SalonFrame(benchmark::State& state) {
    const Tool& tool = kTools[state.range(0)];
    state.SetLabel(tool.name);
    const std::vector<eng::Vec2> path = headPath();
    Salon s;
    s.open();
    s.fillBatches();
    s.select(tool);
    state.counters["bubbles"] = double(s.layer->bubbleBatch->getChildrenCount());
    state.counters["drops"] = double(s.layer->dropBatch->getChildrenCount());
    size_t i = 0;
    s.down(path.front() + eng::Vec2(-14, 0));
    for (auto _ : state) {
        s.move(path[i]);
        s.session->tick();
        i = (i + 1) % path.size();
    }
    s.up(path[i]);
    s.session.reset();
}

// Drawing the salon frame with its 282 strands and full batches.
void BM_SalonRender(benchmark::State& state) {
    Salon s;
    s.open();
    s.fillBatches();
    s.session->wait(1.0f);
    eng::Image frame;
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    for (auto _ : state) {
        eng::Renderer::renderFrame(scene, frame, 768, 1024);
        benchmark::DoNotOptimize(frame);
    }
    s.session.reset();
}

} // namespace

BENCHMARK(BM_SalonStroke)->DenseRange(0, 10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SalonFrame)->DenseRange(0, 10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SalonRender)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
