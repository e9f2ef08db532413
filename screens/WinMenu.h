#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "flow/Menu.h"
#include "flow/Subscriptions.h"

namespace wr {

class Animator;
class CoinsAnimation;
class GameObject;
class Text;
class Universe;
enum class StateAfterAd : int32_t;

/// The screen over a level just won (or skipped): freezes the game, lights the earned stars
/// one after another (the opening animation calls ShowStars), titles the result, pays the
/// candies this result adds over the level's best, saves it, checks the tale awards, and offers
/// one more star for a rewarded video. Its buttons leave through the ad decision.
///
/// ShowResult sets `countOfStars` and the visibility of `starPosition2`/`starPosition3` before
/// Show; registered as MenuManager's winMenu, the screen does so itself when the live level is
/// won (LevelLink::onWin). While the screen is up the time scale is 0: its animations, the
/// candy fly and the award check run on real time.
class WinMenu : public Menu {
  public:
    /// One row of the result table.
    struct Result {
        std::vector<int> stars;  ///< star flags saved
        const char* title;       ///< localisation id of the title
        int coins;               ///< candy value of the result
        bool offer;              ///< the one-more-star offer is considered
    };
    /// The row for `countOfStars`, clamped to 0..3.
    static const Result& ResultFor(int countOfStars);

    Animator* ani = nullptr;
    GameObject* starPosition1 = nullptr;
    GameObject* starPosition2 = nullptr;
    GameObject* starPosition3 = nullptr;
    /// "state" 1 lights the star.
    Animator* star1 = nullptr;
    Animator* star2 = nullptr;
    Animator* star3 = nullptr;
    Text* completeText = nullptr;
    /// Prefab of the burst effect spawned at a lit star.
    std::string burst_fx;
    CoinsAnimation* coinAnimation = nullptr;
    /// "+N": the candies this result earns, beside their icon (on the same object or below it);
    /// its object is hidden when the result earns none.
    Text* awardText = nullptr;
    /// The candy balance, on the counter the candies fly to: the balance before the award
    /// when the screen shows, counting up as the candies land, the whole balance with the last.
    Text* candyCount = nullptr;
    int countOfStars = 0;
    int coins = 0;
    int savedCoins = 0;
    GameObject* oneMoreStar = nullptr;
    /// Live burst effects of this screen.
    std::vector<GameObject*> fxs;

    /// Seconds of real time a burst effect lives.
    static constexpr double kEffectSeconds = 2;

    void Awake() override;
    /// The win sequence.
    void Show() override;
    /// Shows the pops star's place exactly when `level` has a pop allowance and the cookie
    /// star's exactly when it has a cookie, sets `countOfStars` to `stars` and shows.
    void ShowResult(const Universe& level, int stars);
    /// As MenuManager's winMenu, answers the live level's win with its stars.
    void OnRegistered(MenuManager& menus) override;
    /// Lights star 1, 2 or 3 if this result has it; other values do nothing.
    void ShowStars(int star);
    void DoCoinAnimation();
    /// A burst effect at `s`'s world position.
    void DoEffect(GameObject* s);
    /// Shows the offer when a rewarded video is ready, except in levels 1 to 7 of tale 1.
    void ShowOneMoreStar();
    void BT_OneMoreStar();
    /// The reward of a completed "star" video: one more star, saved, and the awards checked.
    void GetOneMoreStar();
    void BT_Next();
    void BT_Restart();
    void BT_LevelsMenu();
    /// Stops the candy fly, removes the burst effects and stops the screen's animation.
    void DestroyFX();
    /// End of the closing animation: time scale 1, hidden.
    void A_Hide();
    void ManualUpdate() {}

    /// The star flags of the result on screen (with the extra stars granted).
    const std::vector<int>& starFlags() const { return stars_; }
    /// Candies added to the balance by the last Show.
    int award() const { return award_; }
    /// Real seconds since the last Show.
    double secondsOnScreen() const;

  protected:
    /// Ad controller and remote configuration, reached through these so a game without them
    /// still runs the screen (and tests can stand in for them).
    virtual bool IsRewardedVideoReady();
    virtual void ShowRewardedVideo(const std::string& gift);
    /// Asks for an interstitial before `step`; the ad controller continues with the matching
    /// ads_ step of GameManager (at once when there is no ad controller).
    virtual void ShowInterstitial(StateAfterAd step);
    /// ads_Next of GameManager at once.
    virtual void ContinueNext();
    /// In tale 1, going on from a level numbered at most this shows no interstitial.
    virtual int FirstTimeAdsInLevel();

  private:
    /// The counter after `coinAnimation` landed another candy.
    void CountLanded();
    void ShowBalance(int balance);

    Sequence c_AwardCheck();
    Sequence c_RemoveEffect(GameObject* fx);
    void Leave();
    void Click();
    std::vector<int> stars_{0, 0, 0};
    int award_ = 0;
    /// The balance before the last Show's award.
    int balanceBefore_ = 0;
    /// Real time of the last Show, seconds.
    double shownAt_ = 0;
    Subscriptions levelEvents_;
};

}  // namespace wr
