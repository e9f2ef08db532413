/*
 * Builds the tables through which scene files reach the screen components. Each entry ties a type
 * name to its C++ class, field keys to data members and operation names to methods; Inherits links
 * a type to the rows of its base, so a derived table needs only what its class adds. Bases stand
 * above the types that inherit them, an order to keep when adding a screen. Menu is inherited here
 * but not added, so register it beforehand. Six of the screens also have a table in
 * RegisterPlayScreenTypes, so a change to one of those may be needed in both places.
 */
#include "screens/Registration.h"

#include <array>
#include <string_view>

#include "audio/SoundButton.h"
#include "flow/Menu.h"
#include "platform/anim/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/AddItemsMenu.h"
#include "screens/AwardGUI.h"
#include "screens/AwardInMenu.h"
#include "screens/AwardsMenu.h"
#include "screens/BT_Award.h"
#include "screens/BToggle.h"
#include "screens/BoostersMenu.h"
#include "screens/ButtonIntCall.h"
#include "screens/Cartoon.h"
#include "screens/CartoonDrift.h"
#include "screens/CartoonMenu.h"
#include "screens/Coin.h"
#include "screens/CoinsAnimation.h"
#include "screens/CreditsMenu.h"
#include "screens/CurrentVersion.h"
#include "screens/DeductEnergyMenu.h"
#include "screens/EnergyMenu.h"
#include "screens/FeedbackMenu.h"
#include "screens/Finale.h"
#include "screens/FinaleButton.h"
#include "screens/FinaleMenu.h"
#include "screens/GameMenu.h"
#include "screens/GameSettingsMenu.h"
#include "screens/HUDMenu.h"
#include "screens/HouseInterstitialMenu.h"
#include "screens/HouseRewardedMenu.h"
#include "screens/LevelButton.h"
#include "screens/LevelsMenu.h"
#include "screens/NewBoosterMenu.h"
#include "screens/NotificationMenu.h"
#include "screens/OfferMenu.h"
#include "screens/PagedMenu.h"
#include "screens/PauseMenu.h"
#include "screens/PlateNew.h"
#include "screens/PromptMenu.h"
#include "screens/RateMenu.h"
#include "screens/ShopMenu.h"
#include "screens/SkipLevelMenu.h"
#include "screens/Stage.h"
#include "screens/StageMenu.h"
#include "screens/SwipeLevelsMenu.h"
#include "screens/SwipeStageMenu.h"
#include "screens/SwipeStrip.h"
#include "screens/Typewriter.h"
#include "screens/UnlockTaleMenu.h"
#include "screens/WinMenu.h"

