#include "platform/render/SpriteCache.h"

#include <algorithm>
#include <cctype>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <spdlog/spdlog.h>

#include "platform/core/Resources.h"
#include "platform/render/RasterCache.h"
#include "platform/render/SvgDocument.h"

namespace wr {

namespace {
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

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int w, int h, const void* pixels) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, pixels, w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}
}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::filesystem::path artDir)
    : renderer_(renderer), artDir_(std::move(artDir)) {}

SpriteCache::~SpriteCache() {
    Clear();
}

void SpriteCache::UseDiskCache(std::filesystem::path dir) {
    disk_ = std::make_unique<RasterCache>(std::move(dir));
}

void SpriteCache::FlushDiskCache() {
    if (disk_) disk_->Flush();
}

int SpriteCache::Bucket(int pixels) {
    pixels = std::clamp(pixels, 1, kMaxRaster);
    int power = 1;
    while (power * 2 <= pixels) power *= 2;
    const int step = std::max(16, power / 8);
    return std::min(kMaxRaster, (pixels + step - 1) / step * step);
}

SpriteCache::Picture& SpriteCache::Find(const std::string& sprite) {
    auto it = pictures_.find(sprite);
    if (it != pictures_.end()) return it->second;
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
    if (picture.bitmap) {
        ++stats_.hits;
        return picture.bitmap;
    }
    int bw = Bucket(width), bh = Bucket(height);
    // A raster a little larger serves too (drawn scaled down): a picture that grows and
    // shrinks in an animation reuses the raster made for its largest size.
    Variant* larger = nullptr;
    bool growing = false;
    for (Variant& v : picture.variants) {
        if (v.width == bw && v.height == bh) {
            larger = &v;
            break;
        }
        const bool covers =
            v.width >= bw && v.height >= bh && v.width * 4 <= bw * 5 && v.height * 4 <= bh * 5;
        if (covers && (!larger || v.width < larger->width)) larger = &v;
        growing |= v.width < bw && v.height < bh;
    }
    if (larger) {
        larger->lastUsed = frame_;
        ++stats_.hits;
        return larger->texture;
    }
    // A picture asked larger than before is likely growing: rendered ahead of its size, the
    // next frames of the growth are served without a render each.
    if (growing) {
        bw = Bucket(width * 5 / 4);
        bh = Bucket(height * 5 / 4);
    }
    std::optional<Raster> kept;
    if (disk_ && picture.contentHash) kept = disk_->Load(*picture.contentHash, bw, bh);
    const bool rendered = !kept;
    Raster raster = rendered ? picture.svg->Render(bw, bh) : std::move(*kept);
    ++(rendered ? stats_.rasterizations : stats_.diskHits);
    SDL_Texture* texture =
        MakeTexture(renderer_, raster.width, raster.height, raster.pixels.data());
    if (!texture) {
        spdlog::error("sprite '{}': no texture of {}x{}: {}", sprite, bw, bh, SDL_GetError());
        return Placeholder();
    }
    if (rendered && disk_ && picture.contentHash)
        disk_->Save(*picture.contentHash, std::move(raster));
    picture.variants.push_back({bw, bh, texture, frame_});
    bytes_ += static_cast<size_t>(bw) * bh * 4;
    return texture;
}

std::optional<Vec2> SpriteCache::NaturalSize(const std::string& sprite) {
    const Picture& picture = Find(sprite);
    if (picture.missing) return std::nullopt;
    return picture.size;
}

bool SpriteCache::IsMissing(const std::string& sprite) {
    return Find(sprite).missing;
}

void SpriteCache::Drop(Variant& v) {
    SDL_DestroyTexture(v.texture);
    v.texture = nullptr;
    bytes_ -= static_cast<size_t>(v.width) * v.height * 4;
}

void SpriteCache::EndFrame() {
    // Rasters used during the frame now ending carry frame_.
    const long long frame = frame_++;
    std::vector<std::pair<long long, Variant*>> byAge;
    for (auto& [name, picture] : pictures_) {
        for (Variant& v : picture.variants) {
            if (frame - v.lastUsed > keepFrames) {
                Drop(v);
            } else if (v.lastUsed < frame) {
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
    for (auto& [name, picture] : pictures_)
        std::erase_if(picture.variants, [](const Variant& v) { return v.texture == nullptr; });
}

void SpriteCache::Clear() {
    for (auto& [name, picture] : pictures_) {
        for (Variant& v : picture.variants)
            if (v.texture) SDL_DestroyTexture(v.texture);
        if (picture.bitmap) SDL_DestroyTexture(picture.bitmap);
    }
    pictures_.clear();
    if (placeholder_) SDL_DestroyTexture(placeholder_);
    placeholder_ = nullptr;
    bytes_ = 0;
}

}  // namespace wr
