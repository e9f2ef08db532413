#include "flow/GameCatalog.h"

#include <mutex>

#include "flow/FlowTypes.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Runtime.h"

namespace wr {

void RegisterGameTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        ComponentRegistry& registry = ComponentRegistry::Global();
        RegisterFlowTypes(registry);
    });
}

void AddEngineSystems(Runtime& /*runtime*/) {}

}  // namespace wr
