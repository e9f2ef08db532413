#pragma once

#include <string>

#include "platform/core/Component.h"

namespace wr {

/// Drops an object into the scene when its animation asks for it.
class Attachment : public Component {
  public:
    /// Prefab spawned by AddAttachementOnScene.
    std::string attachement;

    /// Spawns `attachement` at this object's local position, taken as a world position. The
    /// spawned object stays.
    void AddAttachementOnScene();
};

}  // namespace wr
