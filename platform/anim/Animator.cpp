/*
 * Runs one controller's clips on an object tree. Parameters pick a table row, the row picks a
 * clip, and each update moves the clip's time, writes the sampled pose and then sends the events
 * passed; a clip that ends may lead into another within the same update. Hooks and events can call
 * back into the animator at almost every step, so playId_ changes with each start, stop or reset,
 * and a running update compares it to see whether it still owns the playback. The controller is
 * loaded on first need, and again when its name changes.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/ColorTarget.h"
#include "platform/anim/SpriteTarget.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/render/SpriteRenderer.h"

namespace wr {

namespace {
/// Automatic continuations within one update: a chain of zero-length clips must not spin.
constexpr int kMaxClipsPerUpdate = 8;
/// Passes of a looping clip whose events one update fires; a huge delta skips the rest.
constexpr int kMaxLoopPassesPerUpdate = 64;
}  // namespace

Animator::~Animator() {
    if (registered_ && system_) system_->Unregister(this);
}

AnimationSystem* Animator::System() const {
    // A null result is not remembered, so the lookup is repeated until the runtime has the system.
    if (!system_) system_ = gameObject().runtime().GetSystem<AnimationSystem>();
    return system_;
}

void Animator::Awake() {
    if (AnimationSystem* system = System()) {
        system->Register(this);
    } else {
        spdlog::warn("animator on '{}': the runtime has no AnimationSystem, nothing will play",
                     gameObject().Path());
    }
    EnsureLoaded();
}

void Animator::OnDisable() {
    if (!keepStateOnDisable) ResetMachine();
}

bool Animator::EnsureLoaded() const {
    // Failure is remembered as well: the same name returns false at once with no second attempt,
    // and only a changed name gets past this line.
    if (loadTried_ && loadedName_ == controller) return controller_ != nullptr;
    loadTried_ = true;
    loadedName_ = controller;
    controller_.reset();
    if (controller.empty()) {
        // Not chosen yet (built in code, or forgotten in the scene: Advance says so).
    } else if (AnimationSystem* system = System()) {
        controller_ = system->Controller(gameObject().runtime().resources(), controller);
    } else {
        try {
            controller_ = AnimController::Load(gameObject().runtime().resources(), controller);
        } catch (const std::exception& e) {
            spdlog::error("animator on '{}' plays nothing: {}", gameObject().Path(), e.what());
        }
    }
    // Runs even when nothing was loaded, so the initial values set with the scene are readable
    // without a controller.
    ResetMachine();
    return controller_ != nullptr;
}

void Animator::ResetMachine() const {
    integers_.clear();
    bools_.clear();
    if (controller_) {
        integers_ = controller_->integers;
        bools_ = controller_->bools;
    }
    // Laid over the controller's values, so order matters: a controller's state 1 with an initial
    // state 5 starts at 5.
    for (const auto& [name, value] : initialIntegers) integers_[name] = value;
    for (const auto& [name, value] : initialBools) bools_[name] = value;
    // With no row and no clip recorded, the next update treats whichever row matches as new and
    // starts its clip from 0.
    selected_ = -1;
    clip_ = -1;
    time_ = 0;
    fresh_ = finished_ = stopped_ = false;
    ++playId_;
}

void Animator::SetInteger(std::string_view name, int value) {
    // Must come before the write: a load resets both maps, and a value stored earlier would be
    // lost.
    EnsureLoaded();
    auto it = integers_.find(name);
    // The maps compare string_view directly, so a std::string is built only for a name not yet
    // present.
    if (it == integers_.end()) {
        integers_.emplace(std::string(name), value);
    } else {
        it->second = value;
    }
}

int Animator::GetInteger(std::string_view name) const {
    EnsureLoaded();
    auto it = integers_.find(name);
    return it == integers_.end() ? 0 : it->second;
}

void Animator::SetBool(std::string_view name, bool value) {
    EnsureLoaded();
    auto it = bools_.find(name);
    if (it == bools_.end()) {
        bools_.emplace(std::string(name), value);
    } else {
        it->second = value;
    }
}

bool Animator::GetBool(std::string_view name) const {
    EnsureLoaded();
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::Play(std::string_view clip) {
    if (!EnsureLoaded()) return;
    const int index = controller_->FindClip(clip);
    if (index < 0) {
        WarnOnce("play:" + std::string(clip), "animator on '" + gameObject().Path() +
                                                  "': " + controller_->file + " has no clip '" +
                                                  std::string(clip) + "'");
        return;
    }
    // selected_ stays as it is, so this clip stands while the parameters keep matching the same
    // row.
    StartClip(index);
}

void Animator::Stop() {
    stopped_ = true;
    // Tells an update in progress, when an event calls Stop, to send no further events.
    ++playId_;
}

const std::string& Animator::currentClip() const {
    static const std::string kNone;
    return controller_ && clip_ >= 0 ? controller_->clips[clip_].name : kNone;
}

double Animator::normalizedTime() const {
    if (!controller_ || clip_ < 0) return 0;
    const double length = controller_->clips[clip_].length;
    // A clip without length has no fraction to compute; it reads 0 until it has ended, then 1.
    if (length <= 0) return finished_ ? 1 : 0;
    return std::clamp(time_ / length, 0.0, 1.0);
}

bool Animator::isPlaying() const {
    return controller_ && clip_ >= 0 && !finished_ && !stopped_;
}

bool Animator::usesRealTime() const {
    EnsureLoaded();
    return useRealTime || (controller_ && controller_->useRealTime);
}

const AnimController* Animator::controllerData() const {
    EnsureLoaded();
    return controller_.get();
}

void Animator::StartClip(int clip) {
    clip_ = clip;
    time_ = 0;
    fresh_ = true;
    finished_ = stopped_ = false;
    ++playId_;
}

// Starts a clip only when the matching row differs from the last one. Say state 5 matches row 2
// and state 9 matches none: going 5, 9, 5 starts row 2's clip, lets it run on while selected_ is
// -1, then starts it again from 0.
void Animator::SelectByParameters() {
    const int row = controller_->Select(integers_, bools_);
    if (row != selected_) {
        selected_ = row;
        // A value without a row leaves the current clip playing.
        if (row >= 0) {
            StartClip(controller_->states[row].clip);
            return;
        }
    }
    // The default fills in only while no clip has been started since the last reset; it never
    // replaces one.
    if (clip_ < 0 && controller_->defaultClip >= 0) StartClip(controller_->defaultClip);
}

double Animator::MoveTime(const AnimClip& clip, double delta,
                          std::vector<const AnimEvent*>& crossed) {
    if (!clip.Loops()) {
        // With length 1, time 0.9 and delta 0.3, the clip stops at 1, is marked finished and
        // returns about 0.2 for the clip that follows.
        const double to = std::min(clip.length, time_ + delta);
        clip.CollectEvents(time_, to, fresh_, crossed);
        const double leftover = std::max(0.0, time_ + delta - to);
        time_ = to;
        fresh_ = false;
        if (time_ >= clip.length) finished_ = true;
        return leftover;
    }
    double at = time_;
    double left = delta;
    bool includeFrom = fresh_;
    // Each round covers one pass. With length 1, time 0.8 and delta 2.5, three rounds run to the
    // end of the clip and leave 2.3, 1.3 and 0.3; the fourth stops at 0.3.
    for (int pass = 0;; ++pass) {
        const double end = at + left;
        // Landing exactly on the end counts as a completed pass: time becomes 0 and the events at
        // 0 fire in this update, not the next.
        if (end < clip.length) {
            clip.CollectEvents(at, end, includeFrom, crossed);
            time_ = end;
            break;
        }
        // This pass ends within the update: its remaining events fire, the next pass starts
        // at 0 with its events at 0 still to come.
        clip.CollectEvents(at, clip.length, includeFrom, crossed);
        left = end - clip.length;
        at = 0;
        includeFrom = true;
        if (pass + 1 >= kMaxLoopPassesPerUpdate) {
            // The passes still left are dropped without their events, but the time lands where
            // they would have ended.
            time_ = std::fmod(left, clip.length);
            break;
        }
    }
    // Events at the new time_ have been collected by now, so the next update must not include its
    // starting point again.
    fresh_ = false;
    return 0;
}

void Animator::Advance(double seconds) {
    if (!EnsureLoaded()) {
        if (controller.empty())
            WarnOnce("controller", "animator on '" + gameObject().Path() + "' has no controller");
        return;
    }
    const bool wasActive = isActiveAndEnabled();
    SelectByParameters();
    // Most animators of a still scene have ended their clip: nothing more to do for them.
    if (clip_ < 0 || stopped_ || finished_) return;
    // Events run arbitrary game code; these keep the clip data and a way to tell whether this
    // animator still exists.
    const std::shared_ptr<const AnimController> controller = controller_;
    const std::weak_ptr<char> life = life_;
    // A negative or non-finite step moves nothing, and a negative speed counts as 0. The pose is
    // still written then, and a fresh clip still collects the events at its start.
    double remaining = std::isfinite(seconds) ? std::max(0.0, seconds) * std::max(0.0f, speed) : 0;
    std::vector<const AnimEvent*> crossed;
    for (int hop = 0; hop < kMaxClipsPerUpdate; ++hop) {
        if (clip_ < 0 || stopped_ || finished_) return;
        const AnimClip& clip = controller->clips[clip_];
        // Taken before any outside code can run, so a later difference means that playback was
        // restarted, stopped or reset meanwhile.
        const unsigned play = playId_;
        crossed.clear();
        const double leftover = MoveTime(clip, remaining, crossed);
        // The pose goes first, so event receivers see the objects as they stand at the new time,
        // even for events passed earlier in the step.
        if (!ApplyPose(clip, play, life)) return;
        for (const AnimEvent* event : crossed) {
            const int answered = gameObject().SendOperation(event->call, event->arg);
            // Has to be the first check after the call: if the event destroyed this animator,
            // reading any member, even to warn, would touch freed memory.
            if (life.expired()) return;
            if (answered == 0)
                WarnOnce("event:" + clip.name + ":" + event->call,
                         "animation event '" + event->call + "' of clip '" + clip.name + "' (" +
                             controller->file + ") found no receiver on '" + gameObject().Path() +
                             "'");
            // Advance may also be called on an inactive animator, so only a change from active to
            // inactive during the update counts as being switched off.
            if (playId_ != play || (wasActive && !isActiveAndEnabled()) || gameObject().destroyed())
                return;
        }
        if (!finished_ || clip.next.kind == AnimNext::Kind::None) return;
        // Game code that changed the parameters meanwhile has the last word, at the next update.
        if (controller->Select(integers_, bools_) != selected_) return;
        if (clip.next.kind == AnimNext::Kind::Clip) {
            StartClip(clip.next.clip);
        } else {
            // The follow-up state is written as an ordinary parameter, so GetInteger("state")
            // reports it and the table chooses the clip.
            integers_["state"] = clip.next.state;
            SelectByParameters();
            // An unchanged playId_ means no clip was started, because the new state has no row or
            // matches the row already selected; the ended clip then keeps its last pose.
            if (playId_ == play) return;
        }
        // Time beyond the end goes into the next clip, so a chain does not lose a fraction of a
        // frame at each link.
        remaining = leftover;
    }
}

bool Animator::ApplyPose(const AnimClip& clip, unsigned play, const std::weak_ptr<char>& life) {
    for (const auto& track : clip.tracks) {
        // Tracks are written in clip order. Those before an interruption keep their effect and the
        // rest are skipped.
        ApplyTrack(clip, track);
        // Switching an object on or off runs its hooks, which may reach back into this one.
        if (track.property == AnimProperty::Active && (life.expired() || playId_ != play))
            return false;
    }
    return true;
}

void Animator::ApplyTrack(const AnimClip& clip, const AnimTrack& track) {
    GameObject* target = gameObject().FindPath(track.path);
    if (!target) {
        WarnOnce("path:" + track.path, "animator on '" + gameObject().Path() + "' (clip '" +
                                           clip.name + "'): no child '" + track.path + "'");
        return;
    }
    // Sprite keys hold names, not numbers, so they are handled before the numeric sampling below.
    if (track.property == AnimProperty::Sprite) {
        const std::string& sprite = AnimClip::KeyAt(track, time_).sprite;
        int receivers = 0;
        for (auto* r : target->GetComponents<SpriteRenderer>()) {
            r->sprite = sprite;
            ++receivers;
        }
        for (auto* t : target->GetComponents<SpriteTarget>()) {
            t->SetAnimatedSprite(sprite);
            ++receivers;
        }
        if (receivers == 0)
            WarnOnce("sprite:" + track.path, "animator on '" + gameObject().Path() + "' (clip '" +
                                                 clip.name + "'): '" + target->Path() +
                                                 "' has nothing that shows a sprite");
        return;
    }

    // Single-value properties use v[0], position and scale use v[0] and v[1], and a colour uses
    // all four.
    float v[4];
    AnimClip::Sample(track, time_, v);
    Transform& t = target->local;
    const auto set = [target](float& field, float value) {
        // A value that holds still does not mark the transform as changed, so a resting pose
        // causes no transform work.
        if (field == value) return;
        field = value;
        target->MarkTransformChanged();
    };
    switch (track.property) {
        case AnimProperty::Position:
            set(t.position.x, v[0]);
            set(t.position.y, v[1]);
            return;
        case AnimProperty::PositionX:
            set(t.position.x, v[0]);
            return;
        case AnimProperty::PositionY:
            set(t.position.y, v[0]);
            return;
        case AnimProperty::Scale:
            set(t.scale.x, v[0]);
            set(t.scale.y, v[1]);
            return;
        case AnimProperty::ScaleX:
            set(t.scale.x, v[0]);
            return;
        case AnimProperty::ScaleY:
            set(t.scale.y, v[0]);
            return;
        case AnimProperty::Rotation:
            set(t.rotation, v[0]);
            return;
        case AnimProperty::Active: {
            // A sampled value of exactly 0.5 counts as on.
            const bool on = v[0] >= 0.5f;
            // Skipped when nothing changes, so SetActive is not called on every update of a steady
            // track.
            if (target->activeSelf() != on) target->SetActive(on);
            return;
        }
        case AnimProperty::Color:
        case AnimProperty::Alpha: {
            const bool alphaOnly = track.property == AnimProperty::Alpha;
            // Takes the receiver's present colour because an alpha track must keep its red, green
            // and blue; a colour track replaces all four channels.
            const auto tint = [&](Color c) {
                if (alphaOnly) {
                    c.a = v[0];
                } else {
                    c = Color{v[0], v[1], v[2], v[3]};
                }
                return c;
            };
            int receivers = 0;
            for (auto* r : target->GetComponents<SpriteRenderer>()) {
                r->color = tint(r->color);
                ++receivers;
            }
            for (auto* c : target->GetComponents<ColorTarget>()) {
                c->SetAnimatedColor(tint(c->AnimatedColor()));
                ++receivers;
            }
            // Shared controllers (a screen's pop-in) often meet objects without colour.
            if (receivers == 0)
                WarnOnce("color:" + track.path,
                         "animator on '" + gameObject().Path() + "' (clip '" + clip.name + "'): '" +
                             target->Path() + "' has nothing coloured",
                         true);
            return;
        }
        case AnimProperty::Sprite:
            return;
    }
}

void Animator::WarnOnce(const std::string& key, const std::string& message, bool debugOnly) {
    // insert reports false for a key already seen, so each message appears once per animator. The
    // key prefixes keep a path and an event of the same name apart.
    if (!warned_.insert(key).second) return;
    if (debugOnly) {
        spdlog::debug("{}", message);
    } else {
        spdlog::warn("{}", message);
    }
}

}  // namespace wr
