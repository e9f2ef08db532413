#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/SoundCell.h"
#include "audio/SoundManager.h"
#include "game/GameCatalog.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "support/TestRuntime.h"

namespace wr::test {

inline AudioClip SilentClip(double seconds) {
    AudioClip clip;
    clip.samples.assign(static_cast<size_t>(seconds * clip.sampleRate) * clip.channels, 0.0f);
    return clip;
}

/// The clip names the game asks for, with short silent clips of known lengths (seconds).
inline const std::vector<std::pair<std::string, double>>& TestClips() {
    static const std::vector<std::pair<std::string, double>> clips{
        {"button_1", 0.1},    {"button_2", 0.1},  {"tapByOther", 0.2}, {"portal", 0.5},
        {"portal_loop", 1.0}, {"elevator", 0.3},  {"cookie", 0.25},    {"ui_award", 0.4},
        {"musicMenu", 2.0},   {"musicGame", 2.0}, {"music", 2.0},      {"candy_1", 0.1},
        {"candy_2", 0.1},     {"candy_3", 0.1},   {"candy_6", 0.1},    {"hit", 0.1}};
    return clips;
}

/// A headless game with a main scene "Game", an audio system over silent clips of known
/// lengths, and helpers to make the sound manager and look at its channels.
struct SoundScene {
    SoundScene() {
        RegisterGameTypes();
        main = &game.runtime.scenes().CreateScene("Game");
        clips = std::make_shared<AudioClipLibrary>();
        for (const auto& [name, seconds] : TestClips()) clips->Add(name, SilentClip(seconds));
        audio = game.runtime.AddSystem<AudioSystem>(game.runtime, clips);
    }

    /// Every test clip's name, for the manager's `sounds`.
    static std::vector<std::string> AllNames() {
        std::vector<std::string> names;
        for (const auto& [name, seconds] : TestClips()) names.push_back(name);
        return names;
    }

    /// Creates the manager as a scene would: fields first, then creation; `configure` sets
    /// the fields. Start runs with the next frame.
    SoundManager& Manager(const std::function<void(SoundManager&)>& configure = {}) {
        GameObject* object = main->CreateObject("SoundManager");
        object->SetActive(false);
        auto* manager = object->AddComponent<SoundManager>();
        manager->sounds = AllNames();
        if (configure) configure(*manager);
        object->SetActive(true);
        return *manager;
    }

    void Frames(int count) { game.Frames(count); }

    /// Objects named `name` in every loaded scene, active or not.
    int CountObjects(const std::string& name) {
        int count = 0;
        for (const auto& scene : game.runtime.scenes().loaded())
            for (const auto& root : scene->roots()) count += CountIn(*root, name);
        return count;
    }

    static int CountIn(const GameObject& o, const std::string& name) {
        int count = o.name == name && !o.destroyed() ? 1 : 0;
        for (const auto& child : o.children()) count += CountIn(*child, name);
        return count;
    }

    Store& store() { return game.store; }

    TestRuntime game;
    Scene* main = nullptr;
    std::shared_ptr<AudioClipLibrary> clips;
    AudioSystem* audio = nullptr;
};

/// Clip names of a channel's entries, in list order.
inline std::vector<std::string> Clips(const std::vector<SoundCell*>& channel) {
    std::vector<std::string> names;
    for (SoundCell* cell : channel) names.push_back(cell->source()->clip);
    return names;
}

}  // namespace wr::test
