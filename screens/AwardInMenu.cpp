/*
 * Fills one row of the awards list: Awake turns the object's name into a number, and OnEnable has
 * Refresh look up that entry and redraw the lock, tint, texts and icon. The number must therefore
 * be set before the first Refresh. Without a manager or a matching entry the row keeps what it
 * showed before.
 */
#include "screens/AwardInMenu.h"

#include <limits>

#include "i18n/LocalisationManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/SocialManager.h"

namespace wr {

int AwardInMenu::NumberFromName(std::string_view objectName) {
    long long value = 0;
    for (char c : objectName) {
        if (c < '0' || c > '9') continue;
        // "Award12" gives 1, then 1 * 10 + 2 = 12. Digits split by other characters join up too,
        // so "A1b2" is also 12. The wider type holds the step past the int limit, so the check
        // below sees the true value.
        value = value * 10 + (c - '0');
        // A name with a long run of digits names no row; keep it out of range, not overflowed.
        if (value > std::numeric_limits<int>::max()) return 0;
    }
    return static_cast<int>(value);
}

void AwardInMenu::Awake() {
    numberOfLevel = NumberFromName(gameObject().name);
}

void AwardInMenu::OnEnable() {
    Refresh();
}

void AwardInMenu::Refresh() {
    if (!SocialManager::instance) return;
    SocialManager& social = *SocialManager::instance;
    const AchievementEntry* entry = social.getAchievementByNumber(numberOfLevel);
    if (!entry) return;

    if (entry->isOpen) {
        if (awardIcon_Lock) awardIcon_Lock->gameObject().SetActive(false);
        if (icon_colour) icon_colour->color = active;
    } else {
        if (icon_colour) icon_colour->color = inactive;
        if (awardIcon_Lock) awardIcon_Lock->gameObject().SetActive(true);
    }

    // Localised entries hold keys to look up, and the font is set along with the text; otherwise
    // the entry's own texts are used and the font stays as it is.
    if (social.isLocalised) {
        const std::string font = LocalisationManager::Font();
        if (name) {
            name->font = font;
            name->text = LocalisationManager::GetValue(entry->localised_Name);
        }
        if (description) {
            description->font = font;
            description->text = LocalisationManager::GetValue(entry->localised_Description);
        }
    } else {
        if (name) name->text = entry->localName;
        if (description) description->text = entry->localDescription;
    }
    if (awardIcon) awardIcon->sprite = entry->localImage;
}

}  // namespace wr
