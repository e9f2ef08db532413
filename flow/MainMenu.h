#pragma once

#include "flow/Menu.h"
#include "platform/core/Event.h"

namespace wr {

class Animator;
class GameObject;

/// The first screen after start-up: play (through the curtain to the tale screen), the
/// leaderboard, the awards, the rating prompt, the social page, the maker's other games, the
/// credits, the settings, and a hidden gesture that reveals the developer menu's button.
///
/// The gesture: tap the first hidden area exactly kTrickTaps times, then the second area; do
/// that kTrickSeries times; one more tap on the first area then shows `trickButton`. A tap
/// too many on the first area before the second spoils the gesture for the run.
///
/// The leaderboard and the social page belong to services above this folder: their buttons
/// raise `onLeaderboard` and `onSocialPage`, to which those services subscribe.
class MainMenu : public Menu {
  public:
    static constexpr int kTrickTaps = 3;    ///< taps of the first area in one series
    static constexpr int kTrickSeries = 2;  ///< series before the button shows

    Animator* ani = nullptr;
    /// The hidden button that opens the developer menu (BT_Ads).
    GameObject* trickButton = nullptr;
    int pressedTrick = 0;
    int pressedTrick2 = 0;
    /// Set with the scene; nothing here touches them.
    GameObject* soundButton = nullptr;
    GameObject* trickFPS = nullptr;
    /// The leaderboard button, after its click: the achievements manager shows the platform's
    /// leaderboard.
    Event onLeaderboard;
    /// The social-page button, after its click: the links manager opens the maker's page and
    /// the achievements manager reports "Follower" 2 s later.
    Event onSocialPage;

    /// The main menu registered as MenuManager::mainMenu, or null.
    static MainMenu* Current();

    /// Menu::Show, then opens the curtain after 0.2 s.
    void Show() override;
    /// Hides the menu at once, clicks, and closes the curtain; sh_BT_Play follows.
    void BT_Play();
    /// Shows the tale screen, which opens the curtain.
    void sh_BT_Play();
    /// Click, then onLeaderboard (the platform's leaderboard; none on this desktop).
    void BT_Liderboard();
    void BT_Awards();
    void BT_RateMe();
    /// Click, then onSocialPage.
    void BT_SocialPage();
    /// Opens the store's list of the maker's games.
    void BT_MoreGames();
    void BT_Credits();
    void BT_Settings();
    /// Shows the developer menu.
    void BT_Ads();
    /// The first hidden area.
    void BT_Trick();
    /// The second hidden area.
    void PressTrick();
    /// Nothing to refresh.
    void ManualUpdate() {}
    /// End of the closing animation: Menu::Hide.
    void A_Hide();

    static constexpr const char* kMoreGamesAddress = "market://search?q=pub:Tessorin%20Games";
};

}  // namespace wr
