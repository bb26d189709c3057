#pragma once
// A picture node. Its content size is its texture rect, which starts as the whole
// picture. setTexture() keeps the current rect (so every picture later swapped in is
// drawn in the first picture's rect); setTextureAndResetRect() takes the new picture's
// own size. Opacity and colour tint the picture; the blend function defaults to
// premultiplied alpha.
#include <memory>
#include <string>

#include "engine/Node.h"

namespace eng {
class Texture2D;
class Sprite : public Node {
public:
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture2D* tex);
    static Sprite* createWithTexture(Texture2D* tex, const Rect& rect);
    static Sprite* create();
    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithTexture(Texture2D* tex, const Rect& rect);
    ~Sprite() override;
    const char* typeName() const override { return "Sprite"; }

    void setTexture(Texture2D* tex);
    void setTexture(const std::string& file);
    void setTextureAndResetRect(Texture2D* tex);
    Texture2D* getTexture() const { return m_texture; }
    void setTextureRect(const Rect& r);
    const Rect& getTextureRect() const { return m_rect; }
    // The file name of the current texture, "" when none.
    std::string getImageFile() const;

    void setFlipX(bool f) { m_flipX = f; }
    void setFlipY(bool f) { m_flipY = f; }
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }
    void setBlendFunc(const BlendFunc& b) { m_blend = b; }
    const BlendFunc& getBlendFunc() const { return m_blend; }
    // Renderer-private cache slot (the picture as last drawn); released with the sprite.
    std::shared_ptr<void> rendererData;

protected:
    Texture2D* m_texture = nullptr;
    Rect m_rect;
    bool m_flipX = false, m_flipY = false;
    BlendFunc m_blend = BlendFunc::premultiplied();
};
} // namespace eng
