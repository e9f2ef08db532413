/*
 * Sets up a main scene with tweens, animations, sound and progress for tests of rewards, without
 * building any screen. The constructor prepares everything but the GameManager, which a test adds
 * through Manager with the stage and level it needs. Sounds are silent, so tests check them by the
 * names LevelSounds reads from the SoundManager.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "audio/SoundCell.h"
#include "audio/SoundManager.h"
#include "flow/GameManager.h"
#include "game/GameCatalog.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenSystem.h"
#include "progress/Progress.h"
#include "sound/SoundScene.h"
#include "support/TestRuntime.h"

namespace wr::test {

/// A headless main scene with tweens, animators, silent candy and interface clips, a sound
/// manager and seeded progress. Frames are 1/60 s of real time.
struct RewardsGame {
    RewardsGame() {
        RegisterGameTypes();
        main = &game.runtime.scenes().CreateScene("Game");
        game.runtime.AddSystem<AnimationSystem>();
        tweens = game.runtime.AddSystem<TweenSystem>(game.runtime);
        auto clips = std::make_shared<AudioClipLibrary>();
        // At 0.1 seconds a clip lasts about six frames, so it is soon over and a test must look at
        // the playing sounds early.
        for (const char* name : kClips) clips->Add(name, SilentClip(0.1));
        game.runtime.AddSystem<AudioSystem>(game.runtime, clips);
        // Progress is shared by the whole process, so it is set up anew here and values from an
        // earlier test don't carry over.
        Progress::Init({});
        sound = Build("SoundManager", [](GameObject& o) {
                    auto* m = o.AddComponent<SoundManager>();
                    m->sounds.assign(std::begin(kClips), std::end(kClips));
                })->GetComponent<SoundManager>();
    }

    /// See TestRuntime::Build.
    GameObject* Build(const std::string& name, const std::function<void(GameObject&)>& build,
                      GameObject* parent = nullptr, bool active = true) {
        return game.Build(name, build, parent, active);
    }

    /// A GameManager on the given level.
    GameManager& Manager(int stage, int level) {
        // Stage and level are set before any frame runs. The reference stays valid only as long as
        // the object lives in its scene.
        GameManager* gm = nullptr;
        Build("GameManager", [&](GameObject& o) { gm = o.AddComponent<GameManager>(); });
        gm->currentStage = stage;
        gm->currentLevel = level;
        return *gm;
    }

    /// Names of the clips playing on the first effect channel, in order.
    std::vector<std::string> LevelSounds() const {
        // A cell's object carries the name of its clip, so the names come from the objects and
        // keep the channel's order.
        std::vector<std::string> names;
        for (SoundCell* cell : sound->soundClips_ch1) names.push_back(cell->gameObject().name);
        return names;
    }

    void Frames(int count) { game.Frames(count); }
    void RunFor(double seconds) { game.RunFor(seconds); }

    static constexpr const char* kClips[] = {"button_1", "button_2", "ui_award",
                                             "candy_1",  "candy_2",  "candy_3"};

    TestRuntime game;
    Scene* main = nullptr;
    TweenSystem* tweens = nullptr;
    SoundManager* sound = nullptr;
};

}  // namespace wr::test
