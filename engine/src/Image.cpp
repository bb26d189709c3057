#include "engine/Image.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "PngHeader.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace eng {

bool Image::initWithFile(const std::string& fullPath) {
    std::string data, why;
    if (!FileUtils::readFile(fullPath, data)) {
        engLog("Image: cannot read %s", fullPath.c_str());
        return false;
    }
    if (!initWithPngData(reinterpret_cast<const uint8_t*>(data.data()), data.size(), &why)) {
        engLog("Image: cannot load %s (%s)", fullPath.c_str(), why.c_str());
        return false;
    }
    return true;
}

// libpng's simplified API does its own setjmp-based error recovery and reports
// failures through the return value, so a broken file can never longjmp over us.
bool Image::initWithPngData(const uint8_t* data, size_t len, std::string* why) {
    auto fail = [why](const std::string& reason) {
        if (why) *why = reason;
        return false;
    };
    // Checked before the decoder sees a byte: a small file may claim a huge picture.
    PngHeader header;
    const std::string refused = PngHeader::read(data, len, kMaxSide, header);
    if (!refused.empty()) return fail(refused);
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    bool ok =
        png_image_begin_read_from_memory(&img, data, len) && img.width == header.width && img.height == header.height;
    std::vector<uint8_t> pixels;
    if (ok) {
        img.format = PNG_FORMAT_RGBA;
        pixels.resize(PNG_IMAGE_SIZE(img));
        ok = png_image_finish_read(&img, nullptr, pixels.data(), 0, nullptr);
    }
    png_image_free(&img);
    if (!ok) return fail("not a readable PNG");
    m_width = int(img.width);
    m_height = int(img.height);
    m_pixels.swap(pixels);
    return true;
}

namespace {
// Screenshots are written on every shot of a run: zlib's fastest level and the Sub
// filter encode a frame several times faster than the default level, the pixels being
// the same.
constexpr int kPngCompressionLevel = 1;

struct PngWriteError {
    char message[200] = "";
};

void onPngError(png_structp png, png_const_charp msg) {
    auto* err = static_cast<PngWriteError*>(png_get_error_ptr(png));
    std::snprintf(err->message, sizeof err->message, "%s", msg ? msg : "libpng error");
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

void appendPngBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

void flushPngBytes(png_structp) {}

// Encodes `rows` (8-bit RGB or RGBA) into `out`; false with a message on failure.
// No C++ object is made after the setjmp, so libpng's longjmp skips no destructor.
bool encodePng(std::string& out, int w, int h, bool alpha, png_bytep* rows, PngWriteError& err) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &err, onPngError, onPngWarning);
    if (!png) {
        std::snprintf(err.message, sizeof err.message, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        if (!err.message[0]) std::snprintf(err.message, sizeof err.message, "out of memory");
        return false;
    }
    png_set_write_fn(png, &out, appendPngBytes, flushPngBytes);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, kPngCompressionLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
} // namespace

bool Image::saveToPng(const std::string& fullPath, bool withAlpha, std::string* why) const {
    auto fail = [&](const std::string& reason) {
        if (why)
            *why = reason;
        else
            engLog("Image: cannot write %s (%s)", fullPath.c_str(), reason.c_str());
        return false;
    };
    if (m_width <= 0 || m_height <= 0 || m_pixels.size() < size_t(m_width) * size_t(m_height) * 4)
        return fail("no picture to save");
    std::vector<uint8_t> rgb;
    const uint8_t* buffer = m_pixels.data();
    size_t stride = size_t(m_width) * 4;
    if (!withAlpha) {
        rgb.resize(size_t(m_width) * size_t(m_height) * 3);
        for (size_t i = 0, j = 0; j < rgb.size(); i += 4, j += 3) {
            rgb[j] = m_pixels[i];
            rgb[j + 1] = m_pixels[i + 1];
            rgb[j + 2] = m_pixels[i + 2];
        }
        buffer = rgb.data();
        stride = size_t(m_width) * 3;
    }
    std::vector<png_bytep> rows(static_cast<size_t>(m_height));
    for (size_t y = 0; y < rows.size(); ++y)
        rows[y] = const_cast<png_bytep>(buffer + y * stride);
    std::string bytes;
    PngWriteError err;
    if (!encodePng(bytes, m_width, m_height, withAlpha, rows.data(), err)) return fail(err.message);
    // A picture can be made again: not worth a sync.
    std::string reason;
    if (FileUtils::writeFile(fullPath, bytes, FileUtils::WriteOptions{}, &reason) != FileUtils::WriteResult::Done)
        return fail(reason);
    return true;
}

} // namespace eng
