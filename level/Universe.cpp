#include "level/Universe.h"

#include <array>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include "audio/SoundManager.h"
#include "flow/GameManager.h"
#include "flow/Menu.h"
#include "flow/MenuManager.h"
#include "flow/Shutter.h"
#include "level/Cookie.h"
#include "level/CountOfPops.h"
#include "level/Elevator.h"
#include "level/Portal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "services/RemoteConfigManager.h"
#include "services/SocialManager.h"

namespace wr {

thread_local Universe* Universe::instance = nullptr;

namespace {

/// The first active T in `scene` (the level's own scene, not the main one below it).
template <class T>
T* FindActiveIn(const Runtime& runtime, const Scene& scene) {
    for (T* t : runtime.FindObjectsOfType<T>())
        if (&t->gameObject().scene() == &scene) return t;
    return nullptr;
}

}  // namespace

void Universe::Awake() {
    if (!instance) {
        instance = this;
        // The dialogs of the menu system reach the live level's tap gate through it.
        if (MenuManager::instance) MenuManager::instance->level.taps = &canTap;
    } else if (instance != this) {
        // The creation steps below still run once on the duplicate; it does nothing after.
        duplicate_ = true;
        spdlog::warn("level '{}' holds a second Universe on '{}'; it removes itself",
                     gameObject().scene().name(), gameObject().Path());
        runtime().Destroy(&gameObject());
    }

    const bool withGameManager = GameManager::instance != nullptr;

    // Over the main scene the level draws on top of what the menus' cameras drew.
    if (mainCamera) {
        mainCamera->clearFlags =
            withGameManager ? CameraClearFlags::Depth : CameraClearFlags::SolidColor;
        mainCamera->RemoveLayer(kHiddenLayer);
    }

    const Scene& scene = gameObject().scene();
    if (CountOfPops* marker = FindActiveIn<CountOfPops>(runtime(), scene)) {
        isPopStar = true;
        countOfPops = marker->countOfPop;
        if (const RemoteConfigManager* remote = RemoteConfigManager::instance)
            countOfPops += (remote->ab1 ? 2 : 0) + (remote->ab2 ? 2 : 0);
        marker->gameObject().SetActive(false);
    } else {
        countOfPops = 0;
        isPopStar = false;
    }
    allowance_ = countOfPops;

    isCookieStar = FindActiveIn<Cookie>(runtime(), scene) != nullptr;

    if (MenuManager::instance) MenuManager::instance->level.onCreated.Fire();

    // The mechanisms' background hum, until the effects are cleared.
    if (SoundManager* sound = SoundManager::instance) {
        const auto loop = [sound](const char* clip) {
            sound->PlayFX(clip, SoundFXChannel::First, true, "sound", {0, 0}, 1);
        };
        if (FindActiveIn<Elevator>(runtime(), scene)) {
            loop("elevator_loop");
            loop("elevator_loop_2");
        }
        if (FindActiveIn<Portal>(runtime(), scene)) loop("portal_loop");
    }
}

void Universe::Start() {
    if (duplicate_) return;
    if (GameManager* gm = GameManager::instance) {
        gm->SetActiveScene();
        if (MenuManager::instance && MenuManager::instance->shutter)
            MenuManager::instance->shutter->Hide(0, nullptr, 0);
        // Game time: the rate prompt waits while the level is frozen. It decides itself if it
        // is due.
        Invoke("t_ShowRate", 2, [] {
            if (MenuManager::instance) MenuManager::instance->level.onUnderway.Fire();
        });
    }
    // With or without the main scene the level now takes taps, at normal speed.
    canTap = true;
    runtime().SetTimeScale(1);
}

void Universe::MakePop() {
    tutorialQue += 1;
    firstTap = true;
    popsMade_ += 1;
    StartSequence(c_PopAchievements());
    if (MenuManager::instance) {
        countOfPops -= 1;
        MenuManager::instance->level.onPop.Fire();
    }
}

Sequence Universe::c_PopAchievements() {
    static constexpr std::array<const char*, 3> kNames{"pop1", "pop2", "pop3"};
    for (const char* name : kNames) {
        // The game manager may have gone in the meantime: asked at each report.
        if (GameManager::instance) SocialManager::Report(name);
        co_await NextPhysicsStep();
    }
}

void Universe::Update() {
    if (duplicate_) return;
    GameManager* gm = GameManager::instance;

    // Checked before stateDone: a level running by itself can be restarted after its outcome.
    if (!gm && restartKeyHeld) RestartAlone();

    if (stateDone) return;

    // Per frame, as the flags come from the outcome animations' last events, which run on the
    // frames' game time; nothing here moves a body. A loss wins over a win raised in the same
    // frame.
    if (isLose) {
        stateDone = true;
        if (gm) {
            gm->ads_Restart();
            gm->DeductEnergy();
        }
    } else if (isWin) {
        stateDone = true;
        if (gm) {
            canTap = false;
            MenuManager* menus = MenuManager::instance;
            if (menus && !menus->level.onWin.Empty()) {
                // The win screen fills in its star places and count from this level and shows.
                menus->level.onWin.Fire();
                if (menus->gameMenu) menus->gameMenu->Hide();
            } else {
                spdlog::error("Universe: no win screen to show");
            }
        }
    }
}

void Universe::FixedUpdate() {
    if (!duplicate_) undecidedRest_.Step(runtime());
}

void Universe::RestartAlone() {
    // Holding the key over several frames asks for one reload; the reloaded level has a
    // Universe of its own.
    if (restartStarted_) return;
    restartStarted_ = true;
    spdlog::info("------");
    if (SoundManager::instance) SoundManager::instance->ClearSounds();

    SceneManager& scenes = runtime().scenes();
    Scene* active = scenes.activeScene();
    if (!active) return;
    const std::string name = active->name();
    scenes.UnloadSceneAsync(name);
    // The level comes back in place of everything that is loaded.
    std::vector<std::string> others;
    for (const auto& scene : scenes.loaded())
        if (scene.get() != active && scene->isLoaded()) others.push_back(scene->name());
    for (const std::string& other : others) scenes.UnloadSceneAsync(other);
    scenes.LoadSceneAsync(name);
}

void Universe::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    if (MenuManager* menus = MenuManager::instance; menus && menus->level.taps == &canTap)
        menus->level.taps = nullptr;
}

int Universe::CountStars(bool cookieCollected, int popsLeft) {
    return 1 + (cookieCollected ? 1 : 0) + (popsLeft >= 0 ? 1 : 0);
}

}  // namespace wr
