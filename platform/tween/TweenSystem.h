#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Runtime.h"
#include "platform/tween/Ease.h"

namespace wr {

class GameObject;

/// Names one tween for TweenSystem::Kill. The default value names none.
struct TweenId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const TweenId&) const = default;
};

enum class TweenKind { Move, Value, Fade };

/// How a tween runs. Meant for designated initialisers:
/// `{.ease = Ease::SineIn, .useRealTime = true, .onComplete = [this] { ... }}`.
struct TweenOptions {
    /// Seconds on the tween's own clock before it starts.
    double delay = 0;
    Ease ease = kDefaultEase;
    /// Real seconds (the tween goes on at time scale 0) instead of game seconds.
    bool useRealTime = false;
    /// The tween dies, without callbacks, when this object is destroyed. A move is always owned
    /// by the object it moves as well.
    GameObject* owner = nullptr;
    /// Runs once when the delay is over, before the start value is taken and the first value is
    /// written.
    std::function<void()> onStart = nullptr;
    /// Runs once, right after the end value itself has been written.
    std::function<void()> onComplete = nullptr;
};

/// Tweens of one runtime: moves of objects and numbers animated from one value to another,
/// stepped in phase 4 of the frame with their callbacks (see Runtime.cpp).
///
/// Timing: a tween takes its first step in the frame after the one it was created in, so a
/// tween of d seconds started at any point of a frame ends exactly d seconds of its clock
/// later (to the frame). On its last step it writes the end value exactly, then calls
/// onComplete. A move or fade takes its start value when its delay is over, so it starts from
/// wherever the object or value is then.
///
/// Lifetime: a tween ends early only when killed or when its owner (or the moved object) is
/// destroyed; then no callback runs. It goes on while its object is inactive: the curtain
/// switches its own object off while another fade of it is still due to call back.
///
/// Tweens of the same object or value do not replace each other: each writes on every step
/// until it ends, in the order they were started.
///
/// Callbacks may start and kill tweens, this one included. Main thread of the runtime only.
class TweenSystem : public RuntimeSystem {
  public:
    explicit TweenSystem(Runtime& runtime);
    ~TweenSystem() override;

    /// Moves `object`'s world position to `target` over `duration` seconds.
    TweenId Move(GameObject& object, Vec2 target, double duration, TweenOptions options = {});
    /// Moves only the world x (y stays wherever it is at each step).
    TweenId MoveX(GameObject& object, float targetX, double duration, TweenOptions options = {});
    TweenId MoveY(GameObject& object, float targetY, double duration, TweenOptions options = {});
    /// The same in the parent's space (the object's local position).
    TweenId MoveLocal(GameObject& object, Vec2 target, double duration, TweenOptions options = {});
    TweenId MoveLocalX(GameObject& object, float targetX, double duration,
                       TweenOptions options = {});
    TweenId MoveLocalY(GameObject& object, float targetY, double duration,
                       TweenOptions options = {});

    /// Animates a number from `from` to `to`, calling `onUpdate` with the current value on every
    /// step (the last call gets `to` exactly).
    TweenId Value(float from, float to, double duration, std::function<void(float)> onUpdate,
                  TweenOptions options = {});

    /// Fades a value read with `get` (when the delay is over) to `to`, writing it with `set` on
    /// every step: the opacity of anything that has a setter.
    TweenId Fade(std::function<float()> get, std::function<void(float)> set, float to,
                 double duration, TweenOptions options = {});

    /// Fades the alpha of `target`, which offers `alpha()` and `SetAlpha(float)`, a `float alpha`
    /// field or a `Color color` field. A component target owns the tween through its object
    /// unless the options name an owner; any other target must outlive the tween or its owner.
    template <class T>
    TweenId FadeAlpha(T& target, float to, double duration, TweenOptions options = {});

    /// Ends the tween without callbacks; nothing when it has ended already.
    void Kill(TweenId id);
    /// Ends, without callbacks, every tween that moves `object` or is owned by it. Returns how
    /// many.
    int KillTweensOf(const GameObject& object);
    /// Ends every tween (of one kind) without callbacks.
    void KillAll();
    void KillAll(TweenKind kind);

    /// Not yet ended (waiting out its delay counts).
    bool IsActive(TweenId id) const;
    bool IsTweening(const GameObject& object) const;
    size_t activeCount() const;

    void Advance(double gameDelta, double realDelta) override;
    void OnObjectDestroyed(GameObject& object) override;

  private:
    struct Tween;
    enum class Axes { XY, X, Y };
    TweenId AddMove(GameObject& object, Vec2 target, Axes axes, bool local, double duration,
                    TweenOptions options);
    TweenId Add(std::unique_ptr<Tween> tween, TweenKind kind, double duration,
                TweenOptions options);
    void Step(Tween& tween, double delta);

    Runtime& runtime_;
    std::vector<std::unique_ptr<Tween>> tweens_;  ///< creation order; ended ones go after a pass
    uint64_t nextId_ = 1;
};

template <class T>
TweenId TweenSystem::FadeAlpha(T& target, float to, double duration, TweenOptions options) {
    if constexpr (std::is_base_of_v<Component, T>) {
        if (!options.owner) options.owner = &target.gameObject();
    }
    if constexpr (requires(T & t, float a) {
                      t.SetAlpha(a);
                      { t.alpha() } -> std::convertible_to<float>;
                  }) {
        return Fade([&target] { return static_cast<float>(target.alpha()); },
                    [&target](float a) { target.SetAlpha(a); }, to, duration, std::move(options));
    } else if constexpr (requires(T & t) {
                             { t.alpha } -> std::same_as<float&>;
                         }) {
        return Fade([&target] { return target.alpha; }, [&target](float a) { target.alpha = a; },
                    to, duration, std::move(options));
    } else {
        static_assert(
            requires(T & t) {
                { t.color.a } -> std::same_as<float&>;
            },
            "FadeAlpha needs alpha()/SetAlpha(float), a float alpha field or a Color color field");
        return Fade([&target] { return target.color.a; },
                    [&target](float a) { target.color.a = a; }, to, duration, std::move(options));
    }
}

}  // namespace wr
