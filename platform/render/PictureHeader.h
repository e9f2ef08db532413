#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wr {

/// What the first bytes of a downloaded picture say it is, read before anything decodes it:
/// a PNG (signature, then its IHDR chunk) or a JPEG (SOI, then the frame header of its first
/// SOFn segment). Pure; any thread.
struct PictureHeader {
    enum class Format { Png, Jpeg };

    Format format = Format::Png;
    int width = 0;   ///< pixels
    int height = 0;  ///< pixels

    /// Largest width and height a picture may have, in pixels.
    static constexpr int kMaxSide = 4096;

    /// The header of `bytes`; nullopt with `error` set ("not a PNG or JPEG", "... is too
    /// large", "cut short") when it is anything else or is larger than kMaxSide either way.
    static std::optional<PictureHeader> Read(std::string_view bytes, std::string& error);
};

}  // namespace wr
