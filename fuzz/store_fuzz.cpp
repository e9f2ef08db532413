// The store's reads on any file: the bytes become the store's database file, which is opened
// (moved aside when it is not a sound store of ours), and every kind of progress value is read
// through Progress, then a level result written. The seed is a store a real first run made.
#include <string>

#include "FuzzGame.h"
#include "platform/store/SqliteStore.h"
#include "progress/Progress.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static wr::fuzz::Game game(WR_ASSETS_DIR);
    const std::filesystem::path folder = wr::fuzz::ScratchDir() / "store";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "wobbleroot.db";
    wr::fuzz::WriteFile(file, wr::fuzz::Text(data, size));

    auto store = wr::SqliteStore::Open(file, "fuzz");
    wr::Runtime runtime(game.clock, *store, game.resources);
    wr::Progress::reportedKeys.clear();
    wr::Progress::totalStars.clear();
    wr::Progress::SetCoins(wr::Progress::Coins() + 1);
    wr::Progress::Energy();
    wr::Progress::Alarmy();
    wr::Progress::RatedSkiped();
    wr::Progress::Notification();
    wr::Progress::Time();
    wr::Progress::SaveLevel(1, 2, 1, {1, 0, 1}, 10, 3);
    for (const char* query : {"open", "star1", "star2", "star3", "score", "coins"})
        wr::Progress::LoadLevel(1, 3, query);
    wr::Progress::TotalStars(0);
    wr::Progress::AvailableLevel(2);
    store->GetString("lang");
    return 0;
}
