// What is checked of a PNG file before it is decoded: its size (a small file may claim
// a huge picture) and its chunk list.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "PngHeader.h"
#include "TempDir.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace {

// Big-endian, the byte order of PNG integers: be32(8192) gives the bytes 00 00 20 00. The braced
// list makes a string of exactly four bytes, zeros included.
std::string be32(uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }

// A chunk with a zero CRC: the checks before decoding never read it.
std::string chunk(const char* type, const std::string& body) {
    // The length field counts the body alone, so a chunk takes 12 bytes more than its body:
    // length, type and CRC of four each.
    return be32(uint32_t(body.size())) + type + body + be32(0);
}

std::string header(uint32_t w, uint32_t h, uint8_t depth = 8, uint8_t colour = 6, uint8_t interlace = 0) {
    // The body is 13 bytes, two sides of four and five single fields. The two fixed zeros are the
    // compression and filter methods, the only values PNG defines for them.
    return chunk("IHDR", be32(w) + be32(h) + std::string{char(depth), char(colour), 0, 0, char(interlace)});
}

const std::string kSignature = "\x89PNG\r\n\x1a\n";

// A file with the given chunks between the signature and IEND.
std::string png(const std::string& chunks) { return kSignature + chunks + chunk("IEND", ""); }

// Returns the reason for a refusal, or an empty string when the file is accepted. The header is
// copied out in both cases, so a test can look at the sides of a refused picture.
std::string check(const std::string& file, eng::PngHeader* out = nullptr) {
    eng::PngHeader h;
    std::string why =
        eng::PngHeader::read(reinterpret_cast<const uint8_t*>(file.data()), file.size(), eng::Image::kMaxSide, h);
    if (out) *out = h;
    return why;
}

// The cap holds for each side, not for the area: 4097 x 1 is refused while 4096 x 4096 passes.
// 0x7fffffff is the largest side the format allows, so it is still reported as too large and not
// as unreadable.
TEST(PngHeader, SidesOverTheCapAreRefusedFromTheHeader) {
    const std::string data = chunk("IDAT", "not even compressed");
    const std::pair<std::pair<uint32_t, uint32_t>, std::string> cases[] = {
        {{8192, 8192}, "too large: 8192 x 8192"},
        {{4097, 1}, "too large: 4097 x 1"},
        {{1, 4097}, "too large: 1 x 4097"},
        {{0x7fffffff, 3}, "too large: 2147483647 x 3"},
        {{4096, 4096}, ""},
    };
    for (const auto& [size, why] : cases) {
        SCOPED_TRACE(why);
        eng::PngHeader h;
        // The pixel data is no valid zlib stream, so the empty answer for 4096 x 4096 also shows
        // that nothing was decompressed.
        EXPECT_EQ(check(png(header(size.first, size.second) + data), &h), why);
        EXPECT_EQ(h.width, size.first);
        EXPECT_EQ(h.height, size.second);
    }
}

// Each case breaks one rule of the list. In the cut one, signature and header take 8 + 25 = 33
// bytes, so 40 leaves seven bytes of the next chunk, not even a whole length and type.
TEST(PngHeader, BrokenChunkListsAreRefused) {
    const std::string data = chunk("IDAT", "x");
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"signature only", kSignature},
        {"wrong signature", "\x89PNG\r\n\x1a\x0b" + header(2, 2) + data + chunk("IEND", "")},
        {"no header first", png(data + header(2, 2))},
        {"two headers", png(header(2, 2) + header(2, 2) + data)},
        {"short header", png(chunk("IHDR", be32(2) + be32(2)) + data)},
        {"zero width", png(header(0, 2) + data)},
        {"width past the format", png(header(0x80000000u, 2) + data)},
        {"RGBA of 4 bits", png(header(2, 2, 4, 6) + data)},
        {"unknown colour type", png(header(2, 2, 8, 5) + data)},
        {"interlace 2", png(header(2, 2, 8, 6, 2) + data)},
        {"palette without PLTE", png(header(2, 2, 8, 3) + data)},
        {"palette of 4 bytes", png(header(2, 2, 8, 3) + chunk("PLTE", "abcd") + data)},
        {"no pixel data", png(header(2, 2))},
        {"no IEND", kSignature + header(2, 2) + data},
        {"cut in a chunk", (kSignature + header(2, 2) + data).substr(0, 40)},
        {"chunk longer than the file", kSignature + header(2, 2) + be32(1000) + "IDATxx"},
        {"chunk length past the format", kSignature + header(2, 2) + be32(0xffffffffu) + "IDAT"},
        {"chunk type not letters", png(header(2, 2) + chunk("ID4T", "") + data)},
    };
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(check(file), "not a readable PNG");
        eng::Image img;
        std::string why;
        // Loading must fail with the same words as the bare check, so a caller sees one reason
        // whichever way it asks.
        EXPECT_FALSE(img.initWithPngData(reinterpret_cast<const uint8_t*>(file.data()), file.size(), &why));
        EXPECT_EQ(why, "not a readable PNG");
    }
    // Ancillary chunks, a palette and a trailer after IEND are all right.
    EXPECT_EQ(check(png(header(2, 2, 4, 3) + chunk("tEXt", "a\0b") + chunk("PLTE", "abcdef") + data) + "tail"), "");
}

TEST(PngHeader, TheCachesLineForAHugePictureGivesItsSize) {
    const std::string dir = testsupport::makeTempDir("png-header");
    ASSERT_FALSE(dir.empty());
    const auto saved = eng::FileUtils::getInstance()->getSearchPaths();
    eng::FileUtils::getInstance()->setSearchPaths({dir});
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the cache opens it.
    std::ofstream(dir + "/huge.png", std::ios::binary) << png(header(8192, 8192) + chunk("IDAT", "x"));
    // Right at the cap the picture is decoded as usual.
    eng::Image edge(eng::Image::kMaxSide, 1);
    ASSERT_TRUE(edge.saveToPng(dir + "/edge.png"));
    eng::TextureCache* cache = eng::Director::getInstance()->getTextureCache();
    // Cleared just before the two loads, because the log is compared whole below: one line for the
    // huge picture and none for the other.
    eng::Log::instance().reset();
    EXPECT_TRUE(cache->addImage("huge.png")->isPlaceholder());
    EXPECT_FALSE(cache->addImage("edge.png")->isPlaceholder());
    EXPECT_EQ(eng::Log::instance().lines(),
              std::vector<std::string>{"Failed to load image: huge.png (too large: 8192 x 8192)"});
    // The cache and the search paths are shared by the whole process, so both are put back for
    // later tests.
    cache->removeAllTextures();
    eng::FileUtils::getInstance()->setSearchPaths(saved);
    std::remove((dir + "/huge.png").c_str());
    std::remove((dir + "/edge.png").c_str());
    // A folder can be removed this way only when empty, hence after its two files.
    std::remove(dir.c_str());
}

} // namespace
