/*
 * Runs timed changes of positions and values. Each starter packs its work into `begin` and `apply`
 * closures, and Add stamps the tween with its id, options and birth frame and appends it to the
 * list. Advance then steps the tweens in order of creation, and Step takes each through its delay,
 * onStart, `begin`, repeated `apply` and finally onComplete. Killing only sets a flag, and the
 * entry stays until the sweep that ends Advance, so callbacks may start and kill tweens while the
 * list is being walked.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace wr {

namespace {

// Frame times are sums of float-ish deltas; a tween due "now" must not wait a frame for a
// rounding error.
constexpr double kTimeEpsilon = 1e-9;

// Returns `to` itself at the end because the formula can miss it by rounding: in float, from 1e8
// to 1 the difference rounds to -1e8 and the sum gives 0.
float Lerp(float from, float to, float k, bool end) {
    return end ? to : from + (to - from) * k;
}

// NaN, infinite and negative times all become 0, so an infinite delay means no delay rather than a
// tween that never starts.
double NonNegative(double seconds) {
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

}  // namespace

struct TweenSystem::Tween {
    TweenId id;
    TweenKind kind = TweenKind::Value;
    // The object whose position is written; `owner` is only a tie for killing. Either one makes
    // KillTweensOf match.
    GameObject* moved = nullptr;
    GameObject* owner = nullptr;
    double delay = 0;
    double duration = 0;
    double waited = 0;   ///< seconds of the delay spent
    double elapsed = 0;  ///< seconds since the delay ended
    Ease ease = kDefaultEase;
    bool realTime = false;
    long long bornFrame = 0;
    bool started = false;
    bool dead = false;
    /// Takes the start value, when the delay is over.
    std::function<void()> begin;
    /// Writes the value at covered fraction `k`; `end` asks for the end value itself.
    std::function<void(float k, bool end)> apply;
    std::function<void()> onStart;
    std::function<void()> onComplete;
};

TweenSystem::TweenSystem(Runtime& runtime) : runtime_(runtime) {}

TweenSystem::~TweenSystem() = default;

TweenId TweenSystem::Add(std::unique_ptr<Tween> tween, TweenKind kind, double duration,
                         TweenOptions options) {
    tween->id = TweenId{nextId_++};
    tween->kind = kind;
    tween->owner = options.owner;
    tween->delay = NonNegative(options.delay);
    tween->duration = NonNegative(duration);
    tween->ease = options.ease;
    tween->realTime = options.useRealTime;
    tween->bornFrame = runtime_.time().frameCount;
    tween->onStart = std::move(options.onStart);
    tween->onComplete = std::move(options.onComplete);
    // Copied out first, since `tween` is null once it has been moved into the list.
    const TweenId id = tween->id;
    tweens_.push_back(std::move(tween));
    return id;
}

// Shared by the six move starters. The target's component on an axis left out of `axes` is
// ignored, so those callers pass 0 for it.
TweenId TweenSystem::AddMove(GameObject& object, Vec2 target, Axes axes, bool local,
                             double duration, TweenOptions options) {
    auto tween = std::make_unique<Tween>();
    tween->moved = &object;
    // Shared by both closures: `begin` fills it when the delay ends and `apply` reads it, so the
    // move starts from where the object is then, not where it was when the tween was added.
    auto start = std::make_shared<Vec2>();
    GameObject* o = &object;
    tween->begin = [o, start, local] { *start = local ? o->local.position : o->WorldPosition(); };
    tween->apply = [o, start, target, axes, local](float k, bool end) {
        // Read afresh at each step so that the axis not being tweened keeps what others wrote to
        // it; a MoveX and a MoveY can run on one object together.
        Vec2 p = local ? o->local.position : o->WorldPosition();
        if (axes != Axes::Y) p.x = Lerp(start->x, target.x, k, end);
        if (axes != Axes::X) p.y = Lerp(start->y, target.y, k, end);
        if (local) {
            o->local.position = p;
            o->MarkTransformChanged();
        } else {
            o->SetWorldPosition(p);
        }
    };
    return Add(std::move(tween), TweenKind::Move, duration, std::move(options));
}

TweenId TweenSystem::Move(GameObject& object, Vec2 target, double duration, TweenOptions options) {
    return AddMove(object, target, Axes::XY, false, duration, std::move(options));
}

TweenId TweenSystem::MoveX(GameObject& object, float targetX, double duration,
                           TweenOptions options) {
    return AddMove(object, {targetX, 0}, Axes::X, false, duration, std::move(options));
}

TweenId TweenSystem::MoveY(GameObject& object, float targetY, double duration,
                           TweenOptions options) {
    return AddMove(object, {0, targetY}, Axes::Y, false, duration, std::move(options));
}

TweenId TweenSystem::MoveLocal(GameObject& object, Vec2 target, double duration,
                               TweenOptions options) {
    return AddMove(object, target, Axes::XY, true, duration, std::move(options));
}

TweenId TweenSystem::MoveLocalX(GameObject& object, float targetX, double duration,
                                TweenOptions options) {
    return AddMove(object, {targetX, 0}, Axes::X, true, duration, std::move(options));
}

TweenId TweenSystem::MoveLocalY(GameObject& object, float targetY, double duration,
                                TweenOptions options) {
    return AddMove(object, {0, targetY}, Axes::Y, true, duration, std::move(options));
}

TweenId TweenSystem::Value(float from, float to, double duration,
                           std::function<void(float)> onUpdate, TweenOptions options) {
    // No `begin` here: the start value is given by the caller, not read when the delay ends.
    auto tween = std::make_unique<Tween>();
    tween->apply = [from, to, onUpdate = std::move(onUpdate)](float k, bool end) {
        if (onUpdate) onUpdate(Lerp(from, to, k, end));
    };
    return Add(std::move(tween), TweenKind::Value, duration, std::move(options));
}

TweenId TweenSystem::Fade(std::function<float()> get, std::function<void(float)> set, float to,
                          double duration, TweenOptions options) {
    auto tween = std::make_unique<Tween>();
    auto from = std::make_shared<float>(0.0f);
    // The getter is asked once, when the delay ends; without one the fade starts from 0.
    tween->begin = [from, get = std::move(get)] { *from = get ? get() : 0.0f; };
    tween->apply = [from, to, set = std::move(set)](float k, bool end) {
        if (set) set(Lerp(*from, to, k, end));
    };
    return Add(std::move(tween), TweenKind::Fade, duration, std::move(options));
}

void TweenSystem::Kill(TweenId id) {
    for (auto& t : tweens_)
        if (t->id == id) t->dead = true;
}

// Counts only tweens this call killed; those already dead but not yet swept are skipped.
int TweenSystem::KillTweensOf(const GameObject& object) {
    int killed = 0;
    for (auto& t : tweens_) {
        if (t->dead || (t->moved != &object && t->owner != &object)) continue;
        t->dead = true;
        ++killed;
    }
    return killed;
}

void TweenSystem::KillAll() {
    for (auto& t : tweens_) t->dead = true;
}

void TweenSystem::KillAll(TweenKind kind) {
    for (auto& t : tweens_)
        if (t->kind == kind) t->dead = true;
}

bool TweenSystem::IsActive(TweenId id) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& t) { return t->id == id && !t->dead; });
}

bool TweenSystem::IsTweening(const GameObject& object) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) {
        return !t->dead && (t->moved == &object || t->owner == &object);
    });
}

size_t TweenSystem::activeCount() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->dead; }));
}

void TweenSystem::Advance(double gameDelta, double realDelta) {
    const long long frame = runtime_.time().frameCount;
    // Callbacks may append tweens; those are born this frame and wait for the next. Tweens are
    // held by pointer, so one being stepped stays put while the list grows.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = *tweens_[i];
        // A tween added earlier in the same frame waits too: one born in frame 10 takes its first
        // step in a later frame.
        if (t.dead || t.bornFrame == frame) continue;
        Step(t, t.realTime ? realDelta : gameDelta);
    }
    // Closures are destroyed here, after the walk, so a callback that kills its own tween does not
    // destroy itself while running. A callback must not call Advance, whose sweep would shift the
    // list under the outer walk.
    std::erase_if(tweens_, [](const auto& t) { return t->dead; });
}

void TweenSystem::Step(Tween& t, double delta) {
    if (!t.started) {
        t.waited += delta;
        if (t.waited + kTimeEpsilon < t.delay) return;
        // The part of the frame past the delay counts as elapsed time: with a delay of 0.5 and 0.6
        // waited, 0.1 carries over. The max covers a start let through by the epsilon, where the
        // difference is just below 0.
        delta = std::max(0.0, t.waited - t.delay);
        t.started = true;
        if (t.onStart) t.onStart();
        // onStart may have killed this tween or destroyed its object, so `begin` must not touch
        // it.
        if (t.dead) return;
        if (t.begin) t.begin();
    }
    t.elapsed += delta;
    // A duration of 0 ends on the first step after the delay, which also keeps the division below
    // from running with 0.
    const bool end = t.elapsed + kTimeEpsilon >= t.duration;
    const float k = end ? 1.0f : EaseFraction(t.ease, static_cast<float>(t.elapsed / t.duration));
    if (t.apply) t.apply(k, end);
    // A tween killed from within its own `apply` never calls onComplete.
    if (!end || t.dead) return;
    // Ended before the callback runs, so the callback sees it gone and may kill freely.
    t.dead = true;
    if (t.onComplete) t.onComplete();
}

// Must run while the object's tweens could still be stepped: their closures hold a raw pointer to
// it, and the dead flag is what keeps Step from using that pointer again.
void TweenSystem::OnObjectDestroyed(GameObject& object) {
    KillTweensOf(object);
}

}  // namespace wr
