#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace wr {

class GameObject;

/// The effect left where the hat was: its fragments get a random spin on the first frame and
/// then fade a little, one step of alpha per physics step, before the effect switches off.
class HatDestroing : public Component {
  public:
    /// The hat's fragments, each with a physics body and a sprite.
    std::vector<GameObject*> partsOfHat;

    /// Fade steps, each one physics step long, and the alpha each takes off.
    static constexpr int kFadeSteps = 30;
    static constexpr float kFadePerStep = 0.01f;
    /// Spin given to each fragment: a whole number of newton metres in [kMinTorque, kMaxTorque].
    static constexpr int kMinTorque = 1;
    static constexpr int kMaxTorque = 359;

    void Start() override;

  private:
    Sequence c_Fade();
};

}  // namespace wr
