#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "flow/Subscriptions.h"
#include "platform/core/Component.h"

namespace wr {

/// One achievement of the table, in the order the awards list shows them.
struct AchievementEntry {
    /// Reporters use it; also the store key of its step count.
    std::string Name;
    /// Sprite name of its picture.
    std::string localImage;
    std::string localName;
    std::string localDescription;
    /// Text ids (localisation resource) of the name and description.
    std::string localised_Name;
    std::string localised_Description;
    std::string ID_ios;
    std::string ID_android;
    std::string ID_amazon;
    /// Reports needed to open it; 1 or more.
    int32_t countOfSteps = 1;
    /// Run-time state: derived from the stored step count at start, set by the last step.
    bool isOpen = false;
};

/// Reads one table entry; throws std::invalid_argument naming the field that is wrong.
AchievementEntry ReadAchievementEntry(const nlohmann::json& j);

/// Keeps the achievements (awards). In local mode (the default) each report counts one step in
/// the store under the achievement's name; the last step opens it and announces it with the
/// award pop-up. The platform mode signs in to the platform's achievement service; this desktop
/// build has none, so its paths only log.
///
/// The level objects report to `instance` (Report). At creation it subscribes to the reset of
/// progress (GameManager::onClearProgress) and to the main menu's leaderboard and social-page
/// buttons (a "Follower" report 2 s after the page opens); the subscriptions go with it. The
/// award pop-up is reached as an AwardPopup. Main thread only.
class SocialManager : public Component {
  public:
    /// The one SocialManager of this thread's game.
    static thread_local SocialManager* instance;

    bool isLocal = true;
    /// Award texts from the localisation resource rather than localName/localDescription.
    bool isLocalised = true;
    std::vector<AchievementEntry> achievements;
    /// When `achievements` is empty at creation, the table is read from this asset.
    std::string achievementMap = "text/achievements.json";
    std::string bestScore_android;
    bool verbose = false;
    /// The platform's achievement list has not been loaded in this run.
    bool _update = true;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Counts one step of every not yet open entry named `name`; unknown names do nothing.
    /// Virtual so a test can stand in for the service and record the reports.
    virtual void ReportAchievemnt(const std::string& name);
    /// ReportAchievemnt of this game's manager; nothing without one, as in a game without the
    /// service. Each caller applies its own condition (most need the game manager) first.
    static void Report(const std::string& name);
    /// ReportAchievemnt after 2 s of game time (so a pause holds it back).
    void ReportDelayedAchievement(const std::string& name);
    /// The entry at 1-based `number`; nullptr outside the table.
    AchievementEntry* getAchievementByNumber(int number);
    /// The last entry named `name`; nullptr when none.
    AchievementEntry* getAchievementByName(const std::string& name);

    static void BT_ShowLiderboard(const std::string& board);
    static void BT_ShowAchievements();
    void LogIn();
    void BT_Authenticate();
    void ReportScore(int64_t score, const std::string& board);
    /// Called when the saved progress is cleared. The counts live in the store, so there is
    /// nothing to forget here: open entries stay open until the next start.
    void Reset();

    /// Whether the local user is signed in to the platform service: never on this desktop.
    bool IsSignedIn() const { return false; }

    /// Reads the table from `asset` (a Resources JSON {"format":1,"achievements":[...]}).
    /// Logs and leaves the table empty when the file is missing or wrong.
    void LoadTable(const std::string& asset);

  private:
    Sequence c_Delayed(std::string name);
    Subscriptions subscriptions_;
    Sequence c_SignIn();
    void Announce(const AchievementEntry& entry);
};

}  // namespace wr
