#pragma once

namespace wr {
class ComponentRegistry;
void RegisterFlowTypes(ComponentRegistry& registry);
}  // namespace wr
