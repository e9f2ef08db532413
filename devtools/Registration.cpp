/*
 * Gives the ComponentRegistry string names for the developer tools' components, their data members
 * (Field) and their methods (Op). A static initializer at the end hands RegisterDevtoolsTypes to
 * the catalog, so it takes effect without a call from main. This needs the object file to be
 * linked in: a linker may leave it out of a static library when nothing refers to it.
 */
#include "devtools/Registration.h"

#include "devtools/DebugMenu.h"
#include "devtools/FrameRateCounter.h"
#include "devtools/PressHandler.h"
#include "devtools/Screenshoter.h"
#include "devtools/SettingsMenu.h"
#include "flow/Menu.h"
#include "game/GameCatalog.h"
#include "platform/anim/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace wr {

void RegisterDevtoolsTypes(ComponentRegistry& registry) {
    // The strings are independent of the C++ names: renaming a member leaves its string unchanged,
    // and changing a string affects whatever looks it up.
    registry.Add<DebugMenu>("DebugMenu")
        .Inherits<Menu>()
        .Field("fps", &DebugMenu::fps)
        .Op("BT_Ads", &DebugMenu::BT_Ads)
        .Op("BT_FPS", &DebugMenu::BT_FPS)
        .Op("BT_DisableMenu", &DebugMenu::BT_DisableMenu)
        .Op("BT_OpenLevels", &DebugMenu::BT_OpenLevels)
        .Op("BT_ClearProgress", &DebugMenu::BT_ClearProgress);

    // SL_sizeOfScreen is a field and SL_SizeOfScreen an op, told apart only by the case of one
    // letter. The ranges let quality be 0 but not fps, and hold scale between 0.1 and 1.
    registry.Add<SettingsMenu>("SettingsMenu")
        .Inherits<Menu>()
        .Field("ani", &SettingsMenu::ani)
        .Field("SL_quiality", &SettingsMenu::SL_quiality)
        .Field("SL_sizeOfScreen", &SettingsMenu::SL_sizeOfScreen)
        .Field("SL_currentFPS", &SettingsMenu::SL_currentFPS)
        .Field("progressClear", &SettingsMenu::progressClear)
        .Field("progressFill0", &SettingsMenu::progressFill0)
        .Field("progressFill3", &SettingsMenu::progressFill3)
        .Field("FPSCounter", &SettingsMenu::FPSCounter)
        .Field("qualityText", &SettingsMenu::qualityText)
        .Field("fpsText", &SettingsMenu::fpsText)
        .Field("scaleText", &SettingsMenu::scaleText)
        .Field("scale", &SettingsMenu::scale, Range{0.1f, 1})
        .Field("quality", &SettingsMenu::quality, Range::NonNegative)
        .Field("fps", &SettingsMenu::fps, Range::Positive)
        .Op("Show", &SettingsMenu::Show)
        .Op("ManualUpdate", &SettingsMenu::ManualUpdate)
        .Op("SL_Quality", &SettingsMenu::SL_Quality)
        .Op("SL_FPS", &SettingsMenu::SL_FPS)
        .Op("SL_SizeOfScreen", &SettingsMenu::SL_SizeOfScreen)
        .Op("BT_Close", &SettingsMenu::BT_Close)
        .Op("A_Hide", &SettingsMenu::A_Hide)
        .Op("BT_IDDQDID", &SettingsMenu::BT_IDDQDID)
        .Op("BT_FillProgress", &SettingsMenu::BT_FillProgress)
        .Op("BT_Counter", &SettingsMenu::BT_Counter);

    // PicturesCommand sets firstStage, lastStage and folder itself before calling Screenshot, so
    // that command does not depend on the values these fields held before.
    registry.Add<Screenshoter>("Screenshoter")
        .Field("count", &Screenshoter::count, Range::NonNegative)
        .Field("firstStage", &Screenshoter::firstStage, Range::Positive)
        .Field("lastStage", &Screenshoter::lastStage, Range::Positive)
        .Field("folder", &Screenshoter::folder)
        .Op("MakeScreenshot", &Screenshoter::MakeScreenshot)
        .Op("Screenshot", &Screenshoter::Screenshot);

    // The event is registered as a field so that listeners can be bound to it; OnPointerDown needs
    // no Op, as it overrides a PointerHandler method.
    registry.Add<PressHandler>("PressHandler").Field("OnPress", &PressHandler::OnPress);

    registry.Add<FrameRateCounter>("FrameRateCounter");
}

namespace {
/// Every program that links the game (the executable, the tests, the tools) registers these
/// with the catalog before main: this file is compiled into each of them (see CMakeLists.txt).
const bool kRegistered = (AddCatalogExtension(&RegisterDevtoolsTypes), true);
}  // namespace

}  // namespace wr
