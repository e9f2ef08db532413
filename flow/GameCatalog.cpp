/*
 * Fills the process-wide component registry and equips a runtime with its systems. GameHost calls
 * both functions in its constructor, registration first, before it loads the start scene. The
 * input system gets its links to physics, the back key and the running level here, as callbacks.
 */
#include "flow/GameCatalog.h"

#include <mutex>

#include "audio/SoundTypes.h"
#include "audio/SynthesisedClips.h"
#include "flow/BackKey.h"
#include "flow/FlowTypes.h"
#include "flow/MenuTypes.h"
#include "i18n/I18nTypes.h"
#include "level/HeroTypes.h"
#include "level/MechanismTypes.h"
#include "level/Universe.h"
#include "platform/anim/AnimTypes.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTypes.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderTypes.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UiTypes.h"
#include "screens/PlayScreenTypes.h"
#include "screens/RewardTypes.h"
#include "screens/SelectionTypes.h"
#include "services/AdsTypes.h"
#include "services/ServiceTypes.h"

namespace wr {

void RegisterGameTypes() {
    // A later call returns at once, and a call from another thread waits until the first has
    // finished. If a registration throws, the flag stays unset and the next call starts again from
    // the top.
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
        // Menu is registered by now, because RegisterFlowTypes calls RegisterMenuTypes itself when
        // it finds none. The function can therefore run twice on this registry and has to cope
        // with that.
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

void AddEngineSystems(Runtime& runtime) {
    PhysicsWorld& physics = PhysicsWorld::Of(runtime);
    auto* input = runtime.AddSystem<InputSystem>(runtime);
    // The lambda holds a reference to the physics world, which has to live as long as the input
    // system may ask. With no collider at the point the answer is nullptr.
    input->topColliderAt = [&physics](Vec2 world) -> GameObject* {
        Collider* collider = physics.TopColliderAt(world);
        return collider ? &collider->gameObject() : nullptr;
    };
    // Esc is the back button of the screen on top.
    input->onBack.Add([] { BackKey::Press(); });
    // R restarts a level that runs by itself (the level controller decides whether it does).
    input->onRestartKey.Add([] {
        if (Universe::instance) Universe::instance->restartKeyHeld = true;
    });
    runtime.AddSystem<AnimationSystem>();
    runtime.AddSystem<TweenSystem>(runtime);
    runtime.AddSystem<AudioSystem>(runtime,
                                   SynthesisedClips(runtime.resources().assetsDir() / "sounds"));
}

}  // namespace wr
