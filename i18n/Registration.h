#pragma once

namespace wr {

class ComponentRegistry;

/// Registers the localisation components of i18n/ for scene files: "LocalisationManager",
/// "LocalisedText", "LocalisationButton", "ReadJson". Needs no base type.
void RegisterI18nTypes(ComponentRegistry& registry);

}  // namespace wr
