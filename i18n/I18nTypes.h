#pragma once

namespace wr {
class ComponentRegistry;
/// Registers the types of i18n/: LocalisationManager, LocalisedText, LocalisationButton,
/// ReadJson.
void RegisterI18nTypes(ComponentRegistry& registry);
}  // namespace wr
