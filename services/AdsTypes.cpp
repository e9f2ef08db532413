/*
 * Describes the ad controller and the remote configuration component to the component registry,
 * tying data keys to members and operation names to methods. Most keys use the registry's standard
 * field reading. The pacing values and the gift table go through the local readers instead, which
 * check the data and report what is wrong to the LoadContext.
 */
#include "services/AdsTypes.h"

#include <string>

#include "platform/core/ComponentRegistry.h"
#include "services/AdsManager.h"
#include "services/RemoteConfigManager.h"

namespace wr {

namespace {

// The match is exact, so "delay" in lower case is refused. `out` is written only for a known name
// and otherwise keeps its earlier value.
void ReadTypeDelay(TypeDelay& out, const Json& j, LoadContext& ctx) {
    std::string name;
    FieldCodec<std::string>::Read(j, name, ctx);
    if (name == "Delay") {
        out = TypeDelay::Delay;
    } else if (name == "Count") {
        out = TypeDelay::Count;
    } else {
        ctx.Fail("expected \"Delay\" or \"Count\"");
    }
}

void ReadNonNegative(int& out, const Json& j, LoadContext& ctx) {
    FieldCodec<int>::Read(j, out, ctx);
    // Zero is accepted: an `adsDelay` of 0 makes an interstitial due at once, an `adsCount` of 0
    // makes one due at each Next.
    if (out < 0) ctx.Fail("must be 0 or more");
}

/// [{"Name": "skip", "giftEvent": ["Obj:Op"], "badGiftEvent": []}, ...]
void ReadGiftTable(std::vector<AdsGiftEntry>& out, const Json& j, LoadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected a list of {\"Name\", \"giftEvent\", \"badGiftEvent\"}");
    // Sized first: the events are wired after the scene is built and keep their addresses.
    out.clear();
    // Entry i of the list becomes `rewardedItem[i]`. The order matters, because AdsManager falls
    // back to entry 0 when no name matches.
    out.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        const Json& entry = j[i];
        // Names the entry by its index from 0, so a problem in the second one is placed at "gift
        // 1". Each push needs the PopPlace at the end of the loop.
        ctx.PushPlace("gift " + std::to_string(i));
        if (!entry.is_object()) ctx.Fail("expected an object");
        // Keys may come in any order or be left out; a missing one leaves the entry's default,
        // such as an empty `Name`.
        for (const auto& [key, value] : entry.items()) {
            if (key == "Name") {
                FieldCodec<std::string>::Read(value, out[i].Name, ctx);
            } else if (key == "giftEvent") {
                FieldCodec<Event>::Read(value, out[i].giftEvent, ctx);
            } else if (key == "badGiftEvent") {
                // Read and checked like the other event, although the controller does not fire it.
                FieldCodec<Event>::Read(value, out[i].badGiftEvent, ctx);
            } else if (key.empty() || key[0] != '_') {
                // Keys starting with "_" are skipped, which leaves room for notes in the data. The
                // test for an empty key comes first because `key[0]` needs a character to look at.
                ctx.Fail("unknown key '" + key + "'");
            }
        }
        ctx.PopPlace();
    }
}

}  // namespace

// The strings are the names that data uses, so renaming one breaks existing scenes even if the
// member keeps its name. The operation "ShowInterstitial" is bound to ShowInterstitialState, which
// takes a plain number and checks its range. Members that only hold running state, such as `tick`
// and `isAdsInited`, are not registered.
void RegisterAdsTypes(ComponentRegistry& registry) {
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
        .Custom("typeDelay", [](AdsManager& a, const Json& j,
                                LoadContext& ctx) { ReadTypeDelay(a.typeDelay, j, ctx); })
        .Custom("adsDelay", [](AdsManager& a, const Json& j,
                               LoadContext& ctx) { ReadNonNegative(a.adsDelay, j, ctx); })
        .Custom("adsCount", [](AdsManager& a, const Json& j,
                               LoadContext& ctx) { ReadNonNegative(a.adsCount, j, ctx); })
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
        .Op("Pause", &AdsManager::Pause)
        .Op("UnPause", &AdsManager::UnPause);

    // Here `typeDelay`, `delay` and `count` are plain fields, so a change to the readers above
    // affects AdsManager alone.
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
        .Op("ChangeGameData", &RemoteConfigManager::ChangeGameData);
}

}  // namespace wr
