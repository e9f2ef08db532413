#pragma once

namespace wr {
class ComponentRegistry;
/// Registers the types of services/ (LinksManager, ...).
void RegisterServiceTypes(ComponentRegistry& registry);
}  // namespace wr
