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

/// The poppable block: a tap bursts it (one pop), its burst animation ends in DoCloud, which
/// switches it off and leaves a cloud. An ice monster cannot be popped and does not burst on
/// spikes. Rides elevators and passes portals.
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

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTap() override;
    void OnContactEnter(Collider& mine, Collider& other) override;
    void OnContactExit(Collider& mine, Collider& other) override;

    /// A jumper checker launches a body from this monster.
    void DoJump();
    void DoBurst();
    /// End of the jump animation: the idle loop may fidget again.
    void ReturnDefaultState();
    /// End of the burst animation: the monster goes, the cloud comes.
    void DoCloud();
    /// "state" 5 for ice, else 0.
    void CheckIce();
    /// The collider in use gets the ice or the ordinary material.
    void ChangeToIce();

  private:
    /// The idle fidget, on game time, for as long as the monster is active.
    Sequence c_Idle();
    void SetState(int state);
};

}  // namespace wr
