#include "progress/Progress.h"

#include <array>
#include <cassert>
#include <charconv>
#include <functional>
#include <limits>
#include <numeric>
#include <string>
#include <string_view>
#include <unordered_set>

#include <spdlog/spdlog.h>

#include "platform/core/Runtime.h"
#include "platform/store/Store.h"

namespace wr {

thread_local int Progress::coins = 0;
thread_local int Progress::energy = 0;
thread_local int Progress::alarmy = 0;
thread_local std::string Progress::time;
thread_local std::string Progress::time0;
thread_local std::string Progress::time2;
thread_local std::vector<int> Progress::totalStars;
thread_local std::unordered_set<std::string> Progress::reportedKeys;

namespace {

constexpr int kTales = 5;
/// Levels seeded and counted per tale; tale 1 has only 15 but is seeded like the others.
constexpr int kRecordLevels = 30;
/// Levels 31..45 of tales 2..4 are closed again at every start.
constexpr int kFirstPhantomLevel = 31;
constexpr int kLastPhantomLevel = 45;
constexpr int kAvailableScan = 100;

constexpr std::string_view kOpen = "_openLevel";
constexpr std::array<std::string_view, 3> kStar = {"_star1Level", "_star2Level", "_star3Level"};
constexpr std::string_view kBestScore = "_bestScoreLevel";
constexpr std::string_view kCoins = "_coinsLevel";

/// A store key built on the stack: the star totals read hundreds of keys at a time.
class Key {
  public:
    Key(std::string_view text, int number) {
        Append(text);
        Append(number);
    }
    /// "stage_" tale slot level, e.g. "stage_3_openLevel27".
    Key(int tale, std::string_view slot, int level) {
        Append("stage_");
        Append(tale);
        Append(slot);
        Append(level);
    }
    operator std::string_view() const { return {text, size}; }

  private:
    void Append(std::string_view part) {
        assert(size + part.size() <= sizeof text);
        part.copy(text + size, part.size());
        size += part.size();
    }
    void Append(int number) {
        size = std::to_chars(text + size, text + sizeof text, number).ptr - text;
    }

