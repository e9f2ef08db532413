/*
 * Runs a game without a window for the render tests and gives them the drawn picture as numbers. A
 * test makes a HeadlessScene, fills it with a camera and objects, calls Frame() to draw and then
 * Pixels() to fetch the result, which PixelAt and the colour functions take apart. Changes to the
 * scene show in the picture only after a further Frame(). BuildGoldenScene fills such a scene with
 * fixed content and draws nothing itself, so its caller has to run the frame.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestRuntime.h"

namespace wr::test {

// WR_TESTS_DIR is a macro that has to be defined when the tests are built; without it this header
// does not compile.
inline std::filesystem::path RenderData() {
    return std::filesystem::path(WR_TESTS_DIR) / "render" / "data";
}

/// A headless game with a render system over the test pictures in tests/render/data/art.
struct HeadlessScene {
    // The scene is created before the render system is added, and both exist before a test can add
    // its first object.
    explicit HeadlessScene(int width = 320, int height = 180) : game(RenderData()) {
        game.runtime.scenes().CreateScene("Test");
        render = RenderSystem::AddHeadless(game.runtime, width, height);
    }

    // The position is local, so with a parent it counts from that parent; without one the object
    // stands at the top of the scene.
    GameObject* Object(const std::string& name, Vec2 position = {}, GameObject* parent = nullptr) {
        GameObject* o = game.runtime.CreateObject(name, parent);
        o->local.position = position;
        return o;
    }
    Camera* AddCamera(Vec2 position = {}, float size = 5, Color background = {0, 0, 0, 1}) {
        Camera* camera = Object("Camera", position)->AddComponent<Camera>();
        camera->orthographicSize = size;
        camera->backgroundColor = background;
        return camera;
    }
    SpriteRenderer* AddSprite(const std::string& name, const std::string& sprite, Vec2 position,
                              Vec2 size = {1, 1}, int order = 0, int layer = 0) {
        GameObject* o = Object(name, position);
        o->layer = layer;
        auto* s = o->AddComponent<SpriteRenderer>();
        s->sprite = sprite;
        s->size = size;
        s->sortingOrder = order;
        return s;
    }
    void Frame() { game.Frames(1); }
    Raster Pixels() { return render->device().ReadFrame(); }

    TestRuntime game;
    RenderSystem* render = nullptr;
};

// The rows lie one after another, so in a picture 320 wide the pixel (5, 2) is at index 645. The
// mask drops the top byte: 0xFF204060 becomes 0x204060. There is no range check, so x and y must
// lie inside the picture.
inline uint32_t PixelAt(const Raster& r, int x, int y) {
    return r.pixels[static_cast<size_t>(y) * r.width + x] & 0xFFFFFFu;
}
// For 0x204060 this gives 0x20, which is 32; Green gives 64 and Blue 96.
inline int Red(uint32_t p) {
    return (p >> 16) & 0xFF;
}
inline int Green(uint32_t p) {
    return (p >> 8) & 0xFF;
}
inline int Blue(uint32_t p) {
    return p & 0xFF;
}

}  // namespace wr::test

#include "platform/render/ParticleEmitter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace wr::test {

/// The fixed scene of the golden picture (320 × 180): sprites overlapping by order, a rotated
/// sprite sized by its aspect ratio, a culled layer, particles, and an interface with an
/// image, a faded group and a text in two scripts.
inline void BuildGoldenScene(HeadlessScene& s) {
    Camera* camera = s.AddCamera({0, 0}, 5, {0.125f, 0.19f, 0.25f, 1});
    // Works together with the "Hidden" sprite below, which sits on layer 11 with the highest
    // order. If the camera drew that layer, a 4 × 4 square would cover the middle of the picture.
    camera->RemoveLayer(11);
    s.AddSprite("Square", "square", {-4, 1}, {3, 3}, 0);
    // Overlaps the square and has the higher order, so it is drawn on top, and its alpha of 0.8
    // lets the square show through.
    SpriteRenderer* circle = s.AddSprite("Circle", "circle", {-3, 0}, {3, 3}, 1);
    circle->color.a = 0.8f;
    // The height of 0 leaves it to the picture's aspect ratio to set the height for a width of 4.
    SpriteRenderer* wide = s.AddSprite("Wide", "wide", {3, 2}, {4, 0}, 0);
    wide->gameObject().local.rotation = 30;
    s.AddSprite("Hidden", "square", {0, 0}, {4, 4}, 5, 11);
    SpriteRenderer* flipped = s.AddSprite("Flipped", "wide", {5.5f, -3.5f}, {2, 1}, 0);
    flipped->flipX = true;

    GameObject* sparks = s.Object("Sparks", {1, -2});
    auto* emitter = sparks->AddComponent<ParticleEmitter>();
    // A fixed seed gives the same particles on each run, without which the picture could not be
    // compared with a stored one.
    emitter->seed = 7;
    emitter->emissionRate = 0;
    emitter->burstCount = 20;
    emitter->startLifetime = {2, 2};
    emitter->startSpeed = {1, 2};
    emitter->startSize = {0.3f, 0.5f};
    emitter->spread = 360;
    emitter->gravity = {0, -1};
    emitter->startColor = {1, 0.9f, 0.3f, 1};
    emitter->endColor = {1, 0.2f, 0.1f, 0};
    // Comes after the settings, which it uses. Half a second into a lifetime of 2 the particles
    // are a quarter through, so they are still alive and between their start and end colours.
    emitter->Simulate(0.5f);

    GameObject* canvasObject = s.Object("Canvas");
    canvasObject->AddComponent<Canvas>();
    // The same size as the default picture, so at 320 × 180 one unit of the interface is one
    // pixel.
    canvasObject->AddComponent<CanvasScaler>()->referenceResolution = {320, 180};

    GameObject* panel = s.Object("Panel", {8, 8}, canvasObject);
    auto* panelRect = panel->AddComponent<RectTransform>();
    panelRect->SetAnchor({0, 0});
    panelRect->pivot = {0, 0};
    panelRect->size = {120, 40};
    panel->AddComponent<Image>()->color = {0.95f, 0.95f, 0.9f, 1};

    GameObject* label = s.Object("Label", {}, panel);
    label->AddComponent<RectTransform>()->Stretch();
    auto* text = label->AddComponent<Text>();
    text->text = "Wobble 你好";
    text->fontSize = 18;
    text->color = {0.1f, 0.1f, 0.3f, 1};

    GameObject* faded = s.Object("Faded", {-40, -50}, canvasObject);
    auto* fadedRect = faded->AddComponent<RectTransform>();
    fadedRect->SetAnchor({1, 1});
    fadedRect->size = {60, 60};
    faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* badge = faded->AddComponent<Image>();
    badge->sprite = "circle";
}

}  // namespace wr::test
