#pragma once

#include <string>
#include <unordered_set>
#include <vector>

namespace wr {

/// The player's lasting state: candies, energy, Alarmy boosters, tale and award flags, the
/// prompts' flags and counters, the timers' start times and the per-level results.
///
/// Everything lives in the store of this thread's game (`Runtime::Current().store()`), which is
/// the authority: every read goes to it and every write goes to it at once. Class-wide only,
/// never instantiated. The class-wide fields are per thread, since each game runs on a thread of
/// its own; within one game everything runs on its main thread, unlocked.
///
/// Store conventions: a missing key reads 0 or ""; a flag is an integer key that counts as set
/// only when it holds exactly 1. Every key has its kind and range (candies, energy, boosters,
/// scores 0 or more; the prompts' counters any integer; flags, open and star slots 0 or 1, the
/// timers text): a stored value outside them reads as the key's safe value (0 or "") with one
/// warning per key, and a "started" that holds anything but 0 counts as started, so a wrong value
/// never brings a new seeding over the progress. Numbers inside keys are decimal without leading
/// zeros ("tale2", "stage_3_openLevel27").
///
/// Per-level record of level N of tale S: "stage_S_openLevelN", "stage_S_star1LevelN",
/// "stage_S_star2LevelN", "stage_S_star3LevelN", "stage_S_bestScoreLevelN" (seeded for
/// N = 1..30 of every tale, tale 1 included) and "stage_S_coinsLevelN" (never seeded).
///
/// The multi-key updates (the first-run seeding, Clear, SaveLevel) each run as one store
/// transaction, so a crash leaves either all of their writes or none.
class Progress {
  public:
    Progress() = delete;

    /// Candies (key "coins"). A negative value is ignored: the balance stays as it was.
    static int Coins();
    static void SetCoins(int value);
    /// Energy points (key "energy"). A negative value is ignored.
    static int Energy();
    static void SetEnergy(int value);
    /// Alarmy boosters owned (key "alarmy"). A negative value is ignored.
    static int Alarmy();
    static void SetAlarmy(int value);
    /// The player has confirmed the screen that introduces the Alarmy booster (flag
    /// "isAlarmyAvailable").
    static bool IsAlarmyAvailable();
    static void SetIsAlarmyAvailable(bool value);
    /// The player has dealt with the rating prompt for good (flag "rated").
    static bool Rated();
    static void SetRated(bool value);
    /// The game's finale has been played (flag "finaleSeen"); it plays by itself only the
    /// first time the last level of the last tale is won. Never seeded: a store from before
    /// the finale reads 0.
    static bool FinaleSeen();
    static void SetFinaleSeen(bool value);
    /// Spare counter of the rating prompt (key "rated_s"), stored unchanged.
    static int RatedSkiped();
    static void SetRatedSkiped(int value);
    /// How many times the notification screen has been shown (key "notification").
    static int Notification();
    static void SetNotification(int value);
    /// Start of the energy timer (key "time"), a local date-time; "" when not running.
    static std::string Time();
    static void SetTime(const std::string& value);
    /// Start of the free-candies gift timer (key "time0"); "" when not running.
    static std::string Time0();
    static void SetTime0(const std::string& value);
    /// Start of the free-energy video timer (key "time2"); "" when not running.
    static std::string Time2();
    static void SetTime2(const std::string& value);

    /// What a first run seeds, given by the game manager (its `countOfEnergy`,
    /// `countOfStartBoosters` and `debugMode`).
    struct StartValues {
        int energy = 0;    ///< energy points of a new player
        int boosters = 0;  ///< Alarmy boosters of a new player
        /// Developer mode: every level of tales 1..4 and every tale opened at each start.
        bool developerMode = false;
    };

    /// Once per app start, and from Clear: seeds the store with `start` when "started" reads
    /// 0, closes the non-existent levels 31..45 of tales 2..4, fills `totalStars` and, in
    /// developer mode, opens every level of tales 1..4 and every tale. Runs as one transaction.
    static void Init(const StartValues& start);
    /// Resets all progress: deletes every key of the store (other subsystems' keys too), runs
    /// Init(start) and sets again the tale flags that were set. The deletion, the seeding and
    /// the restored flags are one transaction. The achievements are the caller's to reset
    /// (GameManager::ClearProgress).
    static void Clear(const StartValues& start);

    /// Tale `tale` was opened regardless of stars (flag "tale" + tale). Tale 1 is always open and
    /// has no flag: GetTale(1) is false and SetTale(1) writes nothing.
    static bool GetTale(int tale);
    static void SetTale(int tale);
    /// Award `award` has been earned (flag "award" + award).
    static bool GetAward(int award);
    static void SetAward(int award);

    /// Seeds the records of levels 1..30 of `tale`: level 1 open, the rest closed, no stars,
    /// best score 0.
    static void InitStage(int tale);
    /// Records a result of level `level` of `tale`: writes `open` as the open flag of the next
    /// level, raises each star slot not yet at 1 to stars[k - 1], keeps the higher best score and
    /// candy reward, then recomputes `totalStars`. `stars` must hold three entries. One
    /// transaction.
    static void SaveLevel(int tale, int level, int open, const std::vector<int>& stars,
                          int bestScore, int coins);
    /// One value of a level's record by `query`: "open" (1 for level 0), "star1", "star2",
    /// "star3", "score", "coins"; any other text (letter case counts) answers 0.
    static int LoadLevel(int tale, int level, const std::string& query);
    /// Recomputes entry tale - 1 of `totalStars`: the stored star slots of levels 1..30.
    static void CalculateStars(int tale);
    /// Stars of `tale` (1..5) as last computed, or of all tales for 0. 0 before Init.
    static int TotalStars(int tale);
    /// How many of levels 1..100 of `tale` are open.
    static int AvailableLevel(int tale);
    /// Developer tool: opens levels 1..`levels` of `tale` with every star and best score 0.
    /// Leaves the candy records and `totalStars` alone. One transaction, for speed.
    static void OpenStage(int tale, int levels);
    /// Developer tool: every level of every tale open with every star.
    static void OpenAllProgress();

    /// Refreshed by the properties on read, set before they write; nothing else reads them.
    static thread_local int coins;
    static thread_local int energy;
    static thread_local int alarmy;
    static thread_local std::string time;
    static thread_local std::string time0;
    static thread_local std::string time2;
    /// Stars per tale, index tale - 1; empty until Init fills its five entries.
    static thread_local std::vector<int> totalStars;
    /// Keys whose stored value was reported as not taken: each is reported once.
    static thread_local std::unordered_set<std::string> reportedKeys;
};

}  // namespace wr
