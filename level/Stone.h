#pragma once

#include "platform/core/Component.h"

namespace wr {

class Animator;

/// A solid block that answers a tap with a sound and is never popped. "state" picks one of its
/// seven looks (0..6) at random.
class Stone : public Component {
  public:
    Animator* animator = nullptr;

    static constexpr int kLooks = 7;

    void Awake() override;
    void OnEnable() override;
    void OnTap() override;

  private:
    void RollLook();
};

}  // namespace wr
