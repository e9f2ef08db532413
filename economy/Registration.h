#pragma once

namespace wr {

class ComponentRegistry;

/// Registers the managers of economy/ for scene files: "LocalNotification". Needs no base type.
void RegisterEconomyTypes(ComponentRegistry& registry);

}  // namespace wr
