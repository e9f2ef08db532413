/*
 * Moves the game between menus, cartoons and levels, and prepares saved progress and device
 * settings at start-up. A change of level closes the curtain, swaps the screens, asks for the
 * unload of the old scene and leaves a sequence polling it; when the unload is done, that sequence
 * loads the next scene and opens the curtain. Scene names are built from currentStage and
 * currentLevel at the moment of use, once for the unload and again for the load, so the order in
 * which these fields change decides what is loaded.
 */
#include "flow/GameManager.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "audio/SoundManager.h"
#include "flow/Menu.h"
#include "flow/MenuManager.h"
#include "flow/Shutter.h"
#include "flow/TaleContent.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/Tuning.h"
#include "platform/store/Store.h"
#include "platform/ui/CanvasScaler.h"
#include "progress/Progress.h"

namespace wr {

thread_local GameManager* GameManager::instance = nullptr;

namespace {
// Compared with >, so a balance of 300 is kept and 301 is converted.
constexpr int kConversionThreshold = 300;  ///< balances above this come from an old version
constexpr float kTabletDiagonalInches = 6.5f;
constexpr double kUnloadPollSeconds = 0.1;        ///< real time
constexpr float kOpenAfterReloadSeconds = 0.03f;  ///< real time
constexpr const char* kMenuMusic = "musicMenu";
}  // namespace

void GameManager::Awake() {
    // The scene's tuning table supplies the values marked as scene data.
    try {
        // Has to come before ProgressStart is called below, which passes on countOfEnergy,
        // countOfStartBoosters and debugMode as they stand then.
        Tuning::Apply(runtime().resources(), "tuning.json", *this);
    } catch (const std::exception& e) {
        spdlog::error("tuning refused, keeping built-in values: {}", e.what());
    }

    timeScale = runtime().timeScale();
    instance = this;
    Progress::Init(ProgressStart());
    runtime().targetFrameRate = 60;
    DetectDevice();

    // With 450 coins and version "0.0.1", SetTale runs for 2 and 3, the balance drops to 0 and the
    // version reads "0.0.1.C". The zero balance also keeps the next start from converting again.
    if (Progress::Coins() > kConversionThreshold) {
        version += ".C";
        Progress::SetTale(2);
        Progress::SetTale(3);
        Progress::SetCoins(0);
    }
}

void GameManager::Start() {
    Invoke("PlayMusic", 2, [this] { PlayMusic(); });
    if (MenuManager::instance) MenuManager::instance->ShowMainMenu();
    if (Shutter* curtain = Curtain()) {
        // The curtain is told to open before the logo is switched off, so this first opening still
        // starts with the flag as the scene set it.
        curtain->Hide(0, nullptr, 0);
        curtain->isShowLogo = false;
    }
}

void GameManager::OnDestroy() {
    // A newer manager may have taken over the pointer in its Awake; destroying the older one must
    // not clear it.
    if (instance == this) instance = nullptr;
}

Progress::StartValues GameManager::ProgressStart() const {
    // The values are matched by position, so their order has to follow the members of StartValues.
    return {countOfEnergy, countOfStartBoosters, debugMode};
}

void GameManager::ClearProgress() {
    Progress::StartValues start;
    if (GameManager* manager = instance) {
        // Fired before Progress::Clear, so listeners still find the old progress in place.
        manager->onClearProgress.Fire();
        start = manager->ProgressStart();
    } else {
        spdlog::warn(
            "Progress: no GameManager; starting with 0 energy, 0 boosters, no developer mode");
    }
    Progress::Clear(start);
}

std::string GameManager::LevelSceneName(int stage, int level) {
    return "Level_" + std::to_string(stage) + "_" + std::to_string(level);
}

std::string GameManager::CartoonSceneName(int stage) {
    return "Cartoon_" + std::to_string(stage);
}

bool GameManager::IsLastLevelOfTale(int stage, int level) {
    // Without the check for level > 0, level 0 would pass as the last level of any tale whose
    // count is 0.
    return level > 0 && level == TaleContent::LevelCount(stage);
}

bool GameManager::IsFinaleDue(int stage, int level) {
    return stage == TaleContent::kTales && IsLastLevelOfTale(stage, level) &&
           !Progress::FinaleSeen();
}

// Looked up afresh at each use; the result is null without a MenuManager or when its shutter is
// not set.
Shutter* GameManager::Curtain() {
    return MenuManager::instance ? MenuManager::instance->shutter : nullptr;
}

void GameManager::ShowScreen(Menu* menu) {
    if (menu) menu->Show();
}

void GameManager::HideScreen(Menu* menu) {
    if (menu) menu->Hide();
}

void GameManager::ClearSounds() {
    if (SoundManager::instance) SoundManager::instance->ClearSounds();
}

// The step must not be empty: without a curtain it is called directly, and an empty std::function
// throws.
void GameManager::CloseCurtain(std::function<void()> then) {
    if (Shutter* curtain = Curtain()) {
        curtain->Show(std::move(then), 0);
    } else {
        then();
    }
}

void GameManager::SetActiveScene() {
    if (activeScene && activeScene->isLoaded()) runtime().scenes().SetActiveScene(activeScene);
}

void GameManager::LoadLevel(int level) {
    inLevel = true;
    currentLevel = level;
    t_Load();
}

void GameManager::t_Load() {
    const std::string name = LevelSceneName(currentStage, currentLevel);
    runtime().scenes().LoadScene(name);
    activeScene = runtime().scenes().GetSceneByName(name);
}

void GameManager::LoadCartoon() {
    inLevel = true;
    t_LoadCartoon();
}

void GameManager::t_LoadCartoon() {
    const std::string name = CartoonSceneName(currentStage);
    runtime().scenes().LoadScene(name);
    activeScene = runtime().scenes().GetSceneByName(name);
}

void GameManager::StartLevelAfterCartoon() {
    CloseCurtain([this] { t_StartAfterCartoonLevel(); });
}

void GameManager::t_StartAfterCartoonLevel() {
    runtime().SetTimeScale(1);
    ClearSounds();
    // The watch ends in t_Load, which builds a level name, and that is how the cartoon gives way
    // to level currentLevel.
    StartUnload(CartoonSceneName(currentStage), true);
    if (MenuManager* menus = MenuManager::instance) {
        ShowScreen(menus->gameMenu);
        HideScreen(menus->cartoonMenu);
    }
}

void GameManager::ads_Next() {
    // Tested first because a level that is due the finale is also the last of its tale, and the
    // next branch would take it.
    if (IsFinaleDue(currentStage, currentLevel)) {
        CloseCurtain([this] { sh_Finale(); });
    } else if (IsLastLevelOfTale(currentStage, currentLevel)) {
        CloseCurtain([this] { sh_LevelsMenuEnd(); });
    } else {
        CloseCurtain([this] { sh_Next(); });
    }
}

void GameManager::ads_Restart() {
    CloseCurtain([this] { sh_Restart(); });
}

void GameManager::ads_Exit() {
    CloseCurtain([this] { sh_Exit(); });
}

void GameManager::sh_Next() {
    if (MenuManager* menus = MenuManager::instance) {
        HideScreen(menus->HUDMenu);
        HideScreen(menus->winMenu);
        ShowScreen(menus->gameMenu);
    }
    NextLevel();
    countOfRestarts = 0;
}

void GameManager::sh_Restart() {
    if (MenuManager* menus = MenuManager::instance) {
        HideScreen(menus->winMenu);
        HideScreen(menus->pauseMenu);
        HideScreen(menus->HUDMenu);
        ShowScreen(menus->gameMenu);
    }
    RestartLevel();
    // RestartLevel has already added 1, so restarts by this path bring the count to 2 and then 4;
    // the second one passes the 3 from which the skip video is offered.
    countOfRestarts += 1;
}

void GameManager::sh_Exit() {
    // Starts no unload watch, so no step here opens the curtain again; that is left to the screen
    // shown next.
    ExitLevel();
    if (MenuManager* menus = MenuManager::instance) {
        ShowScreen(menus->GetLevelMenu());
        HideScreen(menus->winMenu);
        HideScreen(menus->pauseMenu);
    }
}

void GameManager::sh_LevelsMenuEnd() {
    if (MenuManager* menus = MenuManager::instance) HideScreen(menus->winMenu);
    // Runs before GoToNextStage because it names the scene to unload from currentStage, which
    // still has to be the tale being left.
    ExitLevel();
    if (MenuManager* menus = MenuManager::instance) menus->GoToNextStage();
}

void GameManager::sh_Finale() {
    MenuManager* menus = MenuManager::instance;
    Menu* finale = menus ? menus->GetScreen(kFinaleScreen) : nullptr;
    if (!finale) {
        sh_LevelsMenuEnd();  // a main scene without the finale ends the tale as any other
        return;
    }
    // The finale can only be found through menus, so menus is not null here.
    HideScreen(menus->winMenu);
    ExitLevel();
    finale->Show();
}

void GameManager::StartUnload(const std::string& sceneName, bool watch) {
    runtime().store().Maintain();  // behind the curtain: the journal's checkpoint goes here
    // The handle would outlive the scene: nothing may make it active once it is going.
    if (activeScene && activeScene->name() == sceneName) activeScene = nullptr;
    auto operation = runtime().scenes().UnloadSceneAsync(sceneName);
    // Without a watch the handle is dropped and nothing follows the unload.
    if (watch) StartSequence(CheckIfUnloaded(std::move(operation)));
}

// The handle is taken by value so that the coroutine keeps it alive between looks. The wait comes
// before the first look, so even an unload that is done at once is noticed after 0.1 s at the
// earliest.
Sequence GameManager::CheckIfUnloaded(std::shared_ptr<AsyncOperation> operation) {
    while (true) {
        co_await WaitRealSeconds(kUnloadPollSeconds);
        if (!operation->isDone) continue;
        if (Shutter* curtain = Curtain()) {
            curtain->Hide(
                kOpenAfterReloadSeconds, [this] { t_Load(); }, 0);
        } else {
            t_Load();
        }
        co_return;
    }
}

void GameManager::RestartLevel() {
    // The level may have been frozen at time scale 0, and the reloaded one has to run.
    runtime().SetTimeScale(1);
    ClearSounds();
    StartUnload(LevelSceneName(currentStage, currentLevel), true);
    countOfRestarts += 1;
}

void GameManager::NextLevel() {
    runtime().SetTimeScale(1);
    ClearSounds();
    // Must precede the increment: from level 7 of tale 2 this unloads Level_2_7, and the watch,
    // which waits at least 0.1 s, then finds currentLevel at 8 and loads Level_2_8. The end of a
    // tale is not checked here; ads_Next sends the last level elsewhere.
    StartUnload(LevelSceneName(currentStage, currentLevel), true);
    countOfRestarts = 0;
    currentLevel += 1;
}

void GameManager::ExitLevel() {
    ClearSounds();
    runtime().SetTimeScale(1);
    // Clearing the flag first means a second call asks for no second unload, though it still
    // resets the counter and starts the music.
    if (inLevel) {
        inLevel = false;
        StartUnload(LevelSceneName(currentStage, currentLevel), false);
    }
    countOfRestarts = 0;
    if (SoundManager::instance) SoundManager::instance->PlayMusic(kMenuMusic, true);
}

void GameManager::SkipLevel() {
    // The HUD offers its Alarmy as an operation for the scene's wiring; asked for by name, this
    // manager stays independent of the HUD's class.
    if (MenuManager* menus = MenuManager::instance; menus && menus->gameMenu)
        menus->gameMenu->CallOperation("ShowAlarmy", OperationArg::None());
    // Reset even when there is no HUD to call.
    countOfRestarts = 0;
}

void GameManager::NoVideo() {
    if (MenuManager::instance) ShowScreen(MenuManager::instance->informMenu);
}

void GameManager::ShowHalfShutter() {
    if (MenuManager::instance) ShowScreen(MenuManager::instance->processingMenu);
}

void GameManager::HideHalfShutter() {
    if (MenuManager::instance) HideScreen(MenuManager::instance->processingMenu);
}

void GameManager::SoundClick() {
    SoundManager::Click();
}

void GameManager::PlayMusic() {
    if (SoundManager::instance) SoundManager::instance->PlayMusic(kMenuMusic, true);
}

void GameManager::DetectDevice() {
    runtime().targetFrameRate = 60;
    const bool tablet = runtime().device().platform == "Android" &&
                        DeviceDiagonalSizeInInches() > kTabletDiagonalInches;
    coefCamera = tablet ? 1.0f : 0.0f;
    tabletCoefWidth = tablet ? 1000.0f : 900.0f;
    // Only the reference width changes, to 1000 on a tablet and 900 elsewhere; the height stays as
    // the scene set it.
    if (mainCanvas) mainCanvas->referenceResolution.x = tabletCoefWidth;
}

float GameManager::DeviceDiagonalSizeInInches() const {
    const DeviceInfo& d = runtime().device();
    // An unknown density gives 0 inches, which is below the tablet limit, and avoids dividing by
    // zero.
    if (d.dpi <= 0) return 0;
    const float w = d.screenWidth / d.dpi, h = d.screenHeight / d.dpi;
    // For example, 2560 by 1600 pixels at 320 dpi is 8 by 5 inches, a diagonal of about 9.4, over
    // the limit of 6.5.
    return std::sqrt(w * w + h * h);
}

}  // namespace wr
