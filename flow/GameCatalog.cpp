#include "flow/GameCatalog.h"

#include <mutex>

#include "flow/FlowTypes.h"
#include "platform/anim/AnimTypes.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Runtime.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderTypes.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UiTypes.h"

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
        RegisterFlowTypes(registry);
    });
}

void AddEngineSystems(Runtime& runtime) {
    PhysicsWorld::Of(runtime);
    runtime.AddSystem<AnimationSystem>();
    runtime.AddSystem<TweenSystem>(runtime);
    runtime.AddSystem<AudioSystem>(runtime);
}

}  // namespace wr
