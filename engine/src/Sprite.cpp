/*
 * Holds one counted texture reference and the rect of it that is shown, with the content size tied
 * to that rect. The create functions end in initWithTexture, which sets anchor, blend, texture and
 * rect together; later texture changes go through setTexture, which normally leaves the rect
 * alone.
 */
#include "engine/Sprite.h"

#include "CreateSupport.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace eng {

Sprite* Sprite::create(const std::string& file) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithFile(file); });
}

Sprite* Sprite::createWithTexture(Texture2D* tex) {
    if (!tex) {
        engLog("Sprite::createWithTexture: null texture; an empty sprite instead");
        return create();
    }
    return createWithTexture(tex, Rect(0, 0, tex->getContentSize().width, tex->getContentSize().height));
}

Sprite* Sprite::createWithTexture(Texture2D* tex, const Rect& rect) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithTexture(tex, rect); });
}

Sprite* Sprite::create() { return createZeroFilled<Sprite>(); }

Sprite::~Sprite() {
    if (m_texture) m_texture->release();
}

// Starts with no texture and an empty rect, the state in which a later setTexture adopts the
// picture's full size.
bool Sprite::init() { return initWithTexture(nullptr, Rect()); }

bool Sprite::initWithFile(const std::string& file) {
    // A failed load still yields a placeholder texture, so the result is used without a null
    // check.
    Texture2D* tex = Director::getInstance()->getTextureCache()->addImage(file);
    const Size s = tex->getContentSize();
    return initWithTexture(tex, Rect(0, 0, s.width, s.height));
}

bool Sprite::initWithTexture(Texture2D* tex, const Rect& rect) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_blend = BlendFunc::premultiplied();
    // Retain comes before release, so passing the texture already held cannot free it in between.
    if (tex) tex->retain();
    if (m_texture) m_texture->release();
    m_texture = tex;
    setTextureRect(rect);
    return true;
}

void Sprite::setTexture(Texture2D* tex) {
    if (tex == m_texture) return;
    const bool hadTexture = m_texture != nullptr;
    if (tex) tex->retain();
    if (m_texture) m_texture->release();
    m_texture = tex;
    // Intended: the rect stays, so a swapped-in picture is drawn in the first one's
    // rect. Only a sprite that showed nothing yet takes the picture's own size.
    if (!hadTexture && tex && m_rect.size.width == 0 && m_rect.size.height == 0) {
        const Size s = tex->getContentSize();
        setTextureRect(Rect(0, 0, s.width, s.height));
    }
}

void Sprite::setTexture(const std::string& file) {
    setTexture(Director::getInstance()->getTextureCache()->addImage(file));
}

// Unlike setTexture, this also resets the rect when the texture is unchanged; a null texture
// leaves an empty rect and zero size.
void Sprite::setTextureAndResetRect(Texture2D* tex) {
    setTexture(tex);
    const Size s = tex ? tex->getContentSize() : Size();
    setTextureRect(Rect(0, 0, s.width, s.height));
}

void Sprite::setTextureRect(const Rect& r) {
    m_rect = r;
    setContentSize(r.size);
}

std::string Sprite::getImageFile() const { return m_texture ? m_texture->getName() : std::string(); }

} // namespace eng