namespace wr {

namespace {

// The names that typeOfMenu of AddItemsMenu may take. The literals live as long as the program, so
// the views stay valid however long the registry keeps them.
constexpr std::array<std::string_view, 2> kAddItemsTypes{"Energy", "Candies"};
// The size is written out: a sixth name without raising the 5 does not compile, but raising it
// without adding a name compiles and leaves an empty view at the end.
constexpr std::array<std::string_view, 5> kUnlockTaleTypes{"Stage1", "Stage2", "Stage3", "Stage4",
                                                           "Stage5"};

}  // namespace

void RegisterScreenTypes(ComponentRegistry& registry) {
    // PagedMenu has pure virtual methods and cannot be created by itself, hence AddBase without a
    // name. WW must be positive because coefScreen is the screen width divided by it: 1080 pixels
    // over a WW of 720 gives 1.5. PagedMenu sets canSwipe and coefScreen anew on every activation
    // and time on every drag movement, so scene values for them last only until then. The
    // sh_BT_Back row points at a pure virtual method; a call through it reaches the override of
    // the actual screen.
    registry.AddBase<PagedMenu>()
        .Inherits<Menu>()
        .Field("leftButton", &PagedMenu::leftButton)
        .Field("rightButton", &PagedMenu::rightButton)
        .Field("toggles", &PagedMenu::toggles)
        .Field("coef", &PagedMenu::coef, Range::NonNegative)
        .Field("time", &PagedMenu::time, Range::Seconds)
        .Field("curToggle", &PagedMenu::curToggle)
        .Field("WW", &PagedMenu::WW, Range::Positive)
        .Field("canSwipe", &PagedMenu::canSwipe)
        .Field("canSwipeManual", &PagedMenu::canSwipeManual)
        .Field("coefScreen", &PagedMenu::coefScreen)
        .Field("canClickButton", &PagedMenu::canClickButton)
        .Op("CheckToggles", &PagedMenu::CheckToggles)
        .Op("BT_Toggle", &PagedMenu::BT_Toggle)
        .Op("BT_Left", &PagedMenu::BT_Left)
        .Op("MoveLeft", &PagedMenu::MoveLeft)
        .Op("MoveRight", &PagedMenu::MoveRight)
        .Op("BT_Return", &PagedMenu::BT_Return)
        .Op("DoTween", &PagedMenu::DoTween)
        .Op("BT_Back", &PagedMenu::BT_Back)
        .Op("sh_BT_Back", &PagedMenu::sh_BT_Back);

    // BT_Right, BT_Left and doTween are fields here, whereas PagedMenu has operations called
    // BT_Left and DoTween; keep the two apart when wiring a scene. There is no Inherits, so a
    // strip gets none of Menu's rows.
    registry.AddBase<SwipeStrip>()
        .Field("canSwipe", &SwipeStrip::canSwipe)
        .Field("canSwipeManual", &SwipeStrip::canSwipeManual)
        .Field("coefScreen", &SwipeStrip::coefScreen)
        .Field("time", &SwipeStrip::time, Range::Seconds)
        .Field("WW", &SwipeStrip::WW, Range::Positive)
        .Field("countOfStages", &SwipeStrip::countOfStages)
        .Field("doTween", &SwipeStrip::doTween)
        .Field("BT_Right", &SwipeStrip::BT_Right)
        .Field("BT_Left", &SwipeStrip::BT_Left)
        .Field("menus", &SwipeStrip::menus)
        .Op("BT_Return", &SwipeStrip::BT_Return);

    // CheckTimer is pure virtual, so this too is only a base, and the row runs the version of the
    // actual prompt. startTime, timerWorks and goToRateIt have no rows: they are state of the
    // running game, not scene data. countOfShows scales the first interval: starting at 2 with 3
    // minutes gives a first wait of 6, then 9.
    registry.AddBase<PromptMenu>()
        .Inherits<Menu>()
        .Field("ani", &PromptMenu::ani)
        .Field("minutesBeforeAutoShow", &PromptMenu::minutesBeforeAutoShow, Range::Minutes)
        .Field("countOfShows", &PromptMenu::countOfShows)
        .Op("ShowAuto", &PromptMenu::ShowAuto)
        .Op("ResetTimer", &PromptMenu::ResetTimer)
        .Op("CheckTimer", &PromptMenu::CheckTimer)
        .Op("A_Hide", &PromptMenu::A_Hide);

    // PagedMenu expects one of these on every object in its toggles, so a page dot made in a scene
    // needs this component.
    registry.Add<BToggle>("BToggle")
        .Field("_isOn", &BToggle::_isOn)
        .Field("toggle", &BToggle::toggle);

    // Tale 0 and level 0 are refused. A badge whose scene gives neither number keeps the class
    // defaults, tale 5 and level 2.
    registry.Add<PlateNew>("PlateNew")
        .Field("stage", &PlateNew::stage, Range::Positive)
        .Field("level", &PlateNew::level, Range::Positive);

    registry.Add<ButtonIntCall>("ButtonIntCall")
        .Field("target", &ButtonIntCall::target)
        .Field("operation", &ButtonIntCall::operation)
        .Field("value", &ButtonIntCall::value)
        .Field("text", &ButtonIntCall::text)
        .Op("Call", &ButtonIntCall::Call);

    // Fields only: a scene can fill a Stage but cannot call it by name. Operations such as
    // BT_Stage and BT_UnlockTale are in StageMenu's table.
    registry.Add<Stage>("Stage")
        .Field("Header", &Stage::Header)
        .Field("countOfStars", &Stage::countOfStars)
        .Field("plateStars", &Stage::plateStars)
        .Field("locker", &Stage::locker)
        .Field("comingSoon", &Stage::comingSoon)
        .Field("comics", &Stage::comics)
        .Field("buttonShop", &Stage::buttonShop)
        .Field("unlockPrice", &Stage::unlockPrice);

    // Inherits<PagedMenu> brings the arrow, dot, tween and back rows, and through PagedMenu those
    // of Menu. BT_Right has its own row because PagedMenu's table offers BT_Left and MoveRight but
    // no BT_Right, so a scene that wires the right arrow by that name depends on this one.
    registry.Add<StageMenu>("StageMenu")
        .Inherits<PagedMenu>()
        .Field("ani", &StageMenu::ani)
        .Field("stageMenu", &StageMenu::stageMenu)
        .Field("stages", &StageMenu::stages)
        .Op("Show", &StageMenu::Show)
        .Op("ManualUpdate", &StageMenu::ManualUpdate)
        .Op("InitStages", &StageMenu::InitStages)
        .Op("BT_Right", &StageMenu::BT_Right)
        .Op("BT_Stage", &StageMenu::BT_Stage)
        .Op("BT_Cartoon", &StageMenu::BT_Cartoon)
        .Op("t_StartCartoon", &StageMenu::t_StartCartoon)
        .Op("sh_BT_Stage", &StageMenu::sh_BT_Stage)
        .Op("BT_FirstSocialPage", &StageMenu::BT_FirstSocialPage)
        .Op("BT_SecondSocialPage", &StageMenu::BT_SecondSocialPage)
        .Op("BT_UnlockTale", &StageMenu::BT_UnlockTale)
        .Op("A_Hide", &StageMenu::A_Hide);

    // Adds scriptMenu alone; the swipe switches, page width and arrows come from SwipeStrip. A
    // limit changed there, such as WW being positive, applies to this strip and to SwipeLevelsMenu
    // alike.
    registry.Add<SwipeStageMenu>("SwipeStageMenu")
        .Inherits<SwipeStrip>()
        .Field("scriptMenu", &SwipeStageMenu::scriptMenu);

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

    // A list of zero levels is refused, as countOfLevels must be positive. BT_Right needs its own
    // row here for the same reason as in StageMenu.
    registry.Add<LevelsMenu>("LevelsMenu")
        .Inherits<PagedMenu>()
        .Field("ani", &LevelsMenu::ani)
        .Field("stage", &LevelsMenu::stage)
        .Field("levelsMenu", &LevelsMenu::levelsMenu)
        .Field("levelPlates", &LevelsMenu::levelPlates)
        .Field("countOfLevels", &LevelsMenu::countOfLevels, Range::Positive)
        .Op("Show", &LevelsMenu::Show)
        .Op("ManualUpdate", &LevelsMenu::ManualUpdate)
        .Op("InitLevelButtons", &LevelsMenu::InitLevelButtons)
        .Op("BT_Right", &LevelsMenu::BT_Right)
        .Op("BT_Cartoon", &LevelsMenu::BT_Cartoon)
        .Op("t_StartCartoon", &LevelsMenu::t_StartCartoon)
        .Op("A_Hide", &LevelsMenu::A_Hide);

    registry.Add<SwipeLevelsMenu>("SwipeLevelsMenu")
        .Inherits<SwipeStrip>()
        .Field("scriptMenu", &SwipeLevelsMenu::scriptMenu);

    // Key and member name are separate things: renaming a C++ member breaks the build until the
    // pointer here follows, while renaming a key compiles and leaves scenes with the old key
    // without a match.
    registry.Add<CartoonMenu>("CartoonMenu")
        .Inherits<Menu>()
        .Field("ani", &CartoonMenu::ani)
        .Field("tileName", &CartoonMenu::tileName)
        .Op("Show", &CartoonMenu::Show)
        .Op("ShowText", &CartoonMenu::ShowText)
        .Op("BT_Skip", &CartoonMenu::BT_Skip)
        .Op("A_Hide", &CartoonMenu::A_Hide);

    registry.Add<Typewriter>("Typewriter").Field("_timer", &Typewriter::_timer);

    // No fields: a scene can place a Cartoon and call these two operations but has nothing to set
    // on it. CartoonMenu also has a ShowText, so a call must be aimed at the right component.
    registry.Add<Cartoon>("Cartoon")
        .Op("BT_Close", &Cartoon::BT_Close)
        .Op("ShowText", &Cartoon::ShowText);

    // A period of 0 is refused, whereas delay is held to the range for seconds and offset to none.
    registry.Add<CartoonDrift>("CartoonDrift")
        .Field("offset", &CartoonDrift::offset)
        .Field("period", &CartoonDrift::period, Range::Positive)
        .Field("delay", &CartoonDrift::delay, Range::Seconds);

    registry.Add<FinaleMenu>("FinaleMenu")
        .Inherits<Menu>()
        .Field("ani", &FinaleMenu::ani)
        .Field("skipButton", &FinaleMenu::skipButton)
        .Field("card", &FinaleMenu::card)
        .Field("starsText", &FinaleMenu::starsText)
        .Field("candiesText", &FinaleMenu::candiesText)
        .Op("Show", &FinaleMenu::Show)
        .Op("ShowCard", &FinaleMenu::ShowCard)
        .Op("BT_Skip", &FinaleMenu::BT_Skip)
        .Op("BT_Continue", &FinaleMenu::BT_Continue)
        .Op("t_Leave", &FinaleMenu::t_Leave)
        .Op("A_Hide", &FinaleMenu::A_Hide);

    registry.Add<Finale>("Finale").Op("ShowEnd", &Finale::ShowEnd);

    registry.Add<FinaleButton>("FinaleButton")
        .Field("button", &FinaleButton::button)
        .Op("BT_Finale", &FinaleButton::BT_Finale)
        .Op("t_StartFinale", &FinaleButton::t_StartFinale);

    // The table for this type in RegisterPlayScreenTypes has the same twelve fields, so a new
    // field belongs in both. BT_Alarmy has a row in this one only.
    registry.Add<GameMenu>("GameMenu")
        .Inherits<Menu>()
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
        .Op("BT_Alarmy", &GameMenu::BT_Alarmy)
        .Op("BT_Pause", &GameMenu::BT_Pause)
        .Op("BT_Restart", &GameMenu::BT_Restart)
        .Op("BT_SkipLevel", &GameMenu::BT_SkipLevel)
        .Op("OsUpdate", &GameMenu::OsUpdate);

    // A_Hide is the row for closing: it sets time scale 1 and gives the taps back before it calls
    // Hide. PauseMenu's own Hide only lets go of the sounds and passes on to Menu::Hide.
    registry.Add<PauseMenu>("PauseMenu")
        .Inherits<Menu>()
        .Field("ani", &PauseMenu::ani)
        .Field("soundButton", &PauseMenu::soundButton)
        .Field("currentLevel", &PauseMenu::currentLevel)
        .Op("Show", &PauseMenu::Show)
        .Op("BT_Play", &PauseMenu::BT_Play)
        .Op("BT_Restart", &PauseMenu::BT_Restart)
        .Op("BT_Exit", &PauseMenu::BT_Exit)
        .Op("A_Hide", &PauseMenu::A_Hide);

    // tale starts at 2, so tale 1 is refused. The upper end is the class's own constant, so
    // raising kTales widens the accepted range with no change here.
    registry.Add<HouseInterstitialMenu>("HouseInterstitialMenu")
        .Inherits<Menu>()
        .Field("picture", &HouseInterstitialMenu::picture)
        .Field("taleName", &HouseInterstitialMenu::taleName)
        .Field("closeButton", &HouseInterstitialMenu::closeButton)
        .Field("tale", &HouseInterstitialMenu::tale, Range{2, HouseInterstitialMenu::kTales})
        .Op("BT_Close", &HouseInterstitialMenu::BT_Close);

    registry.Add<HouseRewardedMenu>("HouseRewardedMenu")
        .Inherits<Menu>()
        .Field("countdown", &HouseRewardedMenu::countdown)
        .Field("hero", &HouseRewardedMenu::hero)
        .Field("monsters", &HouseRewardedMenu::monsters)
        .Field("from", &HouseRewardedMenu::from)
        .Field("to", &HouseRewardedMenu::to)
        .Op("BT_Close", &HouseRewardedMenu::BT_Close);

    // Matches the SkipLevelMenu table in PlayScreenTypes.cpp row for row; keep the two in step.
    registry.Add<SkipLevelMenu>("SkipLevelMenu")
        .Inherits<Menu>()
        .Field("ani", &SkipLevelMenu::ani)
        .Field("description", &SkipLevelMenu::description)
        .Field("buttonOk", &SkipLevelMenu::buttonOk)
        .Field("buttonCancel", &SkipLevelMenu::buttonCancel)
        .Op("Show", &SkipLevelMenu::Show)
        .Op("BT_Ok", &SkipLevelMenu::BT_Ok)
        .Op("BT_Close", &SkipLevelMenu::BT_Close)
        .Op("A_Hide", &SkipLevelMenu::A_Hide);

    // PauseMenu::A_Hide calls Hide on MenuManager's HUDMenu directly and not by name, so that path
    // does not depend on the Hide row; a call from a scene does.
    registry.Add<HUDMenu>("HUDMenu")
        .Inherits<Menu>()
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

    // description, buttonOk and buttonCancel are the same keys as in SkipLevelMenu, but in these
    // tables the two types share no base other than Menu, so a row added to one does not reach the
    // other.
    registry.Add<NotificationMenu>("NotificationMenu")
        .Inherits<Menu>()
        .Field("ani", &NotificationMenu::ani)
        .Field("handler", &NotificationMenu::handler)
        .Field("description", &NotificationMenu::description)
        .Field("buttonOk", &NotificationMenu::buttonOk)
        .Field("buttonCancel", &NotificationMenu::buttonCancel)
        .Op("Show", &NotificationMenu::Show)
        .Op("ManualUpdate", &NotificationMenu::ManualUpdate)
        .Op("BT_Ok", &NotificationMenu::BT_Ok)
        .Op("BT_Close", &NotificationMenu::BT_Close)
        .Op("A_Hide", &NotificationMenu::A_Hide);

    // Base of the energy, boosters, tale unlocking and shop menus. They take ani, freeCoins, Show,
    // ManualUpdate and A_Hide from here; BT_Close too, except EnergyMenu, which has a row of its
    // own. BT_Buy is not shared: each of the four lists it itself.
    registry.AddBase<OfferMenu>()
        .Inherits<Menu>()
        .Field("ani", &OfferMenu::ani)
        .Field("freeCoins", &OfferMenu::freeCoins)
        .Op("Show", &OfferMenu::Show)
        .Op("ManualUpdate", &OfferMenu::ManualUpdate)
        .Op("BT_Close", &OfferMenu::BT_Close)
        .Op("A_Hide", &OfferMenu::A_Hide);

    // BT_Close is bound here to EnergyMenu's own method. typeOfMenu is a number from 0 to 1, so 2
    // is refused; in AddItemsMenu and UnlockTaleMenu the key of the same name takes words, so a
    // value cannot be copied from one menu to another.
    registry.Add<EnergyMenu>("EnergyMenu")
        .Inherits<OfferMenu>()
        .Field("Header_text", &EnergyMenu::Header_text)
        .Field("Description_text", &EnergyMenu::Description_text)
        .Field("Description2_text", &EnergyMenu::Description2_text)
        .Field("Value1_Description_text", &EnergyMenu::Value1_Description_text)
        .Field("Value2_Description_text", &EnergyMenu::Value2_Description_text)
        .Field("Bt1_text", &EnergyMenu::Bt1_text)
        .Field("Bt2_text", &EnergyMenu::Bt2_text)
        .Field("paidCoins", &EnergyMenu::paidCoins)
        .Field("paidCoinsImage", &EnergyMenu::paidCoinsImage)
        .Field("typeOfMenu", &EnergyMenu::typeOfMenu, Range{.min = 0, .max = 1})
        .Op("BT_Buy", &EnergyMenu::BT_Buy)
        .Op("BT_Close", &EnergyMenu::BT_Close)
        .Op("sh_Exit", &EnergyMenu::sh_Exit);

    registry.Add<DeductEnergyMenu>("DeductEnergyMenu")
        .Inherits<Menu>()
        .Field("ani", &DeductEnergyMenu::ani)
        .Op("A_Hide", &DeductEnergyMenu::A_Hide);

    // The value and button texts come in three sets, against two in EnergyMenu, while one BT_Buy
    // row serves the whole menu.
    registry.Add<BoostersMenu>("BoostersMenu")
        .Inherits<OfferMenu>()
        .Field("Header_text", &BoostersMenu::Header_text)
        .Field("Description_text", &BoostersMenu::Description_text)
        .Field("Value1_Description_text", &BoostersMenu::Value1_Description_text)
        .Field("Value2_Description_text", &BoostersMenu::Value2_Description_text)
        .Field("Value3_Description_text", &BoostersMenu::Value3_Description_text)
        .Field("Bt1_text", &BoostersMenu::Bt1_text)
        .Field("Bt2_text", &BoostersMenu::Bt2_text)
        .Field("Bt3_text", &BoostersMenu::Bt3_text)
        .Op("BT_Buy", &BoostersMenu::BT_Buy);

    // Inherits Menu and not OfferMenu, so freeCoins and BT_Close do not come with it, and
    // ManualUpdate and A_Hide need rows of their own.
    registry.Add<NewBoosterMenu>("NewBoosterMenu")
        .Inherits<Menu>()
        .Field("ani", &NewBoosterMenu::ani)
        .Field("Header_text", &NewBoosterMenu::Header_text)
        .Field("Description_text", &NewBoosterMenu::Description_text)
        .Field("Bt1_text", &NewBoosterMenu::Bt1_text)
        .Op("ManualUpdate", &NewBoosterMenu::ManualUpdate)
        .Op("BT_Ok", &NewBoosterMenu::BT_Ok)
        .Op("A_Hide", &NewBoosterMenu::A_Hide);

    // typeOfMenu is limited to the names in kAddItemsTypes; a new kind of item needs its name
    // there before a scene can use it.
    registry.Add<AddItemsMenu>("AddItemsMenu")
        .Inherits<Menu>()
        .Field("ani", &AddItemsMenu::ani)
        .Field("textIcon", &AddItemsMenu::textIcon)
        .Field("energyIcon", &AddItemsMenu::energyIcon)
        .Field("candiesIcon", &AddItemsMenu::candiesIcon)
        .Field("typeOfMenu", &AddItemsMenu::typeOfMenu, kAddItemsTypes)
        .Field("countOfItems", &AddItemsMenu::countOfItems)
        .Op("ManualUpdate", &AddItemsMenu::ManualUpdate)
        .Op("ShowFullEnergy", &AddItemsMenu::ShowFullEnergy)
        .Op("ShowCandies", &AddItemsMenu::ShowCandies)
        .Op("BT_Close", &AddItemsMenu::BT_Close)
        .Op("A_Hide", &AddItemsMenu::A_Hide);

    // typeOfMenu takes Stage1 to Stage5, so a sixth tale needs a name in kUnlockTaleTypes first.
    // Copy the keys exactly: one is BT2_count, the other Bt2_text.
    registry.Add<UnlockTaleMenu>("UnlockTaleMenu")
        .Inherits<OfferMenu>()
        .Field("Header_text", &UnlockTaleMenu::Header_text)
        .Field("Description_text", &UnlockTaleMenu::Description_text)
        .Field("Value1_Description_text", &UnlockTaleMenu::Value1_Description_text)
        .Field("Value2_Description_text", &UnlockTaleMenu::Value2_Description_text)
        .Field("Bt1_text", &UnlockTaleMenu::Bt1_text)
        .Field("Bt2_text", &UnlockTaleMenu::Bt2_text)
        .Field("BT2_count", &UnlockTaleMenu::BT2_count)
        .Field("typeOfMenu", &UnlockTaleMenu::typeOfMenu, kUnlockTaleTypes)
        .Op("BT_Buy", &UnlockTaleMenu::BT_Buy);

    // The numbers in the keys do not start at 1: there is a Value4, a Bt4 and a count for 3, but
    // no Value1 as in BoostersMenu.
    registry.Add<ShopMenu>("ShopMenu")
        .Inherits<OfferMenu>()
        .Field("Header_text", &ShopMenu::Header_text)
        .Field("Value4_Description_text", &ShopMenu::Value4_Description_text)
        .Field("countValue_3_text", &ShopMenu::countValue_3_text)
        .Field("Bt4_text", &ShopMenu::Bt4_text)
        .Op("BT_Sound", &ShopMenu::BT_Sound)
        .Op("BT_Buy", &ShopMenu::BT_Buy);

    // The timer rows come from PromptMenu. The constructor sets 3 minutes, so a scene that gives
    // neither minutesBeforeAutoShow nor countOfShows gets waits of 3, 6, then 9.
    registry.Add<RateMenu>("RateMenu")
        .Inherits<PromptMenu>()
        .Op("BT_OK", &RateMenu::BT_OK)
        .Op("BT_Close", &RateMenu::BT_Close);

    // Shares the rateTime key with RateMenu through PromptMenu, but countOfShows belongs to each
    // prompt, so the intervals of the two grow separately.
    registry.Add<FeedbackMenu>("FeedbackMenu")
        .Inherits<PromptMenu>()
        .Field("question", &FeedbackMenu::question)
        .Op("ManualUpdate", &FeedbackMenu::ManualUpdate)
        .Op("BT_Ok", &FeedbackMenu::BT_Ok)
        .Op("BT_Never", &FeedbackMenu::BT_Never)
        .Op("BT_Close", &FeedbackMenu::BT_Close);

    // The stars and their positions are separate fields rather than lists, so a scene fills each
    // by its own key. oneMoreStar is a field, while ShowOneMoreStar, BT_OneMoreStar and
    // GetOneMoreStar are three different operations; check which one a caller means before
    // changing any of them.
    registry.Add<WinMenu>("WinMenu")
        .Inherits<Menu>()
        .Field("ani", &WinMenu::ani)
        .Field("starPosition1", &WinMenu::starPosition1)
        .Field("starPosition2", &WinMenu::starPosition2)
        .Field("starPosition3", &WinMenu::starPosition3)
        .Field("star1", &WinMenu::star1)
        .Field("star2", &WinMenu::star2)
        .Field("star3", &WinMenu::star3)
        .Field("completeText", &WinMenu::completeText)
        .Field("burst_fx", &WinMenu::burst_fx)
        .Field("coinAnimation", &WinMenu::coinAnimation)
        .Field("awardText", &WinMenu::awardText)
        .Field("candyCount", &WinMenu::candyCount)
        .Field("countOfStars", &WinMenu::countOfStars)
        .Field("oneMoreStar", &WinMenu::oneMoreStar)
        .Op("Show", &WinMenu::Show)
        .Op("ShowStars", &WinMenu::ShowStars)
        .Op("DoCoinAnimation", &WinMenu::DoCoinAnimation)
        .Op("ShowOneMoreStar", &WinMenu::ShowOneMoreStar)
        .Op("BT_OneMoreStar", &WinMenu::BT_OneMoreStar)
        .Op("GetOneMoreStar", &WinMenu::GetOneMoreStar)
        .Op("BT_Next", &WinMenu::BT_Next)
        .Op("BT_Restart", &WinMenu::BT_Restart)
        .Op("BT_LevelsMenu", &WinMenu::BT_LevelsMenu)
        .Op("DestroyFX", &WinMenu::DestroyFX)
        .Op("A_Hide", &WinMenu::A_Hide)
        .Op("ManualUpdate", &WinMenu::ManualUpdate);

    // CoinsAnimation and Coin each have their own moveToObject and time, as neither inherits the
    // other; setting them on the animation does not, through this table, set them on a Coin.
    registry.Add<CoinsAnimation>("CoinsAnimation")
        .Field("moveToObject", &CoinsAnimation::moveToObject)
        .Field("delay", &CoinsAnimation::delay, Range::Seconds)
        .Field("time", &CoinsAnimation::time, Range::Seconds)
        .Field("coins", &CoinsAnimation::coins)
        .Op("Reset", &CoinsAnimation::Reset)
        .Op("ManualStart", &CoinsAnimation::ManualStart)
        .Op("Destroy", &CoinsAnimation::Destroy);

    // moveToObject is a field and MoveToObject an operation; only the case of the first letter
    // tells them apart.
    registry.Add<Coin>("Coin")
        .Field("moveToObject", &Coin::moveToObject)
        .Field("time", &Coin::time, Range::Seconds)
        .Op("Reset", &Coin::Reset)
        .Op("MoveToPosition", &Coin::MoveToPosition)
        .Op("MoveToObject", &Coin::MoveToObject)
        .Op("Destroy", &Coin::Destroy);

    registry.Add<AwardGUI>("AwardGUI")
        .Field("award", &AwardGUI::award)
        .Field("icon", &AwardGUI::icon)
        .Field("awardName", &AwardGUI::awardName)
        .Field("awardDescription", &AwardGUI::awardDescription)
        .Op("Hide", &AwardGUI::Hide);

    registry.Add<AwardsMenu>("AwardsMenu")
        .Inherits<Menu>()
        .Field("ani", &AwardsMenu::ani)
        .Op("Show", &AwardsMenu::Show)
        .Op("BT_Close", &AwardsMenu::BT_Close)
        .Op("A_Hide", &AwardsMenu::A_Hide);

    registry.Add<AwardInMenu>("AwardInMenu")
        .Field("name", &AwardInMenu::name)
        .Field("description", &AwardInMenu::description)
        .Field("awardIcon", &AwardInMenu::awardIcon)
        .Field("awardIcon_Lock", &AwardInMenu::awardIcon_Lock)
        .Field("icon_colour", &AwardInMenu::icon_colour)
        .Field("active", &AwardInMenu::active)
        .Field("inactive", &AwardInMenu::inactive)
        .Op("Refresh", &AwardInMenu::Refresh);

    // BT_Award is a type here, not an operation like BT_Close, and has nothing to call by name.
    registry.Add<BT_Award>("BT_Award").Field("newItem", &BT_Award::newItem);

    // ClearProgress, Awards and Eula are fields, while BT_ClearProgress, BT_Awards and BT_EULA are
    // operations. For these three fields key and member differ, so look for the key, not the
    // member name, in scene files.
    registry.Add<GameSettingsMenu>("GameSettingsMenu")
        .Inherits<Menu>()
        // Scene files take a key that starts with "_" for a comment: the rows go without it.
        .Field("ClearProgress", &GameSettingsMenu::_ClearProgress)
        .Field("Awards", &GameSettingsMenu::_Awards)
        .Field("Eula", &GameSettingsMenu::_Eula)
        .Field("ani", &GameSettingsMenu::ani)
        .Field("soundButton", &GameSettingsMenu::soundButton)
        .Field("trick", &GameSettingsMenu::trick)
        .Op("Show", &GameSettingsMenu::Show)
        .Op("BT_NextLanguage", &GameSettingsMenu::BT_NextLanguage)
        .Op("BT_PrevLanguage", &GameSettingsMenu::BT_PrevLanguage)
        .Op("BT_ClearProgress", &GameSettingsMenu::BT_ClearProgress)
        .Op("BT_Credits", &GameSettingsMenu::BT_Credits)
        .Op("BT_Awards", &GameSettingsMenu::BT_Awards)
        .Op("BT_EULA", &GameSettingsMenu::BT_EULA)
        .Op("BT_Close", &GameSettingsMenu::BT_Close)
        .Op("A_Hide", &GameSettingsMenu::A_Hide)
        .Op("ManualUpdate", &GameSettingsMenu::ManualUpdate);

    registry.Add<CreditsMenu>("CreditsMenu")
        .Inherits<Menu>()
        .Field("ani", &CreditsMenu::ani)
        .Field("countLogo", &CreditsMenu::countLogo)
        .Op("Show", &CreditsMenu::Show)
        .Op("BT_Logo", &CreditsMenu::BT_Logo)
        .Op("BT_Close", &CreditsMenu::BT_Close)
        .Op("A_Hide", &CreditsMenu::A_Hide)
        .Op("ManualUpdate", &CreditsMenu::ManualUpdate);

    // No rows: the registration alone lets a scene name the component, and nothing of its own can
    // be set or called by name.
    registry.Add<CurrentVersion>("CurrentVersion");
}

}  // namespace wr
