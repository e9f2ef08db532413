#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

struct _RsvgHandle;

namespace wr {

/// A picture in memory: ARGB8888 (0xAARRGGBB) pixels with straight alpha, row after row.
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

/// One parsed SVG file, rasterised by librsvg at any size. Not thread-safe; one owner.
class SvgDocument {
  public:
    /// Parses `file`; nullptr with `error` set when it cannot be read or parsed.
    static std::unique_ptr<SvgDocument> Load(const std::filesystem::path& file, std::string& error);
    ~SvgDocument();
    SvgDocument(const SvgDocument&) = delete;
    SvgDocument& operator=(const SvgDocument&) = delete;

    /// The document's own size in CSS pixels (100 × 100 when it states none).
    Vec2 size() const { return size_; }
    /// Renders the whole document stretched to exactly width × height pixels.
    Raster Render(int width, int height) const;

  private:
    SvgDocument(_RsvgHandle* handle, Vec2 size) : handle_(handle), size_(size) {}
    _RsvgHandle* handle_;
    Vec2 size_;
};

}  // namespace wr
