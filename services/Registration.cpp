/*
 * Tells the component registry how scene files create and fill the service controllers. Each type
 * is added under its scene name, followed by the keys that fill its members and the operations
 * that scene events can call. Three lists whose entries are objects (games, gifts and
 * achievements) are read by the functions at the top, hooked in through Custom, which report bad
 * input to the LoadContext. The quoted names are the scene format, so changing one breaks the
 * scenes that use it, even when the C++ member keeps its name.
 */
#include "services/Registration.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"
#include "services/AppEventsManager.h"
#include "services/CrossPromo.h"
#include "services/CrossPromoManager.h"
#include "services/CrossPromo_BootUp.h"
#include "services/CrossPromo_Icon.h"
#include "services/LinksManager.h"
#include "services/RemoteConfigManager.h"
#include "services/SocialManager.h"

namespace wr {

namespace {

// The names for AdsManager's `typeDelay`. These arrays have static storage, so they remain valid
// after RegisterServiceTypes returns.
constexpr std::array<std::string_view, 2> kTypeDelays{"Delay", "Count"};
// Shared by CrossPromo_Icon and CrossPromo, so an edit here changes both types. The names are
// lower case, unlike those of kTypeDelays.
constexpr std::array<std::string_view, 2> kTypesOfAds{"count", "time"};
constexpr std::array<std::string_view, 2> kOrientations{"Landscape", "Portrait"};

/// [{"isNameEnable", "name", "id_ios", "id_android", "image", "color"}, ...]
void ReadGames(std::vector<GamesEntry>& out, const Json& j, LoadContext& ctx) {
    // An empty list is valid and leaves `out` empty.
    if (!j.is_array()) ctx.Fail("expected a list of games");
    // Replaces whatever `out` held with default entries, one for each JSON entry. A key missing
    // from an entry therefore leaves the default, such as `isNameEnable` false, and not a value
    // from an earlier read.
    out.assign(j.size(), GamesEntry{});
    for (size_t i = 0; i < j.size(); ++i) {
        // Names the entry for error messages, counting from 0: the first one is "game 0". The
        // matching PopPlace at the end of the loop body must stay paired with it, or the places of
        // later entries would nest inside this one.
        ctx.PushPlace("game " + std::to_string(i));
        if (!j[i].is_object()) ctx.Fail("expected an object");
        // Goes through the keys that are present instead of looking up the known ones, so that a
        // misspelt key is noticed. The order of keys in the scene file does not matter.
        for (const auto& [key, value] : j[i].items()) {
            if (key == "isNameEnable") {
                FieldCodec<bool>::Read(value, out[i].isNameEnable, ctx);
            } else if (key == "name") {
                FieldCodec<std::string>::Read(value, out[i].name, ctx);
            } else if (key == "id_ios") {
                FieldCodec<std::string>::Read(value, out[i].id_ios, ctx);
            } else if (key == "id_android") {
                FieldCodec<std::string>::Read(value, out[i].id_android, ctx);
            } else if (key == "image") {
                FieldCodec<std::string>::Read(value, out[i].image, ctx);
            } else if (key == "color") {
                // A new member of GamesEntry needs its own branch in this chain; without one its
                // key ends up in the unknown-key failure below.
                FieldCodec<Color>::Read(value, out[i].color, ctx);
            } else if (key.empty() || key[0] != '_') {
                // Keys that begin with "_" are skipped, which leaves room for notes in the scene:
                // "_note" is ignored, while "colour" fails as unknown. The empty key is tested
                // first, so key[0] is read only when there is a character, and it fails as unknown
                // too.
                ctx.Fail("unknown key '" + key + "'");
            }
        }
        ctx.PopPlace();
    }
}

/// [{"Name": "skip", "giftEvent": ["Obj:Op"], "badGiftEvent": []}, ...]
void ReadGiftTable(std::vector<AdsGiftEntry>& out, const Json& j, LoadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected a list of {\"Name\", \"giftEvent\", \"badGiftEvent\"}");
    // Sized first: the events are wired after the scene is built and keep their addresses.
    out.clear();
    // Because of the clear() before it, this builds every entry afresh; resize alone would keep
    // old entries with their events. The vector must not grow or shrink after this, since that
    // could move the events.
    out.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        const Json& entry = j[i];
        // Counts from 0 like the games list, so an error in the second gift is placed at "gift 1".
        ctx.PushPlace("gift " + std::to_string(i));
        if (!entry.is_object()) ctx.Fail("expected an object");
        for (const auto& [key, value] : entry.items()) {
            if (key == "Name") {
                FieldCodec<std::string>::Read(value, out[i].Name, ctx);
            } else if (key == "giftEvent") {
                // Read straight into the entry's final place in the table. Reading into a local
                // Event and moving it in would give the wiring a different address.
                FieldCodec<Event>::Read(value, out[i].giftEvent, ctx);
            } else if (key == "badGiftEvent") {
                FieldCodec<Event>::Read(value, out[i].badGiftEvent, ctx);
            } else if (key.empty() || key[0] != '_') {
                // The same rule as for games: "_" marks a key to skip, and any other unknown key,
                // the empty one included, fails.
                ctx.Fail("unknown key '" + key + "'");
            }
        }
        ctx.PopPlace();
    }
}

// Takes the whole SocialManager and not just its table, which gives it the signature Custom
// expects, so it is registered without a lambda.
void ReadAchievements(SocialManager& social, const Json& j, LoadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected a list of achievements");
    // Filled on the side and moved into `social` after the loop, so the manager's table is
    // replaced as a whole and not entry by entry.
    std::vector<AchievementEntry> table;
    for (size_t i = 0; i < j.size(); ++i) {
        try {
            table.push_back(ReadAchievementEntry(j[i]));
        } catch (const std::invalid_argument& e) {
            // Turns the entry reader's std::invalid_argument into a load failure that names the
            // entry. Numbers start at 1 here, unlike the games and gifts: a bad j[0] is reported
            // as "achievement 1". Other exception types pass through this handler.
            ctx.Fail("achievement " + std::to_string(i + 1) + ": " + e.what());
        }
    }
    social.achievements = std::move(table);
}

}  // namespace

