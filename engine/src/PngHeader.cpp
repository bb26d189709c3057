/*
 * Walks a PNG held in memory chunk by chunk, using one offset that moves from the signature to
 * IEND. The first chunk must fill the result struct, because later palette and data checks depend
 * on the colour type stored there. Three flags carry the ordering rules from one chunk to the
 * next. Failure is returned as text, and an empty string means the walk reached IEND after at
 * least one IDAT.
 */
#include "PngHeader.h"

#include <cstring>

namespace eng {

namespace {
constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The format's own limit on a chunk's length and on a side.
constexpr uint32_t kMaxFormatValue = 0x7fffffffu;
constexpr const char* kBroken = "not a readable PNG";

// Each byte is widened before its shift, so a top byte of 0x80 or more never lands in a signed
// int's sign bit.
uint32_t bigEndian32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

bool isLetter(uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The bit depths each colour type allows.
bool validDepth(uint8_t colourType, uint8_t depth) {
    switch (colourType) {
    case 0: // grey
        return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3: // palette
        return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2: // RGB
    case 4: // grey and alpha
    case 6: // RGBA
        return depth == 8 || depth == 16;
    default:
        return false;
    }
}

// Reads body[0] to body[12], so the caller must have established 13 bytes. The fields are stored
// before they are judged, so `out` keeps the rejected values on failure.
bool readHeaderChunk(const uint8_t* body, PngHeader& out) {
    out.width = bigEndian32(body);
    out.height = bigEndian32(body + 4);
    out.bitDepth = body[8];
    out.colourType = body[9];
    out.interlace = body[12];
    const uint8_t compression = body[10], filter = body[11];
    return out.width > 0 && out.height > 0 && out.width <= kMaxFormatValue && out.height <= kMaxFormatValue &&
           validDepth(out.colourType, out.bitDepth) && compression == 0 && filter == 0 && out.interlace <= 1;
}
} // namespace

std::string PngHeader::read(const uint8_t* data, size_t len, uint32_t maxSide, PngHeader& out) {
    out = PngHeader();
    if (!data || len < sizeof kSignature || std::memcmp(data, kSignature, sizeof kSignature) != 0) return kBroken;
    bool sawHeader = false, sawPalette = false, sawData = false;
    size_t pos = sizeof kSignature;
    for (;;) {
        // Length, type, body, CRC: a chunk that does not fit is a cut file.
        if (len - pos < 12) return kBroken;
        const uint32_t length = bigEndian32(data + pos);
        // At least 12 bytes remain here, so the subtraction cannot wrap. With len 45 and pos 33 it
        // leaves 0, and only an empty chunk fits.
        if (length > kMaxFormatValue || len - pos - 12 < length) return kBroken;
        const uint8_t* type = data + pos + 4;
        const uint8_t* body = data + pos + 8;
        for (int i = 0; i < 4; ++i)
            if (!isLetter(type[i])) return kBroken;
        const bool isHeader = std::memcmp(type, "IHDR", 4) == 0;
        // The header comes first, once.
        if (isHeader != !sawHeader) return kBroken;
        if (isHeader) {
            // The length test must stay first: it short-circuits the body read.
            if (length != 13 || !readHeaderChunk(body, out)) return kBroken;
            sawHeader = true;
            if (out.width > maxSide || out.height > maxSide)
                return "too large: " + std::to_string(out.width) + " x " + std::to_string(out.height);
        } else if (std::memcmp(type, "PLTE", 4) == 0) {
            if (sawData) return kBroken;
            // Entries are three bytes each, so 768 is the longest palette and 767 fails the
            // remainder test.
            if (out.colourType == 3 && (length == 0 || length % 3 != 0 || length > 3 * 256)) return kBroken;
            sawPalette = true;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            // A palette picture's pixels mean nothing without its palette.
            if (out.colourType == 3 && !sawPalette) return kBroken;
            sawData = true;
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            return sawData ? "" : kBroken;
        }
        // The fit check above keeps pos at or below len, so len - pos stays valid next round.
        pos += 12 + size_t(length);
    }
}

} // namespace eng
