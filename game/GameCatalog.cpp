#include "game/GameCatalog.h"

#include <mutex>

#include "audio/SoundTypes.h"
#include "flow/FlowTypes.h"
#include "flow/MenuTypes.h"
#include "i18n/I18nTypes.h"
#include "level/HeroTypes.h"
#include "level/MechanismTypes.h"
#include "platform/anim/Registration.h"
#include "platform/audio/Registration.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Registration.h"
#include "platform/render/Registration.h"
#include "platform/ui/Registration.h"
#include "screens/PlayScreenTypes.h"
#include "screens/RewardTypes.h"
#include "screens/SelectionTypes.h"
#include "services/AdsTypes.h"
#include "services/ServiceTypes.h"

namespace wr {

void RegisterGameTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        ComponentRegistry& registry = ComponentRegistry::Global();
        // Engine types first: game types inherit from some of them.
        RegisterPhysicsTypes(registry);
        RegisterRenderTypes(registry);
        RegisterUiTypes(registry);
        RegisterAnimTypes(registry);
        RegisterAudioTypes(registry);
        RegisterI18nTypes(registry);
        RegisterServiceTypes(registry);
        RegisterFlowTypes(registry);
        RegisterMenuTypes(registry);
        RegisterSoundTypes(registry);
        RegisterAdsTypes(registry);
        RegisterHeroTypes(registry);
        RegisterMechanismTypes(registry);
        RegisterSelectionTypes(registry);
        RegisterPlayScreenTypes(registry);
        RegisterRewardTypes(registry);
    });
}

}  // namespace wr
