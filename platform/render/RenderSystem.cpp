/*
 * Turns the scene into draw calls for a RenderDevice. Draw runs a whole frame and Screenshot
 * renders the same scene offscreen; both go through RenderScene, which draws the cameras by depth
 * and then the UI over them. For each camera, DrawCamera filters and sorts the renderers, builds
 * the world-to-screen map and hands sprites and particles to their helpers. The list of drawn
 * items is filled only by Draw, so a screenshot leaves the last frame's list alone.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/render/Affine2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasRenderer.h"

namespace wr {

namespace {

// Recurses up to the root, applying the object's own transform first and its ancestors' after it.
// Nothing is cached, so each call walks the whole parent chain.
Affine2D WorldMatrix(const GameObject& object) {
    const Affine2D local =
        Affine2D::Trs(object.local.position, object.local.rotation, object.local.scale);
    return object.parent() ? WorldMatrix(*object.parent()) * local : local;
}

void DrawSprite(RenderDevice& device, const SpriteRenderer& sprite, const Affine2D& view) {
    if (sprite.color.a <= 0) return;
    Vec2 size = sprite.size;
    // A zero side is derived from the other by the picture's aspect: a 200x100 picture with size
    // (0, 3) is drawn 6 by 3. An unknown picture counts as square, and two zero sides stay zero,
    // which Draw rejects.
    if (size.x == 0 || size.y == 0) {
        const auto natural = device.sprites().NaturalSize(sprite.sprite);
        const float aspect = natural && natural->y > 0 ? natural->x / natural->y : 1;
        if (size.x == 0) size.x = size.y * aspect;
        if (size.y == 0) size.y = size.x / aspect;
    }
    const Affine2D toScreen = view * WorldMatrix(sprite.gameObject());
    Quad quad = Quad::From(toScreen, {0, 0}, size);
    // Toggled rather than assigned, because the transform may already have set a flip and two
    // flips cancel out.
    quad.flipX ^= sprite.flipX;
    quad.flipY ^= sprite.flipY;
    SDL_Texture* texture =
        device.sprites().Get(sprite.sprite, static_cast<int>(std::ceil(std::fabs(quad.size.x))),
                             static_cast<int>(std::ceil(std::fabs(quad.size.y))));
    device.Draw(texture, quad, sprite.color);
    if (!sprite.mirrorSides) return;
    // A mirror image meets the picture along their shared edge, so the join has no seam; the
    // corners are mirrored both ways.
    for (const float dy : {-1.0f, 0.0f, 1.0f}) {
        for (const float dx : {-1.0f, 0.0f, 1.0f}) {
            if (dx == 0 && dy == 0) continue;
            Quad wing = Quad::From(toScreen, {dx * size.x, dy * size.y}, size);
            // Side neighbours are mirrored in x, those above and below in y. The comparison
            // toggles the sprite's own flip, so an already flipped sprite gets unflipped
            // neighbours.
            wing.flipX = quad.flipX != (dx != 0);
            wing.flipY = quad.flipY != (dy != 0);
            device.Draw(texture, wing, sprite.color);
        }
    }
}

void DrawParticles(RenderDevice& device, const ParticleEmitter& emitter, const Affine2D& view) {
    if (emitter.particles().empty()) return;
    // World-space particles already hold world positions; the others move with the emitter's
    // object.
    const Affine2D toScreen = emitter.worldSpace ? view : view * WorldMatrix(emitter.gameObject());
    const float scale = toScreen.ScaleX();
    const float spaceAngle = std::atan2(toScreen.b, toScreen.a) / kDegToRad;
    // One raster for all particles of the emitter: the size of the largest at birth.
    SDL_Texture* texture = device.DotTexture();
    if (!emitter.sprite.empty()) {
        float largest = 0;
        for (const Particle& p : emitter.particles())
            largest = std::max(largest, emitter.ParticleSize(p));
        // At least 1 pixel, even when the particles have shrunk to nothing.
        const int px = std::max(1, static_cast<int>(std::ceil(largest * scale)));
        texture = device.sprites().Get(emitter.sprite, px, px);
    }
    for (const Particle& p : emitter.particles()) {
        const float size = emitter.ParticleSize(p) * scale;
        Quad quad;
        quad.center = toScreen.Apply(p.position);
        quad.size = {size, size};
        quad.angle = spaceAngle - p.rotation;  // clockwise on screen, the particle's is not
        device.Draw(texture, quad, emitter.ParticleColor(p));
    }
}

}  // namespace

RenderSystem::RenderSystem(Runtime& runtime, std::unique_ptr<RenderDevice> device)
    : runtime_(runtime), device_(std::move(device)) {}

RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::AddHeadless(Runtime& runtime, int width, int height) {
    auto device = RenderDevice::CreateHeadless(width, height, runtime.resources().assetsDir());
    if (!device) return nullptr;
    runtime.device().screenWidth = width;
    runtime.device().screenHeight = height;
    return runtime.AddSystem<RenderSystem>(runtime, std::move(device));
}

void RenderSystem::Resize(int width, int height) {
    device_->Resize(width, height);
    // Read back from the device instead of copied from the arguments, as it raises sizes below 1
    // and ignores the call for a window.
    runtime_.device().screenWidth = device_->width();
    runtime_.device().screenHeight = device_->height();
}

void RenderSystem::Draw() {
    device_->BeginFrame();
    // BeginFrame may have found a new window size, so the runtime learns it before the cameras and
    // UI are laid out.
    runtime_.device().screenWidth = device_->width();
    runtime_.device().screenHeight = device_->height();
    drawn_.clear();
    RenderScene(device_->width(), device_->height(), &drawn_);
    device_->Present();
    device_->EndFrame();
}

bool RenderSystem::Screenshot(const std::filesystem::path& file, int scale) {
    scale = std::clamp(scale, 1, 8);
    // The scene is rendered again at the larger size rather than enlarged: 1920x1080 at scale 2 is
    // drawn at 3840x2160. Capture limits each side to 16384.
    const int width = runtime_.device().screenWidth * scale;
    const int height = runtime_.device().screenHeight * scale;
    const bool ok = device_->Capture(
        width, height, [this](int w, int h) { RenderScene(w, h, nullptr); }, file);
    if (ok) spdlog::info("screenshot {}x{} saved to {}", width, height, file.string());
    return ok;
}

void RenderSystem::RenderScene(int width, int height, std::vector<Drawn>* drawn) {
    const Vec2 screen{static_cast<float>(width), static_cast<float>(height)};
    // Gives a black background when no camera clears with a colour of its own.
    device_->Clear({0, 0, 0, 1});
    std::vector<Camera*> cameras = runtime_.FindObjectsOfType<Camera>();
    // Lower depth is drawn first and so ends up underneath; cameras of equal depth keep the order
    // they were found in.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* camera : cameras) DrawCamera(*camera, screen, drawn);

    std::vector<const Component*> ui;
    CanvasRenderer::Draw(runtime_, *device_, screen, drawn ? &ui : nullptr);
    if (drawn)
        for (const Component* c : ui) drawn->push_back({c, nullptr});
}

void RenderSystem::DrawCamera(const Camera& camera, Vec2 screen, std::vector<Drawn>* drawn) {
    // Done before the visibility test, so a camera that cannot see the world plane still paints
    // its background over earlier cameras.
    if (camera.clearFlags == CameraClearFlags::SolidColor) device_->Clear(camera.backgroundColor);
    if (!camera.SeesWorldPlane()) return;

    std::vector<Renderer*> renderers = runtime_.FindObjectsOfType<Renderer>();
    std::erase_if(renderers,
                  [&](const Renderer* r) { return !camera.SeesLayer(r->gameObject().layer); });
    // The layer decides first and the order only within a layer. A stable sort keeps ties in their
    // found order.
    std::stable_sort(renderers.begin(), renderers.end(), [](const Renderer* a, const Renderer* b) {
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        return a->sortingOrder < b->sortingOrder;
    });

    const float ppu = camera.PixelsPerUnit(screen);
    const Vec2 centre = camera.gameObject().WorldPosition();
    // Scales by pixels per unit, flips y and puts the camera's position at mid-screen. At 800x600
    // with 100 pixels per unit and the camera at (1, 2), the offsets are 300 and 500, so (1, 2)
    // lands on (400, 300).
    const Affine2D view{
        ppu, 0, 0, -ppu, screen.x / 2 - centre.x * ppu, screen.y / 2 + centre.y * ppu};
    for (const Renderer* renderer : renderers) {
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer)) {
            DrawSprite(*device_, *sprite, view);
        } else if (const auto* emitter = dynamic_cast<const ParticleEmitter*>(renderer)) {
            DrawParticles(*device_, *emitter, view);
        }
        // Listed in drawing order, including renderers whose quads the device rejected as
        // off-screen.
        if (drawn) drawn->push_back({renderer, &camera});
    }
}

}  // namespace wr
