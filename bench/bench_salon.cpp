// The hair salon at full speed: one stroke of each tool over the whole head (every
// move 14 units from the last, so each one acts), its per-move cost, the cost of a
// frame during a stroke with all 282 strands and full bubble and drop batches, and
// the cost of drawing the salon as a player sees it, beside the same strands drawn
// straight through pixman. A 60 fps frame is 16.7 ms. The drawing cases take the
// renderer's worker count as their argument `workers`.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <pixman.h>

#include "HostSession.h"
#include "RenderCanvas.h"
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

// The salon as a player sees it, to draw: a fresh head; a styled one (blown about,
// curled and dyed, dry); one mid-shampoo (the finger still down, foam pulsing); one
// mid-stroke with the blower (every strand turns towards the dryer each move, and
// flutters). Every iteration runs one frame step first (untimed), so what a frame
// redraws after its logic is what is measured.
enum class Look { Fresh, Styled, Shampoo, Blower };

void prepare(Salon& s, Look look) {
    s.open();
    const std::vector<eng::Vec2> path = headPath();
    auto stroke = [&](const Tool& t, size_t from, size_t to, bool lift) {
        s.select(t);
        s.down(path[from]);
        for (size_t i = from; i < to; ++i) {
            s.move(path[i]);
            s.session->tick();
        }
        if (lift) s.up(path[to - 1]);
        s.session->tick();
    };
    switch (look) {
    case Look::Fresh:
        break;
    case Look::Styled:
        stroke(kTools[4], 0, path.size(), true); // blower
        stroke(kTools[6], 0, path.size(), true); // curler
        stroke(kTools[7], 0, path.size(), true); // dye
        break;
    case Look::Shampoo:
        // Half a wash, the finger still on the head.
        stroke(kTools[0], 0, path.size() / 2, false);
        break;
    case Look::Blower:
        // A few rows of the stroke, the finger still down; drawFrames goes on with it.
        stroke(kTools[4], 0, 60, false);
        return;
    }
    s.session->wait(1.0f);
}

const char* lookName(Look look) {
    switch (look) {
    case Look::Fresh:
        return "Fresh";
    case Look::Styled:
        return "Styled";
    case Look::Shampoo:
        return "Shampoo";
    case Look::Blower:
        return "Blower";
    }
    return "";
}

// Timed: drawing the running salon on `workers` workers, one untimed frame step
// before each draw; with `stroke`, the finger moves on along the head's path first.
void drawFrames(benchmark::State& state, Salon& s, int workers, bool stroke = false) {
    eng::Renderer::setWorkerCount(workers);
    eng::Image frame;
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    state.counters["bubbles"] = double(s.layer->bubbleBatch->getChildrenCount());
    const std::vector<eng::Vec2> path = headPath();
    size_t at = 60;
    for (auto _ : state) {
        state.PauseTiming();
        if (stroke) {
            s.move(path[at]);
            at = at + 1 < path.size() ? at + 1 : 0;
        }
        s.session->tick();
        state.ResumeTiming();
        eng::Renderer::renderFrame(scene, frame, 768, 1024);
        benchmark::DoNotOptimize(frame.pixels().data());
    }
    s.session.reset();
    eng::Renderer::setWorkerCount(1);
}

void BM_SalonRender(benchmark::State& state, Look look) {
    Salon s;
    prepare(s, look);
    drawFrames(state, s, int(state.range(0)), look == Look::Blower);
}

