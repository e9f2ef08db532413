#pragma once

#include "platform/core/Component.h"

namespace wr {

class Animator;
class Collider;
class Elevator;
class GameObject;
class Rigidbody2D;

/// The hero of the hat levels. Resting upright on the object named "hat" starts her win jump
/// and knocks the hat off; once she is off it her "afterWin" flag holds, and the hat's
/// animation makes her laugh (MakeJennyLaugh), whose clip ends in DoWin of CheckStates on her
/// own object. Spikes and the dead line end in "state" -1 as for Junior. A tap does nothing.
///
/// Animation "state": 0 normal, 3 win jump, 4 laugh, -1 death; boolean "afterWin".
class Jenny : public Component {
  public:
    Animator* animator = nullptr;
    Rigidbody2D* rb = nullptr;
    /// Set by a portal for 0.5 s after a teleport.
    bool isTeleporting = false;
    /// Her collider touched the hat's (measured each physics step, used the next).
    bool collHat = false;
    /// The object named "hat" she collided with last.
    GameObject* hat = nullptr;
    /// "Yoggi" (spike) has been reported in this attempt.
    bool spiked = false;
    /// She stands on `elevator` (ride rule).
    bool move = false;
    Elevator* elevator = nullptr;
    /// Her win jump has started.
    bool startJump = false;

    void Awake() override;
    /// The win check, the ride rule and the hat contact, per physics step.
    void FixedUpdate() override;
    void OnContactEnter(Collider& mine, Collider& other) override;
    void OnContactExit(Collider& mine, Collider& other) override;
    void OnTriggerEnter(Collider& mine, Collider& other) override;

    /// The laugh after the win jump: startJump cleared, "state" 4.
    void MakeJennyLaugh();

  private:
    void SetState(int state);

    Collider* collider_ = nullptr;  ///< her own collider, taken at creation
};

}  // namespace wr
