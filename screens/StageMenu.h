#pragma once

#include <string>
#include <vector>

#include "flow/Menu.h"
#include "platform/input/SwipeRecognizer.h"
#include "screens/SwipePaging.h"

namespace wr {

class Animator;
class GameObject;

/// The tale screen: the tales side by side on one horizontal strip of pages, paged with the
/// arrows, the page dots or a swipe, and a last page that is always open (the sibling game's
/// page once level 10 of tale 1 is open, tale 5 before).
///
/// Page `i` shows tale i + 1 on every page but the sibling game's; tale i + 1 is open when the
/// player's stars over all tales reach entry i of GameManager::starsForOpenStage, or when it
/// was unlocked with candies. The number of pages is fixed when the screen is first created.
///
/// Two guards keep the strip calm: after any paging, swipe ends are ignored for 0.5 s of game
/// time (swipe guard), and a drag locks the buttons until a tween has run 0.5 s (click guard).
/// Main thread only.
class StageMenu : public Menu {
  public:
    /// The store id of the maker's sibling game, opened by the last page's button.
    static constexpr const char* kSiblingGameId = "com.tessoringames.wobblerootfriends";

    /// The screen's animator; this screen never drives it (its show clip plays on activation).
    Animator* ani = nullptr;
    /// The strip that carries the pages.
    GameObject* stageMenu = nullptr;
    GameObject* leftButton = nullptr;
    GameObject* rightButton = nullptr;
    /// Page dots in page order, each with a BToggle.
    std::vector<GameObject*> toggles;
    /// Pages in page order, each with a Stage, a Button and an Image.
    std::vector<GameObject*> stages;
    /// Multiplies the page tween's duration.
    float coef = 1;
    /// Seconds of the page tween before coef; every drag movement rewrites it.
    float time = 1;
    /// The page showing, from 0; kept while the screen is hidden.
    int curToggle = 0;
    /// Width of one page, strip units.
    int WW = 800;
    /// The index of the LAST page (not the number of pages).
    int countOfStages = 0;
    /// Swipe ends are taken only while set.
    bool canSwipe = false;
    /// Master switch of this screen's own drag and swipe handling.
    bool canSwipeManual = true;
    /// Screen pixels per strip unit: screen width / WW, taken on every activation.
    float coefScreen = 1;
    /// Pages, arrows, dots and the back button act only while set.
    bool canClickButton = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    /// Shows the screen with its pages refreshed, opens the curtain after 0.2 s, shows the
    /// status bar.
    void Show() override;
    void ManualUpdate();
    /// Refreshes every page's state from the saved progress.
    void InitStages();
    /// The dots and arrows for curToggle.
    void CheckToggles();
    /// Page dot `toggle` tapped.
    void BT_Toggle(int toggle);
    void BT_Left();
    void BT_Right();
    void MoveLeft();
    void MoveRight();
    /// Snaps the strip back to the current page.
    void BT_Return();
    /// Tweens the strip to page curToggle, refreshes dots and arrows, starts the click guard.
    void DoTween();
    /// Tale `stage` (1..5) chosen, or 6: the sibling game's page.
    void BT_Stage(int stage);
    /// Closes the curtain for the current tale's cartoon and stops the music.
    void BT_Cartoon();
    void t_StartCartoon();
    void sh_BT_Stage();
    void BT_Back();
    void sh_BT_Back();
    /// The maker's pages on the two social networks.
    void BT_FirstSocialPage();
    void BT_SecondSocialPage();
    /// The unlock widget of locked tale `tale`: opens the tale-unlock dialog, the one named
    /// "unblockTale" + tale + "Menu" when the main scene has one, else MenuManager's
    /// unblockTaleMenu.
    void BT_UnlockTale(int tale);
    /// End of the closing animation.
    void A_Hide();

    void On_SwipeStart(const SwipeEvent& swipe);
    void On_Swipe(const SwipeEvent& swipe);
    void On_SwipeEnd(const SwipeEvent& swipe);

    /// Starts the swipe guard: swipe ends are ignored for 0.5 s of game time.
    void StartSwipeGuard();
    /// The animator of the lock of page `entry` (0-based); nullptr when there is none.
    Animator* LockerAnimator(int entry) const;

  private:
    Sequence c_SwipeGuard();
    Sequence c_ClickGuard();
    /// Entry `i` of GameManager::starsForOpenStage; 0 when it lacks one.
    int StarsToOpen(size_t i) const;

    SwipePaging::Subscription swipes_;
};

}  // namespace wr
