#pragma once

#include "platform/core/Component.h"

namespace wr {

class Text;

/// Types the caption of the Text on its own object at 10 characters a second of game time
/// (it stands still while the time scale is 0). About 0.1 s after the caption is complete it
/// starts again from the first character, endlessly.
class Typewriter : public Component {
  public:
    /// Seconds of game time since the caption started typing.
    float _timer = 0;

    void Awake() override;
    void Update() override;

  private:
    Text* caption_ = nullptr;
};

}  // namespace wr
