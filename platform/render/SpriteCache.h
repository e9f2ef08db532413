#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/SvgDocument.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace wr {

class RasterCache;
class WorkerPool;

/// Textures of the game's pictures for one renderer.
///
/// A sprite name is a path under the art folder without extension ("ui/button_blue_normal"
/// → art/ui/button_blue_normal.svg). SVGs are rasterised at the size they are drawn at,
/// rounded up to a size step (Bucket), and kept at one size per picture and screen size (the
/// picture being drawn to, see SetView): the largest asked for, which also serves every smaller
/// size, so a change of window size renders them again, sharply, while animations reuse one
/// raster. A picture asked larger than its raster is rendered again in its place, a quarter
/// larger ahead, so one that grows in an animation is rendered a few times rather than at every
/// step. Names ending in .png, .jpg or .bmp (relative to the art folder, or absolute, e.g. a
/// downloaded picture) are loaded once at their own size. A picture that cannot be loaded is
/// logged once and drawn as a magenta placeholder.
///
/// Rasters are rendered on worker threads of the cache's own (a software renderer's straight into
/// their textures): Get hands out the texture at once, and FinishPending waits for its picture
/// and puts it in; the device calls that before anything it drew with the texture reaches the
/// screen, so a frame waits only for its own new pictures, all rendered at once,
/// and looks exactly as if they had been rendered one by one.
///
/// Rasters unused for a while are dropped, those for another screen size at the end of the
/// frame, and the least recently used ones whenever the cache holds more than `budgetBytes`.
/// Main thread of the renderer only.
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

    /// The size of the picture drawn to now, pixels: rasters are kept per screen size.
    void SetView(int width, int height);
    /// The texture to draw `sprite` at about width × height pixels; never null (the
    /// placeholder for a missing picture). Valid until the next EndFrame or Clear. A new
    /// raster's pixels arrive with FinishPending: nothing drawn with it may reach the screen
    /// before (RenderDevice holds its draws back).
    SDL_Texture* Get(const std::string& sprite, int width, int height);
    /// Rasters are being rendered for textures handed out.
    bool pending() const { return !pending_.empty(); }
    /// Waits for the rasters being rendered and puts them into their textures.
    void FinishPending();
    /// The picture's own size (SVG pixels, bitmap pixels); nullopt when it cannot be loaded.
    std::optional<Vec2> NaturalSize(const std::string& sprite);
    bool IsMissing(const std::string& sprite);

    /// The raster size used for `pixels`: the next multiple of a step of at least 16 px and
    /// about an eighth of the size, capped at kMaxRaster.
    static int Bucket(int pixels);
    static constexpr int kMaxRaster = 4096;

    /// Ends a frame: drops rasters not used lately and those made for another screen size.
    void EndFrame();
    void Clear();

    const Stats& stats() const { return stats_; }
    size_t textureBytes() const { return bytes_; }
    size_t budgetBytes = 64u << 20;
    /// Frames a raster may stay unused before it is dropped.
    long long keepFrames = 1800;

  private:
    struct Variant {
        int viewWidth = 0, viewHeight = 0;  ///< the screen size it was made for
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
        /// One per screen size.
        std::vector<Variant> variants;
        /// Done when the last render asked for is; the next one waits for it (the document
        /// takes one thread at a time).
        std::shared_future<void> lastRender;
    };
    /// A texture whose picture a worker renders into `pixels`: the locked texture's own
    /// (inPlace_), else `raster`'s, put into the texture once done.
    struct Pending {
        SDL_Texture* texture;
        std::shared_future<void> done;
        std::optional<uint64_t> contentHash;  ///< kept on disk once ready, when set
        int viewWidth, viewHeight;            ///< the screen size it is kept for
        int width, height;
        uint32_t* pixels;
        int pitch;  ///< bytes from one row to the next
        Raster raster;
    };
    Picture& Find(const std::string& sprite);
    SDL_Texture* Placeholder();
    /// A texture of at least width × height for `picture` (the sizes become its own), its
    /// pixels from the disk or rendered on a worker; nullptr (logged) when there is none.
    SDL_Texture* Rasterise(const std::string& sprite, Picture& picture, int& width, int& height);
    void Drop(Variant& v);

    SDL_Renderer* renderer_;
    std::filesystem::path artDir_;
    std::unordered_map<std::string, Picture> pictures_;
    SDL_Texture* placeholder_ = nullptr;
    std::unique_ptr<RasterCache> disk_;
    std::vector<Pending> pending_;
    /// Textures replaced during the frame, destroyed at its end (draws may still use them).
    std::vector<SDL_Texture*> retired_;
    int viewWidth_ = 0, viewHeight_ = 0;
    /// The renderer draws in software: its textures are plain memory, filled in place.
    bool inPlace_ = false;
    /// Most threads rendering pictures at once: a start's pictures are done in about the time
    /// of the largest, and every thread that renders keeps memory of its own for good.
    static constexpr int kRenderThreads = 3;
    /// Made at the first picture rendered (a CPU less than the process may use, at least one,
    /// at most kRenderThreads); last member, so it stops first.
    Stats stats_;
    size_t bytes_ = 0;
    long long frame_ = 0;
    std::unique_ptr<WorkerPool> workers_;
};

}  // namespace wr
