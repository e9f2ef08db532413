#pragma once

#include <string>

#include "platform/core/Component.h"

namespace wr {

class GameObject;

/// Scene wiring for a button whose handler takes a whole number (a page dot's index, a tale's
/// number) or a text (an offer's name): each click of the Button on this object sends
/// `operation` with `value`, or with `text` when it is not empty, to the components of
/// `target`. Scene events themselves carry no argument.
class ButtonIntCall : public Component {
  public:
    GameObject* target = nullptr;
    std::string operation;
    int value = 0;
    std::string text;

    void Awake() override;

    /// Sends the call now, as a click does.
    void Call();

  private:
    bool reported_ = false;
};

}  // namespace wr
