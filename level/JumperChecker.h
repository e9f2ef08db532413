#pragma once

#include "platform/core/Component.h"

namespace wr {

class GameObject;
class Rigidbody2D;

/// Sits on a body that can be launched. While the body touches a monster tagged "jumper", it is
/// launched along the jumper's up direction, at most once every kCoolDownSeconds (counted in
/// physics steps), and the monster plays its jump. The contact is measured and acted on every
/// physics step.
class JumperChecker : public Component {
  public:
    /// Newtons of the ordinary force (acting for one 0.02 s step).
    int powerOfJump = 55;
    bool collJumper = false;
    /// The last object tagged "jumper" it collided with.
    GameObject* jumper = nullptr;
    Rigidbody2D* rb = nullptr;
    /// A launch happened less than kCoolDownSeconds ago.
    bool jumped = false;

    static constexpr double kCoolDownSeconds = 0.1;
    /// Strongest launch a level may ask for, newtons.
    static constexpr int kMaxPowerOfJump = 100000;

    void Awake() override;
    void FixedUpdate() override;
    void OnContactEnter(Collider& mine, Collider& other) override;

    /// Launches if it touches its jumper (for the scene's animations).
    void CheckJumper();
    void DoJump();

  private:
    Sequence c_CoolDown();
};

}  // namespace wr
