#pragma once

#include "platform/core/Component.h"

namespace wr {

/// The end of an outcome animation: the hero's win clip ends in DoWin, its death clip in
/// DoLose (animation events reach the components of the animator's own object, so this sits
/// on the hero). Each only raises the flag on the live Universe; Universe acts on it in its
/// next per-frame step.
class CheckStates : public Component {
  public:
    void DoWin();
    void DoLose();
};

}  // namespace wr
