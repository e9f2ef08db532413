#pragma once

#include "platform/core/Component.h"

namespace wr {

/// Removes its object (and everything below it) from play at creation.
class KidsMode : public Component {
  public:
    void Awake() override;
};

}  // namespace wr
