#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace wr {

bool Button::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    return CanvasGroup::AllowsInteraction(gameObject());
}

float Button::visualScale() const {
    return transition == ButtonTransition::Scale && isPressed() ? pressedScale : 1.0f;
}

Graphic* Button::Target() const {
    return targetGraphic ? targetGraphic : gameObject().GetComponent<Graphic>();
}

void Button::Click() {
    if (IsInteractable()) onClick.Fire();
}

void Button::Update() {
    ApplyLook();
}

void Button::OnDisable() {
    pressed_ = over_ = false;
    ApplyLook();
}

void Button::OnPointerDown(const PointerEventData&) {
    pressed_ = IsInteractable();
    over_ = true;
    ApplyLook();
}

void Button::OnDrag(const PointerEventData& data) {
    over_ = data.over;
    ApplyLook();
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyLook();
}

void Button::OnPointerClick(const PointerEventData&) {
    Click();
}

void Button::ApplyLook() {
    Graphic* target = Target();
    if (!target) return;
    const bool usable = IsInteractable();
    switch (transition) {
        case ButtonTransition::ColorTint:
            target->tint = !usable ? disabledColor : isPressed() ? pressedColor : normalColor;
            break;
        case ButtonTransition::SpriteSwap:
            if (auto* image = dynamic_cast<Image*>(target)) {
                image->overrideSprite = !usable ? disabledSprite : isPressed() ? pressedSprite : "";
            }
            break;
        case ButtonTransition::None:
        case ButtonTransition::Scale:
            break;
    }
}

}  // namespace wr
