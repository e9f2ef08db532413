/*
 * Ties the type and field names used in scene data to the localisation classes and their members.
 * The strings are the contract with the scenes: renaming one here without changing the scenes
 * breaks the link, while a C++ member can be renamed freely as long as its string stays.
 */
#include "i18n/Registration.h"

#include "i18n/LocalisationButton.h"
#include "i18n/LocalisationManager.h"
#include "i18n/LocalisedText.h"
#include "i18n/ReadJson.h"
#include "platform/core/ComponentRegistry.h"

namespace wr {

void RegisterI18nTypes(ComponentRegistry& registry) {
    registry.Add<LocalisationManager>("LocalisationManager")
        .Field("defaultFont", &LocalisationManager::defaultFont)
        .Field("EN", &LocalisationManager::EN)
        .Field("FR", &LocalisationManager::FR)
        .Field("IT", &LocalisationManager::IT)
        .Field("DE", &LocalisationManager::DE)
        .Field("ES", &LocalisationManager::ES)
        .Field("RU", &LocalisationManager::RU)
        .Field("VI", &LocalisationManager::VI)
        .Field("TR", &LocalisationManager::TR)
        .Field("PT", &LocalisationManager::PT)
        .Field("ZH_CN", &LocalisationManager::ZH_CN)
        .Field("JA", &LocalisationManager::JA)
        .Field("KO", &LocalisationManager::KO);

    // textField is not offered as a field because Awake finds it on the component's own object.
    registry.Add<LocalisedText>("LocalisedText").Field("ID", &LocalisedText::ID);
    registry.Add<LocalisationButton>("LocalisationButton");
    registry.Add<ReadJson>("ReadJson");
}

}  // namespace wr
