#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerHandler.h"

namespace wr {

class GameObject;

/// A horizontal slider from minValue (left) to maxValue (right). Pressing or dragging on it
/// sets the value under the pointer; SetValue sets it from code. Both fire onValueChanged when
/// the value changes (assigning `value` directly does not). Each frame the fill's right anchor
/// and the handle's anchors follow the value.
class Slider : public Component, public PointerHandler {
  public:
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Event onValueChanged;
    /// Objects with a RectTransform inside the slider's rectangle: the fill stretches from the
    /// left to the value, the handle sits at it.
    GameObject* fillRect = nullptr;
    GameObject* handleRect = nullptr;

    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// The value as a fraction 0..1 of the range.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);
    bool IsInteractable() const;

    void Start() override;
    void Update() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

  private:
    float Clamp(float v) const;
    void UpdateVisuals();
};

}  // namespace wr
