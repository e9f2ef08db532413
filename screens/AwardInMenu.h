#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wr {

class Graphic;
class Image;
class Text;

/// One row of the awards list. Its object's name carries its 1-based number in the achievement
/// table ("Award12" is the twelfth); the row refreshes from SocialManager each time it becomes
/// active, so opening the list shows the current state.
class AwardInMenu : public Component {
  public:
    Text* name = nullptr;
    Text* description = nullptr;
    Image* awardIcon = nullptr;
    /// Shown over the icon while the award is locked.
    Image* awardIcon_Lock = nullptr;
    /// Tinted `active` when granted, `inactive` when locked.
    Graphic* icon_colour = nullptr;
    Color active{1, 1, 1, 1};
    Color inactive{0.45f, 0.45f, 0.5f, 1};
    int numberOfLevel = 0;

    void Awake() override;
    void OnEnable() override;

    /// The digits of `objectName` in order, read as one decimal number; 0 without digits.
    static int NumberFromName(std::string_view objectName);
    /// Fills the row from entry `numberOfLevel`; nothing without a SocialManager or entry.
    void Refresh();
};

}  // namespace wr
