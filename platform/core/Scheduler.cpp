/*
 * Resumes suspended coroutines when their wait is over and runs delayed calls when they fall due.
 * Start runs a sequence to its first wait, where BeginWait stamps the clocks; AfterPhysicsStep and
 * AfterFrame compare those stamps with the current time and call Resume. Both loop by index, since
 * resumed code may start more sequences and grow the vector. Stopped or finished entries are
 * therefore only marked dead at first, and removed after the loops.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace wr {

namespace detail {
// On entry `until` holds a duration, which becomes a clock time here: WaitSeconds(0.5) at game
// time 12.0 waits until 12.5.
void BeginWait(SequenceWait& wait) {
    const TimeState& t = Runtime::Current().time();
    wait.frame = t.frameCount;
    wait.physicsStep = t.physicsSteps;
    if (wait.kind == SequenceWait::Kind::GameSeconds) wait.until += t.gameTime;
    if (wait.kind == SequenceWait::Kind::RealSeconds) wait.until += t.realTime;
}
}  // namespace detail

Scheduler::~Scheduler() {
    for (auto& s : sequences_)
        if (s.handle) s.handle.destroy();
}

void Scheduler::Start(Component* owner, Sequence sequence) {
    Sequence::Handle handle = sequence.Release();
    if (!handle) return;
    sequences_.push_back({owner, handle});
    Resume(sequences_.size() - 1);
}

void Scheduler::Resume(size_t index) {
    Sequence::Handle handle = sequences_[index].handle;
    // Sequences nest when one starts another, so the outer handle is put back afterwards.
    const Sequence::Handle outer = running_;
    running_ = handle;
    handle.resume();
    running_ = outer;
    // The vector may have grown while the sequence ran; find the entry again by index.
    Running& entry = sequences_[index];
    if (handle.promise().error) {
        try {
            std::rethrow_exception(handle.promise().error);
        } catch (const std::exception& e) {
            spdlog::error("timed sequence on '{}' failed: {}",
                          entry.owner ? entry.owner->gameObject().name : "?", e.what());
        }
        entry.dead = true;
    }
    if (handle.done()) entry.dead = true;
    // Reached when the body finished, threw, or stopped its own owner's sequences while running;
    // StopSequences leaves the handle in that last case.
    if (entry.dead && entry.handle) {
        entry.handle.destroy();
        entry.handle = {};
    }
}

void Scheduler::StopSequences(const Component* owner) {
    for (auto& s : sequences_) {
        if (s.owner != owner || s.dead) continue;
        s.dead = true;
        // A sequence cannot be destroyed from inside itself; Resume destroys it when it yields.
        if (s.handle && s.handle != running_) {
            s.handle.destroy();
            s.handle = {};
        }
    }
}

bool Scheduler::HasSequences(const Component* owner) const {
    return std::any_of(sequences_.begin(), sequences_.end(),
                       [&](const Running& s) { return s.owner == owner && !s.dead; });
}

bool Scheduler::Due(const SequenceWait& wait) const {
    switch (wait.kind) {
        case SequenceWait::Kind::Frame:
            return time_.frameCount > wait.frame;
        case SequenceWait::Kind::GameSeconds:
            return time_.frameCount > wait.frame && time_.gameTime >= wait.until;
        case SequenceWait::Kind::RealSeconds:
            return time_.frameCount > wait.frame && time_.realTime >= wait.until;
        // AfterPhysicsStep resumes this kind, so the frame pass must pass over it.
        case SequenceWait::Kind::PhysicsStep:
            return false;
    }
    return false;
}

void Scheduler::AfterPhysicsStep() {
    // Sequences started during the loop lie past this count and are left for a later step.
    const size_t count = sequences_.size();
    for (size_t i = 0; i < count; ++i) {
        const auto& s = sequences_[i];
        if (s.dead || !s.handle) continue;
        const SequenceWait& wait = s.handle.promise().wait;
        if (wait.kind == SequenceWait::Kind::PhysicsStep && time_.physicsSteps > wait.physicsStep)
            Resume(i);
    }
    Compact();
}

void Scheduler::AfterFrame() {
    const size_t count = sequences_.size();
    for (size_t i = 0; i < count; ++i) {
        const auto& s = sequences_[i];
        if (s.dead || !s.handle) continue;
        if (Due(s.handle.promise().wait)) Resume(i);
    }
    Compact();

    // Delayed calls in the order they fall due; calls added while running wait for next frame.
    std::vector<size_t> due;
    for (size_t i = 0; i < delayed_.size(); ++i)
        if (!delayed_[i].dead && time_.gameTime >= delayed_[i].due) due.push_back(i);
    std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        return delayed_[a].due != delayed_[b].due ? delayed_[a].due < delayed_[b].due
                                                  : delayed_[a].order < delayed_[b].order;
    });
    for (size_t i : due) {
        // An earlier call in this pass may have cancelled this one.
        if (delayed_[i].dead) continue;
        // Marked before the call, so IsInvoking no longer counts it while it runs, and it can
        // queue itself again under the same name.
        delayed_[i].dead = true;
        // Moved out because the call may use Invoke, and growing delayed_ would move the function
        // while it runs.
        auto fn = std::move(delayed_[i].fn);
        fn();
    }
    std::erase_if(delayed_, [](const Delayed& d) { return d.dead; });
}

void Scheduler::Compact() {
    std::erase_if(sequences_, [](const Running& s) { return s.dead && !s.handle; });
}

void Scheduler::Invoke(Component* owner, std::string name, double delay, std::function<void()> fn) {
    // A negative delay counts as 0. The running number makes calls due at the same moment run in
    // the order they were queued.
    delayed_.push_back({owner, std::move(name), time_.gameTime + std::max(0.0, delay),
                        invokeOrder_++, std::move(fn)});
}

void Scheduler::CancelInvoke(const Component* owner, const std::string& name) {
    for (auto& d : delayed_)
        if (d.owner == owner && (name.empty() || d.name == name)) d.dead = true;
}

bool Scheduler::IsInvoking(const Component* owner, const std::string& name) const {
    // An empty name matches only calls queued with an empty name here, unlike in CancelInvoke.
    return std::any_of(delayed_.begin(), delayed_.end(), [&](const Delayed& d) {
        return !d.dead && d.owner == owner && d.name == name;
    });
}

}  // namespace wr
