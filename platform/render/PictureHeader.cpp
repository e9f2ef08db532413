/*
 * Finds the format and size of a PNG or JPEG from its leading bytes, without decoding pixels. Read
 * chooses by signature: a PNG has its size at fixed offsets, while a JPEG must be walked segment
 * by segment. Both parsers fetch numbers through BigEndian, which checks no bounds, so they test
 * the length before each call.
 */
#include "platform/render/PictureHeader.h"

#include <cstdint>

namespace wr {

namespace {

// Highest byte first: 0x01 0xF4 gives 500. The cast to unsigned char keeps bytes above 0x7F from
// being sign-extended, and a count above 4 would lose the leading bytes.
uint32_t BigEndian(std::string_view b, size_t at, size_t count) {
    uint32_t v = 0;
    for (size_t i = 0; i < count; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

std::optional<PictureHeader> ReadPng(std::string_view b, std::string& error) {
    // Signature, then the IHDR chunk: length 13, "IHDR", width, height (4 bytes each).
    if (b.size() < 24 || b.substr(12, 4) != "IHDR" || BigEndian(b, 8, 4) != 13) {
        error = "a PNG cut short or without its IHDR";
        return std::nullopt;
    }
    // Kept unsigned until checked, so a width of 0xFFFFFFFF compares as huge and not as -1.
    const uint32_t w = BigEndian(b, 16, 4), h = BigEndian(b, 20, 4);
    if (w == 0 || h == 0 || w > PictureHeader::kMaxSide || h > PictureHeader::kMaxSide) {
        error =
            "a PNG of " + std::to_string(w) + " x " + std::to_string(h) + " pixels is too large";
        return std::nullopt;
    }
    return PictureHeader{PictureHeader::Format::Png, static_cast<int>(w), static_cast<int>(h)};
}

/// Walks the JPEG's segments up to its first frame header (SOF0..SOF15 but DHT, JPG, DAC).
std::optional<PictureHeader> ReadJpeg(std::string_view b, std::string& error) {
    // Skips the two-byte SOI that Read has already matched.
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF) break;
        const unsigned marker = static_cast<unsigned char>(b[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        const uint32_t length = BigEndian(b, at + 2, 2);
        // The length includes its own two bytes, so a smaller value is malformed.
        if (length < 2) break;
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Marker 2, length 2, precision 1, height 2 and width 2 make 9 bytes; height comes
            // before width.
            if (at + 9 > b.size()) break;
            const uint32_t h = BigEndian(b, at + 5, 2), w = BigEndian(b, at + 7, 2);
            if (w == 0 || h == 0 || w > PictureHeader::kMaxSide || h > PictureHeader::kMaxSide) {
                error = "a JPEG of " + std::to_string(w) + " x " + std::to_string(h) +
                        " pixels is too large";
                return std::nullopt;
            }
            return PictureHeader{PictureHeader::Format::Jpeg, static_cast<int>(w),
                                 static_cast<int>(h)};
        }
        if (marker == 0xD9 || marker == 0xDA) break;  // end, or scan data before any frame
        // The length leaves out the marker, hence the extra 2: a segment at 2 with length 16 leads
        // to 20.
        at += 2 + length;
    }
    error = "a JPEG cut short or without its frame header";
    return std::nullopt;
}

}  // namespace

std::optional<PictureHeader> PictureHeader::Read(std::string_view bytes, std::string& error) {
    // substr shortens itself to the input, so fewer than 8 bytes simply compare unequal.
    if (bytes.substr(0, kPngSignature.size()) == kPngSignature) return ReadPng(bytes, error);
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xD8 &&
        static_cast<unsigned char>(bytes[2]) == 0xFF)
        return ReadJpeg(bytes, error);
    error = "not a PNG or JPEG";
    return std::nullopt;
}

}  // namespace wr
