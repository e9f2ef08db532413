/*
 * Polls the current language each frame, so code that changes it need not notify the label.
 */
#include "i18n/LocalisationButton.h"

#include "i18n/LocalisationManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace wr {

void LocalisationButton::Awake() {
    textField = gameObject().GetComponent<Text>();
}

void LocalisationButton::Update() {
    // Retries the lookup, for a Text added after Awake.
    if (!textField) textField = gameObject().GetComponent<Text>();
    if (!textField) return;
    const char* code = LocalisationManager::Code(LocalisationManager::CurLang());
    if (textField->text != code) textField->text = code;
}

}  // namespace wr
