#pragma once

#include <filesystem>
#include <optional>

#include "platform/render/SvgDocument.h"

namespace wr {

/// PNG files in and out of rasters, for screenshots, tools and picture comparisons.
namespace image_file {

/// Reads a PNG (or any format SDL_image knows); nullopt when it cannot be read.
std::optional<Raster> Read(const std::filesystem::path& file);
/// Writes `raster` as an opaque PNG (alpha dropped); false (logged) on failure.
bool WritePng(const Raster& raster, const std::filesystem::path& file);

}  // namespace image_file
}  // namespace wr
