#pragma once

#include "platform/core/Component.h"

namespace wr {

class Collider;
class Elevator;
class Rigidbody2D;

/// A loose prop that rides belts (ride rule) and passes portals like the heroes; nothing else.
class Monocle : public Component {
  public:
    Rigidbody2D* rb = nullptr;
    /// Set by a portal for 0.5 s after a teleport.
    bool isTeleporting = false;
    bool move = false;
    Elevator* elevator = nullptr;

    void Awake() override;
    void FixedUpdate() override;
    void OnContactEnter(Collider& mine, Collider& other) override;
    void OnContactExit(Collider& mine, Collider& other) override;
};

}  // namespace wr
