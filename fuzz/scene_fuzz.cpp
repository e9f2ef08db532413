// The scene loader on any text: a scene file goes through the bounded JSON reader, then the
// loader builds it (prefabs from the game's assets) and the game wakes it, then unloads it.
#include "FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static wr::fuzz::Game game(WR_ASSETS_DIR);
    const std::string text = wr::fuzz::Text(data, size);
    wr::fuzz::LoadAndUnload(game, "Fuzz",
                            [&] { return wr::Resources::ParseJson(text, "Fuzz.json"); });
    return 0;
}
