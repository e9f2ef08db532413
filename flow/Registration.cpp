/*
 * Declares the flow components to the registry, so that scene files can create them, fill their
 * fields and call their methods by name. It holds no state and runs no game logic: each block adds
 * one type, lists the members the scene may set and the operations it may call, and gives bounds
 * for many of the numbers. Screens build on Menu's entry through Inherits. Members missing from a
 * block are filled by code at run time or keep their defaults.
 */
#include "flow/Registration.h"

#include "flow/CurtainDemo.h"
#include "flow/GameManager.h"
#include "flow/InformMenu.h"
#include "flow/MainMenu.h"
#include "flow/Menu.h"
#include "flow/MenuManager.h"
#include "flow/Preloader.h"
#include "flow/PreloaderScript.h"
#include "flow/ProcessingMenu.h"
#include "flow/QuitMenu.h"
#include "flow/ResetMenu.h"
#include "flow/SaveNotice.h"
#include "flow/Shutter.h"
#include "platform/anim/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Text.h"

namespace wr {

// Callers look operations up by these strings, as MenuManager does with "BT_Back" and "BT_Right",
// where a name that is not found shows up only as a log line at run time. Treat a changed string
// as a change to the scenes as well.
void RegisterFlowTypes(ComponentRegistry& registry) {
    // Added ahead of the screens that name it in Inherits; keep that order. Show and Hide are
    // virtual, so a call through these member pointers still reaches the screen's own version.
    registry.Add<Menu>("Menu")
        .Field("onScene", &Menu::onScene)
        .Op("Show", &Menu::Show)
        .Op("Hide", &Menu::Hide);

    // These pointers are the scene's wiring, separate from the `screens` map that Awake builds
    // from object names. A screen may be in one and not the other: GetScreen looks only at the
    // map, ShowMainMenu only at its pointer.
    registry.Add<MenuManager>("MenuManager")
        .Field("canvas", &MenuManager::canvas)
        .Field("mainMenu", &MenuManager::mainMenu)
        .Field("settingsMenu", &MenuManager::settingsMenu)
        .Field("gameSettingsMenu", &MenuManager::gameSettingsMenu)
        .Field("creditsMenu", &MenuManager::creditsMenu)
        .Field("winMenu", &MenuManager::winMenu)
        .Field("stageMenu", &MenuManager::stageMenu)
        .Field("quitMenu", &MenuManager::quitMenu)
        .Field("resetMenu", &MenuManager::resetMenu)
        .Field("levels1Menu", &MenuManager::levels1Menu)
        .Field("levels2Menu", &MenuManager::levels2Menu)
        .Field("levels3Menu", &MenuManager::levels3Menu)
        .Field("levels4Menu", &MenuManager::levels4Menu)
        .Field("levels5Menu", &MenuManager::levels5Menu)
        .Field("shopMenu", &MenuManager::shopMenu)
        .Field("informMenu", &MenuManager::informMenu)
        .Field("HUDMenu", &MenuManager::HUDMenu)
        .Field("energyMenu", &MenuManager::energyMenu)
        .Field("boostersMenu", &MenuManager::boostersMenu)
        .Field("newBoostersMenu", &MenuManager::newBoostersMenu)
        .Field("gameMenu", &MenuManager::gameMenu)
        .Field("cartoonMenu", &MenuManager::cartoonMenu)
        .Field("pauseMenu", &MenuManager::pauseMenu)
        .Field("rateMenu", &MenuManager::rateMenu)
        .Field("awardsMenu", &MenuManager::awardsMenu)
        .Field("feedbackMenu", &MenuManager::feedbackMenu)
        .Field("notificationMenu", &MenuManager::notificationMenu)
        .Field("askMenu", &MenuManager::askMenu)
        .Field("debugMenu", &MenuManager::debugMenu)
        .Field("deductEnergyMenu", &MenuManager::deductEnergyMenu)
        .Field("addItemsMenu", &MenuManager::addItemsMenu)
        .Field("unblockTaleMenu", &MenuManager::unblockTaleMenu)
        .Field("processingMenu", &MenuManager::processingMenu)
        .Field("skipLevelMenu", &MenuManager::skipLevelMenu)
        .Field("shutter", &MenuManager::shutter)
        .Field("awardGUI", &MenuManager::awardGUI)
        .Op("ShowMainMenu", &MenuManager::ShowMainMenu)
        .Op("GoToNextStage", &MenuManager::GoToNextStage);

    // The casts choose the overloads without arguments, since an operation needs one definite
    // method. The overloads that take a callback, as used by BT_Play, are reached from code.
    registry.Add<Shutter>("Shutter")
        .Field("startStateIsHidden", &Shutter::startStateIsHidden)
        .Field("timeToShow", &Shutter::timeToShow, Range::Seconds)
        .Field("timeToHide", &Shutter::timeToHide, Range::Seconds)
        .Field("logo", &Shutter::logo)
        .Field("isShowLogo", &Shutter::isShowLogo)
        .Field("textField", &Shutter::textField)
        .Field("bg", &Shutter::bg)
        .Op("Show", static_cast<void (Shutter::*)()>(&Shutter::Show))
        .Op("Hide", static_cast<void (Shutter::*)()>(&Shutter::Hide));

    // A_Hide is listed beside the button because, in the pattern described at Menu, the end of the
    // closing animation calls it.
    registry.Add<InformMenu>("InformMenu")
        .Inherits<Menu>()
        .Field("ani", &InformMenu::ani)
        .Field("info", &InformMenu::info)
        .Field("buttonOk", &InformMenu::buttonOk)
        .Op("Show", &InformMenu::Show)
        .Op("BT_Close", &InformMenu::BT_Close)
        .Op("A_Hide", &InformMenu::A_Hide);

    // Takes nothing from Menu and offers no operations; the scene only sets its dialog.
    registry.Add<SaveNotice>("SaveNotice").Field("dialog", &SaveNotice::dialog);

    // Hide and A_Hide belong together: the first sets the animator's "state" to 1, and without the
    // second the overlay would stay switched on after the animation.
    registry.Add<ProcessingMenu>("ProcessingMenu")
        .Inherits<Menu>()
        .Field("ani", &ProcessingMenu::ani)
        .Field("processingText", &ProcessingMenu::processingText)
        .Op("Show", &ProcessingMenu::Show)
        .Op("Hide", &ProcessingMenu::Hide)
        .Op("ManualUpdate", &ProcessingMenu::ManualUpdate)
        .Op("A_Hide", &ProcessingMenu::A_Hide);

    // Both durations use the same range as the curtain's own times.
    registry.Add<CurtainDemo>("CurtainDemo")
        .Field("shutter", &CurtainDemo::shutter)
        .Field("openSeconds", &CurtainDemo::openSeconds, Range::Seconds)
        .Field("closedSeconds", &CurtainDemo::closedSeconds, Range::Seconds);

    // The ranges differ in their lower bound. Prices, starsForOpenStage and countOfStartBoosters
    // may be 0, while pack sizes, countOfEnergy and the time fields start at 1: a price of 0 is
    // within bounds, a pack of 0 boosters is not. currentStage, on which GetLevelMenu depends, is
    // not listed, so it is not set through this entry.
    registry.Add<GameManager>("GameManager")
        .Field("version", &GameManager::version)
        .Field("scaleOfScreen", &GameManager::scaleOfScreen)
        .Field("debugMode", &GameManager::debugMode)
        .Field("starsForOpenStage", &GameManager::starsForOpenStage, Range{0, 405})
        .Field("countOfStartBoosters", &GameManager::countOfStartBoosters, Range{0, 99})
        .Field("countOfBoosters_Pack1", &GameManager::countOfBoosters_Pack1, Range{1, 99})
        .Field("countOfBoosters_Pack2", &GameManager::countOfBoosters_Pack2, Range{1, 99})
        .Field("price_countOfBoosters_Pack1", &GameManager::price_countOfBoosters_Pack1,
               Range{0, 10000})
        .Field("price_countOfBoosters_Pack2", &GameManager::price_countOfBoosters_Pack2,
               Range{0, 10000})
        .Field("countOfEnergy", &GameManager::countOfEnergy, Range{1, 99})
        .Field("timeToRestoreEnergy", &GameManager::timeToRestoreEnergy, Range{1, 1440})
        .Field("timeAdsVideo", &GameManager::timeAdsVideo, Range{1, 10080})
        .Field("timeAdsCoins", &GameManager::timeAdsCoins, Range{1, 10080})
        .Field("packOfFreeCoins", &GameManager::packOfFreeCoins, Range{1, 1000})
        .Field("priceOfEnergy", &GameManager::priceOfEnergy, Range{0, 10000})
        .Field("priceOfUnlockStage", &GameManager::priceOfUnlockStage, Range{0, 10000})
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

    // `ani` is absent because Awake takes it from the same object, and isLoaded because the
    // loading methods set it. The splash animation's events call Load, FinishLoading and Desrtoy,
    // so the odd spelling of the last one has to match on both sides.
    registry.Add<Preloader>("Preloader")
        .Field("sceneToLoad", &Preloader::sceneToLoad)
        .Field("text", &Preloader::text)
        .Op("ChangeResolution", &Preloader::ChangeResolution)
        .Op("SetQuality", &Preloader::SetQuality)
        .Op("Load", &Preloader::Load)
        .Op("FinishLoading", &Preloader::FinishLoading)
        .Op("Desrtoy", &Preloader::Desrtoy);

    // No operations are needed: Start sets the whole sequence going by itself.
    registry.Add<PreloaderScript>("PreloaderScript")
        .Field("bg", &PreloaderScript::bg)
        .Field("dots", &PreloaderScript::dots)
        .Field("loading", &PreloaderScript::loading)
        .Field("time", &PreloaderScript::time, Range::Seconds);

    // The gesture's two counters are not listed, so a scene cannot preset them and they begin at
    // 0. sh_BT_Play is missing too, as BT_Play reaches it directly or through the curtain's
    // callback. Unlike onQuit below, this menu's events are not fields, so their subscribers
    // attach in code.
    registry.Add<MainMenu>("MainMenu")
        .Inherits<Menu>()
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

    // onQuit is a field so that the scene can wire what has to happen before the game quits; BT_Ok
    // fires it ahead of the quit request.
    registry.Add<QuitMenu>("QuitMenu")
        .Inherits<Menu>()
        .Field("ani", &QuitMenu::ani)
        .Field("onQuit", &QuitMenu::onQuit)
        .Op("Show", &QuitMenu::Show)
        .Op("BT_Ok", &QuitMenu::BT_Ok)
        .Op("BT_Close", &QuitMenu::BT_Close)
        .Op("A_Hide", &QuitMenu::A_Hide);

    // Shaped like the quit dialog's entry, but with ManualUpdate and without an event for the
    // scene to wire.
    registry.Add<ResetMenu>("ResetMenu")
        .Inherits<Menu>()
        .Field("ani", &ResetMenu::ani)
        .Op("Show", &ResetMenu::Show)
        .Op("BT_Ok", &ResetMenu::BT_Ok)
        .Op("BT_Close", &ResetMenu::BT_Close)
        .Op("ManualUpdate", &ResetMenu::ManualUpdate)
        .Op("A_Hide", &ResetMenu::A_Hide);
}

}  // namespace wr
