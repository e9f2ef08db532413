#pragma once

#include <string>

#include "platform/core/Component.h"

namespace wr {

class AudioSource;

/// The bookkeeping of one sound-effect entry of the SoundManager (and of its music object),
/// beside the entry's AudioSource on the same object.
class SoundCell : public Component {
  public:
    /// Finished: destroyed in the next removal pass.
    bool toRemove = false;
    /// Held paused by SoundManager::Pause.
    bool pause = false;
    /// Stopped by StopFX or StopAllFX.
    bool stoped = false;
    /// The caller's tag, for StopFX.
    std::string ID = "sound";

    /// The source on this object, found when first asked.
    AudioSource* source();

    /// An entry that goes with its scene leaves the manager's lists.
    void OnDestroy() override;

  private:
    AudioSource* source_ = nullptr;
};

}  // namespace wr
