// The level file loader on any text: the bounded reader and the object bound, then the scene
// loader builds what passed.
#include "FuzzGame.h"
#include "devtools/LevelFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static wr::fuzz::Game game(WR_ASSETS_DIR);
    const std::string text = wr::fuzz::Text(data, size);
    wr::fuzz::LoadAndUnload(game, "Level_Fuzz",
                            [&] { return wr::LevelFile::Parse(text, "Level_Fuzz.json"); });
    return 0;
}
