#pragma once

#include <string>

#include "platform/core/Component.h"

namespace wr {

class Animator;
class Collider;
class Elevator;
class GameObject;
class Rigidbody2D;

/// The hero of most levels: a square body that falls, rolls, rides belts and passes portals
/// until it rests upright on Senior's "senior" collider (win) or meets a spike or the dead line
/// (death). A hero with wings (`isFly`) hovers, kinematic, until a tap releases it for a pop.
///
/// Animation "state": 5 hovering, 0 normal, 3 settled on the goal (the clip ends in DoWin of
/// CheckStates on the same object), -1 death (ends in DoLose).
class Junior : public Component {
  public:
    Animator* animator = nullptr;
    /// Prefab of the effect spawned when the wings burst; "" spawns nothing.
    std::string burstWings_fx;
    bool isFly = false;
    Rigidbody2D* rb = nullptr;
    /// Set by a portal for 0.5 s after a teleport.
    bool isTeleporting = false;
    /// Hint shown when Universe::tutorialQue reaches tutorialQue; may be empty.
    GameObject* tutorial = nullptr;
    int tutorialQue = 0;
    bool tutorialShown = false;
    /// Its collider touched the goal's collider (measured each physics step, used the next).
    bool collSenior = false;
    /// "Yoggi" (spike) has been reported in this attempt.
    bool spiked = false;
    /// The holder of Senior, learned from the first contact with its "senior" child.
    GameObject* senior = nullptr;
    /// It stands on `elevator` (ride rule).
    bool move = false;
    Elevator* elevator = nullptr;
    /// "Dogged" (dead line) has been reported in this attempt.
    bool fall = false;

    /// Seconds the wings' burst effect lives.
    static constexpr double kWingsEffectLifetime = 2;

    void Awake() override;
    /// The hint rule, per frame.
    void Update() override;
    /// The win check, the ride rule and the goal contact, per physics step.
    void FixedUpdate() override;
    void OnTap() override;
    void OnContactEnter(Collider& mine, Collider& other) override;
    void OnContactExit(Collider& mine, Collider& other) override;
    void OnTriggerEnter(Collider& mine, Collider& other) override;

  private:
    void SetState(int state);
    /// The collider of the goal it learned, or nullptr.
    Collider* SeniorCollider() const;

    Collider* collider_ = nullptr;  ///< its own collider, taken at creation
};

}  // namespace wr
