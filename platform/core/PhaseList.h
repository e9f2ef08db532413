#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

namespace wr {

/// The components the runtime calls in one phase of the frame (pending starts, physics steps,
/// per-frame steps), in creation order: only those whose object is running (live and active
/// in the hierarchy) and that have work in the phase, so the others cost nothing. The runtime
/// adds and removes them as their objects switch on and off, are destroyed or turn out to
/// have nothing to do. Main thread of the runtime only.
class PhaseList {
  public:
    /// `bit` marks a component as a member (Component::phases_); one bit per list.
    explicit PhaseList(uint8_t bit) : bit_(bit) {}

    /// Adds `c` at its place in creation order; nothing when it is in already.
    void Insert(Component* c);
    /// Removes `c`; nothing when it is not in.
    void Remove(Component* c);

    /// Calls `f` for each member created before `before` (a Component::order_), in creation
    /// order, as a sweep of all components would: one added or removed by `f` is called, or
    /// not, by whether the sweep has reached its place yet.
    template <class F>
    void ForEach(uint64_t before, F&& f);

    size_t size() const { return items_.size(); }

  private:
    /// Index of the first member created after `order`.
    size_t After(uint64_t order) const;

    uint8_t bit_;
    std::vector<Component*> items_;  ///< by Component::order_
    uint64_t version_ = 0;           ///< changes with every Insert and Remove
};

template <class F>
void PhaseList::ForEach(uint64_t before, F&& f) {
    uint64_t last = 0;  // orders start at 1
    uint64_t seen = version_;
    for (size_t i = 0;;) {
        // After a change the sweep goes on behind the last one it called, wherever that is now.
        if (version_ != seen) {
            seen = version_;
            i = After(last);
        }
        if (i >= items_.size()) return;
        Component* c = items_[i++];
        if (c->order_ >= before) return;
        last = c->order_;
        f(c);
    }
}

}  // namespace wr
