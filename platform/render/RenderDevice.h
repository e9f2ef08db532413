#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Affine2D.h"
#include "platform/render/SvgDocument.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Surface;

namespace wr {

class FontLibrary;
class SdlLibraries;
class SpriteCache;
class TextCache;

/// A textured rectangle on the screen: centre and size in pixels (origin top left, y down),
/// turned `angle` degrees clockwise about its centre, the texture mirrored before turning.
struct Quad {
    Vec2 center;
    Vec2 size;
    float angle = 0;
    bool flipX = false;
    bool flipY = false;

    /// The rectangle `localSize` large around `localCenter` of a space mapped to the screen by
    /// `toScreen` (a y-up space: a map that keeps y up on screen mirrors it).
    static Quad From(const Affine2D& toScreen, Vec2 localCenter, Vec2 localSize);
};

/// A draw call as the device issued it: `texture` nullptr for a solid Fill.
struct RecordedDraw {
    SDL_Texture* texture = nullptr;
    Quad quad;
    Color color;
};

/// One SDL renderer with the caches of what it draws (pictures, fonts, texts).
///
/// While pictures drawn this frame are still being rasterised (SpriteCache::pending), the
/// draw calls from the first of them on are held back, in order, and issued once they are
/// ready: at Present, ReadFrame, Capture and EndFrame. The picture comes out as if every
/// raster had been there at once.
///
/// Two kinds: a window's renderer (accelerated with vsync when the system offers it), or a
/// headless one: SDL's software renderer drawing into an offscreen picture, which needs no
/// display and no video driver (tests, tools, screenshots on a server). Main thread only.
class RenderDevice {
  public:
    /// A headless device of width × height pixels. Reads pictures and fonts under `assetsDir`.
    static std::unique_ptr<RenderDevice> CreateHeadless(int width, int height,
                                                        const std::filesystem::path& assetsDir);
    /// The renderer of `window` (accelerated unless `software`); nullptr (logged) when SDL
    /// cannot make one. The device keeps the window alive as long as it needs it.
    static std::unique_ptr<RenderDevice> CreateForWindow(std::shared_ptr<SDL_Window> window,
                                                         bool vsync, bool software,
                                                         const std::filesystem::path& assetsDir);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    bool headless() const { return window_ == nullptr; }
    /// Present waits for the display's refresh.
    bool vsync() const { return vsync_; }
    /// Size of the picture drawn now, pixels (a window's drawing resolution).
    int width() const { return width_; }
    int height() const { return height_; }
    /// Changes the size of a headless device's picture.
    void Resize(int width, int height);
    /// A window's drawing resolution: frames are drawn at width × height pixels and stretched
    /// over the whole window when presented; 0 × 0 (or the window's own size, or larger) draws
    /// at the window's size. Nothing headless.
    void SetDrawingSize(int width, int height);

    /// Starts a frame on the screen (or the headless picture) and takes its current size.
    void BeginFrame();
    void Clear(Color color);
    void Draw(SDL_Texture* texture, const Quad& quad, Color color);
    /// A solid rectangle.
    void Fill(const Quad& quad, Color color);
    /// Shows the frame (windowed); nothing headless.
    void Present();
    /// Housekeeping of the caches once a frame.
    void EndFrame();

    /// Draws a picture of width × height pixels offscreen with `draw` (called with the size,
    /// while Draw and Fill go there) and saves it as PNG. The screen's own frame is left alone.
    bool Capture(int width, int height, const std::function<void(int, int)>& draw,
                 const std::filesystem::path& png);
    /// What the last frame drew (headless, or windowed at a drawing resolution of its own), or
    /// the screen's back buffer (windowed).
    Raster ReadFrame();

    SpriteCache& sprites() { return *sprites_; }
    TextCache& texts() { return *texts_; }
    FontLibrary& fonts() { return *fonts_; }
    SDL_Renderer* renderer() const { return renderer_; }
    /// A white texture for solid shapes, and a soft white dot for particles.
    SDL_Texture* WhiteTexture() const { return white_; }
    SDL_Texture* DotTexture() const { return dot_; }

    /// Draw calls issued since the device was made (for benchmarks).
    long long drawCalls() const { return drawCalls_; }
    /// When set, every draw call issued is also appended here (benchmarks replay them).
    std::vector<RecordedDraw>* recorder = nullptr;

  private:
    RenderDevice(SDL_Renderer* renderer, std::shared_ptr<SDL_Window> window, SDL_Surface* surface,
                 const std::filesystem::path& assetsDir);
    Raster ReadTarget(int width, int height);
    /// A draw call held back until the pictures it may use are ready: a Clear when `clear`,
    /// else a Draw (texture set) or a Fill (texture nullptr).
    struct Held {
        bool clear = false;
        SDL_Texture* texture = nullptr;
        Quad quad;
        Color color;
    };
    /// Draw calls are held back now.
    bool Holding() const;
    /// Waits for the pictures being rasterised and issues the draw calls held back.
    void Flush();
    void Issue(const Held& call);
    void IssueClear(Color color);
    void IssueDraw(SDL_Texture* texture, const Quad& quad, Color color);
    void IssueFill(const Quad& quad, Color color);
    /// Keeps the sprite cache's screen size that of the target drawn to.
    void SetView(int width, int height);

    std::unique_ptr<SdlLibraries> libraries_;
    std::shared_ptr<SDL_Window> window_;  ///< outlives the renderer (destroyed in ~RenderDevice)
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  ///< headless: the renderer's own (unused, tiny) surface
    SDL_Texture* frame_ = nullptr;    ///< headless: the picture frames are drawn into
    /// Windowed at a drawing resolution below the window's: the picture frames are drawn into.
    SDL_Texture* canvas_ = nullptr;
    int drawingWidth_ = 0;  ///< asked for with SetDrawingSize; 0: the window's
    int drawingHeight_ = 0;
    SDL_Texture* white_ = nullptr;
    SDL_Texture* dot_ = nullptr;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<TextCache> texts_;
    int width_ = 0;
    int height_ = 0;
    int viewWidth_ = 0;  ///< size of the target being drawn now (frame or capture)
    int viewHeight_ = 0;
    std::vector<Held> held_;
    bool vsync_ = false;
    long long drawCalls_ = 0;
};

}  // namespace wr