void RegisterServiceTypes(ComponentRegistry& registry) {
    // The three events are fields, so a scene can attach its own reactions to them, while the
    // operations are what other objects' events call. LinksManager::Awake also writes the tuning
    // file over these values, so a scene value can be overridden there.
    registry.Add<LinksManager>("LinksManager")
        .Field("idGame_android", &LinksManager::idGame_android)
        .Field("idGame_iOS", &LinksManager::idGame_iOS)
        .Field("idGame_amazon", &LinksManager::idGame_amazon)
        .Field("moreGames", &LinksManager::moreGames)
        .Field("urlFirstSocialPage", &LinksManager::urlFirstSocialPage)
        .Field("urlSecondSocialPage", &LinksManager::urlSecondSocialPage)
        .Field("android_urlMoreGames", &LinksManager::android_urlMoreGames)
        .Field("iOS_urlMoreGames", &LinksManager::iOS_urlMoreGames)
        .Field("urlSite", &LinksManager::urlSite)
        .Field("urlPrivacy", &LinksManager::urlPrivacy)
        .Field("urlSiteHttps", &LinksManager::urlSiteHttps)
        .Field("onFirstSocialPageEvent", &LinksManager::onFirstSocialPageEvent)
        .Field("onSecondSocialPageEvent", &LinksManager::onSecondSocialPageEvent)
        .Field("onMoreGamesEvent", &LinksManager::onMoreGamesEvent)
        .Op("FirstSocialPage", &LinksManager::FirstSocialPage)
        .Op("SecondSocialPage", &LinksManager::SecondSocialPage)
        .Op("MoreGames", &LinksManager::MoreGames)
        .Op("Site", &LinksManager::Site)
        .Op("RateIt", &LinksManager::RateIt)
        .Op("TermsConditions", &LinksManager::TermsConditions)
        .Op("PrivacyPolicy", &LinksManager::PrivacyPolicy)
        .Op("Link_iOS", &LinksManager::Link_iOS)
        .Op("Link_Android", &LinksManager::Link_Android)
        .Op("OpenLink", &LinksManager::OpenLink);

    // The operation "ShowInterstitial" calls ShowInterstitialState; the other operations here
    // carry the name of their method. `adsDelay` and `adsCount` are registered as non-negative.
    // `rewardedItem` needs Custom because each of its entries holds a name and two events, and the
    // lambda passes just that table to ReadGiftTable.
    registry.Add<AdsManager>("AdsManager")
        .Field("isVerbose", &AdsManager::isVerbose)
        .Field("adSdkKey", &AdsManager::adSdkKey)
        .Field("BANNER_UNIT_ID_ANDROID", &AdsManager::BANNER_UNIT_ID_ANDROID)
        .Field("INTERSTITIAL_UNIT_ID_ANDROID", &AdsManager::INTERSTITIAL_UNIT_ID_ANDROID)
        .Field("REWARDED_UNIT_ID_ANDROID", &AdsManager::REWARDED_UNIT_ID_ANDROID)
        .Field("BANNER_UNIT_ID_IOS", &AdsManager::BANNER_UNIT_ID_IOS)
        .Field("INTERSTITIAL_UNIT_ID_IOS", &AdsManager::INTERSTITIAL_UNIT_ID_IOS)
        .Field("REWARDED_UNIT_ID_IOS", &AdsManager::REWARDED_UNIT_ID_IOS)
        .Field("isAdsEnable", &AdsManager::isAdsEnable)
        .Field("getRemoteConfig", &AdsManager::getRemoteConfig)
        .Field("typeDelay", &AdsManager::typeDelay, kTypeDelays)
        .Field("adsDelay", &AdsManager::adsDelay, Range::NonNegative)
        .Field("adsCount", &AdsManager::adsCount, Range::NonNegative)
        .Field("isUseBanner", &AdsManager::isUseBanner)
        .Field("next", &AdsManager::next)
        .Field("restart", &AdsManager::restart)
        .Field("exit", &AdsManager::exit)
        .Field("showHalfShutter", &AdsManager::showHalfShutter)
        .Field("hideHalfShutter", &AdsManager::hideHalfShutter)
        .Custom("rewardedItem", [](AdsManager& a, const Json& j,
                                   LoadContext& ctx) { ReadGiftTable(a.rewardedItem, j, ctx); })
        .Op("ShowInterstitial", &AdsManager::ShowInterstitialState)
        .Op("ShowRewardedVideo", &AdsManager::ShowRewardedVideo)
        .Op("ShowTestAds", &AdsManager::ShowTestAds)
        .Op("GetStaticGift", &AdsManager::GetStaticGift)
        .Op("ShowBanner", &AdsManager::ShowBanner)
        .Op("HideBanner", &AdsManager::HideBanner)
        .Op("Init", &AdsManager::Init)
        .Op("DoNext", &AdsManager::DoNext)
        .Op("GetGift", &AdsManager::GetGift)
        .Op("ResetTimer", &AdsManager::ResetTimer)
        .Op("ResetCount", &AdsManager::ResetCount)
        .Op("CacheInterstitial", &AdsManager::CacheInterstitial)
        .Op("CacheRewarded", &AdsManager::CacheRewarded)
        .Op("Pause", &AdsManager::Pause)
        .Op("UnPause", &AdsManager::UnPause);

    // `typeDelay` is registered without a name list, unlike the field of the same name in
    // AdsManager, so kTypeDelays does not apply to it.
    registry.Add<RemoteConfigManager>("RemoteConfigManager")
        .Field("isVerbose", &RemoteConfigManager::isVerbose)
        .Field("ads", &RemoteConfigManager::ads)
        .Field("ab1", &RemoteConfigManager::ab1)
        .Field("ab2", &RemoteConfigManager::ab2)
        .Field("ab3", &RemoteConfigManager::ab3)
        .Field("ab4", &RemoteConfigManager::ab4)
        .Field("firstTimeAdsInLevel", &RemoteConfigManager::firstTimeAdsInLevel)
        .Field("typeDelay", &RemoteConfigManager::typeDelay)
        .Field("delay", &RemoteConfigManager::delay)
        .Field("count", &RemoteConfigManager::count)
        .Field("useBanners", &RemoteConfigManager::useBanners)
        .Op("FetchDataAsync", &RemoteConfigManager::FetchDataAsync)
        .Op("GrabData", &RemoteConfigManager::GrabData)
        .Op("ChangeGameData", &RemoteConfigManager::ChangeGameData);

    // Registered by name alone: a scene can create one, but this registration offers no field to
    // set and no operation to call.
    registry.Add<AppEventsManager>("AppEventsManager");

    // `typeOfAds` uses the same names as CrossPromo below, and `adsDelay` has the same
    // non-negative range. Operation names are matched as written here, so getGameData keeps its
    // lower-case start in scenes.
    registry.Add<CrossPromo_Icon>("CrossPromo_Icon")
        .Field("verbose", &CrossPromo_Icon::verbose)
        .Field("game_id", &CrossPromo_Icon::game_id)
        .Field("isShowAfterTutorial", &CrossPromo_Icon::isShowAfterTutorial)
        .Field("crossPromo", &CrossPromo_Icon::crossPromo)
        .Field("typeOfAds", &CrossPromo_Icon::typeOfAds, kTypesOfAds)
        .Field("adsDelay", &CrossPromo_Icon::adsDelay, Range::NonNegative)
        .Field("gameIcon", &CrossPromo_Icon::gameIcon)
        .Field("outlineColor", &CrossPromo_Icon::outlineColor)
        .Field("buttonColor", &CrossPromo_Icon::buttonColor)
        .Field("device", &CrossPromo_Icon::device)
        .Op("LoadMainJSON", &CrossPromo_Icon::LoadMainJSON)
        .Op("ResetTimer", &CrossPromo_Icon::ResetTimer)
        .Op("CheckGame", &CrossPromo_Icon::CheckGame)
        .Op("getGameData", &CrossPromo_Icon::getGameData)
        .Op("BT_Click", &CrossPromo_Icon::BT_Click);

    // The one type here that uses kOrientations. `readyWithin` is registered as non-negative, so
    // zero is within its range.
    registry.Add<CrossPromo_BootUp>("CrossPromo_BootUp")
        .Field("verbose", &CrossPromo_BootUp::verbose)
        .Field("orientation", &CrossPromo_BootUp::orientation, kOrientations)
        .Field("crossPromo", &CrossPromo_BootUp::crossPromo)
        .Field("icon", &CrossPromo_BootUp::icon)
        .Field("game_id", &CrossPromo_BootUp::game_id)
        .Field("device", &CrossPromo_BootUp::device)
        .Field("readyWithin", &CrossPromo_BootUp::readyWithin, Range::NonNegative)
        .Op("BT_Click", &CrossPromo_BootUp::BT_Click)
        .Op("BT_Close", &CrossPromo_BootUp::BT_Close);

    // `games` goes through ReadGames because its entries are objects with several keys. The lambda
    // picks out the member, which lets ReadGames work on a plain vector and know nothing of
    // CrossPromo.
    registry.Add<CrossPromo>("CrossPromo")
        .Field("crossPromo", &CrossPromo::crossPromo)
        .Field("typeOfAds", &CrossPromo::typeOfAds, kTypesOfAds)
        .Field("adsDelay", &CrossPromo::adsDelay, Range::NonNegative)
        .Field("gameName", &CrossPromo::gameName)
        .Field("gameName_text", &CrossPromo::gameName_text)
        .Field("gameIcon", &CrossPromo::gameIcon)
        .Field("outlineColor", &CrossPromo::outlineColor)
        .Field("buttonColor", &CrossPromo::buttonColor)
        .Field("currentGameName", &CrossPromo::currentGameName)
        .Field("skipGameID", &CrossPromo::skipGameID)
        .Field("keepClearOf", &CrossPromo::keepClearOf)
        .Custom("games",
                [](CrossPromo& c, const Json& j, LoadContext& ctx) { ReadGames(c.games, j, ctx); })
        .Op("ResetTimer", &CrossPromo::ResetTimer)
        .Op("BT_Click", &CrossPromo::BT_Click);

    // Only plain fields and operations, so no reader from the top of the file is involved.
    registry.Add<CrossPromoManager>("CrossPromoManager")
        .Field("plate", &CrossPromoManager::plate)
        .Field("ios", &CrossPromoManager::ios)
        .Field("android", &CrossPromoManager::android)
        .Field("ID", &CrossPromoManager::ID)
        .Op("Init", &CrossPromoManager::Init)
        .Op("Show", &CrossPromoManager::Show)
        .Op("BT_Click", &CrossPromoManager::BT_Click)
        .Op("BT_Close", &CrossPromoManager::BT_Close)
        .Op("a_Hide", &CrossPromoManager::a_Hide);

    // `achievements` is read by ReadAchievements, while `achievementMap` is an ordinary field with
    // its own key. Scene events must spell "ReportAchievemnt" exactly as it stands here.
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
