/*
 * Keeps two maps with composed string keys, one to white text textures and one to finished
 * layouts; both share the key buffer and the frame counter. A lookup adds an entry on first sight,
 * fills it and stamps it with the current frame. EndFrame advances the counter and drops what has
 * gone unused too long. Textures are destroyed in EndFrame and Clear, and the destructor calls
 * Clear, so the renderer must outlive the cache.
 */
#include "platform/render/TextCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "platform/render/FontLibrary.h"

namespace wr {

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), fonts_(fonts) {}

TextCache::~TextCache() {
    Clear();
}

const TextCache::Entry& TextCache::Get(const std::string& fontFile, int pixels,
                                       std::string_view text) {
    // The separator keeps neighbouring fields apart: without it, size 1 with text "23" and size 12
    // with text "3" would share a key.
    key_.clear();
    key_ += fontFile;
    key_ += '\x1f';
    key_ += std::to_string(pixels);
    key_ += '\x1f';
    key_ += text;
    auto [it, inserted] = entries_.try_emplace(key_);
    Entry& entry = it->second;
    entry.lastUsed = frame_;
    // A text that could not be drawn stays cached with a null texture, so it is not tried again
    // until its entry is dropped.
    if (!inserted) return entry;
    TTF_Font* font = fonts_.Get(fontFile, pixels);
    if (!font || text.empty()) return entry;
    // A string_view need not end in a zero byte, which SDL_ttf expects.
    const std::string owned(text);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, owned.c_str(), white);
    if (!surface) return entry;
    ++renders_;
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
    if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    }
    return entry;
}

const TextLayout& TextCache::Layout(std::string_view text, const std::string& fontName, int pixels,
                                    float wrapWidth, float lineSpacing) {
    key_.clear();
    key_ += fontName;
    key_ += '\x1f';
    key_ += std::to_string(pixels);
    key_ += '\x1f';
    key_ += std::to_string(static_cast<int>(wrapWidth));
    key_ += '\x1f';
    key_ += std::to_string(lineSpacing);
    key_ += '\x1f';
    key_ += text;
    auto [it, inserted] = layouts_.try_emplace(key_);
    it->second.lastUsed = frame_;
    if (inserted)
        it->second.layout =
            TextLayout::Build(fonts_, text, fontName, pixels, wrapWidth, lineSpacing);
    return it->second.layout;
}

void TextCache::EndFrame() {
    // The number of the frame just finished. With keepFrames at 300, an entry last used in frame
    // 10 survives the end of frame 310 and goes at the end of 311.
    const long long frame = frame_++;
    std::erase_if(entries_, [&](auto& item) {
        if (frame - item.second.lastUsed <= keepFrames) return false;
        if (item.second.texture) SDL_DestroyTexture(item.second.texture);
        return true;
    });
    std::erase_if(layouts_,
                  [&](const auto& item) { return frame - item.second.lastUsed > keepFrames; });
}

void TextCache::Clear() {
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    entries_.clear();
    layouts_.clear();
}

}  // namespace wr
