#pragma once

#include "platform/core/Component.h"

namespace wr {

/// Marks a level that has a pop allowance and carries it. At most one per level; Universe
/// reads it at creation and switches the marker's object off.
class CountOfPops : public Component {
  public:
    /// Pops the level allows for its pops star, as authored.
    int countOfPop = 0;
};

}  // namespace wr
