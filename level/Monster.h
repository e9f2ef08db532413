#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/physics/PhysicsMaterial2D.h"

namespace wr {

class Animator;
class BoxCollider2D;
class CircleCollider2D;
class Elevator;
class GameObject;
class Rigidbody2D;

/// The poppable block: a tap bursts it (one pop); its body takes part in kBurstSteps more
/// physics steps and then the monster switches off and leaves a cloud, at the same step at
/// every frame rate. The burst animation ends in DoCloud at the same moment of game time,
/// which brings the cloud if the steps have not yet. An ice monster cannot be popped and does
/// not burst on spikes. Rides elevators and passes portals.
///
/// Animation "state": 0 rest, 1 idle fidget, 2 jump, 3 burst, 5 ice. The scene's animations
/// call ReturnDefaultState (end of the jump) and DoCloud (end of the burst).
class Monster : public Component {
  public:
    bool isIce = false;
    Animator* animator = nullptr;
    /// Prefab spawned as the cloud when the burst ends; "" spawns nothing.
    std::string burst_fx;
    PhysicsMaterial2D iceMaterial;
    PhysicsMaterial2D dynamicMaterial;
    Rigidbody2D* rb = nullptr;
    BoxCollider2D* bc = nullptr;
    CircleCollider2D* cc = nullptr;
    /// Keeps the idle loop from changing "state" (while jumping or bursting).
    bool stopAnimate = false;
    bool isCircle = false;
    /// Set by a portal for 0.5 s after a teleport.
    bool isTeleporting = false;
    /// Hint shown when Universe::tutorialQue reaches tutorialQue; may be empty.
    GameObject* tutorial = nullptr;
    int tutorialQue = 0;
    bool tutorialShown = false;
    /// It stands on `elevator` (ride rule).
    bool move = false;
    Elevator* elevator = nullptr;

    /// Seconds the cloud effect lives.
    static constexpr double kCloudLifetime = 2;
    /// Physics steps a bursting body still takes part in: the whole steps within the burst
    /// clip's 0.25 s up to DoCloud. The clip's event cannot come sooner (the clip runs on the
    /// same game time), so the body never leaves earlier than on the step clock.
    static constexpr int kBurstSteps = 12;

    void Awake() override;
    void Start() override;
    /// The hint rule, per frame.
    void Update() override;
    /// The ride rule and the burst's count, per physics step.
    void FixedUpdate() override;
    void OnTap() override;
    void OnContactEnter(Collider& mine, Collider& other) override;
    void OnContactExit(Collider& mine, Collider& other) override;

    /// A jumper checker launches a body from this monster.
    void DoJump();
    void DoBurst();
    /// End of the jump animation: the idle loop may fidget again.
    void ReturnDefaultState();
    /// End of the burst animation: the cloud comes (once); the monster goes on the step clock.
    void DoCloud();
    /// "state" 5 for ice, else 0.
    void CheckIce();
    /// The collider in use gets the ice or the ordinary material.
    void ChangeToIce();

  private:
    /// The idle fidget, on game time, for as long as the monster is active.
    Sequence c_Idle();
    void SetState(int state);
    /// The cloud effect where the monster is, once.
    void ShowCloud();

    int burstStepsLeft_ = -1;  ///< steps the burst still lasts; -1 while not bursting
    bool cloudShown_ = false;
};

}  // namespace wr
