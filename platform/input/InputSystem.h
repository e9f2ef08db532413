#pragma once

#include <deque>
#include <functional>
#include <map>
#include <variant>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputEvents.h"
#include "platform/input/SwipeRecognizer.h"

namespace wr {

class Component;
class GameObject;

/// Delivers the pointer and keys in phase 1 of the frame, in the order they came.
///
/// The interface first: a press on an interface element (the top-most image or text that
/// catches the pointer, see UiLayout::Raycast) goes to the nearest PointerHandler on it or
/// above it, and never reaches the level, handler or not. A press anywhere else is a tap on
/// the level: it is turned into world units through the main camera and OnTap() goes to every
/// enabled component of the object `topColliderAt` answers for that point. Buttons click on
/// the release, over the element they were pressed on. Every pointer movement also feeds the
/// swipe recogniser, wherever it is.
///
/// Keys: Escape fires onBack (the back or pause button of the screen on top), R
/// onRestartKey, F11 and Alt+Enter onToggleFullScreen.
///
/// Events come from the window's event loop, or from tests and replays through Push. Events
/// pushed while the input is being delivered wait for the next frame. Main thread only.
class InputSystem : public RuntimeSystem {
  public:
    explicit InputSystem(Runtime& runtime);

    void Push(const PointerEvent& event);
    void Push(const KeyEvent& event);
    /// A press and release at `pixel` in the same frame.
    void Tap(Vec2 pixel, int pointerId = 0);
    /// A tap on the level at a world point, past the interface (replays stamp taps this way,
    /// independent of the window's size).
    void PushWorldTap(Vec2 world);

    void DeliverInput() override;
    void OnObjectDestroyed(GameObject& object) override;

    /// The object of the top-most collider at a world point, or nullptr. Wired to physics
    /// (TapRanking::HookFor).
    std::function<GameObject*(Vec2 world)> topColliderAt;

    Event onBack;
    Event onRestartKey;
    Event onToggleFullScreen;

    SwipeRecognizer& swipes() { return swipes_; }

    /// Where a pixel of the screen lies in the world, through the main camera (a camera of
    /// size 5 at the origin when there is none).
    Vec2 ScreenToWorld(Vec2 pixel) const;

    /// Counts, for tests and tools: presses the interface took, taps the level got.
    int interfacePresses() const { return interfacePresses_; }
    int worldTaps() const { return worldTaps_; }

  private:
    struct WorldTap {
        Vec2 world;
    };
    using Input = std::variant<PointerEvent, KeyEvent, WorldTap>;
    struct Press {
        Component* handler = nullptr;  ///< nullptr: pressed on the interface, nothing reacts
        Vec2 pressPosition;
    };
    void Deliver(const PointerEvent& event);
    void Deliver(const KeyEvent& event);
    void TapWorld(Vec2 world);
    Vec2 screen() const;

    Runtime& runtime_;
    std::deque<Input> queue_;
    std::map<int, Press> presses_;
    SwipeRecognizer swipes_;
    int interfacePresses_ = 0;
    int worldTaps_ = 0;
};

}  // namespace wr
