#pragma once

#include <string>

#include "platform/core/Component.h"

namespace wr {

/// Senior's hat, the goal of Jenny's levels (recognised by its object name "hat"). Jenny's win
/// jump knocks it off ("state" 3 on its own animator); that animation ends in Destroy. A tap on
/// it only knocks (while the level takes taps) and never counts as a pop.
class Hat : public Component {
  public:
    /// Prefab of the effect left where the hat was; "" leaves none.
    std::string hat_destroing_fx;

    /// Seconds the destruction effect lives.
    static constexpr double kEffectLifetime = 1;

    void OnTap() override;

    /// Reports "MadHat", switches the hat off and leaves the destruction effect in its place.
    void Destroy();
};

}  // namespace wr
