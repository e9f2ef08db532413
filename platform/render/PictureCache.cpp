/*
 * Keeps pictures as PNG files named by a hash of their URL. Store takes the bytes through a header
 * check, decoding and a save under a temporary name; a stage that fails sets the error text and
 * ends the call. Find looks at the same path that Store renames to, so the two need no index
 * between them.
 */
#include "platform/render/PictureCache.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <system_error>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include "platform/render/PictureHeader.h"
#include "platform/render/RasterCache.h"
#include "platform/render/SdlLibraries.h"

namespace wr {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// The decoded picture, or null with `error` set.
Surface Decode(std::string_view bytes, const PictureHeader& header, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = SDL_GetError();
        return nullptr;
    }
    const char* type = header.format == PictureHeader::Format::Png ? "PNG" : "JPG";
    // The 1 hands the stream over: SDL_image closes it, on failure too. The stream only borrows
    // the bytes, which must stay valid until this returns.
    Surface loaded{IMG_LoadTyped_RW(rw, 1, type)};
    if (!loaded) {
        error = std::string("it does not decode: ") + IMG_GetError();
        return nullptr;
    }
    // The size limit was tested on the header alone; this comparison makes it hold for the decoded
    // picture as well.
    if (loaded->w != header.width || loaded->h != header.height) {
        error = "it decodes to another size than its header's";
        return nullptr;
    }
    Surface rgba{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ABGR8888, 0)};
    if (!rgba) error = SDL_GetError();
    return rgba;
}

}  // namespace

std::filesystem::path PictureCache::DefaultDir() {
    const std::filesystem::path raster = RasterCache::DefaultDir();
    // The folder sits beside the raster one. An empty path is passed on as it is, since appending
    // to it would give a folder relative to the working directory.
    return raster.empty() ? raster : raster.parent_path() / "pictures";
}

void PictureCache::ReleaseThreadState() {
    SDL_TLSCleanup();
}

std::filesystem::path PictureCache::EntryPath(std::string_view url) const {
    return dir_ / fmt::format("{:016x}.png", RasterCache::ContentHash(url));
}

std::optional<std::filesystem::path> PictureCache::Find(std::string_view url) const {
    if (dir_.empty()) return std::nullopt;
    std::error_code ec;
    std::filesystem::path path = EntryPath(url);
    // With an error code, a path that cannot be examined counts as not kept instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    return path;
}

std::optional<std::filesystem::path> PictureCache::Store(std::string_view url,
                                                         std::string_view bytes,
                                                         std::string& error) const {
    const std::optional<PictureHeader> header = PictureHeader::Read(bytes, error);
    if (!header) return std::nullopt;
    if (dir_.empty()) {
        error = "there is no cache folder to keep it in";
        return std::nullopt;
    }
    SdlLibraries libraries;
    const Surface picture = Decode(bytes, *header, error);
    if (!picture) return std::nullopt;
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    const std::filesystem::path path = EntryPath(url);
    static std::atomic<long> serial{0};
    std::filesystem::path temp = path;
    // The process id separates processes and the counter separates calls within one. Being in the
    // same folder, the file can be renamed without crossing file systems.
    temp += fmt::format(".tmp-{}-{}", static_cast<long>(::getpid()), serial++);
    if (IMG_SavePNG(picture.get(), temp.c_str()) != 0) {
        error = std::string("it cannot be kept: ") + IMG_GetError();
        std::filesystem::remove(temp, ec);
        return std::nullopt;
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        // The message is taken before remove overwrites ec.
        error = "it cannot be kept: " + ec.message();
        std::filesystem::remove(temp, ec);
        return std::nullopt;
    }
    return path;
}

}  // namespace wr
