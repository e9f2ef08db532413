#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "progress/Progress.h"
#include "progress/RecordingStore.h"

namespace wr::test {

/// One level's record as the queries of Progress::LoadLevel see it.
struct LevelRecord {
    int open = 0;
    int star1 = 0;
    int star2 = 0;
    int star3 = 0;
    int score = 0;
    int coins = 0;
    bool operator==(const LevelRecord&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const LevelRecord& r) {
    return out << "{open " << r.open << ", stars " << r.star1 << r.star2 << r.star3 << ", score "
               << r.score << ", coins " << r.coins << "}";
}

inline LevelRecord ReadLevel(int tale, int level) {
    return {Progress::LoadLevel(tale, level, "open"),  Progress::LoadLevel(tale, level, "star1"),
            Progress::LoadLevel(tale, level, "star2"), Progress::LoadLevel(tale, level, "star3"),
            Progress::LoadLevel(tale, level, "score"), Progress::LoadLevel(tale, level, "coins")};
}

inline std::string Describe(const StoreCache::Value* value) {
    if (value == nullptr) return "(missing)";
    if (const auto* number = std::get_if<int32_t>(value)) return std::to_string(*number);
    return '"' + std::get<std::string>(*value) + '"';
}

/// The keys whose values differ between two stores, "key: before -> after", at most `limit`
/// of them; empty when the stores are equal.
inline std::string Differences(const StoreCache::Map& before, const StoreCache::Map& after,
                               int limit = 10) {
    std::string out;
    int shown = 0;
    auto note = [&](const std::string& key) {
        if (shown++ < limit) {
            const auto b = before.find(key);
            const auto a = after.find(key);
            out += key + ": " + Describe(b == before.end() ? nullptr : &b->second) + " -> " +
                   Describe(a == after.end() ? nullptr : &a->second) + "\n";
        }
    };
    for (const auto& [key, value] : before) {
        const auto it = after.find(key);
        if (it == after.end() || it->second != value) note(key);
    }
    for (const auto& [key, value] : after) {
        if (!before.contains(key)) note(key);
    }
    if (shown > limit) out += "... " + std::to_string(shown - limit) + " more\n";
    return out;
}

/// A headless game whose store records its writes; `start` gives new players 5 energy points
/// and 3 boosters, as the game manager does. Progress's class-wide state is reset around each
/// test.
class ProgressTest : public ::testing::Test {
  protected:
    static constexpr int kStartEnergy = 5;
    static constexpr int kStartBoosters = 3;

    ProgressTest() : resources(DefaultAssetsDir()), runtime(clock, store, resources) {
        ResetClassState();
    }
    ~ProgressTest() override { ResetClassState(); }

    static void ResetClassState() {
        Progress::totalStars.clear();
        Progress::coins = Progress::energy = Progress::alarmy = 0;
        Progress::time.clear();
        Progress::time0.clear();
        Progress::time2.clear();
        Progress::reportedKeys.clear();
    }

    /// Winning a level as the win screen records it.
    static void Win(int tale, int level, std::vector<int> stars, int reward) {
        Progress::SaveLevel(tale, level, 1, stars, 0, reward);
    }

    VirtualClock clock;
    RecordingStore store;
    Resources resources;
    Runtime runtime;
    /// What Init and Clear seed; a test may switch developer mode on.
    Progress::StartValues start{kStartEnergy, kStartBoosters, false};
};

}  // namespace wr::test
