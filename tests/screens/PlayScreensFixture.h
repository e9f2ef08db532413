/*
 * Builds a main scene in code with the play screens, their managers and silent sound, so that
 * tests can call the screens' methods and watch the results frame by frame. The constructor sets
 * up the systems first, then the GameManager and SoundManager, then the screens under a canvas,
 * and last the MenuManager that links them. StartLevel then adds a level scene, shows the HUD and
 * runs one frame. The runtime holds the scenes and objects, and the pointers kept here only refer
 * to them.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "audio/SoundManager.h"
#include "flow/GameManager.h"
#include "flow/Menu.h"
#include "flow/MenuManager.h"
#include "game/GameCatalog.h"
#include "level/Cookie.h"
#include "level/CountOfPops.h"
#include "level/Jenny.h"
#include "level/Senior.h"
#include "level/Universe.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Text.h"
#include "progress/Progress.h"
#include "screens/GameMenu.h"
#include "screens/HUDMenu.h"
#include "screens/PauseMenu.h"
#include "screens/RateMenu.h"
#include "screens/SkipLevelMenu.h"
#include "screens/WinMenu.h"
#include "sound/SoundScene.h"
#include "support/TestRuntime.h"

namespace wr::test {

/// The HUD with a rewarded video the test switches on and off.
class TestGameMenu : public GameMenu {
  public:
    // Starts as false, so a test sees no video until it sets this; the value is read again at each
    // question.
    bool videoReady = false;

  protected:
    bool IsRewardedVideoReady() const override { return videoReady; }
};

/// A headless main scene with the play screens registered with a MenuManager, a GameManager
/// on tale 1 level 1 and a sound manager with silent clips; `StartLevel` adds a level scene.
/// Frames are 1/60 s of real time.
struct PlayScreensGame {
    // The order matters: the canvas must exist before Screen hangs menus under it, and every
    // screen must exist before the MenuManager's callback copies the pointers.
    PlayScreensGame() {
        RegisterGameTypes();
        main = &game.runtime.scenes().CreateScene("Game");
        game.runtime.AddSystem<AnimationSystem>();
        tweens = game.runtime.AddSystem<TweenSystem>(game.runtime);
        auto clips = std::make_shared<AudioClipLibrary>();
        // The same list fills the clip library here and the SoundManager's sounds below, so each
        // name the manager knows has a clip. Each clip lasts 30 seconds.
        for (const char* name : kClips) clips->Add(name, SilentClip(30));
        game.runtime.AddSystem<AudioSystem>(game.runtime, clips);

        // The component is caught from inside the callback, since Build returns only the object.
        // Stage and level are set after it and before any frame runs.
        Build("GameManager", [&](GameObject& o) { gm = o.AddComponent<GameManager>(); });
        gm->currentStage = 1;
        gm->currentLevel = 1;
        sound = Build("SoundManager", [](GameObject& o) {
                    auto* m = o.AddComponent<SoundManager>();
                    m->sounds.assign(std::begin(kClips), std::end(kClips));
                })->GetComponent<SoundManager>();

        canvas = Build("Canvas", [](GameObject&) {});
        // The callback fills in the parts a prefab would bring. TestGameMenu stands in for the
        // plain HUD, so the video answer comes from the test.
        hud = Screen<TestGameMenu>("gameMenu", [this](TestGameMenu& m, GameObject& o) {
            m.levelText = Label(o, "Level");
            m.iconTap = Child(o, "IconTap");
            m.iconTapText = Label(*m.iconTap, "Count");
            m.iconCookie = Child(o, "IconCookie");
            m.iconCookieUp = Child(*m.iconCookie, "Up");
            m.iconCookieDown = Child(*m.iconCookie, "Down");
            m.countOfBoosters = Label(o, "Boosters");
            m.skipButton = Child(o, "SkipButton");
            m.skipText = Child(o, "SkipText");
            m.cookies = {"level/cookie_1", "level/cookie_2", "level/cookie_3", "level/cookie_4",
                         "level/cookie_5"};
        });
        pause = Screen<PauseMenu>("pauseMenu", [this](PauseMenu& m, GameObject& o) {
            m.currentLevel = Label(o, "CurrentLevel");
        });
        skip = Screen<SkipLevelMenu>("skipLevelMenu", [](SkipLevelMenu&, GameObject&) {});
        status = Screen<HUDMenu>("HUDMenu", [this](HUDMenu& m, GameObject& o) {
            m.countOfEnergy = Label(o, "Energy");
            m.timerOfEnergy = Label(o, "EnergyTimer");
            m.countOfStars = Label(o, "Stars");
            m.countOfCoins = Label(o, "Coins");
        });
        win = Screen<WinMenu>("winMenu", [this](WinMenu& m, GameObject& o) {
            m.starPosition2 = Child(o, "Star2");
            m.starPosition3 = Child(o, "Star3");
        });
        rate = Screen<RateMenu>("rateMenu", [](RateMenu&, GameObject&) {});

        // Only the screens built above are linked; the MenuManager's other slots are left as they
        // are.
        Build("MenuManager", [&](GameObject& o) {
            menus = o.AddComponent<MenuManager>();
            menus->canvas = canvas;
            menus->gameMenu = hud;
            menus->pauseMenu = pause;
            menus->skipLevelMenu = skip;
            menus->HUDMenu = status;
            menus->winMenu = win;
            menus->rateMenu = rate;
        });
    }

    /// See TestRuntime::Build.
    GameObject* Build(const std::string& name, const std::function<void(GameObject&)>& build,
                      GameObject* parent = nullptr, bool active = true) {
        return game.Build(name, build, parent, active);
    }
    GameObject* Child(GameObject& parent, const std::string& name) {
        return game.runtime.CreateObject(name, &parent);
    }
    // Returns the Text component, not the object, so that it can be assigned straight to a menu's
    // text field.
    Text* Label(GameObject& parent, const std::string& name) {
        return Child(parent, name)->AddComponent<Text>();
    }

    /// A screen under the canvas with the screen animation.
    template <class T>
    T* Screen(const std::string& name, const std::function<void(T&, GameObject&)>& fill) {
        // The Animator is added before the menu, and both `ani` and the parts from `fill` are set
        // while the object is still being built. The callback runs before Build returns, so `menu`
        // is set by the time it is handed back.
        T* menu = nullptr;
        Build(
            name,
            [&](GameObject& o) {
                auto* ani = o.AddComponent<Animator>("screen_pop");
                menu = o.AddComponent<T>();
                menu->ani = ani;
                fill(*menu, o);
            },
            canvas);
        return menu;
    }

    /// A level scene made active with its camera, Senior (and Jenny when asked) and Universe.
    /// `allowance` < 0: no pop allowance. Runs one frame, the level's first.
    Universe& StartLevel(int allowance = -1, bool cookie = false, bool hat = false,
                         bool withJenny = false);

    void Frames(int count) { game.Frames(count); }
    void RunFor(double seconds) { game.RunFor(seconds); }
    // Game time, which stands still while the game is paused although RunFor goes on counting real
    // time. Tests measure delays against it.
    double gameTime() const { return game.runtime.time().gameTime; }

    static constexpr const char* kClips[] = {"button_1", "button_2", "alarmClock", "elevator_loop",
                                             "musicGame"};

    // Declared before the pointers below, which point into its scenes and systems and must not be
    // used after it.
    TestRuntime game;
    Scene* main = nullptr;
    // Null until StartLevel runs, as are `senior` and `camera`.
    Scene* level = nullptr;
    TweenSystem* tweens = nullptr;
    GameManager* gm = nullptr;
    SoundManager* sound = nullptr;
    MenuManager* menus = nullptr;
    GameObject* canvas = nullptr;
    TestGameMenu* hud = nullptr;
    PauseMenu* pause = nullptr;
    SkipLevelMenu* skip = nullptr;
    HUDMenu* status = nullptr;
    WinMenu* win = nullptr;
    RateMenu* rate = nullptr;
    Senior* senior = nullptr;
    // Stays null when StartLevel is called without Jenny, so tests check it before use.
    Jenny* jenny = nullptr;
    GameObject* camera = nullptr;
};

// The level scene is made active before anything is built, so that the level's objects belong to
// it and go when it is unloaded. The Universe is built after the others, so they are all there
// when it starts. Call it once per game: it always uses the same scene name and replaces the
// pointers.
inline Universe& PlayScreensGame::StartLevel(int allowance, bool cookie, bool hat, bool withJenny) {
    level = &game.runtime.scenes().CreateScene("Level_1_1");
    game.runtime.scenes().SetActiveScene(level);
    camera = Build("Main Camera", [](GameObject& o) {
        o.tag = "MainCamera";
        o.AddComponent<Camera>()->orthographicSize = 5;
    });
    Build("Senior", [&](GameObject& o) {
        // Away from the middle on both axes, so that a camera moving towards Senior has a distance
        // to cover in x and y.
        o.local.position = {2, -3};
        senior = o.AddComponent<Senior>();
        // Set inside the callback, before Senior's first frame.
        senior->isHat = hat;
        senior->animator = o.AddComponent<Animator>("senior");
    });
    if (withJenny) Build("Jenny", [&](GameObject& o) { jenny = o.AddComponent<Jenny>(); });
    // 0 still builds an allowance, one of no pops; only a negative value leaves the object out.
    if (allowance >= 0)
        Build("Pops",
              [&](GameObject& o) { o.AddComponent<CountOfPops>()->countOfPop = allowance; });
    if (cookie) Build("Cookie", [](GameObject& o) { o.AddComponent<Cookie>(); });
    Universe* universe = nullptr;
    Build("Universe", [&](GameObject& o) { universe = o.AddComponent<Universe>(); });
    // Shown once the Universe exists and before the frame below, so the HUD is already up in the
    // level's first frame.
    hud->Show();
    Frames(1);
    return *universe;
}

}  // namespace wr::test
