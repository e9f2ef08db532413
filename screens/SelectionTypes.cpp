/*
 * Describes the tale, level and cartoon components to the registry, so that scene data can set
 * their fields and call their operations by name. RegisterSelectionTypes fetches the Menu type
 * once and uses it as the base of the three full screens; the remaining types are added without
 * it. The two swipe controllers get their common members from one template, SwipeStripFields, and
 * then add their own. Numbers with a lower limit go through small readers that store the value,
 * test it and report a failure to the LoadContext.
 */
#include "screens/SelectionTypes.h"

#include <cassert>

#include "flow/Menu.h"
#include "platform/anim/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "screens/BToggle.h"
#include "screens/ButtonIntCall.h"
#include "screens/Cartoon.h"
#include "screens/CartoonDrift.h"
#include "screens/CartoonMenu.h"
#include "screens/LevelButton.h"
#include "screens/LevelsMenu.h"
#include "screens/PlateNew.h"
#include "screens/Stage.h"
#include "screens/StageMenu.h"
#include "screens/SwipeLevelsMenu.h"
#include "screens/SwipeStageMenu.h"
#include "screens/Typewriter.h"

namespace wr {

namespace {

// The message names no unit because this reader serves the coef factors as well as times and
// delays. Zero is accepted, and the value is stored before it is tested.
void ReadNonNegative(float& out, const Json& j, LoadContext& ctx) {
    FieldCodec<float>::Read(j, out, ctx);
    if (out < 0) ctx.Fail("must be 0 or more");
}

// Stricter than ReadNonNegative: 0 is reported too, and 1 is the smallest value accepted. It takes
// an int, so float fields that must be above zero need their own check.
void ReadPositive(int& out, const Json& j, LoadContext& ctx) {
    FieldCodec<int>::Read(j, out, ctx);
    if (out <= 0) ctx.Fail("must be above 0");
}

/// The fields and operations both swipe controllers share.
template <class T>
void SwipeStripFields(TypeBuilder<T>& type) {
    // The member pointers belong to SwipeStrip, so T has to derive from it. The Custom lambdas
    // take T itself, because the builder hands over the concrete component type. A member added to
    // this chain becomes available to both swipe controllers at once.
    type.Field("canSwipe", &SwipeStrip::canSwipe)
        .Field("canSwipeManual", &SwipeStrip::canSwipeManual)
        .Field("coefScreen", &SwipeStrip::coefScreen)
        .Custom("time",
                [](T& s, const Json& j, LoadContext& ctx) { ReadNonNegative(s.time, j, ctx); })
        .Custom("WW", [](T& s, const Json& j, LoadContext& ctx) { ReadPositive(s.WW, j, ctx); })
        .Field("countOfStages", &SwipeStrip::countOfStages)
        .Field("doTween", &SwipeStrip::doTween)
        .Field("BT_Right", &SwipeStrip::BT_Right)
        .Field("BT_Left", &SwipeStrip::BT_Left)
        .Field("menus", &SwipeStrip::menus)
        .Op("BT_Return", &SwipeStrip::BT_Return);
}

}  // namespace

void RegisterSelectionTypes(ComponentRegistry& registry) {
    // The assert documents the order of calls and disappears when NDEBUG is defined, so the caller
    // has to make sure that Menu is registered in those builds as well.
    assert(registry.Find(typeid(Menu)) && "RegisterMenuTypes runs first");
    // This reference is used again after many further Add calls, so it depends on the registry
    // keeping the Menu entry at the same address while types are added.
    const ComponentTypeInfo& menu = registry.Get<Menu>();

    registry.Add<BToggle>("BToggle")
        .Field("_isOn", &BToggle::_isOn)
        .Field("toggle", &BToggle::toggle);

    // Both numbers count from 1: a plate with stage 0 or level 0 is reported while loading,
    // whereas stage 1, level 1 is the lowest valid pair.
    registry.Add<PlateNew>("PlateNew")
        .Custom("stage",
                [](PlateNew& p, const Json& j, LoadContext& ctx) { ReadPositive(p.stage, j, ctx); })
        .Custom("level", [](PlateNew& p, const Json& j, LoadContext& ctx) {
            ReadPositive(p.level, j, ctx);
        });

    registry.Add<ButtonIntCall>("ButtonIntCall")
        .Field("target", &ButtonIntCall::target)
        .Field("operation", &ButtonIntCall::operation)
        .Field("value", &ButtonIntCall::value)
        .Op("Call", &ButtonIntCall::Call);

    registry.Add<Stage>("Stage")
        .Field("Header", &Stage::Header)
        .Field("countOfStars", &Stage::countOfStars)
        .Field("plateStars", &Stage::plateStars)
        .Field("locker", &Stage::locker)
        .Field("comingSoon", &Stage::comingSoon)
        .Field("comics", &Stage::comics)
        .Field("buttonShop", &Stage::buttonShop);

    // The swipe settings are listed by hand here, not through SwipeStripFields, although names
    // such as WW, time and canSwipe occur in both. A new limit or renamed string for one of them
    // has to be made in each place. coef and time may be 0 but WW may not; curToggle and
    // coefScreen get no range check at this point, so the code that uses them cannot assume one.
    registry.Add<StageMenu>("StageMenu")
        .Inherits(menu)
        .Field("ani", &StageMenu::ani)
        .Field("stageMenu", &StageMenu::stageMenu)
        .Field("leftButton", &StageMenu::leftButton)
        .Field("rightButton", &StageMenu::rightButton)
        .Field("toggles", &StageMenu::toggles)
        .Field("stages", &StageMenu::stages)
        .Custom("coef", [](StageMenu& m, const Json& j,
                           LoadContext& ctx) { ReadNonNegative(m.coef, j, ctx); })
        .Custom("time", [](StageMenu& m, const Json& j,
                           LoadContext& ctx) { ReadNonNegative(m.time, j, ctx); })
        .Field("curToggle", &StageMenu::curToggle)
        .Custom("WW",
                [](StageMenu& m, const Json& j, LoadContext& ctx) { ReadPositive(m.WW, j, ctx); })
        .Field("canSwipe", &StageMenu::canSwipe)
        .Field("canSwipeManual", &StageMenu::canSwipeManual)
        .Field("coefScreen", &StageMenu::coefScreen)
        .Field("canClickButton", &StageMenu::canClickButton)
        .Op("Show", &StageMenu::Show)
        .Op("ManualUpdate", &StageMenu::ManualUpdate)
        .Op("InitStages", &StageMenu::InitStages)
        .Op("CheckToggles", &StageMenu::CheckToggles)
        .Op("BT_Toggle", &StageMenu::BT_Toggle)
        .Op("BT_Left", &StageMenu::BT_Left)
        .Op("BT_Right", &StageMenu::BT_Right)
        .Op("MoveLeft", &StageMenu::MoveLeft)
        .Op("MoveRight", &StageMenu::MoveRight)
        .Op("BT_Return", &StageMenu::BT_Return)
        .Op("DoTween", &StageMenu::DoTween)
        .Op("BT_Stage", &StageMenu::BT_Stage)
        .Op("BT_Cartoon", &StageMenu::BT_Cartoon)
        .Op("t_StartCartoon", &StageMenu::t_StartCartoon)
        .Op("sh_BT_Stage", &StageMenu::sh_BT_Stage)
        .Op("BT_Back", &StageMenu::BT_Back)
        .Op("sh_BT_Back", &StageMenu::sh_BT_Back)
        .Op("BT_FirstSocialPage", &StageMenu::BT_FirstSocialPage)
        .Op("BT_SecondSocialPage", &StageMenu::BT_SecondSocialPage)
        .Op("BT_UnlockTale", &StageMenu::BT_UnlockTale)
        .Op("A_Hide", &StageMenu::A_Hide);

    // The builder is kept in a variable so that the shared members and then the controller's own
    // scriptMenu are added to the same type.
    auto swipeStage = registry.Add<SwipeStageMenu>("SwipeStageMenu");
    SwipeStripFields(swipeStage);
    swipeStage.Field("scriptMenu", &SwipeStageMenu::scriptMenu);

    // The rule of 1 or more that PlateNew applies does not extend to stage and numberOfLevel here,
    // as both are ordinary fields.
    registry.Add<LevelButton>("LevelButton")
        .Field("plateStars", &LevelButton::plateStars)
        .Field("levelText", &LevelButton::levelText)
        .Field("stage", &LevelButton::stage)
        .Field("star1", &LevelButton::star1)
        .Field("star2", &LevelButton::star2)
        .Field("star3", &LevelButton::star3)
        .Field("overText", &LevelButton::overText)
        .Field("numberOfLevel", &LevelButton::numberOfLevel)
        .Op("ManualUpdate", &LevelButton::ManualUpdate)
        .Op("BT_StartLevel", &LevelButton::BT_StartLevel)
        .Op("t_StartLevel", &LevelButton::t_StartLevel);

    // Repeats much of the StageMenu list with the same limits, so a change to the paging members
    // of one usually concerns the other. countOfLevels has its own limit: an empty level list,
    // written as 0, is reported while loading.
    registry.Add<LevelsMenu>("LevelsMenu")
        .Inherits(menu)
        .Field("ani", &LevelsMenu::ani)
        .Field("stage", &LevelsMenu::stage)
        .Field("levelsMenu", &LevelsMenu::levelsMenu)
        .Field("leftButton", &LevelsMenu::leftButton)
        .Field("rightButton", &LevelsMenu::rightButton)
        .Field("toggles", &LevelsMenu::toggles)
        .Field("levelPlates", &LevelsMenu::levelPlates)
        .Custom("countOfLevels", [](LevelsMenu& m, const Json& j,
                                    LoadContext& ctx) { ReadPositive(m.countOfLevels, j, ctx); })
        .Custom("coef", [](LevelsMenu& m, const Json& j,
                           LoadContext& ctx) { ReadNonNegative(m.coef, j, ctx); })
        .Custom("time", [](LevelsMenu& m, const Json& j,
                           LoadContext& ctx) { ReadNonNegative(m.time, j, ctx); })
        .Field("curToggle", &LevelsMenu::curToggle)
        .Custom("WW",
                [](LevelsMenu& m, const Json& j, LoadContext& ctx) { ReadPositive(m.WW, j, ctx); })
        .Field("canSwipe", &LevelsMenu::canSwipe)
        .Field("canSwipeManual", &LevelsMenu::canSwipeManual)
        .Field("coefScreen", &LevelsMenu::coefScreen)
        .Field("canClickButton", &LevelsMenu::canClickButton)
        .Op("Show", &LevelsMenu::Show)
        .Op("ManualUpdate", &LevelsMenu::ManualUpdate)
        .Op("InitLevelButtons", &LevelsMenu::InitLevelButtons)
        .Op("CheckToggles", &LevelsMenu::CheckToggles)
        .Op("BT_Toggle", &LevelsMenu::BT_Toggle)
        .Op("BT_Left", &LevelsMenu::BT_Left)
        .Op("BT_Right", &LevelsMenu::BT_Right)
        .Op("MoveLeft", &LevelsMenu::MoveLeft)
        .Op("MoveRight", &LevelsMenu::MoveRight)
        .Op("BT_Return", &LevelsMenu::BT_Return)
        .Op("DoTween", &LevelsMenu::DoTween)
        .Op("BT_Cartoon", &LevelsMenu::BT_Cartoon)
        .Op("t_StartCartoon", &LevelsMenu::t_StartCartoon)
        .Op("BT_Back", &LevelsMenu::BT_Back)
        .Op("sh_BT_Back", &LevelsMenu::sh_BT_Back)
        .Op("A_Hide", &LevelsMenu::A_Hide);

    // Same two steps as for SwipeStageMenu; scriptMenu stays out of the template because each
    // controller declares its own member of that name.
    auto swipeLevels = registry.Add<SwipeLevelsMenu>("SwipeLevelsMenu");
    SwipeStripFields(swipeLevels);
    swipeLevels.Field("scriptMenu", &SwipeLevelsMenu::scriptMenu);

    registry.Add<CartoonMenu>("CartoonMenu")
        .Inherits(menu)
        .Field("ani", &CartoonMenu::ani)
        .Field("tileName", &CartoonMenu::tileName)
        .Op("Show", &CartoonMenu::Show)
        .Op("ShowText", &CartoonMenu::ShowText)
        .Op("BT_Skip", &CartoonMenu::BT_Skip)
        .Op("A_Hide", &CartoonMenu::A_Hide);

    registry.Add<Typewriter>("Typewriter").Field("_timer", &Typewriter::_timer);

    // Unlike CartoonMenu above, Cartoon is not given Menu as its base, so it takes nothing from
    // that registration. It also offers no fields, only operations.
    registry.Add<Cartoon>("Cartoon")
        .Op("BT_Close", &Cartoon::BT_Close)
        .Op("ShowText", &Cartoon::ShowText);

    registry.Add<CartoonDrift>("CartoonDrift")
        .Field("offset", &CartoonDrift::offset)
        .Custom("period",
                [](CartoonDrift& d, const Json& j, LoadContext& ctx) {
                    // Checked in place because ReadPositive handles int only. A period of 0 is
                    // reported, while 0.1 passes; the delay below may be 0.
                    FieldCodec<float>::Read(j, d.period, ctx);
                    if (d.period <= 0) ctx.Fail("period must be above 0");
                })
        .Custom("delay", [](CartoonDrift& d, const Json& j, LoadContext& ctx) {
            ReadNonNegative(d.delay, j, ctx);
        });
}

}  // namespace wr
