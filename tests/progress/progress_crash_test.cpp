// The multi-key updates of Progress are all-or-nothing: a power cut at any of their writes
// leaves the store exactly as it was before, and the update then runs cleanly on that store.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "progress/ProgressFixture.h"

namespace wr::test {
namespace {

struct Update {
    const char* name;
    /// Builds the store the update starts from, from an empty store; may change the starting
    /// values the update then runs with.
    std::function<void(Progress::StartValues&)> prepare;
    std::function<void(const Progress::StartValues&)> run;
};

void Played(Progress::StartValues& start) {
    Progress::Init(start);
    Progress::SetCoins(40);
    Progress::SetEnergy(2);
    Progress::SetTale(3);
    Progress::SetTale(5);
    Progress::SetAward(4);
    Progress::SaveLevel(1, 1, 1, {1, 1, 1}, 0, 6);
    Progress::SaveLevel(1, 2, 1, {1, 0, 0}, 0, 2);
    Progress::SaveLevel(3, 9, 1, {0, 1, 0}, 3, 2);
}

const std::vector<Update>& Updates() {
    static const std::vector<Update> updates = {
        {"first run", [](Progress::StartValues&) {}, Progress::Init},
        {"first run in developer mode",
         [](Progress::StartValues& start) { start.developerMode = true; }, Progress::Init},
        {"later start in developer mode",
         [](Progress::StartValues& start) {
             Played(start);
             start.developerMode = true;
         },
         Progress::Init},
        {"reset", Played, Progress::Clear},
        {"better result", Played,
         [](const Progress::StartValues&) {
             Progress::SaveLevel(1, 2, 1, {1, 1, 1}, 5, 6);
         }},
        {"last level of tale 1", Played,
         [](const Progress::StartValues&) {
             Progress::SaveLevel(1, 15, 1, {0, 1, 1}, 0, 4);
         }},
    };
    return updates;
}

/// The writes at which to cut the power: the first few (the first run's "started" alone), the
/// last two (the reset's restored tale flags) and a spread between.
std::vector<long> CutPoints(long writes) {
    std::set<long> points = {1, 2, 3, 15, writes - 1, writes};
    for (int i = 1; i < 8; ++i) points.insert(writes * i / 8);
    std::erase_if(points, [&](long k) { return k < 1 || k > writes; });
    return {points.begin(), points.end()};
}

std::vector<int> Totals() {
    std::vector<int> totals;
    for (int tale = 0; tale <= 5; ++tale) totals.push_back(Progress::TotalStars(tale));
    return totals;
}

class ProgressCrashTest : public ProgressTest {
  protected:
    void Prepare(const Update& update) {
        store.DeleteAll();
        ResetClassState();
        start.developerMode = false;
        update.prepare(start);
        store.ForgetLog();
    }
};

TEST_F(ProgressCrashTest, EveryWriteOfAnUpdateIsInsideATransaction) {
    for (const Update& update : Updates()) {
        SCOPED_TRACE(update.name);
        Prepare(update);
        update.run(start);
        ASSERT_FALSE(store.Log().empty());
        for (const auto& write : store.Log()) {
            ASSERT_GE(write.depth, 1) << "'" << write.key << "' written outside a transaction";
        }
    }
}

TEST_F(ProgressCrashTest, APowerCutAtAnyWriteLeavesTheStoreAsItWas) {
    for (const Update& update : Updates()) {
        SCOPED_TRACE(update.name);
        Prepare(update);
        const StoreCache::Map before = store.Entries();
        const std::vector<int> totalsBefore = Totals();
        update.run(start);
        const StoreCache::Map after = store.Entries();
        const std::vector<int> totalsAfter = Totals();
        const long writes = static_cast<long>(store.Log().size());

        for (long cut : CutPoints(writes)) {
            SCOPED_TRACE("power cut at write " + std::to_string(cut) + " of " +
                         std::to_string(writes));
            Prepare(update);
            store.CutPowerAtWrite(cut);
            EXPECT_THROW(update.run(start), PowerCut);
            ASSERT_EQ(Differences(before, store.Entries()), "");
            ASSERT_EQ(Totals(), totalsBefore) << "the totals follow the store back";

            // The next start finds the old store and does the whole update.
            update.run(start);
            ASSERT_EQ(Differences(after, store.Entries()), "");
            ASSERT_EQ(Totals(), totalsAfter);
        }
    }
}

TEST_F(ProgressCrashTest, APowerCutDuringResetKeepsTheTaleFlags) {
    Played(start);
    // Cut at the last write: the flags are restored after everything else has been rewritten.
    store.ForgetLog();
    Progress::Clear(start);
    const long writes = static_cast<long>(store.Log().size());
    ASSERT_EQ(store.Log().back().key, "tale5");

    Prepare({"reset", Played, [](const Progress::StartValues&) {}});
    store.CutPowerAtWrite(writes);
    EXPECT_THROW(Progress::Clear(start), PowerCut);
    EXPECT_TRUE(Progress::GetTale(3));
    EXPECT_TRUE(Progress::GetTale(5));
    EXPECT_EQ(Progress::Coins(), 40) << "nothing of the reset happened";
}

}  // namespace
}  // namespace wr::test
