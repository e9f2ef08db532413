#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace wr {

/// What a suspended timed sequence waits for.
struct SequenceWait {
    enum class Kind { Frame, GameSeconds, RealSeconds, PhysicsStep };
    Kind kind = Kind::Frame;
    double until = 0;     ///< game or real time at which the wait ends
    long long frame = 0;  ///< frame in which the wait began: a wait never ends in that frame
    long long physicsStep = 0;
};

/// A timed sequence: a coroutine started on a component with Component::StartSequence.
///
///     Sequence Door::c_Open() {
///         co_await WaitSeconds(0.5);   // game time: stands still while the time scale is 0
///         co_await WaitRealSeconds(1); // real time
///         co_await NextPhysicsStep();
///         co_await NextFrame();
///     }
///
/// The body runs synchronously up to its first wait when started. A sequence belongs to the
/// component that started it and is destroyed, mid-wait, when that component's object is
/// deactivated or destroyed.
class Sequence {
  public:
    struct promise_type {
        SequenceWait wait;
        std::exception_ptr error;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    /// Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
/// Filled in by the scheduler from the runtime's clocks when a wait begins.
void BeginWait(SequenceWait& wait);
}  // namespace detail

/// Suspends the sequence and records what ends the wait.
template <SequenceWait::Kind K>
struct WaitAwaiter {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) {
        auto& wait = h.promise().wait;
        wait.kind = K;
        wait.until = seconds;
        detail::BeginWait(wait);
    }
    void await_resume() const noexcept {}
};

/// Waits `seconds` of game time (scaled; frozen while the time scale is 0). 0 resumes next frame.
inline WaitAwaiter<SequenceWait::Kind::GameSeconds> WaitSeconds(double seconds) {
    return {seconds};
}
/// Waits `seconds` of real time, whatever the time scale.
inline WaitAwaiter<SequenceWait::Kind::RealSeconds> WaitRealSeconds(double seconds) {
    return {seconds};
}
/// Resumes after the next physics step.
inline WaitAwaiter<SequenceWait::Kind::PhysicsStep> NextPhysicsStep() {
    return {};
}
/// Resumes on the next frame.
inline WaitAwaiter<SequenceWait::Kind::Frame> NextFrame() {
    return {};
}

}  // namespace wr
