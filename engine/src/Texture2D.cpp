/*
 * Keeps a picture as premultiplied RGBA bytes, filled either from a decoded image or with a
 * checkerboard placeholder.
 */
#include "engine/Texture2D.h"

namespace eng {

bool Texture2D::initWithImage(const Image& img, const std::string& name) {
    const int w = img.getWidth(), h = img.getHeight();
    const std::vector<uint8_t>& src = img.pixels();
    // The product is formed in size_t, so large dimensions do not overflow int. Nothing has been
    // changed yet when this fails.
    if (w <= 0 || h <= 0 || src.size() < size_t(w) * size_t(h) * 4) return false;
    m_width = w;
    m_height = h;
    m_name = name;
    m_placeholder = false;
    m_pixels.resize(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < m_pixels.size(); i += 4) {
        // For example, colour 200 at alpha 128 becomes (25600 + 127) / 255 = 100; alpha itself is
        // stored unchanged.
        const unsigned a = src[i + 3];
        // Rounded premultiply: c * a / 255.
        m_pixels[i] = uint8_t((src[i] * a + 127) / 255);
        m_pixels[i + 1] = uint8_t((src[i + 1] * a + 127) / 255);
        m_pixels[i + 2] = uint8_t((src[i + 2] * a + 127) / 255);
        m_pixels[i + 3] = uint8_t(a);
    }
    rendererData.reset();
    return true;
}

void Texture2D::initPlaceholder(const std::string& name) {
    m_width = m_height = kPlaceholderSize;
    m_name = name;
    m_placeholder = true;
    m_pixels.assign(size_t(kPlaceholderSize) * kPlaceholderSize * 4, 0);
    // Magenta and black squares of 8 pixels: impossible to mistake for a real picture.
    for (int y = 0; y < kPlaceholderSize; ++y)
        for (int x = 0; x < kPlaceholderSize; ++x) {
            uint8_t* p = &m_pixels[(size_t(y) * kPlaceholderSize + size_t(x)) * 4];
            // The parity of the square's column plus row picks the colour: (0,0) is magenta, (8,0)
            // black, (8,8) magenta again.
            const bool magenta = ((x / 8) + (y / 8)) % 2 == 0;
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    rendererData.reset();
}

} // namespace eng
