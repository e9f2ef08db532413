#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Sequence.h"

namespace wr {

class Component;
struct TimeState;

/// Runs the timed sequences and the delayed calls of one runtime.
class Scheduler {
  public:
    explicit Scheduler(const TimeState& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Runs the sequence up to its first wait and keeps it if it has not finished.
    void Start(Component* owner, Sequence sequence);
    /// Destroys every sequence of `owner` (the one running now included, once it yields).
    void StopSequences(const Component* owner);
    bool HasSequences(const Component* owner) const;

    void Invoke(Component* owner, std::string name, double delay, std::function<void()> fn);
    /// Cancels `owner`'s delayed calls named `name` (all of them when `name` is empty).
    void CancelInvoke(const Component* owner, const std::string& name);
    bool IsInvoking(const Component* owner, const std::string& name) const;

    /// Resumes sequences waiting for the physics step that has just ended.
    void AfterPhysicsStep();
    /// Resumes sequences whose frame or time wait is over, then runs due delayed calls.
    void AfterFrame();

    size_t sequenceCount() const { return sequences_.size(); }

  private:
    struct Running {
        Component* owner;
        Sequence::Handle handle;
        bool dead = false;
    };
    struct Delayed {
        Component* owner;
        std::string name;
        double due;
        long long order;
        std::function<void()> fn;
        bool dead = false;
    };
    void Resume(size_t index);
    bool Due(const SequenceWait& wait) const;
    void Compact();

    const TimeState& time_;
    std::vector<Running> sequences_;
    std::vector<Delayed> delayed_;
    Sequence::Handle running_;
    long long invokeOrder_ = 0;
};

}  // namespace wr
