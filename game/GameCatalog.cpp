/*
 * Fills the process-wide component registry once, first with the engine's and the game's types and
 * then with those of the extensions queued beforehand. AddCatalogExtension only stores a function
 * pointer; RegisterGameTypes calls the stored pointers and then raises the flag that closes the
 * queue.
 */
#include "game/GameCatalog.h"

#include <mutex>
#include <vector>

#include <spdlog/spdlog.h>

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

namespace {
// A function-local static is built on first use, so a static initialiser in another source file
// can add to the list whatever order the initialisers run in.
std::vector<void (*)(ComponentRegistry&)>& Extensions() {
    static std::vector<void (*)(ComponentRegistry&)> extensions;
    return extensions;
}
bool& Registered() {
    static bool registered = false;
    return registered;
}
}  // namespace

void AddCatalogExtension(void (*registerTypes)(ComponentRegistry&)) {
    if (Registered()) {
        spdlog::error("catalog: an extension came after the types were registered; ignored");
        return;
    }
    Extensions().push_back(registerTypes);
}

void RegisterGameTypes() {
    static std::once_flag once;
    // A call made while another thread is still registering waits for it to finish, so the types
    // are there for every caller on return.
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
        for (auto* extension : Extensions()) extension(registry);
        Registered() = true;
    });
}

}  // namespace wr
