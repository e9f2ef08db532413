/*
 * Draws textured quads and solid rectangles through one SDL renderer, into a window, a smaller
 * canvas stretched over it, or an offscreen picture. BeginFrame picks the target and its size;
 * Clear, Draw and Fill then either issue SDL calls directly or queue them while sprites are still
 * being rasterised. Flush empties that queue in order, and it runs before the target changes, is
 * presented or is read, so that queued calls land on the target they were meant for. A frame runs
 * BeginFrame, drawing, Present, EndFrame; Capture borrows the renderer for another target and puts
 * the old one back.
 */
#include "platform/render/RenderDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include "platform/render/FontLibrary.h"
#include "platform/render/ImageFile.h"
#include "platform/render/SdlLibraries.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/TextCache.h"

namespace wr {

namespace {
// Clamped before scaling, so a colour above 1 saturates instead of wrapping in the 8-bit result.
// Rounds to nearest: 0.5 gives 127.5 and so 128.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Expects w × h ARGB pixels without row padding, hence the pitch of w * 4 bytes. The caller owns
// the texture; nullptr when SDL cannot create it.
SDL_Texture* StaticTexture(SDL_Renderer* renderer, int w, int h, const std::vector<uint32_t>& px) {
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, px.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}
}  // namespace

// The angle comes from where the map sends the local x axis: a = 0, b = 1 gives 90 degrees, which
// is clockwise on a y-down screen.
Quad Quad::From(const Affine2D& m, Vec2 localCenter, Vec2 localSize) {
    Quad q;
    q.center = m.Apply(localCenter);
    q.size = {localSize.x * m.ScaleX(), localSize.y * m.ScaleY()};
    q.angle = std::atan2(m.b, m.a) / kDegToRad;
    // Rounding noise is snapped to exactly 0, since IssueDraw and Fill compare the angle with 0 to
    // choose their unrotated paths.
    if (std::fabs(q.angle) < 1e-3f) q.angle = 0;
    // Local y up lands on screen y down: an orientation-keeping map has a negative determinant.
    q.flipY = m.Determinant() > 0;
    return q;
}

// Takes over the renderer and the surface, which the destructor frees. The fonts are made before
// the text cache because it is built on them.
RenderDevice::RenderDevice(SDL_Renderer* renderer, std::shared_ptr<SDL_Window> window,
                           SDL_Surface* surface, const std::filesystem::path& assetsDir)
    : libraries_(std::make_unique<SdlLibraries>()),
      window_(std::move(window)),
      renderer_(renderer),
      surface_(surface) {
    fonts_ = std::make_unique<FontLibrary>(assetsDir / "fonts");
    sprites_ = std::make_unique<SpriteCache>(renderer_, assetsDir / "art");
    texts_ = std::make_unique<TextCache>(renderer_, *fonts_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    white_ = StaticTexture(renderer_, 1, 1, {0xFFFFFFFFu});
    SDL_SetTextureScaleMode(white_, SDL_ScaleModeNearest);
    constexpr int kDot = 64;
    std::vector<uint32_t> dot(kDot * kDot);
    for (int y = 0; y < kDot; ++y) {
        for (int x = 0; x < kDot; ++x) {
            const float dx = (x + 0.5f) / kDot * 2 - 1, dy = (y + 0.5f) / kDot * 2 - 1;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Full opacity up to 0.6 of the radius, then a smoothstep down to 0 at the rim: r =
            // 0.8 gives a = 0.5 and an alpha of 127. The colour stays white even where
            // transparent, so filtering does not darken the edge.
            const float a = std::clamp((1 - r) * 2.5f, 0.0f, 1.0f);
            dot[y * kDot + x] = (static_cast<uint32_t>(a * a * (3 - 2 * a) * 255) << 24) | 0xFFFFFF;
        }
    }
    dot_ = StaticTexture(renderer_, kDot, kDot, dot);
}

std::unique_ptr<RenderDevice> RenderDevice::CreateHeadless(int width, int height,
                                                           const std::filesystem::path& assetsDir) {
    // Without this SDL would route even an offscreen window through Mesa: slower to start and
    // much bigger in memory, for nothing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL's software renderer needs a surface to exist, but one pixel is enough: frames go to the
    // texture made by Resize below.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        spdlog::error("headless renderer failed: {}", SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    std::unique_ptr<RenderDevice> device(new RenderDevice(renderer, nullptr, surface, assetsDir));
    device->Resize(width, height);
    return device;
}

std::unique_ptr<RenderDevice> RenderDevice::CreateForWindow(
    std::shared_ptr<SDL_Window> window, bool vsync, bool software,
    const std::filesystem::path& assetsDir) {
    SDL_Renderer* renderer = nullptr;
    if (!software) {
        Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
        renderer = SDL_CreateRenderer(window.get(), -1, flags);
        if (!renderer)
            spdlog::warn("no accelerated renderer ({}); drawing in software", SDL_GetError());
    }
    // Reached when software was asked for and also when the accelerated attempt failed.
    if (!renderer)
        renderer = SDL_CreateRenderer(window.get(), -1,
                                      SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        spdlog::error("no renderer for the window: {}", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<RenderDevice> device(
        new RenderDevice(renderer, std::move(window), nullptr, assetsDir));
    SDL_RendererInfo info;
    // The vsync flag is read back from the renderer, because the request may not have been granted
    // or the software fallback may be in use.
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        device->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        spdlog::info("renderer: {}{}", info.name, device->vsync_ ? " with vsync" : "");
    }
    SDL_GetRendererOutputSize(renderer, &device->width_, &device->height_);
    return device;
}

// The order matters: SDL_DestroyRenderer also frees the renderer's textures, so the caches and the
// textures owned here must go first. The surface and the window outlast the renderer that draws to
// them.
RenderDevice::~RenderDevice() {
    texts_.reset();
    sprites_.reset();
    fonts_.reset();
    if (white_) SDL_DestroyTexture(white_);
    if (dot_) SDL_DestroyTexture(dot_);
    if (frame_) SDL_DestroyTexture(frame_);
    if (canvas_) SDL_DestroyTexture(canvas_);
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    window_.reset();
}

void RenderDevice::Resize(int width, int height) {
    if (!headless()) return;
    width = std::max(1, width);
    height = std::max(1, height);
    // Also requires a texture, so after a failed creation the same size is tried again.
    if (frame_ && width == width_ && height == height_) return;
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width,
                               height);
    if (!frame_) spdlog::error("headless picture {}x{} failed: {}", width, height, SDL_GetError());
    width_ = width;
    height_ = height;
}

void RenderDevice::SetView(int width, int height) {
    viewWidth_ = width;
    viewHeight_ = height;
    sprites_->SetView(width, height);
}

void RenderDevice::SetDrawingSize(int width, int height) {
    drawingWidth_ = std::max(0, width);
    drawingHeight_ = std::max(0, height);
}

void RenderDevice::BeginFrame() {
    // Calls still queued belong to the previous target, so they are issued before it is switched.
    Flush();
    if (headless()) {
        SDL_SetRenderTarget(renderer_, frame_);
        SetView(width_, height_);
        return;
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    int outputW = 0, outputH = 0;
    SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
    // Both sides must be set and at least one must be below the window's. In a 1920x1080 window,
    // 1280x720 gets a canvas of that size, 1920x1080 gets none, and 2560x720 is cut to 1920x720.
    const bool own = drawingWidth_ > 0 && drawingHeight_ > 0 &&
                     (drawingWidth_ < outputW || drawingHeight_ < outputH);
    width_ = own ? std::min(drawingWidth_, outputW) : outputW;
    height_ = own ? std::min(drawingHeight_, outputH) : outputH;
    int canvasW = 0, canvasH = 0;
    if (canvas_) SDL_QueryTexture(canvas_, nullptr, nullptr, &canvasW, &canvasH);
    // A canvas of the wrong size, or one no longer wanted, is dropped here so the next step can
    // make a fitting one.
    if (canvas_ && (!own || canvasW != width_ || canvasH != height_)) {
        SDL_DestroyTexture(canvas_);
        canvas_ = nullptr;
    }
    if (own && !canvas_) {
        canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    width_, height_);
        if (!canvas_) {
            spdlog::warn("drawing at {}x{} failed ({}): drawing at the window's size", width_,
                         height_, SDL_GetError());
            // Without a canvas the window itself is the target, so the size must match it. The
            // next frame tries the canvas again.
            width_ = outputW;
            height_ = outputH;
        }
    }
    if (canvas_) SDL_SetRenderTarget(renderer_, canvas_);
    SetView(width_, height_);
}

// A non-empty queue is enough to keep holding, even once the rasters are ready: a call issued
// directly would otherwise appear beneath earlier ones still waiting.
bool RenderDevice::Holding() const {
    return !held_.empty() || sprites_->pending();
}

void RenderDevice::Flush() {
    if (!Holding()) return;
    sprites_->FinishPending();
    // Uses Issue rather than Draw, Fill and Clear, which would see the queue as non-empty and
    // append to it during the loop.
    for (const Held& call : held_) Issue(call);
    held_.clear();
}

void RenderDevice::Issue(const Held& call) {
    // Clear is tested first because a held Clear has a null texture too, just like a Fill.
    if (call.clear) {
        IssueClear(call.color);
    } else if (call.texture) {
        IssueDraw(call.texture, call.quad, call.color);
    } else {
        IssueFill(call.quad, call.color);
    }
}

void RenderDevice::Clear(Color color) {
    if (Holding()) {
        held_.push_back({true, nullptr, {}, color});
        return;
    }
    IssueClear(color);
}

void RenderDevice::IssueClear(Color color) {
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), 255);
    SDL_RenderClear(renderer_);
}

