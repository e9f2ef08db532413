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

/// One parsed SVG file, rasterised by librsvg at any size. One thread at a time; any thread.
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
    /// The same into `pixels`: `height` rows `pitch` bytes apart (a multiple of 4, at least
    /// width × 4), each of `width` ARGB8888 pixels with straight alpha; what was there goes.
    void RenderInto(int width, int height, uint32_t* pixels, int pitch) const;
    /// Render may run beside other documents' renders: false for a document with text, whose
    /// glyphs go through font caches that Cairo does not guard against several threads.
    bool threadSafe() const { return !hasText_; }

  private:
    SvgDocument(_RsvgHandle* handle, Vec2 size, bool hasText)
        : handle_(handle), size_(size), hasText_(hasText) {}
    _RsvgHandle* handle_;
    Vec2 size_;
    bool hasText_;
};

}  // namespace wr
