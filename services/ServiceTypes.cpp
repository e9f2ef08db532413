/*
 * Describes LinksManager to the component registry, pairing each text name with the member it
 * stands for, so that data can set its fields and call its methods by name.
 */
#include "services/ServiceTypes.h"

#include "platform/core/ComponentRegistry.h"
#include "services/LinksManager.h"

namespace wr {

// The strings are the lookup keys and the member pointers are what they reach. A C++ member can be
// renamed freely as long as its string stays, but a changed string no longer matches data written
// with the old one. Field entries are values to read, Op entries are methods to call.
void RegisterServiceTypes(ComponentRegistry& registry) {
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
}

}  // namespace wr
