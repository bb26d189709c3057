#pragma once
// A picture loaded for drawing: its pixel size and its pixels (premultiplied RGBA
// as the compositor wants them). A texture made for a missing file is a visible
// placeholder of kPlaceholderSize and reports isPlaceholder().
#include <memory>
#include <string>

#include "engine/Geometry.h"
#include "engine/Image.h"
#include "engine/Ref.h"

namespace eng {
class Texture2D : public Ref {
public:
    static constexpr int kPlaceholderSize = 64;
    bool initWithImage(const Image& img, const std::string& name);
    void initPlaceholder(const std::string& name);
    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    Size getContentSize() const { return Size(float(m_width), float(m_height)); }
    const std::string& getName() const { return m_name; }
    bool isPlaceholder() const { return m_placeholder; }
    // Premultiplied RGBA8, rows top to bottom.
    const std::vector<uint8_t>& premultipliedPixels() const { return m_pixels; }
    // Renderer-private cache slot (e.g. a pixman image); released with the texture.
    std::shared_ptr<void> rendererData;

private:
    int m_width = 0, m_height = 0;
    bool m_placeholder = false;
    std::string m_name;
    std::vector<uint8_t> m_pixels;
};
} // namespace eng
