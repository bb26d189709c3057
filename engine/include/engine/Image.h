#pragma once
// An RGBA8 picture in memory, straight (not premultiplied) alpha, rows top to bottom.
// Reads and writes PNG files; a bad or missing file gives false and one log line.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class Image {
public:
    Image() = default;
    Image(int w, int h) : m_width(w), m_height(h), m_pixels(size_t(w) * size_t(h) * 4, 0) {}
    bool initWithFile(const std::string& fullPath);
    bool initWithPngData(const uint8_t* data, size_t len);
    // Written through FileUtils::writeFile (never through a planted link, whole or not
    // at all). On failure: false, and the reason in `why` when given, else a log line.
    bool saveToPng(const std::string& fullPath, bool withAlpha = true, std::string* why = nullptr) const;
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    std::vector<uint8_t>& pixels() { return m_pixels; }
    const std::vector<uint8_t>& pixels() const { return m_pixels; }
    // Byte offset of pixel (x, y), y counted from the top row.
    size_t offset(int x, int y) const { return (size_t(y) * size_t(m_width) + size_t(x)) * 4; }

private:
    int m_width = 0, m_height = 0;
    std::vector<uint8_t> m_pixels;
};
} // namespace eng
