/*
 * Moves pixels between image files and Raster through SDL surfaces. Reading brings whatever
 * SDL_image decodes to 32-bit ARGB, and writing packs the pixels into a 24-bit RGB surface and
 * saves that. Both directions work row by row, since a surface's rows may be padded while a
 * raster's are not.
 */
#include "platform/render/ImageFile.h"

#include <cstring>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <spdlog/spdlog.h>

#include "platform/render/SdlLibraries.h"

namespace wr::image_file {

std::optional<Raster> Read(const std::filesystem::path& file) {
    SdlLibraries libraries;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return std::nullopt;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return std::nullopt;
    Raster raster;
    raster.width = argb->w;
    raster.height = argb->h;
    raster.pixels.resize(static_cast<size_t>(argb->w) * argb->h);
    // pitch counts bytes and may exceed 4 * w, so copying the block in one go could shift each row
    // against the last.
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(raster.pixels.data() + static_cast<size_t>(y) * argb->w,
                    static_cast<const char*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch,
                    static_cast<size_t>(argb->w) * 4);
    SDL_FreeSurface(argb);
    return raster;
}

bool WritePng(const Raster& raster, const std::filesystem::path& file) {
    SdlLibraries libraries;
    SDL_Surface* rgb =
        SDL_CreateRGBSurfaceWithFormat(0, raster.width, raster.height, 24, SDL_PIXELFORMAT_RGB24);
    if (!rgb) return false;
    for (int y = 0; y < raster.height; ++y) {
        auto* row = static_cast<unsigned char*>(rgb->pixels) + static_cast<size_t>(y) * rgb->pitch;
        const uint32_t* in = raster.pixels.data() + static_cast<size_t>(y) * raster.width;
        for (int x = 0; x < raster.width; ++x) {
            // A pixel is 0xAARRGGBB: 0xFF102030 gives the bytes 0x10, 0x20, 0x30, the narrowing
            // casts dropping the higher bits.
            row[3 * x + 0] = static_cast<unsigned char>(in[x] >> 16);
            row[3 * x + 1] = static_cast<unsigned char>(in[x] >> 8);
            row[3 * x + 2] = static_cast<unsigned char>(in[x]);
        }
    }
    const bool ok = IMG_SavePNG(rgb, file.c_str()) == 0;
    if (!ok) spdlog::error("cannot write '{}': {}", file.string(), IMG_GetError());
    SDL_FreeSurface(rgb);
    return ok;
}

}  // namespace wr::image_file
