#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "audio/SoundManager.h"
#include "flow/BackKey.h"
#include "flow/GameManager.h"
#include "flow/MenuManager.h"
#include "flow/Shutter.h"
#include "game/GameCatalog.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/services/RecordingLinkOpener.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiLayout.h"
#include "sound/SoundScene.h"
#include "support/TestRuntime.h"

namespace wr::test {

/// Every type the main scene and the preloader use: the game's catalog first, then whatever
/// it does not hold yet.
/// A headless game as the host builds it, on a 900 × 600 screen (one pixel per reference
/// unit) with silent clips of known lengths, a recording link opener and Esc wired to the
/// back key. Frames are 1/60 s of real time.
struct MainSceneGame {
    MainSceneGame() {
        RegisterGameTypes();
        Runtime& rt = game.runtime;
        rt.device().screenWidth = 900;
        rt.device().screenHeight = 600;
        input = rt.AddSystem<InputSystem>(rt);
        input->onBack.Add([] { BackKey::Press(); });
        rt.AddSystem<AnimationSystem>();
        rt.AddSystem<TweenSystem>(rt);
        auto clips = std::make_shared<AudioClipLibrary>();
        for (const auto& [name, seconds] : TestClips()) clips->Add(name, SilentClip(seconds));
        rt.AddSystem<AudioSystem>(rt, clips);
        links = rt.AddSystem<RecordingLinkOpener>();
    }

    /// Loads "Game" as the start scene and runs its first frame.
    void StartMainScene() {
        main = game.runtime.scenes().LoadScene("Game");
        ASSERT_TRUE(main) << game.runtime.scenes().lastError();
        Frames(1);
    }

    void Frames(int count) { game.Frames(count); }
    void RunFor(double seconds) { game.RunFor(seconds); }
    double realTime() const { return game.runtime.time().realTime; }

    MenuManager& menus() const { return *MenuManager::instance; }
    GameManager& manager() const { return *GameManager::instance; }
    Shutter& curtain() const { return *MenuManager::instance->shutter; }
    /// The curtain is off: open.
    bool CurtainOpen() const { return !curtain().gameObject().activeSelf(); }
    /// The curtain is on at full opacity.
    bool CurtainClosed() const {
        return curtain().gameObject().activeSelf() && curtain().opacity() >= 1.0f;
    }

    GameObject* Find(const std::string& path) {
        for (const auto& scene : game.runtime.scenes().loaded())
            if (GameObject* o = scene->Find(path)) return o;
        return nullptr;
    }

    /// Taps the centre of `object` on the screen, as a finger would (pressed and released in
    /// one frame, delivered with the next frame). False when the object is not on screen or
    /// something else lies on top of it there.
    bool Tap(GameObject* object) {
        if (!object) return false;
        const auto point = UiLayout::TapPoint(game.runtime, {900, 600}, *object);
        if (!point) return false;
        input->Tap(*point);
        Frames(1);
        return true;
    }
    bool Tap(const std::string& path) { return Tap(Find(path)); }

    void PressEscape() {
        input->Push(KeyEvent{Key::Escape});
        Frames(1);
    }

    /// The clip the music source plays, "" when it is silent.
    std::string Music() const {
        AudioSource* music =
            SoundManager::instance ? SoundManager::instance->musicAudioOut : nullptr;
        return music && music->isPlaying() ? music->clip : "";
    }

    TestRuntime game;
    InputSystem* input = nullptr;
    RecordingLinkOpener* links = nullptr;
    Scene* main = nullptr;
};

}  // namespace wr::test
