#pragma once

#include <string>

#include "platform/core/Component.h"

namespace wr {

/// The rights notice and the game's version on the label of its own object, rebuilt every
/// frame: the preloader's notice for 2010 to this year (the device's date), then on a second
/// line "Ver. " and GameManager's version, so the ".C" of the candy conversion shows at once.
class CurrentVersion : public Component {
  public:
    void Update() override;

    /// The label's text for `year` and `version`.
    static std::string Notice(int year, const std::string& version);
};

}  // namespace wr
