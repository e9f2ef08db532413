/*
 * Sends the player out of the game to web and store pages. Apart from OpenLink, which takes its
 * address from the caller, each operation reads the addresses of the object Config() picks, and
 * all of them end in Open, which passes the address to the runtime's LinkOpener. Awake has to run
 * first, since it loads the tuned values and sets the shared `instance`.
 */
#include "services/LinksManager.h"

#include <spdlog/spdlog.h>

#include "flow/MainMenu.h"
#include "platform/core/Runtime.h"
#include "platform/core/Tuning.h"
#include "platform/services/LinkOpener.h"

namespace wr {

thread_local LinksManager* LinksManager::instance = nullptr;

void LinksManager::Awake() {
    try {
        // Comes before the `moreGames` check below, so a tuned value counts there. A failure is
        // caught, so the object can still become `instance`.
        Tuning::Apply(runtime().resources(), "tuning.json", *this);
    } catch (const std::exception& e) {
        spdlog::error("tuning refused, keeping the links' built-in addresses: {}", e.what());
    }
    if (!instance) {
        instance = this;
        // Only the first object subscribes, so one press opens one page. Without a current menu at
        // this moment, nothing is subscribed.
        if (MainMenu* menu = MainMenu::Current())
            subscriptions_.To(menu->onSocialPage, [this] { FirstSocialPage(); });
    }
    if (!moreGames.empty()) instance->urlSite = moreGames;
}

void LinksManager::OnDestroy() {
    // A later object leaves `instance` alone when it is destroyed.
    if (instance == this) instance = nullptr;
}

LinksManager& LinksManager::Config() {
    return instance ? *instance : *this;
}

void LinksManager::Open(const std::string& url) {
    LinkOpener* opener = runtime().GetSystem<LinkOpener>();
    if (!opener) {
        spdlog::warn("no link opener in this game: {} not opened", url);
        return;
    }
    opener->Open(url);
}

void LinksManager::FirstSocialPage() {
    LinksManager& m = Config();
    Open(m.urlFirstSocialPage);
    m.onFirstSocialPageEvent.Fire();
}

void LinksManager::SecondSocialPage() {
    LinksManager& m = Config();
    Open(m.urlSecondSocialPage);
    m.onSecondSocialPageEvent.Fire();
}

void LinksManager::MoreGames() {
    LinksManager& m = Config();
    Open(m.android_urlMoreGames);
    m.onMoreGamesEvent.Fire();
}

void LinksManager::Site() {
    Open(Config().urlSite);
}

void LinksManager::RateIt() {
    Open("market://details?id=" + Config().idGame_android);
}

void LinksManager::TermsConditions() {
    Open(Config().urlSiteHttps + "/TermsConditions.html");
}

void LinksManager::PrivacyPolicy() {
    Open(Config().urlSiteHttps + "/PrivacyPolicy.html");
}

void LinksManager::Link_iOS() {
    Open("https://apps.apple.com/app/id" + LinkOpener::UrlEncode(Config().idGame_iOS));
}

void LinksManager::Link_Android() {
    Open("https://play.google.com/store/apps/details?id=" +
         LinkOpener::UrlEncode(Config().idGame_android));
}

void LinksManager::OpenLink(const std::string& url) {
    Open(url);
}

}  // namespace wr
