// The scene walk: draws each node by its type through the pixman compositor.
#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "FontCache.h"
#include "RenderCanvas.h"
#include "RenderWorkers.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace eng {
namespace render {
namespace {

constexpr float kPi = 3.14159265358979f;

struct Walk {
    Surface& dst;
    AffineTransform worldToPixels;
};

AffineTransform translate(float x, float y) {
    AffineTransform t;
    t.tx = x;
    t.ty = y;
    return t;
}

AffineTransform scale(float sx, float sy) {
    AffineTransform t;
    t.a = sx;
    t.d = sy;
    return t;
}

// Clockwise rotation in a y-up space, degrees.
AffineTransform rotateClockwise(float deg) {
    float r = -deg * kPi / 180.0f, c = std::cos(r), s = std::sin(r);
    AffineTransform t;
    t.a = c;
    t.b = s;
    t.c = -s;
    t.d = c;
    return t;
}

// Maps picture pixels (origin top left, y down) of `rect` onto the node's content
// rect (origin bottom left, y up), honouring the flips. The picture is a view whose
// pixel (0, 0) is the rect's corner.
AffineTransform pictureToLocal(float w, float h, bool flipX, bool flipY) {
    AffineTransform t;
    t.a = flipX ? -1.0f : 1.0f;
    t.tx = flipX ? w : 0.0f;
    t.d = flipY ? 1.0f : -1.0f;
    t.ty = flipY ? 0.0f : h;
    return t;
}

// A pixman view of a sprite's texture rect: the texture's own image for the whole
// picture, else a view over its pixels (released by the holder).
struct RectView {
    pixman_image_t* image = nullptr;
    bool owned = false;
    int w = 0, h = 0;
    ~RectView() {
        if (owned && image) pixman_image_unref(image);
    }
};

bool viewOf(Texture2D* tex, const Rect& rect, RectView& out) {
    pixman_image_t* whole = textureImage(tex);
    if (!whole) return false;
    int tw = tex->getPixelsWide(), th = tex->getPixelsHigh();
    int rx = int(std::lround(rect.origin.x)), ry = int(std::lround(rect.origin.y));
    int rw = int(std::lround(rect.size.width)), rh = int(std::lround(rect.size.height));
    if (rx == 0 && ry == 0 && rw == tw && rh == th) {
        out.image = whole;
        out.w = tw;
        out.h = th;
        return true;
    }
    // A rect beyond the picture shows transparency there, as the quad still covers it.
    int x0 = std::clamp(rx, 0, tw), y0 = std::clamp(ry, 0, th);
    int x1 = std::clamp(rx + rw, 0, tw), y1 = std::clamp(ry + rh, 0, th);
    if (x1 <= x0 || y1 <= y0) return false;
    auto* px = const_cast<uint8_t*>(tex->premultipliedPixels().data());
    out.image =
        pixman_image_create_bits(render::kPixelFormat, x1 - x0, y1 - y0,
                                 reinterpret_cast<uint32_t*>(px + (size_t(y0) * size_t(tw) + size_t(x0)) * 4), tw * 4);
    out.owned = true;
    out.w = x1 - x0;
    out.h = y1 - y0;
    return out.image != nullptr;
}

Tint tintOf(const Color3B& c, unsigned opacity) {
    Tint t;
    t.r = c.r;
    t.g = c.g;
    t.b = c.b;
    t.opacity = uint8_t(std::min(255u, opacity));
    return t;
}

// Draws a texture rect as the node's content (w x h local units) under `m`.
void drawTextureRect(Walk& w, Texture2D* tex, const Rect& rect, bool flipX, bool flipY, const AffineTransform& m,
                     const Tint& tint, const BlendFunc& blend, const std::vector<Vec2>* clipFan = nullptr,
                     std::shared_ptr<void>* slot = nullptr) {
    if (!tex || rect.size.width <= 0 || rect.size.height <= 0) return;
    RectView view;
    if (!viewOf(tex, rect, view)) return;
    // The view may start inside the rect when the rect reaches past the picture's edge.
    float ox = std::max(0.0f, -std::round(rect.origin.x)), oy = std::max(0.0f, -std::round(rect.origin.y));
    AffineTransform toLocal = pictureToLocal(rect.size.width, rect.size.height, flipX, flipY).concat(translate(ox, oy));
    drawPicture(w.dst, view.owned ? nullptr : tex, view.image, view.w, view.h, m.concat(toLocal), tint, blend, clipFan,
                view.owned ? nullptr : slot);
}

void drawSprite(Walk& w, Sprite* s, const AffineTransform& m, unsigned opacity) {
    drawTextureRect(w, s->getTexture(), s->getTextureRect(), s->isFlipX(), s->isFlipY(), m,
                    tintOf(s->getColor(), opacity), s->getBlendFunc(), nullptr, &s->rendererData);
}

void drawLayerColor(Walk& w, LayerColor* l, const AffineTransform& m, unsigned opacity) {
    const Size& sz = l->getContentSize();
    if (opacity == 0 || sz.width <= 0 || sz.height <= 0) return;
    std::vector<Vec2> quad = {m.apply(Vec2(0, 0)), m.apply(Vec2(sz.width, 0)), m.apply(Vec2(sz.width, sz.height)),
                              m.apply(Vec2(0, sz.height))};
    float a = opacity / 255.0f;
    const Color3B& c = l->getColor();
    fillPolygon(w.dst, quad, c.r / 255.0f * a, c.g / 255.0f * a, c.b / 255.0f * a, a, PIXMAN_OP_OVER);
}

// The rendered text of a label, kept on the label until its text or pixel size changes.
struct LabelBitmap {
    std::string text, font;
    float fontSize = 0;
    int pixelSize = 0;
    TextAlignment align = TextAlignment::Center;
    font::TextBitmap bitmap;
    pixman_image_t* image = nullptr;
    ~LabelBitmap() {
        if (image) pixman_image_unref(image);
    }
};

void drawLabel(Walk& w, Label* l, const AffineTransform& m, unsigned opacity) {
    if (opacity == 0 || l->getString().empty()) return;
    // Render at the on-screen size so text stays sharp under scaling.
    float det = std::fabs(m.a * m.d - m.b * m.c);
    float fontSize = l->getFontSize();
    int px = int(std::lround(fontSize * std::sqrt(det)));
    if (px < 1) return;
    px = std::min(px, 512);
    auto* cache = static_cast<LabelBitmap*>(l->rendererData.get());
    if (!cache || cache->text != l->getString() || cache->font != l->getFontName() || cache->fontSize != fontSize ||
        cache->pixelSize != px || cache->align != l->getHorizontalAlignment()) {
        auto fresh = std::make_shared<LabelBitmap>();
        fresh->text = l->getString();
        fresh->font = l->getFontName();
        fresh->fontSize = fontSize;
        fresh->pixelSize = px;
        fresh->align = l->getHorizontalAlignment();
        if (font::renderText(fresh->text, fresh->font, float(px), fresh->align, fresh->bitmap)) {
            fresh->image = pixman_image_create_bits(PIXMAN_a8, fresh->bitmap.width, fresh->bitmap.height,
                                                    reinterpret_cast<uint32_t*>(fresh->bitmap.coverage.data()),
                                                    fresh->bitmap.stride);
        }
        l->rendererData = fresh;
        cache = fresh.get();
    }
    if (!cache->image) return;
    const Size& cs = l->getContentSize();
    float k = float(px) / fontSize; // bitmap pixels per design unit
    float bw = float(cache->bitmap.width) / k, bh = float(cache->bitmap.height) / k;
    // Bitmap pixels to label space, centred on the content rect.
    AffineTransform toLocal =
        translate((cs.width - bw) / 2, cs.height - (cs.height - bh) / 2).concat(scale(1 / k, -1 / k));
    float a = opacity / 255.0f;
    const Color3B& c = l->getColor();
    drawCoverage(w.dst, cache->image, cache->bitmap.width, cache->bitmap.height, m.concat(toLocal), c.r / 255.0f * a,
                 c.g / 255.0f * a, c.b / 255.0f * a, a, l->rendererData);
}

void drawParticles(Walk& w, ParticleSystem* ps, const AffineTransform& m, unsigned opacity) {
    Texture2D* tex = ps->getTexture();
    pixman_image_t* img = textureImage(tex);
    if (!img || opacity == 0) return;
    float tw = float(tex->getPixelsWide()), th = float(tex->getPixelsHigh());
    const BlendFunc blend = ps->config().blend;
    for (const ParticleSystem::Particle& p : ps->particles()) {
        if (!(p.size > 0)) continue;
        auto unit = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
        Tint tint;
        tint.r = unit(p.color.r);
        tint.g = unit(p.color.g);
        tint.b = unit(p.color.b);
        tint.opacity = uint8_t(std::lround(std::clamp(p.color.a, 0.0f, 1.0f) * float(opacity)));
        if (tint.opacity == 0) continue;
        // Each particle is its picture scaled to size x size, centred on it, turned by its rotation.
        AffineTransform q = translate(p.pos.x, p.pos.y)
                                .concat(rotateClockwise(p.rotation))
                                .concat(scale(p.size / tw, -p.size / th))
                                .concat(translate(-tw / 2, -th / 2));
        drawPicture(w.dst, tex, img, int(tw), int(th), m.concat(q), tint, blend, nullptr);
    }
}

// The part of the content rect (w x h) a radial timer shows: the wedge swept clockwise
// (or counter-clockwise) from 12 o'clock around the midpoint, as a fan about it.
std::vector<Vec2> radialFan(float w, float h, const Vec2& mid, float percentage, bool reverse) {
    Vec2 c(std::clamp(mid.x, 0.0f, 1.0f) * w, std::clamp(mid.y, 0.0f, 1.0f) * h);
    float sweep = percentage / 100.0f * 2 * kPi;
    auto dirAt = [&](float theta) { return Vec2(reverse ? -std::sin(theta) : std::sin(theta), std::cos(theta)); };
    auto angleOf = [&](const Vec2& p) {
        float dx = p.x - c.x, dy = p.y - c.y;
        float a = std::atan2(reverse ? -dx : dx, dy);
        return a < 0 ? a + 2 * kPi : a;
    };
    auto hitEdge = [&](const Vec2& d) {
        float t = 1e30f;
        if (d.x > 1e-7f) t = std::min(t, (w - c.x) / d.x);
        if (d.x < -1e-7f) t = std::min(t, -c.x / d.x);
        if (d.y > 1e-7f) t = std::min(t, (h - c.y) / d.y);
        if (d.y < -1e-7f) t = std::min(t, -c.y / d.y);
        if (t > 1e29f) t = 0;
        return Vec2(c.x + d.x * t, c.y + d.y * t);
    };
    std::vector<std::pair<float, Vec2>> corners;
    for (Vec2 k : {Vec2(0, 0), Vec2(w, 0), Vec2(0, h), Vec2(w, h)}) {
        if (k == c) continue;
        float a = angleOf(k);
        if (a > 1e-6f && a < sweep) corners.emplace_back(a, k);
    }
    std::sort(corners.begin(), corners.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<Vec2> fan = {c, hitEdge(dirAt(0))};
    for (const auto& [a, k] : corners)
        fan.push_back(k);
    fan.push_back(hitEdge(dirAt(sweep)));
    return fan;
}

// The rect a bar timer shows, in content fractions: it grows from the midpoint along
// the change rate and is kept inside the picture.
Rect barRect(const Vec2& mid, const Vec2& rate, float percentage) {
    float alpha = percentage / 100.0f;
    Vec2 off((1 - rate.x + alpha * rate.x) * 0.5f, (1 - rate.y + alpha * rate.y) * 0.5f);
    Vec2 lo(mid.x - off.x, mid.y - off.y), hi(mid.x + off.x, mid.y + off.y);
    if (lo.x < 0) {
        hi.x += -lo.x;
        lo.x = 0;
    }
    if (hi.x > 1) {
        lo.x -= hi.x - 1;
        hi.x = 1;
    }
    if (lo.y < 0) {
        hi.y += -lo.y;
        lo.y = 0;
    }
    if (hi.y > 1) {
        lo.y -= hi.y - 1;
        hi.y = 1;
    }
    lo.x = std::max(lo.x, 0.0f);
    lo.y = std::max(lo.y, 0.0f);
    return Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
}

void drawProgressTimer(Walk& w, ProgressTimer* pt, const AffineTransform& m, unsigned opacity) {
    Sprite* s = pt->getSprite();
    if (!s || !s->getTexture()) return;
    float pct = std::clamp(pt->getPercentage(), 0.0f, 100.0f);
    if (!(pct > 0)) return;
    const Rect& rect = s->getTextureRect();
    float cw = rect.size.width, ch = rect.size.height;
    Color3B a = pt->getColor(), b = s->getColor();
    Color3B col(uint8_t(a.r * b.r / 255), uint8_t(a.g * b.g / 255), uint8_t(a.b * b.b / 255));
    Tint tint = tintOf(col, opacity * s->getOpacity() / 255);
    std::vector<Vec2> fan;
    if (pt->getType() == ProgressTimerType::Radial) {
        if (pct < 100) fan = radialFan(cw, ch, pt->getMidpoint(), pct, pt->isReverseDirection());
    } else {
        Rect r = barRect(pt->getMidpoint(), pt->getBarChangeRate(), pct);
        if (r.size.width <= 0 || r.size.height <= 0) return;
        fan = {Vec2(r.getMinX() * cw, r.getMinY() * ch), Vec2(r.getMaxX() * cw, r.getMinY() * ch),
               Vec2(r.getMaxX() * cw, r.getMaxY() * ch), Vec2(r.getMinX() * cw, r.getMaxY() * ch)};
    }
    for (Vec2& p : fan)
        p = m.apply(p);
    drawTextureRect(w, s->getTexture(), rect, s->isFlipX(), s->isFlipY(), m, tint, s->getBlendFunc(),
                    fan.empty() ? nullptr : &fan);
}

void drawRenderTexture(Walk& w, RenderTexture* rt, const AffineTransform& m, unsigned opacity) {
    std::vector<uint8_t>& px = rt->premultipliedPixels();
    int pw = rt->getPixelsWide(), ph = rt->getPixelsHigh();
    if (pw <= 0 || ph <= 0 || px.empty()) return;
    // A render texture drawn into itself would read what it writes.
    if (reinterpret_cast<uint32_t*>(px.data()) == w.dst.pixels()) return;
    pixman_image_t* img =
        pixman_image_create_bits(render::kPixelFormat, pw, ph, reinterpret_cast<uint32_t*>(px.data()), pw * 4);
    const Size& cs = rt->getContentSize();
    AffineTransform toLocal =
        pictureToLocal(cs.width, cs.height, false, false).concat(scale(cs.width / float(pw), cs.height / float(ph)));
    drawPicture(w.dst, nullptr, img, pw, ph, m.concat(toLocal), tintOf(rt->getColor(), opacity),
                BlendFunc::premultiplied(), nullptr);
    pixman_image_unref(img);
}

void drawSelf(Walk& w, Node* n, const AffineTransform& m, unsigned opacity) {
    if (auto* s = dynamic_cast<Sprite*>(n)) {
        drawSprite(w, s, m, opacity);
    } else if (auto* l = dynamic_cast<Label*>(n)) {
        drawLabel(w, l, m, opacity);
    } else if (auto* ps = dynamic_cast<ParticleSystem*>(n)) {
        drawParticles(w, ps, m, opacity);
    } else if (auto* pt = dynamic_cast<ProgressTimer*>(n)) {
        drawProgressTimer(w, pt, m, opacity);
    } else if (auto* rt = dynamic_cast<RenderTexture*>(n)) {
        drawRenderTexture(w, rt, m, opacity);
    } else if (auto* lc = dynamic_cast<LayerColor*>(n)) {
        drawLayerColor(w, lc, m, opacity);
    }
}

bool byDrawingOrder(const Node* a, const Node* b) {
    if (a->getZOrder() != b->getZOrder()) return a->getZOrder() < b->getZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
}

// `parentOpacity` is what the parent passes down: its displayed opacity when it
// cascades, else 255.
void visit(Walk& w, Node* n, const AffineTransform& parentPixels, unsigned parentOpacity) {
    if (!n->isVisible()) return;
    AffineTransform m = parentPixels.concat(n->nodeToParentTransform());
    unsigned opacity = n->getOpacity() * parentOpacity / 255;
    unsigned passDown = n->isCascadeOpacityEnabled() ? opacity : 255;

    // Children are kept sorted by the node; sort a copy only if a reorder is pending.
    const std::vector<Node*>& kids = n->getChildren();
    std::vector<Node*> sorted;
    const std::vector<Node*>* order = &kids;
    if (!std::is_sorted(kids.begin(), kids.end(), byDrawingOrder)) {
        sorted = kids;
        std::stable_sort(sorted.begin(), sorted.end(), byDrawingOrder);
        order = &sorted;
    }

    pixman_box32_t savedClip = w.dst.clip();
    bool clipped = false;
    if (auto* sv = dynamic_cast<ScrollView*>(n); sv && sv->isClippingToBounds()) {
        Rect r = sv->getViewRect();
        Vec2 p[4] = {w.worldToPixels.apply(Vec2(r.getMinX(), r.getMinY())),
                     w.worldToPixels.apply(Vec2(r.getMaxX(), r.getMinY())),
                     w.worldToPixels.apply(Vec2(r.getMinX(), r.getMaxY())),
                     w.worldToPixels.apply(Vec2(r.getMaxX(), r.getMaxY()))};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const Vec2& q : p) {
            x0 = std::min(x0, q.x);
            x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y);
            y1 = std::max(y1, q.y);
        }
        auto toInt = [](float v) { return int32_t(std::clamp(std::lround(v), -1000000L, 1000000L)); };
        pixman_box32_t box{std::max(savedClip.x1, toInt(x0)), std::max(savedClip.y1, toInt(y0)),
                           std::min(savedClip.x2, toInt(x1)), std::min(savedClip.y2, toInt(y1))};
        if (box.x2 <= box.x1 || box.y2 <= box.y1) return; // nothing of it can show
        w.dst.setClip(box);
        clipped = true;
    }

