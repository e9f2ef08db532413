#pragma once

#include "level/UndecidedRest.h"
#include "platform/core/Component.h"

namespace wr {

class Camera;

/// The controller of one attempt at one level: pops left, star conditions, the tap gate and
/// the outcome flags. Level objects report pops through MakePop and raise the outcome through
/// CheckStates; the per-frame step turns the outcome into the next screen.
///
/// The screens sit above this folder: the controller tells them what happens through the
/// events of MenuManager::level (created, pop, won, 2 s underway) and registers its tap gate
/// there while it is the live one, for the menu system's dialogs.
///
/// A level scene may run on top of the main scene (GameManager present) or by itself; each
/// of its steps takes the path for whatever is present. Lives exactly as long as its scene.
class Universe : public Component {
  public:
    /// The live level's controller (this thread's game). The first Universe created keeps it;
    /// cleared when that one is destroyed.
    static thread_local Universe* instance;

    /// Pops left: the allowance at creation, one less per pop while the in-level HUD counts
    /// them; below zero once the player popped more than allowed.
    int countOfPops = 0;
    bool cookieCollected = false;
    /// Outcome flags, raised only by CheckStates.
    bool isWin = false;
    bool isLose = false;
    /// The level's camera (scene data; may be empty).
    Camera* mainCamera = nullptr;
    bool firstTap = false;
    /// The tap gate: level objects take taps only while it is set. The screens set it directly,
    /// the menu system's dialogs through MenuManager::SetLevelTaps.
    bool canTap = false;
    bool preWin = false;
    /// The level has a pop allowance (a CountOfPops marker) / a cookie.
    bool isPopStar = false;
    bool isCookieStar = false;
    /// Pops made so far in this attempt; the hints show by it.
    int tutorialQue = 0;
    bool isAlarmy = false;
    /// An outcome is under way (spike, dead line, settled on the goal).
    bool isDoings = false;
    /// The outcome has been handled; the per-frame step does nothing more.
    bool stateDone = false;

    /// Set by the input layer while the R key is down. A level running by itself (no
    /// GameManager) restarts when it sees it.
    bool restartKeyHeld = false;

    /// Culling layer the level camera never draws.
    static constexpr int kHiddenLayer = 11;

    void Awake() override;
    void Start() override;
    void Update() override;
    /// Steps the undecided-rest watch.
    void FixedUpdate() override;
    void OnDestroy() override;

    /// Reports one pop (a burst monster, a released hero, a reversed elevator). Does not look
    /// at the tap gate: callers apply it.
    void MakePop();

    /// Stars of a win: 1 for the win, 1 with the cookie, 1 when no more pops were made than
    /// allowed (`popsLeft` ≥ 0). 1 to 3.
    static int CountStars(bool cookieCollected, int popsLeft);
    /// The allowance taken at creation minus the pops reported since. Equals `countOfPops`
    /// while the in-level HUD counts pops down; a level running by itself leaves
    /// `countOfPops` at the allowance, and this still tells what is left.
    int PopsLeft() const { return allowance_ - popsMade_; }
    /// The stars this attempt earns if it is won now: CountStars(cookieCollected, PopsLeft()).
    int StarsIfWon() const { return CountStars(cookieCollected, PopsLeft()); }

    /// The attempt has come to rest undecided (UndecidedRest): the HUD offers the restart.
    bool restOffered() const { return undecidedRest_.reached(); }

  private:
    /// Reports "pop1", "pop2", "pop3" one physics step apart.
    Sequence c_PopAchievements();
    /// Reloads a level scene that runs by itself.
    void RestartAlone();

    UndecidedRest undecidedRest_;
    int allowance_ = 0;
    int popsMade_ = 0;
    bool duplicate_ = false;       ///< a second Universe, destroying itself
    bool restartStarted_ = false;  ///< the reload has been asked for once
};

}  // namespace wr
