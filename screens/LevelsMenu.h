#pragma once

#include <vector>

#include "screens/PagedMenu.h"

namespace wr {

class Animator;
class GameObject;

/// The level list of one tale: its level buttons on one or more pages of a horizontal strip
/// (countOfLevels buttons a page), with page dots, arrows and swipe paging by the tale screen's
/// rules (PagedMenu), a button that replays the tale's cartoon and a back button to the tale
/// screen.
///
/// The buttons are numbered once, when the screen is first created: the button whose name
/// holds the number b on page i (0-based) becomes level b + i × countOfLevels. Every
/// activation refreshes them from the saved progress. Unlike the tale screen, countOfStages
/// holds the NUMBER of pages. A single page never subscribes to swipes. Main thread only.
class LevelsMenu : public PagedMenu {
  public:
    /// The screen's animator; this screen never drives it (its show clip plays on activation).
    Animator* ani = nullptr;
    /// The tale (1..5) of this list.
    int stage = 0;
    /// The strip that carries the pages.
    GameObject* levelsMenu = nullptr;
    /// Pages in page order; every direct child of a page is a level button.
    std::vector<GameObject*> levelPlates;
    /// Level buttons a page: the step of the numbering and the highest number kept on a page.
    int countOfLevels = 15;
    /// The NUMBER of pages (the last page's index is one less).
    int countOfStages = 0;

    LevelsMenu() : PagedMenu(1000) {}

    void Awake() override;
    /// Refreshes the buttons; takes swipes only with two or more pages.
    void OnEnable() override;
    void Start() override;

    /// The tale's backdrop, the screen, the curtain opening after 0.2 s, the status bar.
    void Show() override;
    void ManualUpdate() {}
    /// ManualUpdate of every level button.
    void InitLevelButtons();
    /// The next page, the click sound before the move.
    void BT_Right();
    /// Replays the tale's cartoon behind the curtain.
    void BT_Cartoon();
    void t_StartCartoon();
    void sh_BT_Back() override;
    void A_Hide();

  protected:
    GameObject* Strip() const override { return levelsMenu; }
    int LastPage() const override { return countOfStages - 1; }

  private:
    void NumberButtons();
};

}  // namespace wr