// The same strands as the salon frame, each composited straight through pixman in one
// call over its bounding box (its dyed copy made beforehand): the pixel work the
// renderer must beat.
void BM_SalonStrandsDirect(benchmark::State& state, Look look) {
    Salon s;
    prepare(s, look);
    constexpr int kW = 768, kH = 1024;
    struct Prepared {
        std::vector<uint8_t> pixels;
        pixman_image_t* src = nullptr;
        pixman_transform t;
        int x = 0, y = 0, w = 0, h = 0;
    };
    std::vector<Prepared> prepared;
    eng::AffineTransform w2p;
    w2p.d = -1;
    w2p.ty = float(kH);
    std::vector<eng::Sprite*> strands;
    for (eng::Sprite* st : s.layer->BackHair)
        strands.push_back(st);
    for (eng::Sprite* st : s.layer->FrontHair)
        strands.push_back(st);
    for (eng::Sprite* st : strands) {
        if (!st->isShownInTree() || !st->getTexture()) continue;
        eng::Texture2D* tex = st->getTexture();
        const int tw = tex->getPixelsWide(), th = tex->getPixelsHigh();
        Prepared p;
        p.pixels.assign(size_t(tw) * size_t(th) * 4, 0);
        p.src = pixman_image_create_bits(eng::render::kPixelFormat, tw, th,
                                         reinterpret_cast<uint32_t*>(p.pixels.data()), tw * 4);
        pixman_image_t* plain = pixman_image_create_bits(
            eng::render::kPixelFormat, tw, th,
            reinterpret_cast<uint32_t*>(const_cast<uint8_t*>(tex->premultipliedPixels().data())), tw * 4);
        const eng::Color3B c = st->getColor();
        pixman_color_t tint = eng::render::pixmanColour(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f);
        pixman_image_t* mask = pixman_image_create_solid_fill(&tint);
        pixman_image_set_component_alpha(mask, 1);
        pixman_image_composite32(PIXMAN_OP_SRC, plain, mask, p.src, 0, 0, 0, 0, 0, 0, tw, th);
        pixman_image_unref(mask);
        pixman_image_unref(plain);
        eng::AffineTransform toLocal;
        toLocal.d = -st->getContentSize().height / float(th);
        toLocal.a = st->getContentSize().width / float(tw);
        toLocal.ty = st->getContentSize().height;
        eng::AffineTransform m = w2p.concat(st->nodeToWorldTransform()).concat(toLocal);
        eng::Vec2 q[4] = {m.apply(eng::Vec2(0, 0)), m.apply(eng::Vec2(float(tw), 0)), m.apply(eng::Vec2(0, float(th))),
                          m.apply(eng::Vec2(float(tw), float(th)))};
        float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
        for (const eng::Vec2& v : q) {
            x0 = std::min(x0, v.x);
            x1 = std::max(x1, v.x);
            y0 = std::min(y0, v.y);
            y1 = std::max(y1, v.y);
        }
        p.x = std::max(0, int(std::floor(x0)));
        p.y = std::max(0, int(std::floor(y0)));
        p.w = std::min(kW, int(std::ceil(x1))) - p.x;
        p.h = std::min(kH, int(std::ceil(y1))) - p.y;
        eng::AffineTransform inv;
        if (p.w <= 0 || p.h <= 0 || !m.invert(inv)) {
            pixman_image_unref(p.src);
            continue;
        }
        eng::AffineTransform shift;
        shift.tx = float(p.x);
        shift.ty = float(p.y);
        eng::AffineTransform k = inv.concat(shift);
        pixman_f_transform ft = {{{k.a, k.c, k.tx}, {k.b, k.d, k.ty}, {0, 0, 1}}};
        pixman_transform_from_pixman_f_transform(&p.t, &ft);
        prepared.push_back(std::move(p));
    }
    std::vector<uint32_t> pixels(size_t(kW) * kH);
    pixman_image_t* dst = pixman_image_create_bits(eng::render::kPixelFormat, kW, kH, pixels.data(), kW * 4);
    const pixman_color_t black{0, 0, 0, 0xffff};
    const pixman_box32_t all{0, 0, kW, kH};
    for (auto _ : state) {
        pixman_image_fill_boxes(PIXMAN_OP_SRC, dst, &black, 1, &all);
        for (Prepared& p : prepared) {
            pixman_image_set_transform(p.src, &p.t);
            pixman_image_set_filter(p.src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
            pixman_image_composite32(PIXMAN_OP_OVER, p.src, nullptr, dst, 0, 0, 0, 0, p.x, p.y, p.w, p.h);
        }
        benchmark::DoNotOptimize(pixels.data());
    }
    state.counters["strands"] = double(prepared.size());
    for (Prepared& p : prepared)
        pixman_image_unref(p.src);
    pixman_image_unref(dst);
    s.session.reset();
}

// A long wash: shampoo strokes over the head until the foam holds `bubbles` bubbles
// (a few minutes of scrubbing; each keeps pulsing), then the finger lifts. Timed: one
// frame's logic (BM_SalonFoamTick) or one frame's drawing (BM_SalonFoamRender).
void foamUp(Salon& s, size_t bubbles) {
    s.open();
    const std::vector<eng::Vec2> path = headPath();
    s.select(kTools[0]);
    s.down(path.front());
    for (int stroke = 0; stroke < 400 && s.layer->bubbleBatch->getChildrenCount() < bubbles; ++stroke)
        for (size_t i = 0; i < path.size() && s.layer->bubbleBatch->getChildrenCount() < bubbles; ++i) {
            // Back and forth, a frame every few moves, as a finger scrubs.
            s.move(path[stroke % 2 == 0 ? i : path.size() - 1 - i] + eng::Vec2(float(stroke % 7), 0));
            if (i % 4 == 0) s.session->tick();
        }
    s.up(path.back());
    s.session->tick();
}

void BM_SalonFoamTick(benchmark::State& state) {
    Salon s;
    foamUp(s, size_t(state.range(0)));
    state.counters["bubbles"] = double(s.layer->bubbleBatch->getChildrenCount());
    for (auto _ : state)
        s.session->tick();
    s.session.reset();
}

void BM_SalonFoamRender(benchmark::State& state) {
    Salon s;
    foamUp(s, size_t(state.range(0)));
    drawFrames(state, s, int(state.range(1)));
}

void registerLooks() {
    for (Look look : {Look::Fresh, Look::Styled, Look::Shampoo, Look::Blower}) {
        benchmark::RegisterBenchmark((std::string("BM_SalonRender/") + lookName(look)).c_str(),
                                     [look](benchmark::State& st) { BM_SalonRender(st, look); })
            ->ArgName("workers")
            ->Arg(1)
            ->Arg(4)
            ->Unit(benchmark::kMillisecond);
        if (look == Look::Blower) continue;
        benchmark::RegisterBenchmark((std::string("BM_SalonStrandsDirect/") + lookName(look)).c_str(),
                                     [look](benchmark::State& st) { BM_SalonStrandsDirect(st, look); })
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

BENCHMARK(BM_SalonStroke)->DenseRange(0, 10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SalonFrame)->DenseRange(0, 10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SalonFoamTick)->Arg(8000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SalonFoamRender)
    ->ArgNames({"bubbles", "workers"})
    ->Args({8000, 1})
    ->Args({8000, 4})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    registerLooks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
