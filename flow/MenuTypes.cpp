/*
 * Makes a small set of flow components known to scene files. Each Add ties a type to its name in
 * the file, Field and Custom map keys to members, and Op gives a method a name by which it can be
 * called. Menu is added first and its entry is handed to the screens that inherit from it, so
 * their own entries state what they add or override. Durations go through ReadSeconds, which
 * reports negative values.
 */
#include "flow/MenuTypes.h"

#include "flow/CurtainDemo.h"
#include "flow/InformMenu.h"
#include "flow/Menu.h"
#include "flow/MenuManager.h"
#include "flow/ProcessingMenu.h"
#include "flow/Shutter.h"
#include "platform/anim/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace wr {

namespace {

void ReadSeconds(float& out, const Json& j, LoadContext& ctx) {
    FieldCodec<float>::Read(j, out, ctx);
    if (out < 0) ctx.Fail("seconds must be 0 or more");
}

}  // namespace

// The strings are the contract with scene files and with callers by name. Renaming a C++ member
// leaves them alone, while changing a string breaks whatever still uses the old one.
void RegisterMenuTypes(ComponentRegistry& registry) {
    registry.Add<Menu>("Menu")
        .Field("onScene", &Menu::onScene)
        .Op("Show", &Menu::Show)
        .Op("Hide", &Menu::Hide);
    // Must follow the Add above, since it fetches the entry made there. The reference is used
    // again after other types have been added, so it relies on the registry keeping that entry in
    // place.
    const ComponentTypeInfo& menu = registry.Get<Menu>();

    // The `screens` map is not scene data: Awake fills it from the live objects. A screen pointer
    // that the scene leaves out stays null, which is why users of these fields test them first.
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

    // Show and Hide are overloaded, so the casts pick the versions without arguments; a bare
    // member address would be ambiguous.
    registry.Add<Shutter>("Shutter")
        .Field("startStateIsHidden", &Shutter::startStateIsHidden)
        .Custom("timeToShow", [](Shutter& s, const Json& j,
                                 LoadContext& ctx) { ReadSeconds(s.timeToShow, j, ctx); })
        .Custom("timeToHide", [](Shutter& s, const Json& j,
                                 LoadContext& ctx) { ReadSeconds(s.timeToHide, j, ctx); })
        .Field("logo", &Shutter::logo)
        .Field("isShowLogo", &Shutter::isShowLogo)
        .Field("textField", &Shutter::textField)
        .Field("bg", &Shutter::bg)
        .Op("Show", static_cast<void (Shutter::*)()>(&Shutter::Show))
        .Op("Hide", static_cast<void (Shutter::*)()>(&Shutter::Hide));

    registry.Add<InformMenu>("InformMenu")
        .Inherits(menu)
        .Field("ani", &InformMenu::ani)
        .Field("info", &InformMenu::info)
        .Field("buttonOk", &InformMenu::buttonOk)
        .Op("Show", &InformMenu::Show)
        .Op("BT_Close", &InformMenu::BT_Close)
        .Op("A_Hide", &InformMenu::A_Hide);

    // Hide only starts the closing animation when there is one to play, and A_Hide then switches
    // the overlay off, so both need a name here.
    registry.Add<ProcessingMenu>("ProcessingMenu")
        .Inherits(menu)
        .Field("ani", &ProcessingMenu::ani)
        .Field("processingText", &ProcessingMenu::processingText)
        .Op("Show", &ProcessingMenu::Show)
        .Op("Hide", &ProcessingMenu::Hide)
        .Op("ManualUpdate", &ProcessingMenu::ManualUpdate)
        .Op("A_Hide", &ProcessingMenu::A_Hide);

    registry.Add<CurtainDemo>("CurtainDemo")
        .Field("shutter", &CurtainDemo::shutter)
        .Custom("openSeconds", [](CurtainDemo& d, const Json& j,
                                  LoadContext& ctx) { ReadSeconds(d.openSeconds, j, ctx); })
        .Custom("closedSeconds", [](CurtainDemo& d, const Json& j, LoadContext& ctx) {
            ReadSeconds(d.closedSeconds, j, ctx);
        });
}

}  // namespace wr