void RenderDevice::Draw(SDL_Texture* texture, const Quad& quad, Color color) {
    if (!texture || color.a <= 0.002f) return;
    const float w = std::fabs(quad.size.x), h = std::fabs(quad.size.y);
    if (w < 0.05f || h < 0.05f) return;
    // Off-screen things cost nothing: reject by the quad's bounding circle.
    const float radius = 0.5f * std::sqrt(w * w + h * h);
    // Tested when the call is made, against the current target's size. A 100x100 quad has a radius
    // of about 70.7, so with its centre at x = -80 it is dropped whatever its angle, while at x =
    // -60 it is kept.
    if (quad.center.x + radius < 0 || quad.center.y + radius < 0 ||
        quad.center.x - radius > viewWidth_ || quad.center.y - radius > viewHeight_)
        return;
    if (Holding()) {
        held_.push_back({false, texture, quad, color});
        return;
    }
    IssueDraw(texture, quad, color);
}

void RenderDevice::IssueDraw(SDL_Texture* texture, const Quad& quad, Color color) {
    const float w = std::fabs(quad.size.x), h = std::fabs(quad.size.y);
    // Tint and alpha are state of the texture, which many quads may share, so they are set again
    // for each call.
    SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
    const SDL_FRect dst{quad.center.x - w / 2, quad.center.y - h / 2, w, h};
    const int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
    if (quad.angle == 0 && flip == 0) {
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    } else {
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, quad.angle, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
    ++drawCalls_;
    if (recorder) recorder->push_back({texture, quad, color});
}

void RenderDevice::Fill(const Quad& quad, Color color) {
    if (color.a <= 0.002f) return;
    // SDL's rectangle fill cannot rotate, so a turned rectangle is drawn as the white texture,
    // tinted and stretched. A full turn of 360 degrees still counts as unturned.
    if (std::fmod(quad.angle, 360.0f) != 0) {
        Draw(white_, quad, color);
        return;
    }
    if (Holding()) {
        held_.push_back({false, nullptr, quad, color});
        return;
    }
    IssueFill(quad, color);
}

// Translucent colours blend because the constructor set the renderer's draw blend mode. Flips are
// ignored, as they cannot show on a solid rectangle.
void RenderDevice::IssueFill(const Quad& quad, Color color) {
    const float w = std::fabs(quad.size.x), h = std::fabs(quad.size.y);
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b),
                           Channel(color.a));
    const SDL_FRect rect{quad.center.x - w / 2, quad.center.y - h / 2, w, h};
    SDL_RenderFillRectF(renderer_, &rect);
    ++drawCalls_;
    if (recorder) recorder->push_back({nullptr, quad, color});
}

