#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "progress/Progress.h"

namespace wr {

class CanvasScaler;
class Menu;
class Scene;
class Shutter;
struct AsyncOperation;

/// The app-lifetime controller of the main scene: saved progress at start-up, the device
/// class, the tale and level being played, the loading and unloading of the level and cartoon
/// scenes behind the curtain, and the game's tuning values (from the tuning table).
///
/// Every change of scene runs behind the curtain of MenuManager: an `ads_` step closes it and
/// its `sh_` step runs once it is closed; the next screen or scene opens it again. Without a
/// curtain (a level tested with a bare GameManager) each step runs at once instead. The unload
/// watch and the curtain run on real time, so they go on while the game is frozen.
///
/// Main thread only; `instance` belongs to this thread's game.
class GameManager : public Component {
  public:
    /// The one GameManager of this thread's game.
    static thread_local GameManager* instance;

    std::string version = "0.0.1";
    /// Tale being played or browsed, 1..5 (set by the tale screen).
    int currentStage = 0;
    /// Level being played, from 1.
    int currentLevel = 0;
    float scaleOfScreen = 0.75f;
    bool debugMode = false;
    /// The time scale when this manager was created; the ad controller restores it.
    float timeScale = 1;
    std::vector<int> starsForOpenStage;
    int countOfStartBoosters = 0;
    int countOfBoosters_Pack1 = 0;
    int countOfBoosters_Pack2 = 0;
    int price_countOfBoosters_Pack1 = 0;
    int price_countOfBoosters_Pack2 = 0;
    int countOfEnergy = 0;
    int timeToRestoreEnergy = 0;  ///< minutes
    int timeAdsVideo = 0;         ///< minutes
    int timeAdsCoins = 0;         ///< minutes
    int packOfFreeCoins = 0;
    int priceOfEnergy = 0;
    int priceOfUnlockStage = 0;
    /// The level or cartoon scene loaded last; nullptr once its unload has been asked for (the
    /// scene it named is about to go) and when its load failed.
    Scene* activeScene = nullptr;
    CanvasScaler* mainCanvas = nullptr;
    float coefCamera = 0;
    float tabletCoefWidth = 900;
    /// A level or cartoon scene has been loaded and not yet left.
    bool inLevel = false;
    /// Restarts of the current level; the HUD offers the skip video from 3 on.
    int countOfRestarts = 0;
    /// Fired by ClearProgress just before the saved progress is wiped: the achievements
    /// manager resets its awards here. Lives with this manager, so each game has its own.
    Event onClearProgress;

    void Awake() override;
    /// The first frame: music in 2 s of game time, the main menu, the curtain opened, and from
    /// now on the curtain closes without its logo.
    void Start() override;
    void OnDestroy() override;

    /// Makes the level or cartoon scene loaded last the active scene, if it is loaded.
    void SetActiveScene();

    /// inLevel, currentLevel = level, then t_Load. The caller has closed the curtain.
    void LoadLevel(int level);
    /// Loads "Level_" currentStage "_" currentLevel on top of the main scene.
    void t_Load();
    /// inLevel, then t_LoadCartoon.
    void LoadCartoon();
    /// Loads "Cartoon_" currentStage on top of the main scene.
    void t_LoadCartoon();
    /// Closes the curtain, then t_StartAfterCartoonLevel. The caller set currentLevel.
    void StartLevelAfterCartoon();
    /// Unloads the cartoon and watches the unload (the watch loads the level), shows the HUD
    /// and hides the cartoon screen.
    void t_StartAfterCartoonLevel();

    /// After the ad decision for "next": closes the curtain, then sh_Finale when the game has
    /// just been completed for the first time (IsFinaleDue), sh_LevelsMenuEnd after the last
    /// level of any other tale, else sh_Next.
    void ads_Next();
    /// Closes the curtain, then sh_Restart (a restart counts twice in all).
    void ads_Restart();
    /// Closes the curtain, then sh_Exit.
    void ads_Exit();

    void sh_Next();
    void sh_Restart();
    void sh_Exit();
    void sh_LevelsMenuEnd();
    /// Hides the win screen, leaves the level and shows the finale's screen (kFinaleScreen),
    /// which plays the finale and ends in the end-of-tale sequence. A main scene without that
    /// screen goes straight to sh_LevelsMenuEnd's sequence.
    void sh_Finale();

    /// Unloads the current level and watches the unload, which loads it again; counts it.
    void RestartLevel();
    /// Unloads the current level and watches the unload, which loads the next one.
    void NextLevel();
    /// Leaves the level (unloaded, nothing follows) and plays the menu music.
    void ExitLevel();

    /// The "skip" gift of a rewarded video: the HUD's Alarmy (ShowAlarmy of gameMenu) wins the
    /// level, and countOfRestarts goes back to 0.
    void SkipLevel();
    /// Shows the information screen.
    void NoVideo();
    /// Shows / hides the "Processing.." overlay.
    void ShowHalfShutter();
    void HideHalfShutter();
    /// Playing and losing cost no energy: nothing to do.
    void DeductEnergy() {}
    /// The click sound of the buttons.
    void SoundClick();
    /// "musicMenu", looping.
    void PlayMusic();

    /// "Level_" stage "_" level.
    static std::string LevelSceneName(int stage, int level);
    /// "Cartoon_" stage.
    static std::string CartoonSceneName(int stage);
    /// Level 15 of tale 1 or level 30 of tales 2 and on.
    static bool IsLastLevelOfTale(int stage, int level);
    /// Level `level` of tale `stage` is the game's last level and the finale has never played
    /// (Progress::FinaleSeen): winning it now completes the game for the first time.
    static bool IsFinaleDue(int stage, int level);
    /// The object name of the finale's screen in the main canvas.
    static constexpr const char* kFinaleScreen = "finaleMenu";

    /// What a new player starts with: countOfEnergy, countOfStartBoosters, debugMode.
    Progress::StartValues ProgressStart() const;
    /// Wipes the saved progress (Progress::Clear) with this game's starting values, after
    /// onClearProgress. Without a GameManager it starts from 0 energy, 0 boosters and no
    /// developer mode, and warns.
    static void ClearProgress();

    void DetectDevice();
    float DeviceDiagonalSizeInInches() const;

  private:
    /// Looks every 0.1 s of real time whether the unload has finished, then opens the curtain
    /// 0.03 s later with t_Load run first.
    Sequence CheckIfUnloaded(std::shared_ptr<AsyncOperation> operation);
    /// Asks for the unload of `sceneName` (the store's upkeep goes here, behind the curtain)
    /// and, with `watch`, starts the unload watch on it.
    void StartUnload(const std::string& sceneName, bool watch);
    /// Closes the curtain and runs `then` when it is closed; at once without a curtain.
    void CloseCurtain(std::function<void()> then);
    static Shutter* Curtain();
    static void ShowScreen(Menu* menu);
    static void HideScreen(Menu* menu);
    void ClearSounds();
};

}  // namespace wr
