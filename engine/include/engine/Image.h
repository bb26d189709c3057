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
    // The largest side, in pixels, of a picture the engine decodes; a larger one is
    // refused from its header, before any decoding ("too large: W x H").
    static constexpr uint32_t kMaxSide = 4096;
    bool initWithFile(const std::string& fullPath);
    // False for data that is not a whole PNG file, or a picture over kMaxSide on a
    // side; `why` (when given) then says which: "not a readable PNG" or "too large: W x H".
    bool initWithPngData(const uint8_t* data, size_t len, std::string* why = nullptr);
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
