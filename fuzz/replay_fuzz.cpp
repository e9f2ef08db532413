// Replays on any text: what parses writes back as text that parses to the same replay.
#include <cstdlib>

#include "FuzzGame.h"
#include "devtools/Replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wr::Replay replay;
    try {
        replay = wr::Replay::Parse(wr::Resources::ParseJson(wr::fuzz::Text(data, size), "r.json"),
                                   "r.json");
    } catch (const wr::SceneError&) {
        return 0;
    } catch (const wr::ReplayError&) {
        return 0;
    }
    const wr::Replay again =
        wr::Replay::Parse(wr::Resources::ParseJson(replay.ToText(), "again.json"), "again.json");
    if (!(again == replay)) std::abort();
    return 0;
}