    /// Room for "stage_", the longest slot and two numbers of 11 characters.
    char text[48];
    size_t size = 0;
};

Store& TheStore() {
    return Runtime::Current().store();
}

/// The range of an integer key; a stored value outside it, or one of the other kind, reads as
/// the key's safe value, 0.
struct IntRange {
    int min = 0;
    int max = std::numeric_limits<int>::max();
};
constexpr IntRange kCount;  ///< candies, energy, boosters, scores: never negative
constexpr IntRange kFlag{0, 1};
constexpr IntRange kAnyInt{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

/// Says once per key and game thread that a stored value was not taken.
void ReportBadValue(std::string_view key, const std::string& shown, const char* expected) {
    if (Progress::reportedKeys.emplace(key).second)
        spdlog::warn("Saved progress: key '{}' holds {}, not {}; it reads as its safe value", key,
                     shown, expected);
}

/// The integer under `key` when it holds one within `range`, else 0 (reported once).
int ReadInt(Store& store, std::string_view key, IntRange range) {
    const int value = store.GetInt(key);
    if (value >= range.min && value <= range.max) {
        // 0 is also what a key holding text reads as.
        if (value != 0) return value;
        if (std::string text = store.GetString(key); !text.empty())
            ReportBadValue(key, "the text '" + text + "'", "a whole number");
        return 0;
    }
    ReportBadValue(key, std::to_string(value),
                   range.max == 1 ? "0 or 1" : "a whole number of 0 or more");
    return 0;
}

/// The text under `key`; "" (reported once) when the key holds a number.
std::string ReadText(Store& store, std::string_view key) {
    std::string text = store.GetString(key);
    if (text.empty()) {
        if (const int number = store.GetInt(key); number != 0)
            ReportBadValue(key, std::to_string(number), "a text");
    }
    return text;
}

/// The store has been seeded: "started" holds anything at all. A wrong value there is reported
/// but never wipes the progress behind it with a new seeding.
bool Started(Store& store) {
    const int flag = store.GetInt("started");
    if (flag == 0 && store.GetString("started").empty()) return false;
    if (flag != 1) ReadInt(store, "started", kFlag);
    return true;
}

bool ReadFlag(std::string_view key) {
    return ReadInt(TheStore(), key, kFlag) == 1;
}
void WriteFlag(std::string_view key, bool value) {
    TheStore().SetInt(key, value ? 1 : 0);
}

/// Writes the record of a level that can no longer be played: closed, starless, no score.
void CloseLevel(Store& store, int tale, int level) {
    store.SetInt(Key(tale, kOpen, level), 0);
    for (std::string_view star : kStar) store.SetInt(Key(tale, star, level), 0);
    store.SetInt(Key(tale, kBestScore, level), 0);
}

/// Runs `writes` as one store transaction. The store takes back the writes of a unit that
/// fails; the star totals derived from them are recomputed so they match the store again.
void Atomically(Store& store, const std::function<void()>& writes) {
    try {
        store.Transaction(writes);
    } catch (...) {
        if (!Progress::totalStars.empty()) {
            for (int tale = 1; tale <= kTales; ++tale) Progress::CalculateStars(tale);
        }
        throw;
    }
}

}  // namespace

int Progress::Coins() {
    return coins = ReadInt(TheStore(), "coins", kCount);
}

void Progress::SetCoins(int value) {
    if (value < 0) return;
    coins = value;
    TheStore().SetInt("coins", value);
}

int Progress::Energy() {
    return energy = ReadInt(TheStore(), "energy", kCount);
}

void Progress::SetEnergy(int value) {
    if (value < 0) return;
    energy = value;
    TheStore().SetInt("energy", value);
}

int Progress::Alarmy() {
    return alarmy = ReadInt(TheStore(), "alarmy", kCount);
}

void Progress::SetAlarmy(int value) {
    if (value < 0) return;
    alarmy = value;
    TheStore().SetInt("alarmy", value);
}

bool Progress::IsAlarmyAvailable() {
    return ReadFlag("isAlarmyAvailable");
}
void Progress::SetIsAlarmyAvailable(bool value) {
    WriteFlag("isAlarmyAvailable", value);
}

bool Progress::Rated() {
    return ReadFlag("rated");
}
void Progress::SetRated(bool value) {
    WriteFlag("rated", value);
}

bool Progress::FinaleSeen() {
    return ReadFlag("finaleSeen");
}
void Progress::SetFinaleSeen(bool value) {
    WriteFlag("finaleSeen", value);
}

int Progress::RatedSkiped() {
    return ReadInt(TheStore(), "rated_s", kAnyInt);
}
void Progress::SetRatedSkiped(int value) {
    TheStore().SetInt("rated_s", value);
}

int Progress::Notification() {
    return ReadInt(TheStore(), "notification", kAnyInt);
}
void Progress::SetNotification(int value) {
    TheStore().SetInt("notification", value);
}

std::string Progress::Time() {
    return time = ReadText(TheStore(), "time");
}

void Progress::SetTime(const std::string& value) {
    time = value;
    TheStore().SetString("time", value);
}

std::string Progress::Time0() {
    return time0 = ReadText(TheStore(), "time0");
}

void Progress::SetTime0(const std::string& value) {
    time0 = value;
    TheStore().SetString("time0", value);
}

std::string Progress::Time2() {
    return time2 = ReadText(TheStore(), "time2");
}

void Progress::SetTime2(const std::string& value) {
    time2 = value;
    TheStore().SetString("time2", value);
}

void Progress::Init(const StartValues& start) {
    Store& store = TheStore();
    // One unit: a crash during the first run must not leave "started" without the records
    // behind it, or the seeding would never be tried again.
    Atomically(store, [&] {
        if (!Started(store)) {
            spdlog::info("Init Start Progress");
            store.SetInt("started", 1);
            store.SetInt("rated", 0);
            store.SetInt("rated_s", 0);
            store.SetInt("energy", start.energy);
            store.SetInt("alarmy", start.boosters);
            store.SetInt("isAlarmyAvailable", 0);
            for (int tale = 2; tale <= kTales; ++tale) store.SetInt(Key("tale", tale), 0);
            store.SetString("time", "");
            store.SetString("time0", "");
            store.SetString("time2", "");
            store.SetInt("notification", 0);
            for (int tale = 1; tale <= kTales; ++tale) InitStage(tale);
        }

        for (int tale = 2; tale <= 4; ++tale) {
            for (int level = kFirstPhantomLevel; level <= kLastPhantomLevel; ++level) {
                CloseLevel(store, tale, level);
            }
        }

        totalStars.assign(kTales, 0);
        for (int tale = 1; tale <= kTales; ++tale) CalculateStars(tale);

        if (start.developerMode) {
            const std::vector<int> noStars = {0, 0, 0};
            for (int level = 1; level <= 15; ++level) SaveLevel(1, level, 1, noStars, 0, 0);
            for (int tale = 2; tale <= 4; ++tale) {
                for (int level = 1; level <= kRecordLevels; ++level) {
                    SaveLevel(tale, level, 1, noStars, 0, 0);
                }
            }
            for (int tale = 2; tale <= kTales; ++tale) SetTale(tale);
        }
    });
}

void Progress::Clear(const StartValues& start) {
    spdlog::info("Progress Cleared");

    Store& store = TheStore();
    // One unit: the tale flags must survive even a crash between the wipe and their return.
    Atomically(store, [&] {
        std::array<bool, kTales> opened{};
        for (int tale = 1; tale <= kTales; ++tale) opened[tale - 1] = GetTale(tale);
        store.DeleteAll();
        Init(start);
        for (int tale = 1; tale <= kTales; ++tale) {
            if (opened[tale - 1]) SetTale(tale);
        }
    });
}

// Tale 1 is always open and has no flag: it is neither read nor written.
bool Progress::GetTale(int tale) {
    return tale != 1 && ReadFlag(Key("tale", tale));
}

void Progress::SetTale(int tale) {
    if (tale != 1) WriteFlag(Key("tale", tale), true);
}

bool Progress::GetAward(int award) {
    return ReadFlag(Key("award", award));
}
void Progress::SetAward(int award) {
    WriteFlag(Key("award", award), true);
}

void Progress::InitStage(int tale) {
    Store& store = TheStore();
    for (int level = 1; level <= kRecordLevels; ++level) {
        store.SetInt(Key(tale, kOpen, level), level == 1 ? 1 : 0);
        for (std::string_view star : kStar) store.SetInt(Key(tale, star, level), 0);
        store.SetInt(Key(tale, kBestScore, level), 0);
    }
}

void Progress::SaveLevel(int tale, int level, int open, const std::vector<int>& stars,
                         int bestScore, int coins) {
    assert(stars.size() >= kStar.size() && "SaveLevel needs one entry per star slot");
    Store& store = TheStore();
    Atomically(store, [&] {
        // Opens the next level even past the end of the tale: the level list counts that
        // flag to know the whole tale has been played.
        store.SetInt(Key(tale, kOpen, level + 1), open);
        for (size_t k = 0; k < kStar.size(); ++k) {
            const Key key(tale, kStar[k], level);
            if (store.GetInt(key) != 1) store.SetInt(key, k < stars.size() ? stars[k] : 0);
        }
        const Key scoreKey(tale, kBestScore, level);
        if (store.GetInt(scoreKey) < bestScore) store.SetInt(scoreKey, bestScore);
        const Key coinsKey(tale, kCoins, level);
        if (store.GetInt(coinsKey) < coins) store.SetInt(coinsKey, coins);
    });
    for (int t = 1; t <= kTales; ++t) CalculateStars(t);
}

int Progress::LoadLevel(int tale, int level, const std::string& query) {
    std::string_view slot;
    IntRange range = kFlag;
    if (query == "open") {
        if (level == 0) return 1;
        slot = kOpen;
    } else if (query == "star1") {
        slot = kStar[0];
    } else if (query == "star2") {
        slot = kStar[1];
    } else if (query == "star3") {
        slot = kStar[2];
    } else if (query == "score") {
        slot = kBestScore;
        range = kCount;
    } else if (query == "coins") {
        slot = kCoins;
        range = kCount;
    } else {
        return 0;
    }
    return ReadInt(TheStore(), Key(tale, slot, level), range);
}

void Progress::CalculateStars(int tale) {
    assert(tale >= 1 && tale <= kTales);
    if (tale < 1 || tale > kTales) return;
    Store& store = TheStore();
    int sum = 0;
    for (int level = 1; level <= kRecordLevels; ++level) {
        for (std::string_view star : kStar) sum += ReadInt(store, Key(tale, star, level), kFlag);
    }
    if (totalStars.size() < static_cast<size_t>(kTales)) totalStars.resize(kTales, 0);
    totalStars[tale - 1] = sum;
}

int Progress::TotalStars(int tale) {
    assert(tale >= 0 && tale <= kTales);
    if (tale == 0) return std::accumulate(totalStars.begin(), totalStars.end(), 0);
    if (tale < 1 || static_cast<size_t>(tale) > totalStars.size()) return 0;
    return totalStars[tale - 1];
}

int Progress::AvailableLevel(int tale) {
    int open = 0;
    for (int level = 1; level <= kAvailableScan; ++level) {
        if (LoadLevel(tale, level, "open") == 1) ++open;
    }
    return open;
}

void Progress::OpenStage(int tale, int levels) {
    if (levels <= 0) return;
    Store& store = TheStore();
    // Not needed for consistency, but one commit instead of one per key.
    store.Transaction([&] {
        for (int level = 1; level <= levels; ++level) {
            store.SetInt(Key(tale, kOpen, level), 1);
            for (std::string_view star : kStar) store.SetInt(Key(tale, star, level), 1);
            store.SetInt(Key(tale, kBestScore, level), 0);
        }
    });
}

void Progress::OpenAllProgress() {
    TheStore().Transaction([] {
        OpenStage(1, 15);
        for (int tale = 2; tale <= kTales; ++tale) OpenStage(tale, kRecordLevels);
    });
}

}  // namespace wr
