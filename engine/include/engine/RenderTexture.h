#pragma once
// An off-screen picture of a given pixel size that nodes can be drawn into:
// begin() (optionally clearing), drawNode() any number of times (the node drawn with
// its world transform, as on screen, one design unit per pixel, origin bottom left),
// end(). As a node it shows its picture like a sprite of that size centred on its
// position. newImage() gives the picture upright (top row first); saveToFile writes a
// PNG with alpha into the writable folder. It starts fully transparent.
#include <memory>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Node.h"

namespace eng {
class Sprite;
class Texture2D;
class RenderTexture : public Node {
public:
    // Sides are pixels, 1 to kMaxSide; null (with a log line) outside that.
    static constexpr int kMaxSide = 8192;
    static RenderTexture* create(int w, int h);
    bool initWithSize(int w, int h);
    ~RenderTexture() override;
    const char* typeName() const override { return "RenderTexture"; }

    void begin();
    // Clears to the colour (components 0-1) and begins.
    void beginWithClear(float r, float g, float b, float a);
    // Draws `n` and its visible children with n's world transform; `n` itself is drawn
    // even when an ancestor is hidden. Outside begin/end the picture is updated at once.
    void drawNode(Node* n);
    void end();
    // Fills the whole picture with the colour (components 0-1).
    void clear(float r, float g, float b, float a);
    // The picture as it stands, upright, straight alpha.
    Image newImage() const;
    // name is relative to the writable folder and must be a safe relative name. An
    // older file of that name is replaced; a folder, pipe or device there is refused.
    // On failure: false, and the reason in `why` when given, else a log line.
    bool saveToFile(const std::string& name, std::string* why = nullptr) const;
    int getPixelsWide() const { return m_image.getWidth(); }
    int getPixelsHigh() const { return m_image.getHeight(); }
    // The picture as of the last end() or clear() (while drawing, with the draws so far),
    // straight alpha, rows top to bottom, converted when first asked for after a change (so strokes cost no conversion
    // of the whole picture). Writing into it changes nothing that is drawn.
    Image& image() { return syncedImage(); }
    const Image& image() const { return syncedImage(); }
    // The pixels the renderer draws into: premultiplied RGBA, rows top to bottom.
    std::vector<uint8_t>& premultipliedPixels() { return m_premul; }
    bool isDrawing() const { return m_drawing; }
    // The blend function of the last sprite handed to drawNode() (a sprite drawn as part
    // of a larger tree does not count); premultiplied alpha until one was.
    const BlendFunc& lastBlendFunc() const { return m_lastBlend; }
    // Whether drawNode() was ever handed a sprite.
    bool hasDrawnSprite() const { return m_drewSprite; }
    // A sprite that shows the picture (made on first use; its texture is refreshed
    // from the picture whenever the picture changed since the last call).
    Sprite* getSprite() const;

private:
    void syncImage();
    Image& syncedImage() const;
    mutable Image m_image;
    mutable bool m_imageStale = false;
    std::vector<uint8_t> m_premul;
    mutable Sprite* m_sprite = nullptr;
    mutable bool m_spriteStale = true;
    bool m_drawing = false;
    BlendFunc m_lastBlend = BlendFunc::premultiplied();
    bool m_drewSprite = false;
};
} // namespace eng
