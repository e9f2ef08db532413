/*
 * Registers six play screens: for each, the field keys a scene may set and the operations that may
 * be called by name. AddScreen creates the entry and hangs it under Menu; AddPrompt then adds the
 * rows that the two prompts have in common. RegisterPlayScreenTypes takes one screen after
 * another, and the entries go into the registry passed in, so no state is kept here.
 */
#include "screens/PlayScreenTypes.h"

#include <string>

#include "audio/SoundButton.h"
#include "flow/Menu.h"
#include "platform/anim/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "screens/FeedbackMenu.h"
#include "screens/GameMenu.h"
#include "screens/HUDMenu.h"
#include "screens/PauseMenu.h"
#include "screens/RateMenu.h"
#include "screens/SkipLevelMenu.h"

namespace wr {

namespace {

template <class T>
TypeBuilder<T> AddScreen(ComponentRegistry& registry, const std::string& name) {
    TypeBuilder<T> builder = registry.Add<T>(name);
    // Find gives null while Menu is unregistered; the screen is then still added, but without
    // Menu's rows and without an error. That is why Menu has to come first.
    if (const ComponentTypeInfo* menu = registry.Find(typeid(Menu))) builder.Inherits(*menu);
    return builder;
}

// Each prompt gets its own copy of these rows, since T is the concrete screen. T has to have every
// member named here, or the build fails.
template <class T>
void AddPrompt(TypeBuilder<T>& type) {
    type.Field("ani", &T::ani)
        .Custom("minutesBeforeAutoShow",
                [](T& prompt, const Json& j, LoadContext& ctx) {
                    // The value is stored first and checked after, so the check sees what was
                    // really read. -1 is reported; 0 passes and makes the automatic prompt due at
                    // once, as 0 times any countOfShows is 0.
                    FieldCodec<double>::Read(j, prompt.minutesBeforeAutoShow, ctx);
                    if (prompt.minutesBeforeAutoShow < 0) ctx.Fail("minutes must be 0 or more");
                })
        .Field("countOfShows", &T::countOfShows)
        .Op("ShowAuto", &T::ShowAuto)
        .Op("ResetTimer", &T::ResetTimer)
        .Op("CheckTimer", &T::CheckTimer)
        .Op("Show", &T::Show)
        .Op("A_Hide", &T::A_Hide);
}

}  // namespace

void RegisterPlayScreenTypes(ComponentRegistry& registry) {
    AddScreen<GameMenu>(registry, "GameMenu")
        .Field("ani", &GameMenu::ani)
        .Field("levelText", &GameMenu::levelText)
        .Field("iconTap", &GameMenu::iconTap)
        .Field("iconTapText", &GameMenu::iconTapText)
        .Field("iconCookie", &GameMenu::iconCookie)
        .Field("iconCookieUp", &GameMenu::iconCookieUp)
        .Field("iconCookieDown", &GameMenu::iconCookieDown)
        .Field("countOfBoosters", &GameMenu::countOfBoosters)
        .Field("skipButton", &GameMenu::skipButton)
        .Field("skipText", &GameMenu::skipText)
        .Field("restartButton", &GameMenu::restartButton)
        .Field("cookies", &GameMenu::cookies)
        .Op("Show", &GameMenu::Show)
        .Op("Hide", &GameMenu::Hide)
        .Op("A_Hide", &GameMenu::A_Hide)
        .Op("ManualUpdate", &GameMenu::ManualUpdate)
        .Op("ManualUpdateLevel", &GameMenu::ManualUpdateLevel)
        .Op("ManualUpdateCount", &GameMenu::ManualUpdateCount)
        .Op("ManualUpdateCookie", &GameMenu::ManualUpdateCookie)
        .Op("ShowAlarmy", &GameMenu::ShowAlarmy)
        .Op("BT_Pause", &GameMenu::BT_Pause)
        .Op("BT_Restart", &GameMenu::BT_Restart)
        .Op("BT_SkipLevel", &GameMenu::BT_SkipLevel)
        .Op("OsUpdate", &GameMenu::OsUpdate);

    AddScreen<PauseMenu>(registry, "PauseMenu")
        .Field("ani", &PauseMenu::ani)
        .Field("soundButton", &PauseMenu::soundButton)
        .Field("currentLevel", &PauseMenu::currentLevel)
        .Op("Show", &PauseMenu::Show)
        .Op("BT_Play", &PauseMenu::BT_Play)
        .Op("BT_Restart", &PauseMenu::BT_Restart)
        .Op("BT_Exit", &PauseMenu::BT_Exit)
        .Op("A_Hide", &PauseMenu::A_Hide);

    AddScreen<SkipLevelMenu>(registry, "SkipLevelMenu")
        .Field("ani", &SkipLevelMenu::ani)
        .Field("description", &SkipLevelMenu::description)
        .Field("buttonOk", &SkipLevelMenu::buttonOk)
        .Field("buttonCancel", &SkipLevelMenu::buttonCancel)
        .Op("Show", &SkipLevelMenu::Show)
        .Op("BT_Ok", &SkipLevelMenu::BT_Ok)
        .Op("BT_Close", &SkipLevelMenu::BT_Close)
        .Op("A_Hide", &SkipLevelMenu::A_Hide);

    AddScreen<HUDMenu>(registry, "HUDMenu")
        .Field("countOfEnergy", &HUDMenu::countOfEnergy)
        .Field("timerOfEnergy", &HUDMenu::timerOfEnergy)
        .Field("countOfStars", &HUDMenu::countOfStars)
        .Field("countOfCoins", &HUDMenu::countOfCoins)
        .Field("ani", &HUDMenu::ani)
        .Op("Show", &HUDMenu::Show)
        .Op("Hide", &HUDMenu::Hide)
        .Op("A_Hide", &HUDMenu::A_Hide)
        .Op("ManualUpdate", &HUDMenu::ManualUpdate)
        .Op("BT_AddEnergy", &HUDMenu::BT_AddEnergy)
        .Op("ManualUpdateCoins", &HUDMenu::ManualUpdateCoins)
        .Op("ManualUpdateEnergy", &HUDMenu::ManualUpdateEnergy);

    // Held in a variable because AddPrompt takes the builder by non-const reference, to which the
    // temporary from AddScreen cannot bind. The rows added afterwards go to the same type.
    auto rate = AddScreen<RateMenu>(registry, "RateMenu");
    AddPrompt(rate);
    rate.Op("BT_OK", &RateMenu::BT_OK).Op("BT_Close", &RateMenu::BT_Close);

    auto feedback = AddScreen<FeedbackMenu>(registry, "FeedbackMenu");
    AddPrompt(feedback);
    // Operation names are exact strings: BT_Ok here, but BT_OK for RateMenu.
    feedback.Field("question", &FeedbackMenu::question)
        .Op("ManualUpdate", &FeedbackMenu::ManualUpdate)
        .Op("BT_Ok", &FeedbackMenu::BT_Ok)
        .Op("BT_Never", &FeedbackMenu::BT_Never)
        .Op("BT_Close", &FeedbackMenu::BT_Close);
}

}  // namespace wr
