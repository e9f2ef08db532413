/*
 * Shows the result of a won level, pays the candies it earned and leads on to the next step. A win
 * reaches ShowResult, which sets the star count and calls Show; Show freezes the game, picks the
 * row of the result table, credits the difference to the level's earlier candies and saves. The
 * star and candy animations then run on top of that saved state, so they only affect what is
 * displayed. The exit buttons clear the effects and go through the interstitial step. Because the
 * time scale is 0 meanwhile, waits here use real time.
 */
#include "screens/WinMenu.h"

#include <algorithm>
#include <array>

#include <spdlog/spdlog.h>

#include "audio/SoundManager.h"
#include "flow/GameManager.h"
#include "flow/MenuManager.h"
#include "i18n/LocalisationManager.h"
#include "level/Universe.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Text.h"
#include "progress/Progress.h"
#include "screens/CoinsAnimation.h"
#include "services/AdsManager.h"
#include "services/RemoteConfigManager.h"
#include "services/SocialManager.h"

namespace wr {

namespace {

int Stage() {
    return GameManager::instance ? GameManager::instance->currentStage : 0;
}

int Level() {
    return GameManager::instance ? GameManager::instance->currentLevel : 0;
}

}  // namespace

// Maps a star count to the stars lit, the title key, the candies and whether one more star may be
// offered. Two stars give "win_2", 6 candies and the offer; counts outside the table are clamped,
// so 5 is treated as 3.
const WinMenu::Result& WinMenu::ResultFor(int countOfStars) {
    static const std::array<Result, 4> table{{
        {{0, 0, 0}, "win_0", 0, true},
        {{1, 0, 0}, "win_1", 2, true},
        {{1, 1, 0}, "win_2", 6, true},
        {{1, 1, 1}, "win_3", 10, false},
    }};
    return table[static_cast<size_t>(std::clamp(countOfStars, 0, 3))];
}

void WinMenu::OnRegistered(MenuManager& menus) {
    // Just the instance registered as the winMenu listens, so a second one does not pay the same
    // win again.
    if (menus.winMenu != this) return;
    levelEvents_.To(menus.level.onWin, [this] {
        if (const Universe* level = Universe::instance) ShowResult(*level, level->StarsIfWon());
    });
}

// The count has to be stored before Show, which reads it to choose the result.
void WinMenu::ShowResult(const Universe& level, int stars) {
    if (starPosition3) starPosition3->SetActive(level.isCookieStar);
    if (starPosition2) starPosition2->SetActive(level.isPopStar);
    countOfStars = stars;
    Show();
}

void WinMenu::Show() {
    if (Universe::instance) Universe::instance->canTap = false;
    runtime().SetTimeScale(0);
    shownAt_ = runtime().time().realTime;

    const int stage = Stage();
    const int level = Level();
    // Read before SaveLevel is handed this run's candies for the same level; the award below is
    // the difference between the two.
    savedCoins = Progress::LoadLevel(stage, level, "coins");
    // Hidden first, so an offer left from an earlier result does not stay up when this one has
    // none.
    if (oneMoreStar) oneMoreStar->SetActive(false);

    // A count outside 0..3 would light stars the result table does not have.
    countOfStars = std::clamp(countOfStars, 0, 3);
    const Result& result = ResultFor(countOfStars);
    stars_ = result.stars;
    coins = result.coins;
    if (completeText) completeText->text = LocalisationManager::GetValue(result.title);
    if (result.offer) ShowOneMoreStar();

    if (ani) ani->SetInteger("state", 0);
    Menu::Show();

    award_ = 0;
    // Kept from before the payment, so the counter can climb from the old balance while the
    // candies fly.
    balanceBefore_ = Progress::Coins();
    // Only the improvement is paid: a level saved with 6 candies and now won with 10 earns 4,
    // while the same or a lower result earns nothing.
    if (coins > savedCoins) {
        award_ = coins - savedCoins;
        Progress::SetCoins(Progress::Coins() + award_);
    }
    if (awardText) {
        awardText->text = "+" + std::to_string(award_);
        awardText->gameObject().SetActive(award_ > 0);
    }
    // Without candies to fly the counter has nothing to wait for.
    ShowBalance(award_ > 0 && coinAnimation ? balanceBefore_ : Progress::Coins());

    if (coinAnimation) {
        // Count and timing are set before Reset; the flight itself is started by DoCoinAnimation.
        coinAnimation->countOfCoins = award_;
        coinAnimation->delay = 1.0f;
        coinAnimation->time = 0.5f;
        coinAnimation->Reset();
    }

    Progress::SaveLevel(stage, level, 1, stars_, 0, coins);
    // Started after the save, so the star totals it checks can include this result.
    StartSequence(c_AwardCheck());
}

void WinMenu::Awake() {
    // Added once here rather than in Show, which may run many times and would stack up handlers.
    if (coinAnimation) coinAnimation->onCoinLanded.Add([this] { CountLanded(); });
}

// With a balance of 100, an award of 10 and 4 candies flying, the counter shows 102, 105, 107 and
// finally 110. The division rounds down, so the last landing takes the exact sum.
void WinMenu::CountLanded() {
    const int flying = coinAnimation ? coinAnimation->flying() : 0;
    const int landed = coinAnimation ? coinAnimation->landed() : 0;
    // Fewer candies may fly than are earned: each carries its share, the last the rest.
    ShowBalance(landed >= flying ? balanceBefore_ + award_
                                 : balanceBefore_ + award_ * landed / std::max(flying, 1));
}

// Measured in real time, as game time stands still while the screen is up.
double WinMenu::secondsOnScreen() const {
    return runtime().time().realTime - shownAt_;
}

void WinMenu::ShowBalance(int balance) {
    if (candyCount) candyCount->text = std::to_string(balance);
}

// Reports each tale whose own star total has reached its mark, with short pauses between the
// checks. Nothing here remembers earlier reports, so a mark already reached is reported again
// after later wins.
Sequence WinMenu::c_AwardCheck() {
    static constexpr std::array<const char*, 5> kWorlds{"world1", "world2", "world3", "world4",
                                                        "world5"};
    co_await WaitRealSeconds(0.5);
    for (int tale = 1; tale <= 5; ++tale) {
        if (tale > 1) co_await WaitRealSeconds(0.01);
        const int needed = tale == 1 ? 37 : 90;
        if (Progress::TotalStars(tale) >= needed)
            SocialManager::Report(kWorlds[static_cast<size_t>(tale - 1)]);
    }
    co_await WaitRealSeconds(0.01);
    if (Stage() == 1 && Level() >= 6) SocialManager::Report("Pupil");
}

void WinMenu::ShowStars(int star) {
    // Stars are numbered from 1. With a count of 2, a call for star 3 does nothing, so the same
    // three calls suit any result.
    if (star < 1 || star > 3 || countOfStars < star) return;
    Animator* animators[] = {star1, star2, star3};
    Animator* lit = animators[star - 1];
    if (!lit) return;
    lit->SetInteger("state", 1);
    DoEffect(&lit->gameObject());
}

void WinMenu::DoCoinAnimation() {
    if (coinAnimation) coinAnimation->ManualStart();
}

void WinMenu::DoEffect(GameObject* s) {
    if (!s || burst_fx.empty()) return;
    GameObject* fx = runtime().Instantiate(burst_fx, &gameObject());
    if (!fx) return;
    // The effect is created under this screen, then moved to the star's place in the world.
    fx->SetWorldPosition(s->WorldPosition());
    // Listed so that DestroyFX can remove it early if the player leaves before its time is up.
    fxs.push_back(fx);
    // Real time: the game is frozen while the screen is up.
    StartSequence(c_RemoveEffect(fx));
}

Sequence WinMenu::c_RemoveEffect(GameObject* fx) {
    co_await WaitRealSeconds(kEffectSeconds);
    // DestroyFX may have taken it already; only an effect still listed is alive.
    const auto it = std::find(fxs.begin(), fxs.end(), fx);
    if (it == fxs.end()) co_return;
    fxs.erase(it);
    runtime().Destroy(fx);
}

void WinMenu::ShowOneMoreStar() {
    if (!oneMoreStar) return;
    // In stage 1 the offer starts at level 8; level 7 does not show it even with a video ready.
    const bool earlyLevel = Stage() == 1 && Level() < 8;
    oneMoreStar->SetActive(IsRewardedVideoReady() && !earlyLevel);
}

void WinMenu::BT_OneMoreStar() {
    Click();
    ShowRewardedVideo("star");
}

void WinMenu::GetOneMoreStar() {
    // Three stars is the most a result can have; a late reward must not push past it.
    if (countOfStars >= 3) return;
    Animator* animators[] = {star1, star2, star3};
    // The count doubles as the index of the next unlit star: with 1 star held, index 1 lights the
    // second. It is therefore raised only after all uses below.
    stars_[static_cast<size_t>(countOfStars)] = 1;
    if (Animator* lit = animators[countOfStars]) {
        lit->SetInteger("state", 1);
        DoEffect(&lit->gameObject());
    }
    // Still the old count: 2 means this reward makes it three, and nothing is left to offer.
    if (countOfStars == 2 && oneMoreStar) oneMoreStar->SetActive(false);
    // Saves the extra star with the candies unchanged, so the reward adds no candies.
    Progress::SaveLevel(Stage(), Level(), 1, stars_, 0, coins);
    ++countOfStars;
    // The extra star may lift a tale's total to its mark, so the check runs again.
    StartSequence(c_AwardCheck());
}

void WinMenu::Click() {
    if (GameManager::instance)
        GameManager::instance->SoundClick();
    else
        SoundManager::Click();
}

void WinMenu::Leave() {
    DestroyFX();
    Click();
}

void WinMenu::BT_Next() {
    Leave();
    // With a limit of 3, levels 1 to 3 of stage 1 go straight on and level 4 is the first to ask
    // for an interstitial.
    if (Stage() == 1 && Level() <= FirstTimeAdsInLevel())
        ContinueNext();
    else
        ShowInterstitial(StateAfterAd::Next);
}

void WinMenu::BT_Restart() {
    Leave();
    ShowInterstitial(StateAfterAd::Restart);
}

void WinMenu::BT_LevelsMenu() {
    Leave();
    ShowInterstitial(StateAfterAd::Exit);
}

// Emptying the list also tells pending c_RemoveEffect sequences that their effect is gone; they
// find no entry and end without destroying it twice.
void WinMenu::DestroyFX() {
    if (coinAnimation) coinAnimation->Destroy();
    for (GameObject* fx : fxs) runtime().Destroy(fx);
    fxs.clear();
    if (ani) ani->Stop();
}

void WinMenu::A_Hide() {
    // Undoes the freeze made by Show; the button handlers do not set the time scale themselves.
    runtime().SetTimeScale(1);
    Menu::Hide();
}

bool WinMenu::IsRewardedVideoReady() {
    return AdsManager::instance && AdsManager::instance->IsRewardedVideoReady();
}

void WinMenu::ShowRewardedVideo(const std::string& gift) {
    if (AdsManager::instance)
        AdsManager::instance->ShowRewardedVideo(gift);
    else
        spdlog::info("WinMenu: no ad controller to show the rewarded video \"{}\"", gift);
}

void WinMenu::ShowInterstitial(StateAfterAd step) {
    if (AdsManager::instance) {
        AdsManager::instance->ShowInterstitial(step);
        return;
    }
    // Without an ad controller no interstitial is due: go on as it would after its decision.
    GameManager* gm = GameManager::instance;
    // With neither an ad controller nor a game manager the press has no further effect.
    if (!gm) return;
    switch (step) {
        case StateAfterAd::Next:
            gm->ads_Next();
            break;
        case StateAfterAd::Restart:
            gm->ads_Restart();
            break;
        case StateAfterAd::Exit:
            gm->ads_Exit();
            break;
    }
}

// Goes to the next level without passing through the ad controller.
void WinMenu::ContinueNext() {
    if (GameManager::instance) GameManager::instance->ads_Next();
}

int WinMenu::FirstTimeAdsInLevel() {
    // Without remote configuration the limit is 0, so from level 1 on BT_Next takes the
    // interstitial path.
    return RemoteConfigManager::instance ? RemoteConfigManager::instance->firstTimeAdsInLevel : 0;
}

}  // namespace wr
