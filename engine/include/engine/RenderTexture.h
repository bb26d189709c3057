#pragma once
// An off-screen picture of a given pixel size that nodes can be drawn into:
// begin() (optionally clearing), drawNode() any number of times (the node drawn with
// its world transform, as on screen), end(). As a node it shows its picture like a
// sprite of that size centred on its position. newImage() gives the picture upright
// (top row first); saveToFile writes a PNG with alpha into the writable folder.
#include <memory>
#include <string>

#include "engine/Image.h"
#include "engine/Node.h"

namespace eng {
class Sprite;
class Texture2D;
class RenderTexture : public Node {
public:
    static RenderTexture* create(int w, int h);
    bool initWithSize(int w, int h);
    ~RenderTexture() override;
    const char* typeName() const override { return "RenderTexture"; }

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void drawNode(Node* n);
    void end();
    void clear(float r, float g, float b, float a);
    Image newImage() const;
    // name is relative to the writable folder; returns false (with a log line) on failure.
    bool saveToFile(const std::string& name) const;
    int getPixelsWide() const { return m_image.getWidth(); }
    int getPixelsHigh() const { return m_image.getHeight(); }
    // The pixels, straight alpha, rows top to bottom; the renderer draws into it.
    Image& image() { return m_image; }
    const Image& image() const { return m_image; }
    bool isDrawing() const { return m_drawing; }
    // The sprite that shows the picture (its texture is refreshed at end()).
    Sprite* getSprite() const { return m_sprite; }

private:
    Image m_image;
    Sprite* m_sprite = nullptr;
    bool m_drawing = false;
};
} // namespace eng
