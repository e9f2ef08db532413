#pragma once

#include "flow/Menu.h"

namespace wr {

class Animator;

/// The awards list: one AwardInMenu row per achievement. Opening it clears the "newItem" badge.
class AwardsMenu : public Menu {
  public:
    /// "state" 0 open, 1 closing.
    Animator* ani = nullptr;

    void Show() override;
    void BT_Close();
    /// End of the closing animation.
    void A_Hide();
};

}  // namespace wr