    size_t i = 0;
    for (; i < order->size() && (*order)[i]->getZOrder() < 0; ++i)
        visit(w, (*order)[i], m, passDown);
    drawSelf(w, n, m, opacity);
    for (; i < order->size(); ++i)
        visit(w, (*order)[i], m, passDown);

    if (clipped) w.dst.setClip(savedClip);
}

} // namespace

void drawTree(Surface& dst, Node* root, const AffineTransform& worldToPixels, const AffineTransform& parentToWorld) {
    if (!root) return;
    Walk w{dst, worldToPixels};
    visit(w, root, worldToPixels.concat(parentToWorld), 255);
}

} // namespace render

namespace {

AffineTransform parentWorldOf(Node* n) {
    return n && n->getParent() ? n->getParent()->nodeToWorldTransform() : AffineTransform::identity();
}

// The turning page of a page turn: `page` drawn into its own frame, then laid over
// what is already drawn, squeezed to `width` (a fraction of the frame) against the
// spine at the left edge, with a darkened fold along its free edge and a soft shadow
// beyond it.
void drawTurningPage(render::Surface& frame, Scene* page, const AffineTransform& worldToPixels, float width) {
    const int W = frame.width(), H = frame.height();
    float f = std::clamp(width, 0.0f, 1.0f);
    float pw = float(W) * f;
    if (pw < 0.5f || !page) return;
    auto pixels = std::make_shared<std::vector<uint8_t>>(size_t(W) * size_t(H) * 4, 0);
    for (size_t i = 3; i < pixels->size(); i += 4)
        (*pixels)[i] = 255;
    {
        render::Surface s(pixels->data(), W, H);
        render::drawTree(s, page, worldToPixels, AffineTransform::identity());
    }
    pixman_image_t* img =
        pixman_image_create_bits(render::kPixelFormat, W, H, reinterpret_cast<uint32_t*>(pixels->data()), W * 4);
    if (!img) return;
    AffineTransform squeeze;
    squeeze.a = f;
    render::Tint white;
    // The frame draws the page when it is flushed; the page's pixels go with the draw.
    render::drawImage(frame, img, W, H, squeeze, white, BlendFunc::premultiplied(), pixels);
    pixman_image_unref(img);

    float fold = std::min(40.0f, pw), shadow = 4 + 28 * f;
    auto band = [&](float from, float to, float alphaFrom, float alphaTo) {
        float x0 = std::min(from, to), x1 = std::max(from, to);
        pixman_box32_t box{std::max(0, int32_t(std::floor(x0))), 0, std::min(W, int32_t(std::ceil(x1))), H};
        if (box.x2 <= box.x1) return;
        render::fillHorizontalShade(frame, box, from, to, alphaFrom, alphaTo);
    };
    band(pw - fold, pw, 0.0f, 0.45f);   // the fold darkens towards the free edge
    band(pw, pw + shadow, 0.35f, 0.0f); // the page's shadow on what lies below
}

} // namespace

