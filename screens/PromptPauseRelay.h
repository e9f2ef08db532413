#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace wr {

class PromptMenu;

/// Passes the app's pause and resume to the prompts of its object's children that are
/// switched off (the runtime only tells active components). Added by the prompts themselves
/// to their parent, usually the always-active canvas; it also keeps what those prompts share
/// about one pause.
class PromptPauseRelay : public Component {
  public:
    /// The prompts listening; they add and remove themselves.
    std::vector<PromptMenu*> prompts;
    /// One of the prompts stamped the time of leaving for this pause, so another prompt, which
    /// sent nobody to the store, must not clear it. Set on pause, cleared on resume.
    bool awayStamped = false;

    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
};

}  // namespace wr
