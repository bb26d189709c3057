/*
 * Lets nodes be drawn into an off-screen picture that can be read, saved as PNG or shown as a
 * sprite. Drawing goes to m_premul, the premultiplied master copy; m_image and the sprite's
 * texture are made from it on request. Two stale flags, set by syncImage, tell which of them is
 * behind. Between begin and end, drawNode leaves the flags alone and end sets them once.
 */
#include "engine/RenderTexture.h"

#include <algorithm>
#include <cmath>

#include "RenderCanvas.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace eng {

RenderTexture* RenderTexture::create(int w, int h) {
    auto* rt = new RenderTexture();
    if (!rt->initWithSize(w, h)) {
        delete rt;
        return nullptr;
    }
    rt->autorelease();
    return rt;
}

// The size is checked before anything is allocated. The zeroed buffer is a fully transparent
// picture.
bool RenderTexture::initWithSize(int w, int h) {
    if (!Node::init()) return false;
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) {
        engLog("RenderTexture: refusing a picture of %d x %d pixels (1..%d each side)", w, h, kMaxSide);
        return false;
    }
    m_image = Image(w, h);
    m_premul.assign(size_t(w) * size_t(h) * 4, 0);
    setContentSize(Size(float(w), float(h)));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

RenderTexture::~RenderTexture() {
    if (m_sprite) m_sprite->release();
}

void RenderTexture::begin() { m_drawing = true; }

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    clear(r, g, b, a);
    begin();
}

void RenderTexture::drawNode(Node* n) {
    if (!n || m_premul.empty()) return;
    if (auto* s = dynamic_cast<Sprite*>(n)) {
        m_lastBlend = s->getBlendFunc();
        m_drewSprite = true;
    }
    const int w = m_image.getWidth(), h = m_image.getHeight();
    // World design units are the picture's pixels, y flipped so the picture is upright.
    AffineTransform toPixels;
    // With h = 100, world y 0 maps to 100, the bottom edge, and y 100 maps to row 0.
    toPixels.d = -1;
    toPixels.ty = float(h);
    {
        render::Surface s(m_premul.data(), w, h);
        // drawTree applies the node's own transform, so only the parent's is passed here. The
        // opacity of ancestors is not applied.
        AffineTransform parent = n->getParent() ? n->getParent()->nodeToWorldTransform() : AffineTransform::identity();
        render::drawTree(s, n, toPixels, parent);
    }
    if (!m_drawing) syncImage();
}

void RenderTexture::end() {
    if (!m_drawing) return;
    m_drawing = false;
    syncImage();
}

void RenderTexture::clear(float r, float g, float b, float a) {
    // NaN would pass through std::clamp and has no defined rounding, so non-finite values,
    // infinities too, become 0.
    auto unit = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };
    float A = unit(a);
    // Colours are stored multiplied by alpha: clear(1, 0.5, 0, 0.5) writes 128, 64, 0, 128.
    uint8_t px[4] = {uint8_t(std::lround(unit(r) * A * 255)), uint8_t(std::lround(unit(g) * A * 255)),
                     uint8_t(std::lround(unit(b) * A * 255)), uint8_t(std::lround(A * 255))};
    for (size_t i = 0; i < m_premul.size(); i += 4)
        std::copy(px, px + 4, m_premul.begin() + long(i));
    syncImage();
}

void RenderTexture::syncImage() {
    m_imageStale = true;
    m_spriteStale = true;
}

// Edits made through the returned reference do not reach m_premul, and the next conversion
// overwrites them.
Image& RenderTexture::syncedImage() const {
    if (m_imageStale) {
        render::unpremultiply(m_premul.data(), m_image.pixels().data(), m_premul.size() / 4);
        m_imageStale = false;
    }
    return m_image;
}

Image RenderTexture::newImage() const {
    Image out(m_image.getWidth(), m_image.getHeight());
    render::unpremultiply(m_premul.data(), out.pixels().data(), m_premul.size() / 4);
    return out;
}

bool RenderTexture::saveToFile(const std::string& name, std::string* why) const {
    auto fail = [&](const std::string& reason) {
        if (why)
            *why = reason;
        else
            engLog("RenderTexture: cannot save %s (%s)", name.c_str(), reason.c_str());
        return false;
    };
    if (!FileUtils::isSafeRelativeName(name)) return fail("not a plain name in the writable folder");
    const std::string dir = FileUtils::getInstance()->getWritablePath();
    if (dir.empty()) return fail("no writable folder");
    // Leftovers of a writer that died mid-save would stay in the folder for good.
    FileUtils::removeStaleTemporaryFiles(dir, name);
    std::string reason;
    if (!newImage().saveToPng(dir + name, true, &reason)) return fail(reason);
    return true;
}

// The render texture holds its own reference to the sprite until the destructor. The same sprite
// is reused, so after a change it shows the new pixels only once this is called again.
Sprite* RenderTexture::getSprite() const {
    if (!m_sprite || m_spriteStale) {
        auto* tex = new Texture2D();
        tex->initWithImage(newImage(), "RenderTexture");
        if (!m_sprite) {
            m_sprite = Sprite::createWithTexture(tex);
            if (m_sprite) m_sprite->retain();
        } else {
            m_sprite->setTextureAndResetRect(tex);
        }
        tex->release();
        m_spriteStale = false;
    }
    return m_sprite;
}

} // namespace eng
