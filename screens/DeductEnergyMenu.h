#pragma once

#include "flow/Menu.h"

namespace wr {

class Animator;

/// A screen without content, kept for the scene's wiring: nothing in the game opens it (no
/// action costs energy). Its animation's end (A_Hide) hides it.
class DeductEnergyMenu : public Menu {
  public:
    Animator* ani = nullptr;

    void A_Hide();
};

}  // namespace wr
