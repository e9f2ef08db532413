/*
 * Checks that a level's tutorial pictures stay on the screen and clear of the HUD at each window
 * size in kWindows. Problems loads the level with the main scene, shows the game menu and lets its
 * animation end, then resizes the device for each window. HudParts and CardParts turn the
 * interface and the world sprites into boxes in the same screen pixels, so that the two can be
 * compared directly.
 */
#include "devtools/HintCardCheck.h"

#include <algorithm>
#include <initializer_list>

#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include "devtools/QuietLog.h"
#include "flow/Menu.h"
#include "flow/MenuManager.h"
#include "level/Tutorial.h"
#include "level/Universe.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiLayout.h"

namespace wr {

namespace {

/// Real seconds the HUD's opening animation is given to end.
constexpr double kHudOpeningSeconds = 1.5;

/// An upright rectangle of screen pixels (y down).
struct ScreenBox {
    Vec2 min;
    Vec2 max;

    // Needs at least one corner, as the box starts from the first. Taking the least and greatest
    // of all corners keeps min below max even when a transform turns or flips the rectangle.
    static ScreenBox Around(std::initializer_list<Vec2> corners) {
        ScreenBox box{*corners.begin(), *corners.begin()};
        for (const Vec2 p : corners) {
            box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
            box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
        }
        return box;
    }
    bool Meets(const ScreenBox& o) const {
        // Strict comparisons, so boxes that only share an edge do not meet: one ending at x = 100
        // and one starting there are apart.
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    bool Inside(Vec2 screen) const {
        // Here the edges count as inside: a box reaching x = 1280 fits a screen 1280 wide.
        return min.x >= 0 && min.y >= 0 && max.x <= screen.x && max.y <= screen.y;
    }
};

struct Part {
    std::string path;
    ScreenBox box;
};

// Walks up the parents and counts the root itself as under it; a null object gives false.
bool IsUnder(const GameObject* object, const GameObject& root) {
    for (; object; object = object->parent())
        if (object == &root) return true;
    return false;
}

/// What the HUD draws: every shown picture and text below its object.
std::vector<Part> HudParts(Runtime& runtime, Vec2 screen, const GameObject& hud) {
    std::vector<Part> parts;
    for (const UiNode& node : UiLayout::Build(runtime, screen)) {
        // Skips what is not visible, since a fully transparent or disabled graphic cannot clash
        // with a card.
        if (!IsUnder(node.object, hud) || node.alpha <= 0) continue;
        const auto* graphic = node.object->GetComponent<Graphic>();
        if (!graphic || !graphic->enabled || graphic->color.a <= 0) continue;
        const Vec2 lo = node.rectMin, hi = node.rectMin + node.rectSize;
        parts.push_back(
            {node.object->Path(),
             ScreenBox::Around({node.toScreen.Apply(lo), node.toScreen.Apply({lo.x, hi.y}),
                                node.toScreen.Apply(hi), node.toScreen.Apply({hi.x, lo.y})})});
    }
    return parts;
}

/// Every picture of the level's tutorial overlays, through the level camera.
std::vector<Part> CardParts(Runtime& runtime, Vec2 screen, const Camera& camera) {
    std::vector<Part> parts;
    for (const Tutorial* tutorial : runtime.FindObjectsOfType<Tutorial>()) {
        for (const GameObject* picture : tutorial->sprites) {
            if (!picture || !picture->activeInHierarchy()) continue;
            const auto* sprite = picture->GetComponent<SpriteRenderer>();
            if (!sprite || sprite->size.x <= 0 || sprite->size.y <= 0) continue;
            // The sprite is taken as centred on its object: a size of 4 by 2 has corners at ±2 and
            // ±1. Each goes through the object's transform and then the camera.
            const Vec2 h = sprite->size / 2;
            const auto at = [&](Vec2 local) {
                return camera.WorldToScreen(picture->TransformPoint(local), screen);
            };
            parts.push_back(
                {picture->Path(), ScreenBox::Around({at({-h.x, -h.y}), at({-h.x, h.y}),
                                                     at({h.x, h.y}), at({h.x, -h.y})})});
        }
    }
    return parts;
}

}  // namespace

std::vector<std::string> HintCardCheck::Problems(LevelSource level, LevelRunOptions options) {
    // Copied now because `level` is moved into Load below, while the messages still need the name.
    const std::string name = level.sceneName;
    // Set whatever the caller passed, as the check needs the main scene's game menu.
    options.withMainScene = true;
    std::vector<std::string> problems;
    QuietLog quiet(spdlog::level::err);
    LevelRunner runner(options);
    if (!runner.Load(std::move(level))) return {name + ": does not load: " + runner.error()};
    Runtime& runtime = runner.runtime();
    MenuManager* menus = MenuManager::instance;
    const Camera* camera = runner.universe()->mainCamera;
    if (!menus || !menus->gameMenu || !camera) return {name + ": no HUD or no level camera"};
    menus->gameMenu->Show();
    const double shown = runtime.time().realTime;
    while (runtime.time().realTime - shown < kHudOpeningSeconds) runner.StepFrame();

    DeviceInfo& device = runtime.device();
    // `device` is a reference into the runtime, so the loop changes the live screen size; this
    // copy puts it back at the end.
    const DeviceInfo played = device;
    for (const Window& window : kWindows) {
        device.screenWidth = window.width;
        device.screenHeight = window.height;
        runner.StepFrame();  // whatever lays the HUD out by the window's size does so
        const Vec2 screen{static_cast<float>(window.width), static_cast<float>(window.height)};
        const std::vector<Part> hud = HudParts(runtime, screen, menus->gameMenu->gameObject());
        for (const Part& card : CardParts(runtime, screen, *camera)) {
            const std::string at = fmt::format("{}: at {}x{} the hint card '{}'", name,
                                               window.width, window.height, card.path);
            if (!card.box.Inside(screen)) problems.push_back(at + " leaves the screen");
            std::string met;
            // Collects all the HUD parts one card meets into a single message, such as 'A', 'B',
            // instead of one problem for each pair.
            for (const Part& part : hud)
                if (card.box.Meets(part.box)) met += (met.empty() ? "'" : ", '") + part.path + "'";
            if (!met.empty()) problems.push_back(at + " meets the HUD: " + met);
        }
    }
    device = played;
    return problems;
}

}  // namespace wr
