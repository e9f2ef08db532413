// Power cuts at every write, truncation and sync of a run of the store: after each cut
// everything not synced is thrown away and the store reopened. Every confirmed write must be
// there, every transaction whole, and the file must open as a sound store.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"
#include "store/PowerCutVfs.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace wr {
namespace {

constexpr int kSteps = 160;
/// Every key the run writes, so that a state can be read back whole.
const std::vector<std::string> kKeys = {"a", "b", "c", "s", "k0", "k1", "k2", "k3", "after"};

/// Step `i` (from 1, so no key is ever written 0 and a missing key reads like none) of the
/// run: single writes, transactions of three keys, text, a wipe inside a transaction and
/// checkpoints, mixed.
void Step(Store& store, int i) {
    if (i % 5 == 0) {
        store.Transaction([&] {
            for (const char* key : {"a", "b", "c"}) store.SetInt(key, i);
        });
    } else if (i % 13 == 9) {
        store.Transaction([&] {
            store.DeleteAll();
            store.SetInt("after", i);
        });
    } else if (i % 7 == 3) {
        store.SetString("s", "text " + std::to_string(i));
    } else if (i % 11 == 5) {
        store.Maintain();
    } else {
        store.SetInt("k" + std::to_string(i % 4), i);
    }
}

/// What the store holds, key by key ("" for none).
std::string Read(Store& store) {
    std::string state;
    for (const std::string& key : kKeys) {
        const int number = store.GetInt(key);
        state += key + "=" + (number != 0 ? std::to_string(number) : store.GetString(key)) + " ";
    }
    return state;
}

/// The states after each step, from the empty store (index 0) on.
std::vector<std::string> Snapshots() {
    MemoryStore store;
    std::vector<std::string> states = {Read(store)};
    for (int i = 1; i <= kSteps; ++i) {
        Step(store, i);
        states.push_back(Read(store));
    }
    return states;
}

TEST(PowerLoss, ConfirmedWritesSurviveAndEveryTransactionIsWholeAtEveryCutPoint) {
    const std::vector<std::string> states = Snapshots();
    testing::LogCapture log;  // the stopped machine's failures are logged, as they should be
    testing::PowerCutVfs vfs;

    long total = 0;
    {
        testing::TempDir dir;
        auto store = SqliteStore::Open(dir.Path() / "w.db", "cut");
        for (int i = 1; i <= kSteps; ++i) Step(*store, i);
        store.reset();
        total = vfs.operations();
        vfs.CutPower((dir.Path() / "w.db").string());
    }
    ASSERT_GE(total, 500) << "too few cut points";

    for (long cut = 0; cut < total; ++cut) {
        SCOPED_TRACE("cut before operation " + std::to_string(cut));
        testing::TempDir dir;
        const fs::path file = dir.Path() / "w.db";
        vfs.StopAt(cut);
        int confirmed = 0;  // the steps known to be on disk when the machine stopped
        {
            auto store = SqliteStore::Open(file, "cut");
            for (int i = 1; i <= kSteps && !vfs.stopped(); ++i) {
                Step(*store, i);
                if (!vfs.stopped() && store->UnsavedWrites() == 0 && !store->Problem())
                    confirmed = i;
            }
        }
        vfs.CutPower(file.string());

        auto reopened = SqliteStore::Open(file, "cut");
        EXPECT_TRUE(reopened->IsPersistent());
        EXPECT_FALSE(reopened->Problem()) << reopened->Problem().detail;
        EXPECT_FALSE(fs::exists(file.string() + ".corrupt-cut"));
        // Some state from the last confirmed step on: a commit synced just as the machine
        // stopped may be there too, but never half of one.
        const std::string seen = Read(*reopened);
        bool whole = false;
        for (size_t k = static_cast<size_t>(confirmed); k < states.size() && !whole; ++k)
            whole = states[k] == seen;
        ASSERT_TRUE(whole) << "confirmed step " << confirmed << ", found " << seen
                           << "\nexpected at least " << states[static_cast<size_t>(confirmed)];
    }
}

}  // namespace
}  // namespace wr
