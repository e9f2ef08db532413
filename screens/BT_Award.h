#pragma once

#include "platform/core/Component.h"

namespace wr {

class GameObject;

/// The "new" badge on the awards button: lit while the stored "newItem" is above 0, that is
/// from an award being granted until the awards list is opened (across restarts too).
class BT_Award : public Component {
  public:
    GameObject* newItem = nullptr;

    void Update() override;
};

}  // namespace wr
