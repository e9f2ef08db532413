// The tuning table on any text, applied to a component with a field of every kind.
#include "FuzzGame.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Tuning.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static wr::fuzz::Game game(wr::fuzz::ScratchDir());
    static wr::fuzz::Probe* probe =
        game.runtime.scenes().CreateScene("T").CreateObject("p")->AddComponent<wr::fuzz::Probe>();
    wr::fuzz::WriteFile(wr::fuzz::ScratchDir() / "tuning.json", wr::fuzz::Text(data, size));
    // A new reader each time: the resources keep every document they have parsed.
    wr::Resources resources(wr::fuzz::ScratchDir());
    try {
        wr::Tuning::Apply(resources, "tuning.json", *probe);
    } catch (const wr::SceneError&) {
    }
    return 0;
}
