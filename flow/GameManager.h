#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace wr {

class CanvasScaler;
class Scene;
struct AsyncOperation;

/// The app-lifetime controller of the main scene: saved progress at start-up, the device
/// class, the tale and level being played, and the game's tuning values (from the scene).
class GameManager : public Component {
public:
    /// The one GameManager of this thread's game.
    static thread_local GameManager* instance;

    std::string version = "0.0.1";
    int currentStage = 0;
    int currentLevel = 0;
    float scaleOfScreen = 0.75f;
    bool debugMode = false;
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
    Scene* activeScene = nullptr;
    CanvasScaler* mainCanvas = nullptr;
    float coefCamera = 0;
    float tabletCoefWidth = 900;
    bool inLevel = false;
    int countOfRestarts = 0;

    void Awake() override;
    void OnDestroy() override;

    /// Makes the level or cartoon scene loaded last the active scene, if it is loaded.
    void SetActiveScene();
    /// Closes the curtain, then restarts the current level (counting the restart).
    void ads_Restart();
    void LoadLevel(int level);
    void t_Load();
    void RestartLevel();
    void NextLevel();
    void ExitLevel();
    /// "Level_" stage "_" level.
    static std::string LevelSceneName(int stage, int level);
    /// Playing and losing cost no energy: nothing to do.
    void DeductEnergy() {}

    void DetectDevice();
    float DeviceDiagonalSizeInInches() const;

private:
    /// Looks every 0.1 s of real time whether the unload has finished, then loads the level.
    Sequence CheckIfUnloaded(std::shared_ptr<AsyncOperation> operation);
    void StartUnload(const std::string& sceneName, bool watch);
};

}  // namespace wr
