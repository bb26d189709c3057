// A full 768 x 1024 frame of 200 sprites (opaque, blended, rotated), drawn by the
// renderer's scene walk and, side by side, the same 200 draws made straight through
// pixman, so the walk's overhead shows as the ratio of the two; and a frame of turned,
// dyed hair strands.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include <pixman.h>

#include "RenderCanvas.h"

#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

using namespace eng;

namespace {

constexpr int kW = 768, kH = 1024, kSprites = 200;

// Fills a test texture with a red ramp across and a green ramp down. The round variant holds alpha
// 200 out to three quarters of the radius, then fades to 0 at the rim: at distance 0.9, (1 - 0.9)
// * 4 = 0.4 gives alpha 80.
Image picture(int side, bool round) {
    Image img(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            uint8_t* p = &img.pixels()[img.offset(x, y)];
            // Pixel centres scaled to -1..1 on both axes, so the disc touches the image's edges at
            // distance 1.
            float dx = (x + 0.5f) / side * 2 - 1, dy = (y + 0.5f) / side * 2 - 1;
            p[0] = uint8_t(x * 255 / side);
            p[1] = uint8_t(y * 255 / side);
            p[2] = 160;
            p[3] = round ? uint8_t(std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * 4, 0.0f, 1.0f) * 200) : 255;
        }
    return img;
}

// The scene and, for the direct path, each sprite's texture, pixel transform and opacity.
struct Frame {
    Scene* scene = nullptr;
    Texture2D* opaque = nullptr;
    Texture2D* round = nullptr;
    // The texture pointer is borrowed; Frame's own references keep it valid.
    struct Draw {
        Texture2D* tex;
        AffineTransform toPixels; // texture pixels to frame pixels
        uint8_t opacity;
    };
    std::vector<Draw> draws;

    Frame() {
        // Seeding right before the draws makes the layout the same whichever benchmarks ran
        // earlier.
        Random::instance().seed(7);
        opaque = new Texture2D();
        opaque->initWithImage(picture(96, false), "opaque");
        round = new Texture2D();
        round->initWithImage(picture(96, true), "round");
        scene = Scene::create();
        scene->retain();
        // World y runs up and frame y runs down: y becomes 1024 - y, so world 0 lands on the
        // bottom edge.
        AffineTransform w2p;
        w2p.d = -1;
        w2p.ty = kH;
        for (int i = 0; i < kSprites; ++i) {
            int kind = i % 3; // opaque, blended, rotated
            Texture2D* tex = kind == 1 ? round : opaque;
            Sprite* s = Sprite::createWithTexture(tex);
            s->setPosition(float(Random::instance().next32() % kW), float(Random::instance().next32() % kH));
            // Scale 0.75 to 1.74, so a 96-pixel side covers 72 to about 167 pixels.
            s->setScale(0.75f + float(Random::instance().next32() % 100) / 100.0f);
            if (kind == 1) s->setOpacity(200);
            if (kind == 2) s->setRotation(float(Random::instance().next32() % 360));
            scene->addChild(s);
            // Texture pixels (y down) to the sprite's space (y up), then to the frame.
            AffineTransform flip;
            flip.d = -1;
            flip.ty = float(tex->getPixelsHigh());
            // The rightmost transform applies first. It is taken once the sprite is placed,
            // scaled, turned and parented; a later change to the sprite would leave this copy
            // stale and the two paths drawing different pictures.
            draws.push_back({tex, w2p.concat(s->nodeToWorldTransform()).concat(flip), s->getOpacity()});
        }
    }
    ~Frame() {
        scene->release();
        opaque->release();
        round->release();
    }
};

// Built on first use and kept until exit, so both benchmarks draw identical sprites and repeated
// calls by the library don't rebuild them.
Frame& frame() {
    static Frame f;
    return f;
}