void RenderDevice::Present() {
    Flush();
    if (headless()) return;
    if (canvas_) {
        // The drawing, stretched over the whole window.
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
}

void RenderDevice::EndFrame() {
    // Held calls keep bare texture pointers, so they are issued before the caches do their
    // housekeeping.
    Flush();
    sprites_->EndFrame();
    texts_->EndFrame();
}

// Reads from whatever target is set, starting at its top left corner. A failed read gives an
// opaque black picture, and alpha is forced to 255 in every case.
Raster RenderDevice::ReadTarget(int width, int height) {
    Flush();
    Raster raster;
    raster.width = width;
    raster.height = height;
    raster.pixels.resize(static_cast<size_t>(width) * height);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, raster.pixels.data(),
                             width * 4) != 0) {
        spdlog::error("reading the picture failed: {}", SDL_GetError());
        raster.pixels.assign(raster.pixels.size(), 0xFF000000u);
    }
    for (uint32_t& p : raster.pixels) p |= 0xFF000000u;
    return raster;
}

Raster RenderDevice::ReadFrame() {
    Flush();
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    // With no canvas the null target selects the window's back buffer.
    SDL_SetRenderTarget(renderer_, headless() ? frame_ : canvas_);
    Raster raster = ReadTarget(width_, height_);
    SDL_SetRenderTarget(renderer_, previous);
    return raster;
}

bool RenderDevice::Capture(int width, int height, const std::function<void(int, int)>& draw,
                           const std::filesystem::path& png) {
    width = std::clamp(width, 1, 16384);
    height = std::clamp(height, 1, 16384);
    SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) {
        spdlog::error("screenshot {}x{} failed: {}", width, height, SDL_GetError());
        return false;
    }
    // Calls held for the frame must reach the frame's target before the capture takes over.
    Flush();
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    const int oldW = viewWidth_, oldH = viewHeight_;
    SDL_SetRenderTarget(renderer_, target);
    SetView(width, height);
    draw(width, height);
    // ReadTarget flushes first, so draws held during the callback still land in the capture before
    // the old target returns.
    const Raster raster = ReadTarget(width, height);
    SDL_SetRenderTarget(renderer_, previous);
    SetView(oldW, oldH);
    SDL_DestroyTexture(target);
    return image_file::WritePng(raster, png);
}

}  // namespace wr
