/*
 * Turns sprite names into SDL textures, holding one entry per name for the loaded picture and the
 * rasters made from it. A request goes from Get through Find, which loads on first use, to a kept
 * raster or to Rasterise, which creates the texture and queues the drawing of its pixels.
 * FinishPending later completes the queued textures, and EndFrame, which calls it first, destroys
 * replaced and stale ones. The frame counter, the byte total and the pending list tie these steps
 * together: whatever destroys textures or documents must finish the pending renders before it does
 * so.
 */
#include "platform/render/SpriteCache.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <spdlog/spdlog.h>

#include "platform/core/Resources.h"
#include "platform/core/WorkerPool.h"
#include "platform/render/RasterCache.h"
#include "platform/render/SvgDocument.h"

namespace wr {

namespace {
// Compares without regard to case by lowering only the name's letters, so the extensions listed
// below must be in lower case. The length test keeps the index from going below zero for names
// shorter than the extension.
bool IsBitmapName(const std::string& name) {
    auto ends = [&](std::string_view ext) {
        if (name.size() < ext.size()) return false;
        for (size_t i = 0; i < ext.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(name[name.size() - ext.size() + i])) !=
                ext[i])
                return false;
        return true;
    };
    return ends(".png") || ends(".jpg") || ends(".jpeg") || ends(".bmp");
}

/// The picture of width × height pixels whose rows lie `pitch` bytes apart from `pixels`.
Raster Copy(const uint32_t* pixels, int width, int height, int pitch) {
    // Rows are copied one at a time because a locked texture's rows may be padded, while a
    // Raster's rows follow each other without gaps.
    Raster raster;
    raster.width = width;
    raster.height = height;
    raster.pixels.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        std::memcpy(raster.pixels.data() + static_cast<size_t>(y) * width,
                    reinterpret_cast<const unsigned char*>(pixels) + static_cast<size_t>(y) * pitch,
                    static_cast<size_t>(width) * 4);
    return raster;
}

/// A texture of w × h pixels, filled from `pixels` when given; a streaming one (to be locked
/// and filled in place) when `streaming`.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, int w, int h, const void* pixels,
                         bool streaming = false) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                          streaming ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h);
    if (!texture) return nullptr;
    // Assumes tightly packed rows of four bytes a pixel. Without `pixels` the texture's content is
    // undefined until someone fills it.
    if (pixels) SDL_UpdateTexture(texture, nullptr, pixels, w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}
}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::filesystem::path artDir)
    : renderer_(renderer), artDir_(std::move(artDir)) {
    SDL_RendererInfo info;
    // Decides for the cache's whole life how rasters reach their textures. If the query fails, the
    // path through a separate buffer is used, which works with either kind of renderer.
    inPlace_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SpriteCache::~SpriteCache() {
    // The renderer must still exist at this point, since Clear completes, then destroys, textures
    // belonging to it.
    Clear();
}

void SpriteCache::SetView(int width, int height) {
    // Rasters of the former size are not dropped here: textures already handed out this frame stay
    // valid, and EndFrame removes them by comparing sizes.
    viewWidth_ = width;
    viewHeight_ = height;
}

void SpriteCache::UseDiskCache(std::filesystem::path dir) {
    disk_ = std::make_unique<RasterCache>(std::move(dir));
}

void SpriteCache::FlushDiskCache() {
    // Saves are issued either by the render job or by FinishPending, so both must have happened
    // before Flush can cover them.
    FinishPending();
    if (disk_) disk_->Flush();
}

int SpriteCache::Bucket(int pixels) {
    // The step grows with the size, so large pictures do not get a new raster for every few
    // pixels. For 300 the power is 256 and the step 32, giving 320; for 100 the step is held at
    // 16, giving 112; zero and negative sizes count as 1 and give 16.
    pixels = std::clamp(pixels, 1, kMaxRaster);
    int power = 1;
    while (power * 2 <= pixels) power *= 2;
    const int step = std::max(16, power / 8);
    return std::min(kMaxRaster, (pixels + step - 1) / step * step);
}

SpriteCache::Picture& SpriteCache::Find(const std::string& sprite) {
    auto it = pictures_.find(sprite);
    if (it != pictures_.end()) return it->second;
    // The entry is made before loading, so a failure is remembered too and the file is not tried
    // again until Clear. References into an unordered_map survive later insertions, which lets
    // callers hold on to the result.
    Picture& picture = pictures_[sprite];
    std::string error;
    if (IsBitmapName(sprite)) {
        const std::filesystem::path file = std::filesystem::path(sprite).is_absolute()
                                               ? std::filesystem::path(sprite)
                                               : artDir_ / sprite;
        SDL_Surface* loaded = IMG_Load(file.c_str());
        SDL_Surface* argb =
            loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (loaded) SDL_FreeSurface(loaded);
        if (argb) {
            picture.bitmap = MakeTexture(renderer_, argb->w, argb->h, argb->pixels);
            picture.size = Vec2(static_cast<float>(argb->w), static_cast<float>(argb->h));
            // Bitmaps count towards the budget but EndFrame evicts only SVG rasters, so large
            // bitmaps leave those less room.
            bytes_ += static_cast<size_t>(argb->w) * argb->h * 4;
            SDL_FreeSurface(argb);
        }
        if (!picture.bitmap) error = IMG_GetError();
    } else if (sprite.empty()) {
        error = "no picture named";
    } else {
        const std::filesystem::path file = artDir_ / (sprite + ".svg");
        picture.svg = SvgDocument::Load(file, error);
        if (picture.svg) picture.size = picture.svg->size();
        // The hash is taken only on first load: a picture found before the disk cache was set up
        // has none and bypasses the disk until Clear.
        if (picture.svg && disk_) {
            if (auto bytes = Resources::ReadFile(file))
                picture.contentHash = RasterCache::ContentHash(*bytes);
        }
    }
    if (!picture.svg && !picture.bitmap) {
        picture.missing = true;
        spdlog::error("sprite '{}' cannot be drawn: {}", sprite, error);
    }
    return picture;
}

SDL_Texture* SpriteCache::Placeholder() {
    if (!placeholder_) {
        const uint32_t magenta[4] = {0xFFFF00FFu, 0xFFFF00FFu, 0xFFFF00FFu, 0xFFFF00FFu};
        placeholder_ = MakeTexture(renderer_, 2, 2, magenta);
        SDL_SetTextureScaleMode(placeholder_, SDL_ScaleModeNearest);
    }
    return placeholder_;
}

SDL_Texture* SpriteCache::Get(const std::string& sprite, int width, int height) {
    Picture& picture = Find(sprite);
    if (picture.missing) {
        ++stats_.missing;
        return Placeholder();
    }
    // The requested size is ignored for bitmaps; the caller's draw scales the one texture.
    if (picture.bitmap) {
        ++stats_.hits;
        return picture.bitmap;
    }
    int bw = Bucket(width), bh = Bucket(height);
    const auto kept = std::find_if(
        picture.variants.begin(), picture.variants.end(),
        [&](const Variant& v) { return v.viewWidth == viewWidth_ && v.viewHeight == viewHeight_; });
    Variant* variant = kept == picture.variants.end() ? nullptr : &*kept;
    // The raster of the largest size asked for serves every smaller one (drawn scaled down).
    if (variant && variant->width >= bw && variant->height >= bh) {
        // Marks the raster as used in this frame, which protects it from eviction for the budget
        // in EndFrame.
        variant->lastUsed = frame_;
        ++stats_.hits;
        return variant->texture;
    }
    if (variant) {
        // A picture asked larger than before is likely growing: rendered ahead of its size, the
        // next frames of the growth are served without a render each.
        if (variant->width < bw && variant->height < bh) {
            // With a 320x320 raster and a request for 330x330, the plain bucket would be 352; a
            // quarter ahead, 412 rounds up to 416, so growth up to 416 needs no further render.
            bw = Bucket(width * 5 / 4);
            bh = Bucket(height * 5 / 4);
        }
        // Neither side may shrink, or the new raster would no longer serve sizes the old one did.
        // A 320x64 raster asked for 200x100 becomes 320x112.
        bw = std::max(bw, variant->width);
        bh = std::max(bh, variant->height);
    }
    SDL_Texture* texture = Rasterise(sprite, picture, bw, bh);
    // On failure the older, smaller raster stays in place untouched, and a later request tries
    // again.
    if (!texture) return Placeholder();
    if (variant) {
        // The old texture may also still be waiting in pending_, so destroying it here would leave
        // FinishPending with a dead pointer.
        retired_.push_back(variant->texture);
        bytes_ -= static_cast<size_t>(variant->width) * variant->height * 4;
        *variant = {viewWidth_, viewHeight_, bw, bh, texture, frame_};
    } else {
        picture.variants.push_back({viewWidth_, viewHeight_, bw, bh, texture, frame_});
    }
    // Rasterise may have raised bw and bh to the size of a raster found on disk, so they are
    // counted only after the call.
    bytes_ += static_cast<size_t>(bw) * bh * 4;
    return texture;
}

SDL_Texture* SpriteCache::Rasterise(const std::string& sprite, Picture& picture, int& width,
                                    int& height) {
    std::optional<Raster> kept;
    if (disk_ && picture.contentHash)
        kept = disk_->Load(*picture.contentHash, viewWidth_, viewHeight_);
    // A stored raster is used only if it covers both sides; a smaller one would be drawn blurred.
    if (kept && (kept->width < width || kept->height < height)) kept.reset();
    if (kept) {
        width = kept->width;
        height = kept->height;
    }
    // Pixels from disk are uploaded at once. Otherwise the texture starts unfilled: streaming if a
    // worker will write into it, static if FinishPending will upload a buffer.
    SDL_Texture* texture = MakeTexture(renderer_, width, height,
                                       kept ? kept->pixels.data() : nullptr, !kept && inPlace_);
    if (!texture) {
        spdlog::error("sprite '{}': no texture of {}x{}: {}", sprite, width, height,
                      SDL_GetError());
        return nullptr;
    }
    if (kept) {
        ++stats_.diskHits;
        return texture;
    }
    Pending pending{texture,    {},          disk_ ? picture.contentHash : std::nullopt,
                    viewWidth_, viewHeight_, width,
                    height,     nullptr,     width * 4,
                    {}};
    if (inPlace_) {
        // A software renderer's texture is the picture in memory: the worker renders straight
        // into it, locked until then.
        void* pixels = nullptr;
        if (SDL_LockTexture(texture, nullptr, &pixels, &pending.pitch) != 0) {
            spdlog::error("sprite '{}': texture of {}x{} cannot be filled: {}", sprite, width,
                          height, SDL_GetError());
            SDL_DestroyTexture(texture);
            return nullptr;
        }
        pending.pixels = static_cast<uint32_t*>(pixels);
    } else {
        pending.raster.width = width;
        pending.raster.height = height;
        pending.raster.pixels.resize(static_cast<size_t>(width) * height);
        // Moving the Pending into the list below hands over the buffer without relocating it, so
        // the worker's pointer stays good.
        pending.pixels = pending.raster.pixels.data();
    }
    ++stats_.rasterizations;
    // A plain pointer is enough for the job, because Clear waits for all renders before it
    // destroys the documents.
    const SvgDocument* svg = picture.svg.get();
    const std::shared_future<void> previous = picture.lastRender;
    auto* target = pending.pixels;
    const int pitch = pending.pitch;
    // Rendered in place, the picture goes to the disk cache from the worker, at once: its copy
    // is written while the others render, rather than all of them waiting together.
    RasterCache* disk = inPlace_ && pending.contentHash ? disk_.get() : nullptr;
    const uint64_t hash = pending.contentHash.value_or(0);
    const int viewW = viewWidth_, viewH = viewHeight_;
    // Everything is captured by value: width and height are references to the caller's variables,
    // which may be gone when the job runs.
    auto render = [svg, previous, width, height, target, pitch, disk, hash, viewW, viewH] {
        // One picture's renders run one at a time, in the order asked, so the last one asked
        // is the one the disk keeps.
        if (previous.valid()) previous.wait();
        svg->RenderInto(width, height, target, pitch);
        if (disk) disk->Save(hash, viewW, viewH, Copy(target, width, height, pitch));
    };
    // The job now does the saving, so FinishPending must not save this picture again.
    if (disk) pending.contentHash.reset();
    if (svg->threadSafe()) {
        if (!workers_)
            workers_ = std::make_unique<WorkerPool>(
                std::clamp(WorkerPool::UsableCpus() - 1, 1, kRenderThreads));
        pending.done = workers_->Submit(std::move(render)).share();
    } else {
        // Documents that may not leave this thread are rendered on the spot; a future that is
        // already done lets FinishPending treat both cases alike.
        std::promise<void> now;
        render();
        now.set_value();
        pending.done = now.get_future().share();
    }
    // Must follow the capture of `previous`, or the job would wait for itself.
    picture.lastRender = pending.done;
    pending_.push_back(std::move(pending));
    return texture;
}

void SpriteCache::FinishPending() {
    for (Pending& p : pending_) {
        p.done.get();
        // An empty raster marks a picture rendered in place: unlocking the texture is all that is
        // left to do.
        if (p.raster.pixels.empty()) {
            SDL_UnlockTexture(p.texture);
        } else {
            SDL_UpdateTexture(p.texture, nullptr, p.pixels, p.pitch);
        }
        // Set only for buffered renders with a disk cache. The upload above has copied the pixels,
        // so the raster can be given away.
        if (p.contentHash)
            disk_->Save(*p.contentHash, p.viewWidth, p.viewHeight, std::move(p.raster));
    }
    pending_.clear();
}

std::optional<Vec2> SpriteCache::NaturalSize(const std::string& sprite) {
    const Picture& picture = Find(sprite);
    if (picture.missing) return std::nullopt;
    return picture.size;
}

bool SpriteCache::IsMissing(const std::string& sprite) {
    return Find(sprite).missing;
}

// Only marks the entry with a null texture. EndFrame holds pointers into the variant vectors while
// it calls this, and erasing here would invalidate them.
void SpriteCache::Drop(Variant& v) {
    SDL_DestroyTexture(v.texture);
    v.texture = nullptr;
    bytes_ -= static_cast<size_t>(v.width) * v.height * 4;
}

void SpriteCache::EndFrame() {
    FinishPending();
    for (SDL_Texture* texture : retired_) SDL_DestroyTexture(texture);
    retired_.clear();
    // Rasters used during the frame now ending carry frame_.
    const long long frame = frame_++;
    std::vector<std::pair<long long, Variant*>> byAge;
    for (auto& [name, picture] : pictures_) {
        for (Variant& v : picture.variants) {
            const bool otherScreen = v.viewWidth != viewWidth_ || v.viewHeight != viewHeight_;
            // With keepFrames at 1800, a raster last used in frame 100 goes at the end of frame
            // 1901.
            if (frame - v.lastUsed > keepFrames || otherScreen) {
                Drop(v);
            } else if (v.lastUsed < frame) {
                // Rasters used in the ending frame are no candidates, so the cache can stay over
                // budget when one frame needs that much.
                byAge.emplace_back(v.lastUsed, &v);
            }
        }
    }
    if (bytes_ > budgetBytes) {
        std::sort(byAge.begin(), byAge.end(),
                  [](const auto& x, const auto& y) { return x.first < y.first; });
        for (auto& [age, v] : byAge) {
            if (bytes_ <= budgetBytes) break;
            if (v->texture) Drop(*v);
        }
    }
    // Erasing is left to the end, when the pointers in byAge are no longer needed.
    for (auto& [name, picture] : pictures_)
        std::erase_if(picture.variants, [](const Variant& v) { return v.texture == nullptr; });
}

void SpriteCache::Clear() {
    // Workers may still be writing into locked textures and reading the documents, so they must
    // finish before either is destroyed.
    FinishPending();
    for (SDL_Texture* texture : retired_) SDL_DestroyTexture(texture);
    retired_.clear();
    for (auto& [name, picture] : pictures_) {
        for (Variant& v : picture.variants)
            if (v.texture) SDL_DestroyTexture(v.texture);
        if (picture.bitmap) SDL_DestroyTexture(picture.bitmap);
    }
    // Forgets missing pictures as well, so they are looked for again on the next request. The disk
    // cache, the statistics and the worker threads are kept.
    pictures_.clear();
    if (placeholder_) SDL_DestroyTexture(placeholder_);
    placeholder_ = nullptr;
    bytes_ = 0;
}

}  // namespace wr
