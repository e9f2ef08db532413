#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/TextLayout.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace wr {

class FontLibrary;

/// Rendered texts and text layouts for one renderer.
///
/// Glyphs are rendered white and tinted when drawn, so a colour or fade animation reuses the
/// same texture; entries are keyed by font file, pixel size and content. Entries unused for
/// `keepFrames` frames are dropped (a typewriter makes one per visible length). Main thread
/// of the renderer only.
class TextCache {
  public:
    TextCache(SDL_Renderer* renderer, FontLibrary& fonts);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Entry {
        SDL_Texture* texture = nullptr;  ///< nullptr for an empty or undrawable text
        int width = 0;
        int height = 0;
        long long lastUsed = 0;
    };
    /// `text` (one line) in `fontFile` at `pixels`, white on transparent.
    const Entry& Get(const std::string& fontFile, int pixels, std::string_view text);
    /// The layout of a whole text (see TextLayout::Build), cached by its inputs.
    const TextLayout& Layout(std::string_view text, const std::string& fontName, int pixels,
                             float wrapWidth, float lineSpacing);

    void EndFrame();
    void Clear();

    long long renders() const { return renders_; }
    size_t size() const { return entries_.size(); }
    long long keepFrames = 300;

  private:
    struct CachedLayout {
        TextLayout layout;
        long long lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<std::string, CachedLayout> layouts_;
    std::string key_;
    long long frame_ = 0;
    long long renders_ = 0;
};

}  // namespace wr
