#include "game/EngineSystems.h"

#include "audio/SynthesisedClips.h"
#include "flow/BackKey.h"
#include "level/Universe.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"
#include "platform/input/TapRanking.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenSystem.h"

namespace wr {

void AddEngineSystems(Runtime& runtime, const std::filesystem::path& soundCacheDir) {
    // Systems run their hooks in the order they were added: the physics world comes first.
    PhysicsWorld::Of(runtime);
    auto* input = runtime.AddSystem<InputSystem>(runtime);
    input->topColliderAt = TapRanking::HookFor(runtime);
    // Esc is the back button of the screen on top.
    input->onBack.Add([] { BackKey::Press(); });
    // R restarts a level that runs by itself (the level controller decides whether it does).
    input->onRestartKey.Add([] {
        if (Universe::instance) Universe::instance->restartKeyHeld = true;
    });
    runtime.AddSystem<AnimationSystem>();
    runtime.AddSystem<TweenSystem>(runtime);
    const bool heard = !runtime.options().headless;
    runtime.AddSystem<AudioSystem>(
        runtime,
        SynthesisedClips(runtime.resources().assetsDir() / "sounds", soundCacheDir, heard));
}

}  // namespace wr
