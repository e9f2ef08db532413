#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Runtime.h"

namespace wr {

class Camera;
class Component;
class RenderDevice;

/// Draws a runtime's world and interface in phase 6 of every frame: each enabled camera in
/// order of depth (clearing as it says, then its renderers by sorting layer, order and
/// creation, skipping layers it culls), then every canvas over all of them.
///
/// Headless games (tests, the solver) run without one; screenshot tests and tools add one
/// with AddHeadless, the app gets one from its Window. Main thread only.
class RenderSystem : public RuntimeSystem {
  public:
    RenderSystem(Runtime& runtime, std::unique_ptr<RenderDevice> device);
    ~RenderSystem() override;

    /// Adds a headless render system of width × height pixels (software renderer, no display)
    /// to `runtime`, and makes that the device's screen size. Nullptr (logged) on failure.
    static RenderSystem* AddHeadless(Runtime& runtime, int width = 1280, int height = 720);

    void Draw() override;

    /// Captures the screen as it is now to a PNG file, drawn afresh at `scale` times the
    /// screen's resolution (pictures rasterised at that size, so they are sharp). Works
    /// headless. False (logged) when the file cannot be written.
    bool Screenshot(const std::filesystem::path& file, int scale = 1);

    /// Changes the headless screen's size (windows change theirs themselves).
    void Resize(int width, int height);

    /// One thing drawn by the last frame, in drawing order: a renderer with the camera that
    /// drew it, or an interface image or text (camera nullptr).
    struct Drawn {
        const Component* component;
        const Camera* camera;
    };
    const std::vector<Drawn>& lastFrame() const { return drawn_; }

    RenderDevice& device() { return *device_; }

  private:
    void RenderScene(int width, int height, std::vector<Drawn>* drawn);
    void DrawCamera(const Camera& camera, Vec2 screen, std::vector<Drawn>* drawn);

    Runtime& runtime_;
    std::unique_ptr<RenderDevice> device_;
    std::vector<Drawn> drawn_;
};

}  // namespace wr
