#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace wr {

class PromptMenu;

/// Passes the app's pause and resume to the prompts of its object's children that are
/// switched off (the runtime only tells active components). Added by the prompts themselves
/// to their parent, usually the always-active canvas.
class PromptPauseRelay : public Component {
  public:
    /// The prompts listening; they add and remove themselves.
    std::vector<PromptMenu*> prompts;

    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
};

}  // namespace wr
