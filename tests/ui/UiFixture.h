#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"
#include "support/TestRuntime.h"

namespace wr::test {

/// A headless game with a 900 × 600 screen, an input system and one canvas at scale 1
/// (reference 900 × 600): reference units are pixels, the canvas origin is the screen centre.
struct UiScene {
    UiScene() {
        game.runtime.scenes().CreateScene("Test");
        game.runtime.device().screenWidth = 900;
        game.runtime.device().screenHeight = 600;
        input = game.runtime.AddSystem<InputSystem>(game.runtime);
        canvas = game.runtime.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>()->referenceResolution = {900, 600};
    }

    /// An interface object of `size` at `position`, anchored and pivoted as given.
    GameObject* Element(const std::string& name, GameObject* parent, Vec2 position, Vec2 size,
                        Vec2 anchor = {0.5f, 0.5f}, Vec2 pivot = {0.5f, 0.5f}) {
        GameObject* o = game.runtime.CreateObject(name, parent ? parent : canvas);
        o->local.position = position;
        auto* rect = o->AddComponent<RectTransform>();
        rect->SetAnchor(anchor);
        rect->pivot = pivot;
        rect->size = size;
        return o;
    }
    /// A button with an image, centred at canvas point `position`, counting its clicks.
    Button* AddButton(const std::string& name, Vec2 position, Vec2 size = {100, 50},
                      GameObject* parent = nullptr) {
        GameObject* o = Element(name, parent, position, size);
        o->AddComponent<Image>();
        auto* button = o->AddComponent<Button>();
        button->onClick.Add([this, name] { clicks += name + ";"; });
        return button;
    }
    /// Screen pixel of a canvas point (origin at the centre, y up).
    static Vec2 Pixel(Vec2 canvasPoint) { return {450 + canvasPoint.x, 300 - canvasPoint.y}; }

    void Press(Vec2 canvasPoint, int id = 0) {
        input->Push({PointerPhase::Down, id, Pixel(canvasPoint)});
    }
    void Move(Vec2 canvasPoint, int id = 0) {
        input->Push({PointerPhase::Move, id, Pixel(canvasPoint)});
    }
    void Release(Vec2 canvasPoint, int id = 0) {
        input->Push({PointerPhase::Up, id, Pixel(canvasPoint)});
    }
    void Frame() { game.Frames(1); }

    TestRuntime game;
    InputSystem* input = nullptr;
    GameObject* canvas = nullptr;
    std::string clicks;
};

/// The screen rectangle of an object's node: left, top, right, bottom.
struct PixelRect {
    float left, top, right, bottom;
};

inline PixelRect ScreenRect(const UiNode& node) {
    const Vec2 a = node.toScreen.Apply(node.rectMin);
    const Vec2 b = node.toScreen.Apply(node.rectMin + node.rectSize);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace wr::test
