#include "engine/Image.h"

#include <png.h>

#include <cstdio>
#include <cstring>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace eng {

namespace {
// Largest picture we decode; a header claiming more is treated as corrupt rather
// than allowed to exhaust memory.
constexpr png_uint_32 kMaxSide = 16384;
constexpr size_t kMaxPixels = size_t(8192) * 8192;
} // namespace

bool Image::initWithFile(const std::string& fullPath) {
    std::string data;
    if (!FileUtils::readFile(fullPath, data)) {
        engLog("Image: cannot read %s", fullPath.c_str());
        return false;
    }
    if (!initWithPngData(reinterpret_cast<const uint8_t*>(data.data()), data.size())) {
        engLog("Image: %s is not a readable PNG", fullPath.c_str());
        return false;
    }
    return true;
}

// libpng's simplified API does its own setjmp-based error recovery and reports
// failures through the return value, so a broken file can never longjmp over us.
bool Image::initWithPngData(const uint8_t* data, size_t len) {
    if (!data || len < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, data, len)) {
        png_image_free(&img);
        return false;
    }
    if (img.width == 0 || img.height == 0 || img.width > kMaxSide || img.height > kMaxSide ||
        size_t(img.width) * img.height > kMaxPixels) {
        png_image_free(&img);
        return false;
    }
    img.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&img);
        return false;
    }
    png_image_free(&img);
    m_width = int(img.width);
    m_height = int(img.height);
    m_pixels.swap(pixels);
    return true;
}

bool Image::saveToPng(const std::string& fullPath, bool withAlpha) const {
    if (m_width <= 0 || m_height <= 0 || m_pixels.size() < size_t(m_width) * size_t(m_height) * 4) {
        engLog("Image: nothing to save to %s", fullPath.c_str());
        return false;
    }
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = png_uint_32(m_width);
    img.height = png_uint_32(m_height);
    std::vector<uint8_t> rgb;
    const void* buffer = m_pixels.data();
    if (withAlpha) {
        img.format = PNG_FORMAT_RGBA;
    } else {
        img.format = PNG_FORMAT_RGB;
        rgb.resize(size_t(m_width) * size_t(m_height) * 3);
        for (size_t i = 0, j = 0; j < rgb.size(); i += 4, j += 3) {
            rgb[j] = m_pixels[i];
            rgb[j + 1] = m_pixels[i + 1];
            rgb[j + 2] = m_pixels[i + 2];
        }
        buffer = rgb.data();
    }
    // Written beside the target and renamed, so a reader never sees half a file.
    const std::string tmp = fullPath + ".tmp";
    if (!png_image_write_to_file(&img, tmp.c_str(), 0, buffer, 0, nullptr)) {
        engLog("Image: cannot write %s (%s)", fullPath.c_str(), img.message);
        png_image_free(&img);
        std::remove(tmp.c_str());
        return false;
    }
    png_image_free(&img);
    if (std::rename(tmp.c_str(), fullPath.c_str()) != 0) {
        engLog("Image: cannot write %s", fullPath.c_str());
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

} // namespace eng
