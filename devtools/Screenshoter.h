#pragma once

#include <filesystem>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace wr {

/// Pictures for the store, bound to buttons of the developer menu.
///
/// MakeScreenshot captures the screen as it is, without the in-level HUD, at three times the
/// window's size. Screenshot walks every level of the stages firstStage to lastStage (4 and 5
/// unless told) and saves a picture of each, "Level_S_N.png", at the window's size; it leaves
/// the player outside any level; `wobbleroot pictures` walks other stages headless. Pictures go
/// to `folder` (the working folder when empty).
class Screenshoter : public Component {
  public:
    static constexpr int kSingleScale = 3;

    /// Number of the next single screenshot.
    int count = 0;
    int firstStage = 4;
    int lastStage = 5;
    std::string folder;

    /// Hides the HUD and freezes the game, then saves "Screenshot_<count>.png" and, 1 s of
    /// real time later, shows the HUD again and sets the time scale to 1 (whatever it was).
    void MakeScreenshot();
    /// Starts the walk of the stages.
    void Screenshot();
    /// The walk of the stages is under way.
    bool walking() const { return walking_; }

  private:
    Sequence c_MakeScreenshot();
    Sequence c_Screenshot();
    /// Saves the screen to `name` in `folder` at `scale` times the window's size.
    void Capture(const std::string& name, int scale);

    bool walking_ = false;
};

}  // namespace wr
