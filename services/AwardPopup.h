#pragma once

#include <string>

namespace wr {

/// What announces a newly opened award on screen for SocialManager: the award pop-up, a
/// component of a folder above this one that implements it.
class AwardPopup {
  public:
    /// Shows `name` (the announcement's title), `description` and the sprite `iconSprite`.
    virtual void ShowAward(const std::string& name, const std::string& description,
                           const std::string& iconSprite) = 0;

  protected:
    ~AwardPopup() = default;
};

}  // namespace wr
