/*
 * Checks how a picture is judged before it is kept: PictureHeader reads format and size from the
 * first bytes, and PictureCache stores only what also decodes. The inputs are built byte by byte
 * by the helpers below, which write headers with no pixels behind them. The same PNG header can
 * therefore pass the first check and fail the second.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/render/PictureCache.h"
#include "platform/render/PictureHeader.h"
#include "support/TempDir.h"

namespace wr {
namespace {

// Big-endian, as PNG stores its numbers: 640 is 0x280 and gives 00 00 02 80. The list of
// characters keeps the zero bytes.
std::string Be32(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

/// A PNG signature and IHDR chunk of width x height (no pixels after it).
std::string PngHeader(uint32_t width, uint32_t height) {
    // The explicit lengths keep zero bytes that would otherwise end the literal. 13 is the length
    // of the chunk's data: 4 for the width, 4 for the height and 5 more. The checksum is simply 0,
    // so the accepted cases also show that the header check does not depend on it.
    return std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + "IHDR" + Be32(width) + Be32(height) +
           std::string("\x08\x06\x00\x00\x00", 5) + Be32(0);
}

/// A JPEG's SOI, an APP0 segment and a frame header of `marker` (0xC0 baseline, 0xC2
/// progressive) for width x height.
std::string JpegHeader(unsigned char marker, uint16_t width, uint16_t height) {
    std::string j("\xFF\xD8", 2);
    j += std::string("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
    j += std::string("\xFF", 1) + static_cast<char>(marker) + std::string("\x00\x11\x08", 3);
    // A JPEG frame header holds the height before the width, the reverse of PNG.
    j += static_cast<char>(height >> 8);
    j += static_cast<char>(height);
    j += static_cast<char>(width >> 8);
    j += static_cast<char>(width);
    j += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    return j;
}

struct HeaderCase {
    const char* name;
    std::string bytes;
    bool accepted;
    // Left at 0 in the refused cases, where no size is compared.
    int width = 0;
    int height = 0;
};

class PictureHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(PictureHeaderTest, AcceptsOnlyPngAndJpegUpTo4096) {
    std::string error;
    const auto header = PictureHeader::Read(GetParam().bytes, error);
    ASSERT_EQ(header.has_value(), GetParam().accepted) << error;
    if (header) {
        EXPECT_EQ(header->width, GetParam().width);
        EXPECT_EQ(header->height, GetParam().height);
    } else {
        EXPECT_FALSE(error.empty());
    }
}

// The limit holds for each side: 4096x4096 passes, while 4097x1 is refused despite its few pixels.
// `png_cut` ends after the width, at byte 20, and `jpeg_cut` at byte 24, just before the frame's
// sizes. `jpeg_100000` uses 60000 because a JPEG side has only 16 bits.
INSTANTIATE_TEST_SUITE_P(
    Table, PictureHeaderTest,
    ::testing::Values(HeaderCase{"png", PngHeader(640, 480), true, 640, 480},
                      HeaderCase{"png_largest", PngHeader(4096, 4096), true, 4096, 4096},
                      HeaderCase{"png_100000", PngHeader(100000, 100000), false},
                      HeaderCase{"png_wide", PngHeader(4097, 1), false},
                      HeaderCase{"png_empty", PngHeader(0, 10), false},
                      HeaderCase{"png_cut", PngHeader(640, 480).substr(0, 20), false},
                      HeaderCase{"jpeg", JpegHeader(0xC0, 800, 600), true, 800, 600},
                      HeaderCase{"jpeg_progressive", JpegHeader(0xC2, 300, 900), true, 300, 900},
                      HeaderCase{"jpeg_100000", JpegHeader(0xC0, 60000, 60000), false},
                      HeaderCase{"jpeg_cut", JpegHeader(0xC0, 800, 600).substr(0, 24), false},
                      HeaderCase{"text", "<html>not a picture</html>", false},
                      HeaderCase{"gif", "GIF89a\x10\x00\x10\x00", false},
                      HeaderCase{"empty", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PictureCacheTest, KeepsNothingOfAPictureThatDoesNotDecode) {
    testing::TempDir dir;
    const PictureCache cache(dir.Path() / "pictures");
    std::string error;
    // A sound header with nothing behind it: refused at decoding, after the header check.
    EXPECT_FALSE(cache.Store("https://example.com/a.png", PngHeader(64, 64), error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(cache.Find("https://example.com/a.png"));
}

TEST(PictureCacheTest, NamesAnEntryByItsUrl) {
    const PictureCache cache("/cache");
    EXPECT_NE(cache.EntryPath("https://example.com/a.png"),
              cache.EntryPath("https://example.com/b.png"));
    EXPECT_EQ(cache.EntryPath("https://example.com/a.png").parent_path(), "/cache");
}

}  // namespace
}  // namespace wr
