#include "game/GameCatalog.h"

#include <mutex>

#include "audio/Registration.h"
#include "economy/Registration.h"
#include "flow/Registration.h"
#include "i18n/Registration.h"
#include "level/Registration.h"
#include "platform/anim/Registration.h"
#include "platform/audio/Registration.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Registration.h"
#include "platform/render/Registration.h"
#include "platform/ui/Registration.h"
#include "screens/Registration.h"
#include "services/Registration.h"

namespace wr {

void RegisterGameTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        ComponentRegistry& registry = ComponentRegistry::Global();
        // Lowest layer first: a folder's types inherit only base types registered before them
        // (progress/ has no components).
        RegisterPhysicsTypes(registry);
        RegisterRenderTypes(registry);
        RegisterUiTypes(registry);
        RegisterAnimTypes(registry);
        RegisterAudioTypes(registry);
        RegisterI18nTypes(registry);
        RegisterSoundTypes(registry);
        RegisterFlowTypes(registry);
        RegisterEconomyTypes(registry);
        RegisterServiceTypes(registry);
        RegisterLevelTypes(registry);
        RegisterScreenTypes(registry);
    });
}

}  // namespace wr
