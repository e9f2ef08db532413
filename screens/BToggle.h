#pragma once

#include "platform/core/Component.h"

namespace wr {

class GameObject;

/// A page dot: `toggle`, the dot's "selected" marker, shows exactly while the dot is on.
class BToggle : public Component {
  public:
    bool _isOn = false;
    /// The "selected" marker; may be absent.
    GameObject* toggle = nullptr;

    /// Re-applies the marker's visibility and answers the value.
    bool isOn();
    /// Stores the value and shows the marker exactly when it is true.
    void isOn(bool value);

  private:
    void Apply();
};

}  // namespace wr
