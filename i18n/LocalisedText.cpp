/*
 * Polls LocalisationManager every frame and copies the font and the string for ID into the Text on
 * the same object. A missing Text stops the update before any lookup, and the search for one is
 * repeated on the next frame.
 */
#include "i18n/LocalisedText.h"

#include <spdlog/spdlog.h>

#include "i18n/LocalisationManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace wr {

void LocalisedText::Awake() {
    textField = gameObject().GetComponent<Text>();
}

void LocalisedText::Update() {
    // A Text added after this component is found on a later frame.
    if (!textField) textField = gameObject().GetComponent<Text>();
    if (!textField) {
        // The flag is never cleared, so a component without a Text logs one error, not one per
        // frame.
        if (!reportedMissingText_) {
            reportedMissingText_ = true;
            spdlog::error("LocalisedText on '{}' has no Text to write '{}' into", gameObject().name,
                          ID);
        }
        return;
    }
    std::string font = LocalisationManager::Font();
    // Compared first so that an unchanged Text is not written to; the string below is handled the
    // same way.
    if (textField->font != font) textField->font = std::move(font);
    std::string value = LocalisationManager::GetValue(ID);
    if (textField->text != value) textField->text = std::move(value);
}

}  // namespace wr
