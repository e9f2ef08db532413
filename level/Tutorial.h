#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace wr {

class GameObject;

/// The tutorial overlay of the first levels: after the first pop it fades its pictures out in
/// `countOfSteps` steps of 0.1 alpha, kStepSeconds apart (game time). It never comes back.
class Tutorial : public Component {
  public:
    /// Objects whose SpriteRenderer is faded.
    std::vector<GameObject*> sprites;
    bool done = false;
    int countOfSteps = 10;

    static constexpr float kAlphaStep = 0.1f;
    static constexpr double kStepSeconds = 0.05;

    void Update() override;

  private:
    Sequence c_Fade();
};

}  // namespace wr
