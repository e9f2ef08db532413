#pragma once

#include <memory>
#include <string>

#include "audio/SoundManager.h"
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
#include "screens/CartoonMenu.h"
#include "screens/LevelsMenu.h"
#include "screens/StageMenu.h"
#include "sound/SoundScene.h"
#include "support/TestRuntime.h"

namespace wr::test {

/// A headless game whose main scene (tests/screens/data/SelectionGame.json) holds the managers
/// the selection screens call and the screens as the game's prefabs, on a screen `width` ×
/// `height` pixels. Frames are 1/60 s of real time; pointer events go through the input system.
struct SelectionGame {
    explicit SelectionGame(int width = 1080, int height = 720) {
        RegisterGameTypes();
        Runtime& rt = game.runtime;
        rt.device().screenWidth = width;
        rt.device().screenHeight = height;
        input = rt.AddSystem<InputSystem>(rt);
        rt.AddSystem<AnimationSystem>();
        tweens = rt.AddSystem<TweenSystem>(rt);
        auto clips = std::make_shared<AudioClipLibrary>();
        for (const auto& [name, seconds] : TestClips()) clips->Add(name, SilentClip(seconds));
        rt.AddSystem<AudioSystem>(rt, clips);
        links = rt.AddSystem<RecordingLinkOpener>();
        rt.scenes().SetSceneFile("SelectionGame", WR_TESTS_DIR "/screens/data/SelectionGame.json");
    }

    /// Loads the main scene and runs its first frame (the main menu shows, the curtain opens).
    bool Load() {
        main = game.runtime.scenes().LoadScene("SelectionGame");
        if (!main) return false;
        Frames(1);
        return true;
    }

    void Frames(int count) { game.Frames(count); }
    void RunFor(double seconds) { game.RunFor(seconds); }

    MenuManager& menus() const { return *MenuManager::instance; }
    GameManager& manager() const { return *GameManager::instance; }
    StageMenu& tales() const { return *dynamic_cast<StageMenu*>(menus().stageMenu); }
    LevelsMenu& levels(int tale) const {
        Menu* lists[] = {menus().levels1Menu, menus().levels2Menu, menus().levels3Menu,
                         menus().levels4Menu, menus().levels5Menu};
        return *dynamic_cast<LevelsMenu*>(lists[tale - 1]);
    }
    CartoonMenu& cartoonMenu() const { return *dynamic_cast<CartoonMenu*>(menus().cartoonMenu); }
    Shutter& curtain() const { return *menus().shutter; }
    bool curtainOpen() const { return !curtain().gameObject().activeSelf(); }
    SoundManager& sound() const { return *SoundManager::instance; }
    /// Interface sounds playing now (the clicks).
    size_t clicks() const { return sound().soundClips_ch3.size(); }
    /// The music clip playing, "" when none.
    std::string music() const {
        const AudioSource* out = sound().musicAudioOut;
        return out && out->isPlaying() ? out->clip : "";
    }

    /// Shows the tale screen as the main menu's play button does once the curtain has closed,
    /// and waits until the curtain is open again.
    void ShowTales() {
        menus().stageMenu->Show();
        RunFor(0.8);
    }

    // Pointer events, each delivered in a frame of its own.
    void Press(Vec2 pixel) { Pointer(PointerPhase::Down, pixel); }
    void MoveTo(Vec2 pixel) { Pointer(PointerPhase::Move, pixel); }
    void Release(Vec2 pixel) { Pointer(PointerPhase::Up, pixel); }
    /// A drag from `from` to `to` in `steps` movements, released at `to`.
    void Drag(Vec2 from, Vec2 to, int steps = 6) {
        Press(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (float(i) / float(steps)));
        Release(to);
    }
    void Pointer(PointerPhase phase, Vec2 pixel) {
        input->Push(PointerEvent{phase, 0, pixel});
        Frames(1);
    }

    TestRuntime game;
    InputSystem* input = nullptr;
    TweenSystem* tweens = nullptr;
    RecordingLinkOpener* links = nullptr;
    Scene* main = nullptr;
};

}  // namespace wr::test
