#pragma once

#include "screens/SwipeStrip.h"

namespace wr {

class StageMenu;

/// The stand-alone swipe controller of the tale screen's strip (see SwipeStrip); its
/// countOfStages is the last page's index, as the screen's.
class SwipeStageMenu : public SwipeStrip {
  public:
    /// The screen whose curToggle it reads; WW, countOfStages and time are copied from it at
    /// creation.
    StageMenu* scriptMenu = nullptr;

    void Awake() override;

  protected:
    int CurrentPage() const override;
    int LastPage() const override { return countOfStages; }
};

}  // namespace wr
