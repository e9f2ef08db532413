#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace wr {

class RasterCache;
class SvgDocument;

/// Textures of the game's pictures for one renderer.
///
/// A sprite name is a path under the art folder without extension ("ui/button_blue_normal"
/// → art/ui/button_blue_normal.svg). SVGs are rasterised at the size they are drawn at,
/// rounded up to a size step (Bucket), and kept per step, so a change of window size renders
/// them again, sharply, while small size changes (animations) reuse the same raster. A raster
/// up to a quarter larger than asked serves as well, and a picture asked larger than any raster
/// it has is rendered a quarter larger ahead, so one that grows in an animation is rendered a
/// few times rather than at every step. Names
/// ending in .png, .jpg or .bmp (relative to the art folder, or absolute, e.g. a downloaded
/// picture) are loaded once at their own size. A picture that cannot be loaded is logged once
/// and drawn as a magenta placeholder.
///
/// Rasters unused for a while are dropped, and the least recently used ones whenever the cache
/// holds more than `budgetBytes`. Main thread of the renderer only.
class SpriteCache {
  public:
    SpriteCache(SDL_Renderer* renderer, std::filesystem::path artDir);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    struct Stats {
        long long rasterizations = 0;  ///< SVG renders done
        long long hits = 0;            ///< requests served from a cached raster
        long long missing = 0;         ///< requests for pictures that cannot be loaded
        long long diskHits = 0;        ///< SVG rasters read back from the disk cache
    };

    /// Keeps SVG rasters in `dir` between runs (see RasterCache): a raster found there is not
    /// rendered again. Call before the first Get.
    void UseDiskCache(std::filesystem::path dir);
    /// Waits until the rasters rendered so far are on disk (tests, tools).
    void FlushDiskCache();

    /// The texture to draw `sprite` at about width × height pixels; never null (the
    /// placeholder for a missing picture). Valid until the next EndFrame or Clear.
    SDL_Texture* Get(const std::string& sprite, int width, int height);
    /// The picture's own size (SVG pixels, bitmap pixels); nullopt when it cannot be loaded.
    std::optional<Vec2> NaturalSize(const std::string& sprite);
    bool IsMissing(const std::string& sprite);

    /// The raster size used for `pixels`: the next multiple of a step of at least 16 px and
    /// about an eighth of the size, capped at kMaxRaster.
    static int Bucket(int pixels);
    static constexpr int kMaxRaster = 4096;

    /// Ends a frame: drops rasters not used lately.
    void EndFrame();
    void Clear();

    const Stats& stats() const { return stats_; }
    size_t textureBytes() const { return bytes_; }
    size_t budgetBytes = 64u << 20;
    /// Frames a raster may stay unused before it is dropped.
    long long keepFrames = 1800;

  private:
    struct Variant {
        int width = 0, height = 0;
        SDL_Texture* texture = nullptr;
        long long lastUsed = 0;
    };
    struct Picture {
        std::unique_ptr<SvgDocument> svg;
        std::optional<uint64_t> contentHash;  ///< of the SVG file, when a disk cache is used
        SDL_Texture* bitmap = nullptr;        ///< for bitmap files
        Vec2 size;
        bool missing = false;
        std::vector<Variant> variants;
    };
    Picture& Find(const std::string& sprite);
    SDL_Texture* Placeholder();
    void Drop(Variant& v);

    SDL_Renderer* renderer_;
    std::filesystem::path artDir_;
    std::unordered_map<std::string, Picture> pictures_;
    SDL_Texture* placeholder_ = nullptr;
    std::unique_ptr<RasterCache> disk_;
    Stats stats_;
    size_t bytes_ = 0;
    long long frame_ = 0;
};

}  // namespace wr
