#pragma once

#include <functional>
#include <string>

#include "flow/Shutter.h"
#include "game/GameCatalog.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "support/TestRuntime.h"

namespace wr::test {

/// A headless main scene "Game" with tweens and animators, frames of 1/60 s of real time.
struct ScreensGame {
    ScreensGame() {
        RegisterGameTypes();
        main = &game.runtime.scenes().CreateScene("Game");
        animation = game.runtime.AddSystem<AnimationSystem>();
        tweens = game.runtime.AddSystem<TweenSystem>(game.runtime);
    }

    /// See TestRuntime::Build.
    GameObject* Build(const std::string& name, const std::function<void(GameObject&)>& build,
                      GameObject* parent = nullptr, bool active = true) {
        return game.Build(name, build, parent, active);
    }

    /// The curtain, with its opacity group, created on (closed) at its creation opacity.
    Shutter& Curtain(bool startStateIsHidden = false) {
        Shutter* shutter = nullptr;
        Build("Shutter", [&](GameObject& o) {
            o.AddComponent<CanvasGroup>();
            shutter = o.AddComponent<Shutter>();
            shutter->startStateIsHidden = startStateIsHidden;
        });
        return *shutter;
    }

    void Frames(int count) { game.Frames(count); }
    double realTime() const { return game.runtime.time().realTime; }

    TestRuntime game;
    Scene* main = nullptr;
    AnimationSystem* animation = nullptr;
    TweenSystem* tweens = nullptr;
};

}  // namespace wr::test
