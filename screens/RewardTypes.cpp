/*
 * Tells the component registry which win, coin and award types exist and which of their members
 * scene data can set or call, pairing each member with a string name. Screens go through
 * AddScreen, which links them to Menu, while the other types are added straight to the registry.
 * Ordinary fields are read by the registry's own means; the coin timings and the achievement list
 * pass through checking readers that report bad values to the LoadContext. Menu has to be
 * registered before RegisterRewardTypes runs, or the screens are added without that link.
 */
#include "screens/RewardTypes.h"

#include <stdexcept>
#include <string>

#include "flow/Menu.h"
#include "platform/anim/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/AwardGUI.h"
#include "screens/AwardInMenu.h"
#include "screens/AwardsMenu.h"
#include "screens/BT_Award.h"
#include "screens/Coin.h"
#include "screens/CoinsAnimation.h"
#include "screens/WinMenu.h"
#include "services/SocialManager.h"

namespace wr {

namespace {

// Returns the builder so the caller can go on chaining fields and operations onto the new type.
// Menu is looked up at the moment of the call: if it is not registered yet, T is still added, only
// without Menu as its base.
template <class T>
TypeBuilder<T> AddScreen(ComponentRegistry& registry, const std::string& name) {
    TypeBuilder<T> builder = registry.Add<T>(name);
    if (const ComponentTypeInfo* menu = registry.Find(typeid(Menu))) builder.Inherits(*menu);
    return builder;
}

// Reads first and checks after, so out already holds the rejected number when Fail is called. Zero
// passes: 0 and 0.5 are accepted, -0.5 is reported.
void ReadNonNegative(float& out, const Json& j, LoadContext& ctx) {
    FieldCodec<float>::Read(j, out, ctx);
    if (out < 0) ctx.Fail("seconds must be 0 or more");
}

void ReadAchievements(SocialManager& social, const Json& j, LoadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected a list of achievements");
    // Entries gather in a local list and reach the manager only through the final move. Reading a
    // second time therefore replaces the list instead of appending to it, and an exception on the
    // way leaves the previous list in place.
    std::vector<AchievementEntry> table;
    for (size_t i = 0; i < j.size(); ++i) {
        try {
            table.push_back(ReadAchievementEntry(j[i]));
        } catch (const std::invalid_argument& e) {
            // Puts the entry's position, counted from 1, before the reader's message, so a bad
            // entry at i = 2 is reported as "achievement 3: ...". Exceptions other than
            // std::invalid_argument pass through without this prefix.
            ctx.Fail("achievement " + std::to_string(i + 1) + ": " + e.what());
        }
    }
    social.achievements = std::move(table);
}

}  // namespace

void RegisterRewardTypes(ComponentRegistry& registry) {
    // Scene data refers to the strings, not to the C++ members, so a renamed member should keep
    // its string if existing scenes are to go on working.
    AddScreen<WinMenu>(registry, "WinMenu")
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

    // Field gets only a name and a member pointer, so a range check needs Custom, whose lambda
    // receives the component and picks the float to check.
    registry.Add<CoinsAnimation>("CoinsAnimation")
        .Field("moveToObject", &CoinsAnimation::moveToObject)
        .Custom("delay", [](CoinsAnimation& c, const Json& j,
                            LoadContext& ctx) { ReadNonNegative(c.delay, j, ctx); })
        .Custom("time", [](CoinsAnimation& c, const Json& j,
                           LoadContext& ctx) { ReadNonNegative(c.time, j, ctx); })
        .Field("coins", &CoinsAnimation::coins)
        .Op("Reset", &CoinsAnimation::Reset)
        .Op("ManualStart", &CoinsAnimation::ManualStart)
        .Op("Destroy", &CoinsAnimation::Destroy);

    registry.Add<Coin>("Coin")
        .Field("moveToObject", &Coin::moveToObject)
        .Custom("time",
                [](Coin& c, const Json& j, LoadContext& ctx) { ReadNonNegative(c.time, j, ctx); })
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

    AddScreen<AwardsMenu>(registry, "AwardsMenu")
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

    registry.Add<BT_Award>("BT_Award").Field("newItem", &BT_Award::newItem);

    // The achievement list is checked entry by entry in ReadAchievements, while achievementMap is
    // an ordinary field; nothing here compares the two.
    registry.Add<SocialManager>("SocialManager")
        .Field("isLocal", &SocialManager::isLocal)
        .Field("isLocalised", &SocialManager::isLocalised)
        .Custom("achievements", ReadAchievements)
        .Field("achievementMap", &SocialManager::achievementMap)
        .Field("bestScore_android", &SocialManager::bestScore_android)
        .Field("verbose", &SocialManager::verbose)
        .Op("ReportAchievemnt", &SocialManager::ReportAchievemnt)
        .Op("ReportDelayedAchievement", &SocialManager::ReportDelayedAchievement)
        .Op("LogIn", &SocialManager::LogIn)
        .Op("BT_Authenticate", &SocialManager::BT_Authenticate)
        .Op("Reset", &SocialManager::Reset);
}

}  // namespace wr
