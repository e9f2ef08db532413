#pragma once

#include "platform/core/Component.h"

namespace wr {

class GameObject;

/// Sends bodies that enter its trigger to the position of its partner portal. A body arrives
/// marked `isTeleporting` for kReleaseSeconds (counted in physics steps), so the partner does
/// not send it straight back.
/// Teleportable: objects with a Monster, Monocle, Junior or Jenny component.
class Portal : public Component {
  public:
    /// The partner; required.
    GameObject* nextPortal = nullptr;

    /// Game seconds a teleported body is left alone by every portal.
    static constexpr double kReleaseSeconds = 0.5;

    void Awake() override;
    void OnTriggerEnter(Collider& mine, Collider& other) override;

    /// Teleports the object carrying `coll`, once for each teleportable component on it.
    void DoTeleport(Collider& coll);

  private:
    bool warnedNoPartner_ = false;
};

}  // namespace wr
