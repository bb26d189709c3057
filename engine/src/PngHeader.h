#pragma once
// What the engine checks of a PNG file before the decoder sees it: the signature, the
// header chunk (size, bit depth, colour type) and the list of chunks up to IEND. No
// pixel is decoded, so a picture too large to hold is refused for the price of its
// first 33 bytes, and a broken chunk list never reaches the decoder.
#include <cstddef>
#include <cstdint>
#include <string>

namespace eng {
struct PngHeader {
    uint32_t width = 0, height = 0; // pixels
    uint8_t bitDepth = 0, colourType = 0, interlace = 0;

    // Reads the header into `out` and walks the chunks. "" when the file is worth
    // decoding; otherwise why not: "too large: W x H" when a side is over `maxSide`
    // pixels, "not a readable PNG" for anything broken.
    static std::string read(const uint8_t* data, size_t len, uint32_t maxSide, PngHeader& out);
};
} // namespace eng
