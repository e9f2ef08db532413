// The saved counters and flags of Progress: first-run seeding, later starts, the properties'
// rules for flags and amounts, developer mode and the reset.

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <barrier>
#include <climits>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/MemoryStore.h"
#include "progress/ProgressFixture.h"
#include "support/LogCapture.h"

namespace wr::test {
namespace {

// Describe works on a pointer and writes text in quotes, so a stored empty text gives time=""
// while a stored zero gives rated=0. The two kinds can therefore not pass for each other in a
// comparison.
std::string Entry(const std::string& key, const StoreCache::Value& value) {
    return key + "=" + Describe(&value);
}

/// Every write of a first-run Init, in order, as "key=value".
std::vector<std::string> FirstRunWrites(int energy, int boosters) {
    // The list is compared as a whole, so the order here is part of the rule. No tale1, coins or
    // award key appears in it, because a first run must not write them.
    std::vector<std::string> writes = {"started=1",
                                       "rated=0",
                                       "rated_s=0",
                                       "energy=" + std::to_string(energy),
                                       "alarmy=" + std::to_string(boosters),
                                       "isAlarmyAvailable=0",
                                       "tale2=0",
                                       "tale3=0",
                                       "tale4=0",
                                       "tale5=0",
                                       "time=\"\"",
                                       "time0=\"\"",
                                       "time2=\"\"",
                                       "notification=0"};
    // Appends five entries to writes. For example record(2, 1, 1) gives stage_2_openLevel1=1, then
    // star1, star2, star3 and bestScore of the same level with 0.
    auto record = [&](int tale, int level, int open) {
        const std::string suffix = "Level" + std::to_string(level) + "=";
        const std::string stage = "stage_" + std::to_string(tale) + "_";
        writes.push_back(stage + "open" + suffix + std::to_string(open));
        for (const char* slot : {"star1", "star2", "star3", "bestScore"}) {
            writes.push_back(stage + slot + suffix + "0");
        }
    };
    // Five tales of 30 levels with five writes each make 750 entries. Only level 1 of a tale
    // starts open.
    for (int tale = 1; tale <= 5; ++tale) {
        for (int level = 1; level <= 30; ++level) record(tale, level, level == 1 ? 1 : 0);
    }
    // Tales 2 to 4 get closed records for 15 further levels, 225 more entries, which brings the
    // list to 14 + 750 + 225 = 989. This is the range that later starts close again, and tales 1
    // and 5 have no part in it.
    for (int tale = 2; tale <= 4; ++tale) {
        for (int level = 31; level <= 45; ++level) record(tale, level, 0);
    }
    return writes;
}

// Goes through the log instead of Entries(), since a map holds one value per key and would lose
// both the order of the writes and a key written twice.
std::vector<std::string> LoggedWrites(const RecordingStore& store) {
    std::vector<std::string> writes;
    for (const auto& write : store.Log()) writes.push_back(Entry(write.key, write.value));
    return writes;
}

TEST_F(ProgressTest, FirstRunSeedsAnEmptyStore) {
    wr::testing::LogCapture log;
    Progress::Init(start);

    EXPECT_EQ(store.GetInt("started"), 1);
    EXPECT_EQ(store.GetInt("energy"), kStartEnergy);
    EXPECT_EQ(store.GetInt("alarmy"), kStartBoosters);
    EXPECT_EQ(Progress::Coins(), 0);
    EXPECT_FALSE(store.Entries().contains("coins")) << "candies are not seeded";
    for (int tale = 1; tale <= 5; ++tale) {
        SCOPED_TRACE("tale " + std::to_string(tale));
        EXPECT_EQ(Progress::LoadLevel(tale, 1, "open"), 1);
        // The range runs well past the seeded levels on purpose: tale 1 has no record from level
        // 31 on and tale 2 none from 46 on, and a missing record must read as closed too.
        for (int level = 2; level <= 100; ++level) {
            ASSERT_EQ(Progress::LoadLevel(tale, level, "open"), 0) << "level " << level;
        }
        EXPECT_EQ(Progress::AvailableLevel(tale), 1);
        EXPECT_EQ(Progress::TotalStars(tale), 0);
    }
    // The parentheses matter: they make five zeros, one per tale, where braces would make a vector
    // of the two numbers 5 and 0.
    EXPECT_EQ(Progress::totalStars, std::vector<int>(5, 0));
    EXPECT_EQ(log.Lines("info"), std::vector<std::string>{"Init Start Progress"});
}

TEST_F(ProgressTest, FirstRunWritesTheSeedInOrderAndInOneTransaction) {
    Progress::Init(start);

    // Compares values and order together, so a seed key that is added, dropped or moved in Init
    // needs the same change in FirstRunWrites.
    EXPECT_EQ(LoggedWrites(store), FirstRunWrites(kStartEnergy, kStartBoosters));
    for (const auto& write : store.Log()) {
        ASSERT_GE(write.depth, 1) << write.key << " was written outside a transaction";
    }
}

// Fills a seeded store with values unlike the seed, runs Init a second time and compares the whole
// store with a hand-made expectation, so an unexpected write to any key shows up.
TEST_F(ProgressTest, LaterStartsKeepEverythingButTheLevelsPastTheEnd) {
    Progress::Init(start);
    Progress::SetCoins(40);
    Progress::SetEnergy(2);
    Progress::SetAlarmy(7);
    Progress::SetIsAlarmyAvailable(true);
    Progress::SetRated(true);
    Progress::SetRatedSkiped(4);
    Progress::SetNotification(3);
    Progress::SetTime("2026-12-23 06:47:00");
    Progress::SetTime0("2026-12-23 07:00:00");
    Progress::SetTale(3);
    Progress::SetAward(12);
    // Two stars in tale 1. The win also opens level 5, which counts in the number of open levels
    // checked below.
    Win(1, 4, {1, 1, 0}, 4);
    // Winning the last regular level of tale 2 opens level 31, which the next Init has to close
    // again.
    Win(2, 30, {1, 0, 1}, 6);
    store.SetInt("music", 1);
    // Records under levels 31..45 that earlier versions may have left in every tale.
    for (int tale = 1; tale <= 5; ++tale) {
        for (int level = 31; level <= 45; ++level) {
            store.SetInt("stage_" + std::to_string(tale) + "_openLevel" + std::to_string(level), 1);
            store.SetInt("stage_" + std::to_string(tale) + "_star2Level" + std::to_string(level),
                         1);
            store.SetInt(
                "stage_" + std::to_string(tale) + "_bestScoreLevel" + std::to_string(level), 9);
        }
    }
    // Taken after the last change to the store and before the second Init, so whatever differs
    // later was done by that Init.
    const StoreCache::Map before = store.Entries();

    wr::testing::LogCapture log;
    // Emptying the totals makes the second Init compute them from the store; left in place, the
    // old numbers could pass the check below without any work.
    Progress::totalStars.clear();
    Progress::Init(start);

    // The expectation is the old store with five slots set to 0 in levels 31 to 45 of tales 2 to
    // 4. Differences gives an empty text when both maps agree.
    StoreCache::Map after = before;
    for (int tale = 2; tale <= 4; ++tale) {
        for (int level = 31; level <= 45; ++level) {
            for (const char* slot : {"open", "star1", "star2", "star3", "bestScore"}) {
                after["stage_" + std::to_string(tale) + "_" + slot + "Level" +
                      std::to_string(level)] = 0;
            }
        }
    }
    EXPECT_EQ(Differences(after, store.Entries()), "");
    // AvailableLevel counts open levels: 1 and 5, plus the fifteen opened by hand above.
    EXPECT_EQ(Progress::AvailableLevel(1), 2 + 15) << "tale 1 keeps its levels 31..45";
    EXPECT_EQ(Progress::AvailableLevel(2), 1) << "level 31 of tale 2 closed again";
    EXPECT_EQ(Progress::AvailableLevel(5), 1 + 15) << "tale 5 keeps its levels 31..45";
    // The fifteen star2 values in levels 31 to 45 of tale 1 stay in the store but do not count, so
    // its total is 2 and not 17.
    EXPECT_EQ(Progress::totalStars, (std::vector<int>{2, 2, 0, 0, 0}));
    // A first run logs "Init Start Progress", so an empty list shows that no seeding ran.
    EXPECT_TRUE(log.Lines("info").empty());
}

// Init decides by whether started is zero, not by whether it is one. The missing energy and level
// keys prove that nothing was seeded, and the odd value itself is left as it was.
TEST_F(ProgressTest, AnyStartedValueButZeroCountsAsSeeded) {
    for (int started : {1, 2, -1}) {
        SCOPED_TRACE("started = " + std::to_string(started));
        store.DeleteAll();
        store.SetInt("started", started);
        Progress::Init(start);
        EXPECT_EQ(store.GetInt("started"), started);
        EXPECT_FALSE(store.Entries().contains("energy"));
        EXPECT_FALSE(store.Entries().contains("stage_1_openLevel1"));
    }
}

TEST_F(ProgressTest, InitWithNoStartValuesStartsFromNothing) {
    Progress::Init({});

    EXPECT_EQ(store.GetInt("started"), 1);
    EXPECT_EQ(store.GetInt("energy"), 0);
    EXPECT_EQ(store.GetInt("alarmy"), 0);
    // The zero read above has to be a stored one, so the key itself is looked up.
    EXPECT_TRUE(store.Entries().contains("energy"));
    EXPECT_FALSE(Progress::GetTale(2)) << "no developer mode";
}

TEST_F(ProgressTest, TaleOneHasNoFlag) {
    // The text passed in becomes the failure message, since the same check runs at several stages
    // of the test.
    auto check = [](const char* when) { EXPECT_FALSE(Progress::GetTale(1)) << when; };
    check("empty store");
    Progress::Init(start);
    check("after the first run");
    store.SetInt("tale1", 1);
    check("with a stray tale1 key");
    Progress::SetTale(1);
    EXPECT_EQ(store.GetInt("tale1"), 1) << "SetTale(1) writes nothing";
    // With the stray key holding 1, a write of 1 would leave no trace, so the call is repeated on
    // an empty store, where a write would create the key.
    store.DeleteAll();
    Progress::SetTale(1);
    EXPECT_FALSE(store.Entries().contains("tale1"));
    start.developerMode = true;
    Progress::Init(start);
    check("after developer mode");
    Progress::OpenAllProgress();
    check("after opening everything");
    Progress::Clear(start);
    check("after a reset");
}

// One flag as the tests see it: the name labels a failure, the key reaches the stored value
// directly and read goes through Progress.
struct FlagCase {
    const char* name;
    const char* key;
    std::function<bool()> read;
};

const std::vector<FlagCase>& FlagCases() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<FlagCase> cases = {
        {"isAlarmyAvailable", "isAlarmyAvailable", [] { return Progress::IsAlarmyAvailable(); }},
        {"rated", "rated", [] { return Progress::Rated(); }},
        {"tale2", "tale2", [] { return Progress::GetTale(2); }},
        {"tale5", "tale5", [] { return Progress::GetTale(5); }},
        {"award1", "award1", [] { return Progress::GetAward(1); }},
        {"award12", "award12", [] { return Progress::GetAward(12); }},
    };
    return cases;
}

TEST_F(ProgressTest, FlagsAreSetOnlyWhenTheyHoldOne) {
    for (const FlagCase& flag : FlagCases()) {
        SCOPED_TRACE(flag.name);
        store.DeleteAll();
        EXPECT_FALSE(flag.read()) << "missing";
        // These values tell a comparison with 1 apart from a test for non-zero, which would accept
        // 2, -1, 11 and INT_MAX.
        for (int stored : {0, 2, -1, 11, INT_MAX}) {
            store.SetInt(flag.key, stored);
            EXPECT_FALSE(flag.read()) << "stored " << stored;
        }
        store.SetInt(flag.key, 1);
        EXPECT_TRUE(flag.read());
        // Replaces the number under the same key by a text. The kind counts as well as the
        // content, so the text "1" is not a set flag.
        store.SetString(flag.key, "1");
        EXPECT_FALSE(flag.read()) << "stored as text";
    }
}

TEST_F(ProgressTest, FlagSettersWriteOneOrZero) {
    struct Case {
        const char* key;
        std::function<void(bool)> write;
    };
    const std::vector<Case> cases = {
        {"isAlarmyAvailable", [](bool v) { Progress::SetIsAlarmyAvailable(v); }},
        {"rated", [](bool v) { Progress::SetRated(v); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        c.write(true);
        EXPECT_EQ(store.GetInt(c.key), 1);
        c.write(false);
        EXPECT_EQ(store.GetInt(c.key), 0);
    }
    // SetTale and SetAward take only an index and no bool, so through them a flag can be set but
    // not taken back.
    Progress::SetTale(4);
    EXPECT_EQ(store.GetInt("tale4"), 1);
    Progress::SetAward(7);
    EXPECT_EQ(store.GetInt("award7"), 1);
    EXPECT_FALSE(store.Entries().contains("award1")) << "award flags are written one by one";
}

// Ties a key to its getter, its setter and the field of Progress behind them. The field is held by
// reference, so a check sees its present value and not a copy from when the table was built.
struct AmountCase {
    const char* key;
    std::function<int()> read;
    std::function<void(int)> write;
    int& field;
};

TEST_F(ProgressTest, AmountsIgnoreNegativeWrites) {
    const std::vector<AmountCase> cases = {
        {"coins", Progress::Coins, Progress::SetCoins, Progress::coins},
        {"energy", Progress::Energy, Progress::SetEnergy, Progress::energy},
        {"alarmy", Progress::Alarmy, Progress::SetAlarmy, Progress::alarmy},
    };
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(c.key);
        c.write(40);
        EXPECT_EQ(c.read(), 40);
        EXPECT_EQ(store.GetInt(c.key), 40);
        // The amount stays at 40 from the write above: a negative write is dropped whole, not
        // clamped to 0, and neither the store nor the field takes it.
        for (int negative : {-5, -1, INT_MIN}) {
            c.write(negative);
            EXPECT_EQ(c.read(), 40) << "after writing " << negative;
            EXPECT_EQ(c.field, 40);
        }
        // Zero is the lowest amount accepted, so the guard must reject values below 0 and not
        // those below 1.
        c.write(0);
        EXPECT_EQ(c.read(), 0) << "spending everything is allowed";
        c.write(INT_MAX);
        EXPECT_EQ(c.read(), INT_MAX);
        // The store is the authority: a read refreshes the field from it.
        store.SetInt(c.key, 13);
        // The read must come before the field check, because the direct write to the store does
        // not pass through Progress and leaves the field behind.
        EXPECT_EQ(c.read(), 13);
        EXPECT_EQ(c.field, 13);
    }
}

// Unlike the amounts above, these two take negative numbers as they come, down to INT_MIN.
TEST_F(ProgressTest, CountersAreStoredUnchanged) {
    const std::vector<std::pair<const char*, std::function<void(int)>>> writers = {
        {"rated_s", Progress::SetRatedSkiped}, {"notification", Progress::SetNotification}};
    const std::vector<std::function<int()>> readers = {Progress::RatedSkiped,
                                                       Progress::Notification};
    // Writers and readers are matched by position, so both lists must keep the same order.
    for (size_t i = 0; i < writers.size(); ++i) {
        SCOPED_TRACE(writers[i].first);
        for (int value : {3, 0, -3, INT_MIN}) {
            writers[i].second(value);
            EXPECT_EQ(store.GetInt(writers[i].first), value);
            EXPECT_EQ(readers[i](), value);
        }
    }
}

TEST_F(ProgressTest, TimerStartsAreStoredAsText) {
    struct Case {
        const char* key;
        std::function<std::string()> read;
        std::function<void(const std::string&)> write;
        std::string& field;
    };
    const std::vector<Case> cases = {
        {"time", Progress::Time, Progress::SetTime, Progress::time},
        {"time0", Progress::Time0, Progress::SetTime0, Progress::time0},
        {"time2", Progress::Time2, Progress::SetTime2, Progress::time2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.read(), "");
        c.write("2026-12-23 06:47:00");
        EXPECT_EQ(store.GetString(c.key), "2026-12-23 06:47:00");
        EXPECT_EQ(c.field, "2026-12-23 06:47:00");
        // A second date format goes straight into the store and must come back letter for letter:
        // the getter neither parses nor rewrites the text.
        store.SetString(c.key, "12/24/2026 8:00:00 AM");
        EXPECT_EQ(c.read(), "12/24/2026 8:00:00 AM");
        EXPECT_EQ(c.field, "12/24/2026 8:00:00 AM");
        c.write("");
        EXPECT_EQ(c.read(), "") << "a stopped timer";
        // Stopping a timer stores an empty text and does not remove the key.
        EXPECT_TRUE(store.Entries().contains(c.key));
    }
}

TEST_F(ProgressTest, DeveloperModeOpensTalesOneToFourAndKeepsStars) {
    Progress::Init(start);
    Win(2, 3, {1, 0, 1}, 4);
    Win(5, 1, {1, 1, 1}, 6);
    Progress::SetCoins(25);
    start.developerMode = true;
    Progress::Init(start);

    EXPECT_EQ(Progress::AvailableLevel(1), 16) << "levels 1..15 and the flag after the last";
    for (int tale = 2; tale <= 4; ++tale) {
        SCOPED_TRACE("tale " + std::to_string(tale));
        // One more than the 30 regular levels. Init also closes levels 31 to 45 of these tales, so
        // that closing must not undo what developer mode opens.
        EXPECT_EQ(Progress::AvailableLevel(tale), 31);
        // The loop includes tale 5: its flag is set as well, although its levels are not opened.
        for (int tale2 = 2; tale2 <= 5; ++tale2) EXPECT_TRUE(Progress::GetTale(tale2));
    }
    EXPECT_EQ(Progress::AvailableLevel(5), 2) << "level 2 of tale 5 was won open, no more";
    // Winning level 3 opens level 4 but not level 3 itself, so the leading 1 comes from developer
    // mode, while the stars and the best score of 4 are those of the win.
    EXPECT_EQ(ReadLevel(2, 3), (LevelRecord{1, 1, 0, 1, 0, 4}));
    EXPECT_EQ(Progress::totalStars, (std::vector<int>{0, 2, 0, 0, 3}));
    EXPECT_EQ(Progress::Coins(), 25);
    EXPECT_EQ(store.GetInt("stage_1_coinsLevel1"), 0);
}

TEST_F(ProgressTest, ClearKeepsOnlyTheTaleFlags) {
    Progress::Init(start);
    Progress::SetTale(3);
    Progress::SetTale(5);
    Progress::SetCoins(40);
    Progress::SetEnergy(1);
    Progress::SetAlarmy(9);
    Progress::SetRated(true);
    Progress::SetAward(2);
    Progress::SetTime("2026-12-23 06:47:00");
    Win(1, 1, {1, 1, 1}, 6);
    Win(3, 7, {1, 0, 0}, 2);
    store.SetInt("music", 1);
    store.SetString("lang", "de");

    // Capturing starts here so that the line logged by the first Init above is not among those
    // compared.
    wr::testing::LogCapture log;
    Progress::Clear(start);

    EXPECT_EQ(log.Lines("info"),
              (std::vector<std::string>{"Progress Cleared", "Init Start Progress"}));
    EXPECT_TRUE(Progress::GetTale(3));
    EXPECT_TRUE(Progress::GetTale(5));
    EXPECT_FALSE(Progress::GetTale(2));
    EXPECT_FALSE(Progress::GetTale(4));
    EXPECT_EQ(Progress::Coins(), 0);
    EXPECT_EQ(Progress::Energy(), kStartEnergy);
    EXPECT_EQ(Progress::Alarmy(), kStartBoosters);
    EXPECT_FALSE(Progress::Rated());
    EXPECT_FALSE(Progress::GetAward(2));
    EXPECT_EQ(Progress::Time(), "");
    EXPECT_EQ(ReadLevel(1, 1), (LevelRecord{1, 0, 0, 0, 0, 0}));
    // Winning level 1 had opened level 2, and the reset closes it again.
    EXPECT_EQ(ReadLevel(1, 2), LevelRecord{});
    EXPECT_EQ(ReadLevel(3, 7), LevelRecord{});
    EXPECT_EQ(Progress::TotalStars(0), 0);
    EXPECT_FALSE(store.Entries().contains("music")) << "other subsystems' keys go too";
    EXPECT_FALSE(store.Entries().contains("lang"));

    // Apart from the kept flags, the store is exactly a fresh first run.
    StoreCache::Map fresh = store.Entries();
    // The two kept flags are set back to the seeded 0 in a copy, so that the rest can be compared
    // with a first run that never had them.
    fresh["tale3"] = 0;
    fresh["tale5"] = 0;
    RecordingStore reference;
    {
        // Progress takes no store as an argument, so it is this second Runtime that makes Init
        // write to reference. The braces end it before the comparison.
        Runtime other(clock, reference, resources);
        Progress::Init(start);
    }
    EXPECT_EQ(Differences(reference.Entries(), fresh), "");
}

// Clear has to pick up the flag before it wipes the store and restore it after the new seeding,
// which is why both tale2 and started hold 1 at the end.
TEST_F(ProgressTest, ClearNeedsNothingButTheStore) {
    Progress::Init(start);
    Progress::SetTale(2);
    Progress::Clear(start);
    EXPECT_TRUE(Progress::GetTale(2));
    EXPECT_EQ(store.GetInt("started"), 1);
}

TEST(ProgressThreads, EachThreadKeepsItsOwnGame) {
    // Two games side by side, as the solver runs them: each sees its own store and totals,
    // even while the other is half-way through.
    std::barrier bothSeeded(2);
    // Runs in both threads with its own clock, store, resources and runtime as locals. Results go
    // out through pointers to separate array elements, so they need no lock.
    auto game = [&](int energy, int level, std::vector<int> stars, int* total, int* seeded) {
        VirtualClock clock;
        MemoryStore store;
        Resources resources(DefaultAssetsDir());
        Runtime runtime(clock, store, resources);
        Progress::Init({.energy = energy});
        Progress::SaveLevel(1, level, 1, stars, 0, 2);
        // Neither thread reads before both have saved. With shared state the later save would then
        // show in both results, whichever thread came first.
        bothSeeded.arrive_and_wait();
        *total = Progress::TotalStars(0);
        *seeded = Progress::Energy();
        Progress::totalStars.clear();
    };
    // No game here ends with -1, so a result that was never written fails the checks.
    int totals[2] = {-1, -1};
    int energies[2] = {-1, -1};
    // The log is made before any thread logs, as the game's start makes it: its registry is a
    // static of the uninstrumented spdlog library, whose guard ThreadSanitizer cannot see.
    spdlog::default_logger_raw();
    std::thread first(game, 5, 1, std::vector<int>{1, 1, 1}, &totals[0], &energies[0]);
    std::thread second(game, 9, 2, std::vector<int>{1, 0, 0}, &totals[1], &energies[1]);
    // Both joins must come before the checks, as the threads write into the local arrays and use
    // the barrier by reference.
    first.join();
    second.join();
    EXPECT_EQ(totals[0], 3);
    EXPECT_EQ(totals[1], 1);
    EXPECT_EQ(energies[0], 5);
    EXPECT_EQ(energies[1], 9);
}

}  // namespace
}  // namespace wr::test
