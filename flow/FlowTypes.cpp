/*
 * Binds string keys to the members of the flow components, so that fields can be read from data
 * and operations called by name. One chain of builder calls serves each type, with one rule of
 * order: the entry of Menu has to exist before MainMenu, QuitMenu and ResetMenu, which build on
 * it. The time of PreloaderScript is read by its own function so that its range can be checked.
 */
#include "flow/FlowTypes.h"

#include "flow/GameManager.h"
#include "flow/MainMenu.h"
#include "flow/Menu.h"
#include "flow/MenuTypes.h"
#include "flow/Preloader.h"
#include "flow/PreloaderScript.h"
#include "flow/QuitMenu.h"
#include "flow/ResetMenu.h"
#include "platform/anim/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Text.h"

namespace wr {

// The keys are plain strings, apart from the C++ names: renaming a member changes nothing for data
// that uses its key, while changing a key breaks the data and calls that ask for it. A misspelled
// member fails to compile; a misspelled key does not.
void RegisterFlowTypes(ComponentRegistry& registry) {
    // The play state (currentStage, currentLevel, inLevel, countOfRestarts) and the sh_ and t_
    // steps have no key here. The sh_ steps expect a closed curtain; by name they are reached
    // through ads_Next, ads_Restart and ads_Exit, which close it first.
    registry.Add<GameManager>("GameManager")
        .Field("version", &GameManager::version)
        .Field("scaleOfScreen", &GameManager::scaleOfScreen)
        .Field("debugMode", &GameManager::debugMode)
        .Field("starsForOpenStage", &GameManager::starsForOpenStage)
        .Field("countOfStartBoosters", &GameManager::countOfStartBoosters)
        .Field("countOfBoosters_Pack1", &GameManager::countOfBoosters_Pack1)
        .Field("countOfBoosters_Pack2", &GameManager::countOfBoosters_Pack2)
        .Field("price_countOfBoosters_Pack1", &GameManager::price_countOfBoosters_Pack1)
        .Field("price_countOfBoosters_Pack2", &GameManager::price_countOfBoosters_Pack2)
        .Field("countOfEnergy", &GameManager::countOfEnergy)
        .Field("timeToRestoreEnergy", &GameManager::timeToRestoreEnergy)
        .Field("timeAdsVideo", &GameManager::timeAdsVideo)
        .Field("timeAdsCoins", &GameManager::timeAdsCoins)
        .Field("packOfFreeCoins", &GameManager::packOfFreeCoins)
        .Field("priceOfEnergy", &GameManager::priceOfEnergy)
        .Field("priceOfUnlockStage", &GameManager::priceOfUnlockStage)
        .Field("mainCanvas", &GameManager::mainCanvas)
        .Op("SetActiveScene", &GameManager::SetActiveScene)
        .Op("LoadLevel", &GameManager::LoadLevel)
        .Op("LoadCartoon", &GameManager::LoadCartoon)
        .Op("StartLevelAfterCartoon", &GameManager::StartLevelAfterCartoon)
        .Op("ads_Next", &GameManager::ads_Next)
        .Op("ads_Restart", &GameManager::ads_Restart)
        .Op("ads_Exit", &GameManager::ads_Exit)
        .Op("RestartLevel", &GameManager::RestartLevel)
        .Op("NextLevel", &GameManager::NextLevel)
        .Op("ExitLevel", &GameManager::ExitLevel)
        .Op("SkipLevel", &GameManager::SkipLevel)
        .Op("NoVideo", &GameManager::NoVideo)
        .Op("ShowHalfShutter", &GameManager::ShowHalfShutter)
        .Op("HideHalfShutter", &GameManager::HideHalfShutter)
        .Op("DeductEnergy", &GameManager::DeductEnergy)
        .Op("SoundClick", &GameManager::SoundClick)
        .Op("PlayMusic", &GameManager::PlayMusic);

    // The key Desrtoy is spelled as the member is, so a caller by name has to use the same
    // letters.
    registry.Add<Preloader>("Preloader")
        .Field("sceneToLoad", &Preloader::sceneToLoad)
        .Field("text", &Preloader::text)
        .Op("ChangeResolution", &Preloader::ChangeResolution)
        .Op("SetQuality", &Preloader::SetQuality)
        .Op("Load", &Preloader::Load)
        .Op("FinishLoading", &Preloader::FinishLoading)
        .Op("Desrtoy", &Preloader::Desrtoy);

    registry.Add<PreloaderScript>("PreloaderScript")
        .Field("bg", &PreloaderScript::bg)
        .Field("dots", &PreloaderScript::dots)
        .Field("loading", &PreloaderScript::loading)
        .Custom("time", [](PreloaderScript& p, const Json& j, LoadContext& ctx) {
            // The value is stored before it is checked, so after a refusal p.time already holds
            // the negative number: -0.5 is reported, 0 passes.
            FieldCodec<float>::Read(j, p.time, ctx);
            if (p.time < 0) ctx.Fail("seconds must be 0 or more");
        });

    // The screens take over the fields and buttons of Menu, which the menu types declare.
    if (!registry.Find(typeid(Menu))) RegisterMenuTypes(registry);
    // The three Add chains that follow use this reference, so the registry has to keep its entries
    // in place while it grows.
    const ComponentTypeInfo& menu = registry.Get<Menu>();

    // Menu's keys come in through Inherits; the lines after it add what MainMenu declares and bind
    // Show to its own version.
    registry.Add<MainMenu>("MainMenu")
        .Inherits(menu)
        .Field("ani", &MainMenu::ani)
        .Field("trickButton", &MainMenu::trickButton)
        .Field("soundButton", &MainMenu::soundButton)
        .Field("trickFPS", &MainMenu::trickFPS)
        .Op("Show", &MainMenu::Show)
        .Op("BT_Play", &MainMenu::BT_Play)
        .Op("BT_Liderboard", &MainMenu::BT_Liderboard)
        .Op("BT_Awards", &MainMenu::BT_Awards)
        .Op("BT_RateMe", &MainMenu::BT_RateMe)
        .Op("BT_SocialPage", &MainMenu::BT_SocialPage)
        .Op("BT_MoreGames", &MainMenu::BT_MoreGames)
        .Op("BT_Credits", &MainMenu::BT_Credits)
        .Op("BT_Settings", &MainMenu::BT_Settings)
        .Op("BT_Ads", &MainMenu::BT_Ads)
        .Op("BT_Trick", &MainMenu::BT_Trick)
        .Op("PressTrick", &MainMenu::PressTrick)
        .Op("ManualUpdate", &MainMenu::ManualUpdate)
        .Op("A_Hide", &MainMenu::A_Hide);

    // BT_Ok, BT_Close and A_Hide are keys of ResetMenu too. Each type has its own entry, so the
    // same key runs different code depending on the component it is called on.
    registry.Add<QuitMenu>("QuitMenu")
        .Inherits(menu)
        .Field("ani", &QuitMenu::ani)
        .Op("Show", &QuitMenu::Show)
        .Op("BT_Ok", &QuitMenu::BT_Ok)
        .Op("BT_Close", &QuitMenu::BT_Close)
        .Op("A_Hide", &QuitMenu::A_Hide);

    registry.Add<ResetMenu>("ResetMenu")
        .Inherits(menu)
        .Field("ani", &ResetMenu::ani)
        .Op("Show", &ResetMenu::Show)
        .Op("BT_Ok", &ResetMenu::BT_Ok)
        .Op("BT_Close", &ResetMenu::BT_Close)
        .Op("ManualUpdate", &ResetMenu::ManualUpdate)
        .Op("A_Hide", &ResetMenu::A_Hide);
}

}  // namespace wr
