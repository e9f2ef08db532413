#pragma once

#include "platform/core/Component.h"

namespace wr {

class GameObject;

/// Makes a fixed block read as fixed: `look` (the block's bolts, drawn over its picture) is
/// shown at creation exactly when the body on its own object is static, as a level makes a
/// monster that will not fall. A block that falls keeps its plain picture.
class FixedLook : public Component {
  public:
    /// The picture shown while the body is static (a child of the block's picture, so it
    /// squashes with it); may be empty.
    GameObject* look = nullptr;

    void Awake() override;
};

}  // namespace wr
