#pragma once

namespace wr {

class Animator;

/// What the tale screen (a folder above this one) offers the end-of-tale sequence of
/// MenuManager: the lock of each of its tale entries.
class TaleLocks {
  public:
    /// The animator of the lock of entry `entry` (0-based); nullptr when there is none.
    virtual Animator* LockerAnimator(int entry) const = 0;

  protected:
    ~TaleLocks() = default;
};

}  // namespace wr
