#pragma once

#include <string>

#include "flow/Subscriptions.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace wr {

/// The game's outbound addresses in one place: the maker's pages on two social networks, its
/// web site with its terms and privacy pages, its list of games in the store, and this game's
/// store page (for rating).
///
/// The first LinksManager created becomes `instance`, and every operation, on whichever
/// object it is called, opens the addresses of `instance` and fires its events; a later one
/// only contributes its `moreGames`. At creation the "LinksManager" section of
/// assets/tuning.json is written over the scene's values. Links go through the runtime's
/// LinkOpener (a headless game records them); without one they are logged and dropped. The
/// game never waits for a link. `instance` opens the first social page for the main menu's
/// button (MainMenu::onSocialPage). Main thread only.
class LinksManager : public Component {
  public:
    /// The first LinksManager of this thread's game.
    static thread_local LinksManager* instance;

    std::string idGame_android;
    std::string idGame_iOS;
    std::string idGame_amazon;  ///< kept with the others; no operation uses it
    /// When not empty, replaces `urlSite` of `instance` at creation.
    std::string moreGames;
    std::string urlFirstSocialPage = "https://www.facebook.com/tessoringames";
    std::string urlSecondSocialPage = "https://www.instagram.com/tessoringames";
    std::string android_urlMoreGames = "market://search?q=pub:Tessorin%20Games";
    std::string iOS_urlMoreGames = "https://apps.apple.com/developer/tessorin-games/id1000000000";
    std::string urlSite = "http://www.tessoringames.com";
    std::string urlPrivacy = "http://www.tessoringames.com/PrivacyPolicy.html";
    /// The maker's site over HTTPS, without a trailing "/": the terms and privacy pages live
    /// there.
    std::string urlSiteHttps = "https://www.tessoringames.com";
    Event onFirstSocialPageEvent;
    Event onSecondSocialPageEvent;
    Event onMoreGamesEvent;

    void Awake() override;
    void OnDestroy() override;

    /// Opens `urlFirstSocialPage`, then fires `onFirstSocialPageEvent`.
    void FirstSocialPage();
    /// Opens `urlSecondSocialPage`, then fires `onSecondSocialPageEvent`.
    void SecondSocialPage();
    /// Opens `android_urlMoreGames`, then fires `onMoreGamesEvent`.
    void MoreGames();
    void Site();
    /// Opens "market://details?id=" + `idGame_android`.
    void RateIt();
    /// `urlSiteHttps` + "/TermsConditions.html".
    void TermsConditions();
    /// `urlSiteHttps` + "/PrivacyPolicy.html".
    void PrivacyPolicy();
    /// The iOS store's web page of `idGame_iOS`.
    void Link_iOS();
    /// The Android store's web page of `idGame_android`.
    void Link_Android();
    /// Opens `url` unchanged.
    void OpenLink(const std::string& url);

  private:
    /// The main menu's button, for as long as this object lives.
    Subscriptions subscriptions_;
    /// The object whose configuration the operations use.
    LinksManager& Config();
    void Open(const std::string& url);
};

}  // namespace wr
