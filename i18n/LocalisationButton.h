#pragma once

#include "platform/core/Component.h"

namespace wr {

class Text;

/// Shows the code of the current language ("EN", "ZH_CN") on the Text of its own object,
/// every frame: the label between the language buttons.
class LocalisationButton : public Component {
  public:
    /// The Text on this object, found at creation.
    Text* textField = nullptr;

    void Awake() override;
    void Update() override;
};

}  // namespace wr
