#pragma once

#include <string>
#include <vector>

#include "devtools/Replay.h"

namespace wr {

class InputSystem;
class Scene;

/// Hands a replay's taps to the input system as their physics steps come, the way a finger's
/// taps reach a level: a tap on an object is a tap at that object's world position at that
/// moment, a tap at a point is a tap there. A tap whose object is gone is not delivered and
/// leaves a warning.
class ReplayFeeder {
  public:
    /// Taps to deliver, in step order; replaces the ones not yet delivered.
    void Set(std::vector<ReplayTap> taps);
    void Add(const ReplayTap& tap) { taps_.push_back(tap); }
    /// Starts afresh: no taps, no warnings.
    void Clear();

    /// Delivers every tap stamped with a step up to `stepsSinceLoad`, looking its object up in
    /// `level` (a name, or a path from the level's roots).
    void DeliverDue(InputSystem& input, const Scene* level, long long stepsSinceLoad);

    size_t pending() const { return taps_.size() - next_; }
    const std::vector<std::string>& warnings() const { return warnings_; }

  private:
    std::vector<ReplayTap> taps_;
    size_t next_ = 0;
    std::vector<std::string> warnings_;
};

}  // namespace wr
