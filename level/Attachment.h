#pragma once

#include <string>

#include "platform/core/Component.h"

namespace wr {

class Animator;

/// Drops an object into the scene when its animation asks for it. The animation is advanced
/// with the physics steps, not the frames, so the drop lands on the same step at any frame
/// rate.
class Attachment : public Component {
  public:
    /// Prefab spawned by AddAttachementOnScene.
    std::string attachement;

    void Awake() override;
    void FixedUpdate() override;

    /// Spawns `attachement` at this object's local position, taken as a world position. The
    /// spawned object stays.
    void AddAttachementOnScene();

  private:
    Animator* animator_ = nullptr;
};

}  // namespace wr