void BM_RendererSceneWalk(benchmark::State& state) {
    Frame& f = frame();
    Image target(kW, kH);
    for (auto _ : state) {
        Renderer::renderFrame(f.scene, target, kW, kH);
        benchmark::DoNotOptimize(target.pixels().data());
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_RendererSceneWalk)->Unit(benchmark::kMillisecond);

// Images, boxes and matrices are prepared before the timed loop, which then only clears and
// composites. The draw order is kept, since overlapping blended sprites depend on it.
void BM_DirectPixman(benchmark::State& state) {
    Frame& f = frame();
    std::vector<uint32_t> pixels(size_t(kW) * kH);
    // pixman uses the caller's memory without taking ownership, so the vector must outlive dst.
    // The stride is in bytes.
    pixman_image_t* dst = pixman_image_create_bits(render::kPixelFormat, kW, kH, pixels.data(), kW * 4);
    struct Prepared {
        pixman_image_t* src;
        pixman_transform t;
        pixman_filter_t filter;
        pixman_image_t* mask;
        int x, y, w, h;
    };
    std::vector<Prepared> prepared;
    for (const Frame::Draw& d : f.draws) {
        int tw = d.tex->getPixelsWide(), th = d.tex->getPixelsHigh();
        // pixman's signature wants a writable pointer, but these pixels are only read. OVER
        // expects premultiplied colour.
        auto* px = reinterpret_cast<uint32_t*>(const_cast<uint8_t*>(d.tex->premultipliedPixels().data()));
        Prepared p{};
        p.src = pixman_image_create_bits(render::kPixelFormat, tw, th, px, tw * 4);
        // A turned sprite can have its extremes at any corner, so the bounding box needs all four.
        Vec2 c[4] = {d.toPixels.apply(Vec2(0, 0)), d.toPixels.apply(Vec2(float(tw), 0)),
                     d.toPixels.apply(Vec2(0, float(th))), d.toPixels.apply(Vec2(float(tw), float(th)))};
        float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
        for (const Vec2& q : c) {
            x0 = std::min(x0, q.x);
            x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y);
            y1 = std::max(y1, q.y);
        }
        // Rounds outward and clips to the frame: x from -20.3 to 75.7 gives p.x = 0 and p.w = 76.
        // A box wholly outside ends with a size of 0 or less and is not drawn.
        p.x = std::max(0, int(std::floor(x0)));
        p.y = std::max(0, int(std::floor(y0)));
        p.w = std::min(kW, int(std::ceil(x1))) - p.x;
        p.h = std::min(kH, int(std::ceil(y1))) - p.y;
        AffineTransform inv;
        d.toPixels.invert(inv);
        AffineTransform shift;
        shift.tx = float(p.x);
        shift.ty = float(p.y);
        // pixman maps destination to source, hence the inverse. Composite coordinates start at the
        // box's corner, so the shift adds that corner back before the inverse finds the texture
        // pixel.
        AffineTransform m = inv.concat(shift);
        pixman_f_transform ft = {{{m.a, m.c, m.tx}, {m.b, m.d, m.ty}, {0, 0, 1}}};
        pixman_transform_from_pixman_f_transform(&p.t, &ft);
        bool turned = std::fabs(m.b) > 1e-6f || std::fabs(m.c) > 1e-6f;
        p.filter = PIXMAN_FILTER_BILINEAR;
        // When turned, samples beyond the texture must be transparent, or edge pixels would smear
        // into the box's corners. When upright, padding keeps bilinear filtering from fading the
        // borders.
        pixman_image_set_repeat(p.src, turned ? PIXMAN_REPEAT_NONE : PIXMAN_REPEAT_PAD);
        if (d.opacity < 255) {
            // Widens 8 bits to 16 exactly: 255 would give 65535, and 200 gives 51400. Fully opaque
            // draws keep a null mask.
            pixman_color_t a{0, 0, 0, uint16_t(d.opacity * 257)};
            p.mask = pixman_image_create_solid_fill(&a);
        }
        if (p.w > 0 && p.h > 0) prepared.push_back(p);
    }
    pixman_color_t black{0, 0, 0, 0xffff};
    pixman_box32_t all{0, 0, kW, kH};
    for (auto _ : state) {
        // SRC overwrites the last iteration's result, so blending starts from black every time.
        pixman_image_fill_boxes(PIXMAN_OP_SRC, dst, &black, 1, &all);
        for (Prepared& p : prepared) {
            pixman_image_set_transform(p.src, &p.t);
            pixman_image_set_filter(p.src, p.filter, nullptr, 0);
            // Source and mask offsets stay 0 because the matrix already holds the box's origin.
            pixman_image_composite32(PIXMAN_OP_OVER, p.src, p.mask, dst, 0, 0, 0, 0, p.x, p.y, p.w, p.h);
        }
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
    for (Prepared& p : prepared) {
        pixman_image_unref(p.src);
        if (p.mask) pixman_image_unref(p.mask);
    }
    pixman_image_unref(dst);
}
BENCHMARK(BM_DirectPixman)->Unit(benchmark::kMillisecond);

// A salon-like frame: 282 strands of 40 x 300 pixels, each turned and dyed its own colour.
struct StrandFrame {
    static constexpr int kStrands = 282;
    Scene* scene = nullptr;
    Texture2D* tex = nullptr;

    StrandFrame() {
        Image img(40, 300);
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 40; ++x) {
                uint8_t* p = &img.pixels()[img.offset(x, y)];
                // Distance from the strand's centre line, 0 in the middle and near 1 at the sides.
                // Alpha is full for columns 7 to 32 and falls to 19 at column 0.
                float d = std::fabs((x + 0.5f) / 20 - 1);
                p[0] = uint8_t(200 + x);
                p[1] = uint8_t(y * 255 / 300);
                p[2] = 90;
                p[3] = uint8_t(std::clamp((1 - d) * 3, 0.0f, 1.0f) * 255);
            }
        tex = new Texture2D();
        tex->initWithImage(img, "strand");
        Random::instance().seed(11);
        auto next = [] { return Random::instance().next32(); };
        scene = Scene::create();
        scene->retain();
        for (int i = 0; i < kStrands; ++i) {
            Sprite* s = Sprite::createWithTexture(tex);
            // Anchored at the middle of its bottom edge, so turning and stretching leave that root
            // point in place.
            s->setAnchorPoint(Vec2(0.5f, 0));
            s->setPosition(float(150 + next() % 468), float(500 + next() % 300));
            // Tenths of a degree, 0 to 359.9.
            s->setRotation(float(next() % 3600) / 10.0f);
            // Stretches the 300-pixel length to between 120 and 417.
            s->setScaleY(0.4f + float(next() % 100) / 100.0f);
            s->setColor(Color3B(uint8_t(next()), uint8_t(next()), uint8_t(next())));
            scene->addChild(s);
        }
    }
    ~StrandFrame() {
        scene->release();
        tex->release();
    }
};

void BM_RendererTurnedTintedStrands(benchmark::State& state) {
    // Static, so it is built only if this benchmark runs, and just once.
    static StrandFrame f;
    Image target(kW, kH);
    for (auto _ : state) {
        Renderer::renderFrame(f.scene, target, kW, kH);
        benchmark::DoNotOptimize(target.pixels().data());
    }
    state.SetItemsProcessed(state.iterations() * StrandFrame::kStrands);
}
BENCHMARK(BM_RendererTurnedTintedStrands)->Unit(benchmark::kMillisecond);

} // namespace

// Outside the unnamed namespace because it defines main, which must have external linkage.
BENCHMARK_MAIN();
