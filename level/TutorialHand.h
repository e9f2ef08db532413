#pragma once

#include "platform/core/Component.h"

namespace wr {

class Animator;

/// The animated tutorial hand: its own clips end by calling NextState, which steps "state"
/// through the gestures.
class TutorialHand : public Component {
  public:
    Animator* animator = nullptr;

    /// "state" + 1.
    void NextState();
};

}  // namespace wr
