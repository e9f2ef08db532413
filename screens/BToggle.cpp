/*
 * Keeps a marker object's visibility equal to a flag, on reads as well as writes.
 */
#include "screens/BToggle.h"

#include "platform/core/GameObject.h"

namespace wr {

bool BToggle::isOn() {
    Apply();
    return _isOn;
}

void BToggle::isOn(bool value) {
    _isOn = value;
    Apply();
}

void BToggle::Apply() {
    if (toggle) toggle->SetActive(_isOn);
}

}  // namespace wr