static_assert(Renderer::kMaxWorkers == render::kMaxWorkers);

void Renderer::setWorkerCount(int workers) { render::setWorkerCount(workers); }

int Renderer::workerCount() { return render::workerCount(); }

void Renderer::render(Node* root, Image& target, const AffineTransform& worldToPixels) {
    if (!root || target.getWidth() <= 0 || target.getHeight() <= 0) return;
    size_t n = size_t(target.getWidth()) * size_t(target.getHeight());
    std::vector<uint8_t> premul(n * 4);
    render::premultiply(target.pixels().data(), premul.data(), n);
    {
        render::Surface s(premul.data(), target.getWidth(), target.getHeight());
        render::drawTree(s, root, worldToPixels, parentWorldOf(root));
    }
    render::unpremultiply(premul.data(), target.pixels().data(), n);
}

void Renderer::renderFrame(Node* root, Image& target, float designWidth, float designHeight) {
    if (target.getWidth() <= 0 || target.getHeight() <= 0) {
        target = Image(std::max(1, int(std::lround(designWidth))), std::max(1, int(std::lround(designHeight))));
    }
    const int W = target.getWidth(), H = target.getHeight();
    std::vector<uint8_t>& px = target.pixels();
    // Drawing into the frame's own (opaque, so also premultiplied) pixels.
    render::Surface frame(px.data(), W, H);
    const pixman_color_t black{0, 0, 0, 0xffff};
    const pixman_box32_t whole{0, 0, W, H};
    render::fillBox(frame, PIXMAN_OP_SRC, black, whole);
    if (!(designWidth > 0) || !(designHeight > 0)) return;
    // World (design units, y up) to frame pixels (y down, top row first).
    AffineTransform w2p;
    w2p.a = float(W) / designWidth;
    w2p.d = -float(H) / designHeight;
    w2p.ty = float(H);
    Director* d = Director::getInstance();
    Scene* outgoing = d->isInTransition() ? d->transitionOutgoingScene() : nullptr;
    if (outgoing && root && (root == outgoing || root == d->getRunningScene() || root == d->getNextScene())) {
        Scene* incoming = d->getRunningScene() != outgoing ? d->getRunningScene() : d->getNextScene();
        float p = std::clamp(d->transitionProgress(), 0.0f, 1.0f);
        // Forwards the old page turns away towards the spine, uncovering the new scene;
        // backwards the new page turns in from the spine over the old scene.
        bool back = d->isTransitionBackwards();
        Scene* under = back ? outgoing : incoming;
        if (under) render::drawTree(frame, under, w2p, AffineTransform::identity());
        drawTurningPage(frame, back ? incoming : outgoing, w2p, back ? p : 1 - p);
    } else if (root) {
        render::drawTree(frame, root, w2p, parentWorldOf(root));
    }
    // The screen has no alpha: whatever an eraser did, the frame stays opaque. Black
    // under everything makes each pixel opaque and leaves its colour as it is.
    render::fillBox(frame, PIXMAN_OP_OVER_REVERSE, black, whole);
}

} // namespace eng
