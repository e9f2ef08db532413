#pragma once

#include "platform/core/Component.h"

namespace wr {

/// The "new" badge on a button: each time its object is switched on it hides itself when
/// level `level` of tale `stage` is already open.
///
/// Switching the object off from its own activation: keep the badge's object free of children
/// and this component last on it, so nothing below or after it is switched on meanwhile.
class PlateNew : public Component {
  public:
    int stage = 5;
    int level = 2;

    void OnEnable() override;
};

}  // namespace wr
