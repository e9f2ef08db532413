// The localisation file on any text: the manager loads it at creation, chooses a language and
// answers texts.
#include "FuzzGame.h"
#include "i18n/LocalisationManager.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static wr::fuzz::Game game(wr::fuzz::ScratchDir());
    // The registry is global and outlives each input, so the static initialiser adds the type on
    // the first call only.
    static const bool registered = [] {
        wr::ComponentRegistry::Global().Add<wr::LocalisationManager>("LocalisationManager");
        return true;
    }();
    (void)registered;
    wr::fuzz::WriteFile(wr::fuzz::ScratchDir() / "text" / "localisation.json",
                        wr::fuzz::Text(data, size));
    wr::Scene& scene = game.runtime.scenes().CreateScene("L");
    scene.CreateObject("m")->AddComponent<wr::LocalisationManager>();
    // The ids differ in case and include an empty one; results are dropped, since only a crash
    // counts.
    for (const char* id : {"play", "Play", "", "Localisation"})
        wr::LocalisationManager::GetValue(id);
    wr::LocalisationManager::NextLangugage();
    // Repeats an earlier lookup after the language change.
    wr::LocalisationManager::GetValue("play");
    // The game is static, so the scene must go before the next input creates "L" again.
    game.runtime.scenes().UnloadAll();
    return 0;
}
