#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerHandler.h"

namespace wr {

/// Raises OnPress as soon as a pointer goes down on its widget (a Button waits for the
/// release). Listeners are bound with the scene.
class PressHandler : public Component, public PointerHandler {
  public:
    /// A parameterless event, empty until the scene binds it.
    using ButtonPressEvent = Event;
    ButtonPressEvent OnPress;

    void OnPointerDown(const PointerEventData& data) override;
};

}  // namespace wr
