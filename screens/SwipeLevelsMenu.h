#pragma once

#include "screens/SwipeStrip.h"

namespace wr {

class LevelsMenu;

/// The stand-alone swipe controller of a level list's strip (see SwipeStrip); its
/// countOfStages is the NUMBER of pages, as the level list's, so its last page is one less.
class SwipeLevelsMenu : public SwipeStrip {
  public:
    /// The level list whose curToggle it reads; WW, countOfStages and time are copied from it
    /// at creation.
    LevelsMenu* scriptMenu = nullptr;

    void Awake() override;

  protected:
    int CurrentPage() const override;
    int LastPage() const override { return countOfStages - 1; }
};

}  // namespace wr
