#pragma once

#include <vector>

#include "flow/Menu.h"
#include "platform/input/SwipeRecognizer.h"
#include "screens/SwipePaging.h"

namespace wr {

class Animator;
class GameObject;

/// The level list of one tale: its level buttons on one or more pages of a horizontal strip
/// (countOfLevels buttons a page), with page dots, arrows and swipe paging by the tale screen's
/// rules, a button that replays the tale's cartoon and a back button to the tale screen.
///
/// The buttons are numbered once, when the screen is first created: the button whose name
/// holds the number b on page i (0-based) becomes level b + i × countOfLevels. Every
/// activation refreshes them from the saved progress. Unlike the tale screen, countOfStages
/// holds the NUMBER of pages. A single page never subscribes to swipes. Main thread only.
class LevelsMenu : public Menu {
  public:
    /// The screen's animator; this screen never drives it (its show clip plays on activation).
    Animator* ani = nullptr;
    /// The tale (1..5) of this list.
    int stage = 0;
    /// The strip that carries the pages.
    GameObject* levelsMenu = nullptr;
    GameObject* leftButton = nullptr;
    GameObject* rightButton = nullptr;
    /// Page dots, each with a BToggle.
    std::vector<GameObject*> toggles;
    /// Pages in page order; every direct child of a page is a level button.
    std::vector<GameObject*> levelPlates;
    /// Level buttons a page: the step of the numbering and the highest number kept on a page.
    int countOfLevels = 15;
    float coef = 1;
    float time = 1;
    int curToggle = 0;
    int WW = 1000;
    /// The NUMBER of pages (the last page's index is one less).
    int countOfStages = 0;
    bool canSwipe = false;
    bool canSwipeManual = true;
    float coefScreen = 1;
    bool canClickButton = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    /// The tale's backdrop, the screen, the curtain opening after 0.2 s, the status bar.
    void Show() override;
    void ManualUpdate() {}
    /// ManualUpdate of every level button.
    void InitLevelButtons();
    void CheckToggles();
    void BT_Toggle(int toggle);
    void BT_Left();
    void BT_Right();
    void MoveLeft();
    void MoveRight();
    void BT_Return();
    void DoTween();
    /// Replays the tale's cartoon behind the curtain.
    void BT_Cartoon();
    void t_StartCartoon();
    void BT_Back();
    void sh_BT_Back();
    void A_Hide();

    void On_SwipeStart(const SwipeEvent& swipe);
    void On_Swipe(const SwipeEvent& swipe);
    void On_SwipeEnd(const SwipeEvent& swipe);

    /// Starts the swipe guard: swipe ends are ignored for 0.5 s of game time.
    void StartSwipeGuard();

  private:
    Sequence c_SwipeGuard();
    Sequence c_ClickGuard();
    void NumberButtons();

    SwipePaging::Subscription swipes_;
};

}  // namespace wr
