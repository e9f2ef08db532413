#pragma once

#include <vector>

#include "flow/Menu.h"
#include "platform/input/SwipeRecognizer.h"
#include "screens/SwipePaging.h"

namespace wr {

class GameObject;

/// A screen whose pages sit side by side on one horizontal strip (see SwipePaging), paged with
/// two arrows, a row of page dots or a swipe; the tale screen and the level lists share it.
///
/// Page `curToggle` shows when the strip's world x is that of the screen's own point
/// (-curToggle × WW, 0). A drag moves the strip with the finger, damped beyond either end; a
/// swipe that ends more than WW / 2.5 pixels from where it started turns the page.
///
/// Two guards keep the strip calm: after any paging, swipe ends are ignored for 0.5 s of game
/// time (swipe guard), and a drag locks the buttons until a tween has run 0.5 s (click guard).
/// Each start of a guard is independent of the earlier ones. Main thread only.
class PagedMenu : public Menu {
  public:
    GameObject* leftButton = nullptr;
    GameObject* rightButton = nullptr;
    /// Page dots in page order, each with a BToggle.
    std::vector<GameObject*> toggles;
    /// Multiplies the page tween's duration.
    float coef = 1;
    /// Seconds of the page tween before coef; every drag movement rewrites it.
    float time = 1;
    /// The page showing, from 0; kept while the screen is hidden.
    int curToggle = 0;
    /// Width of one page, strip units.
    int WW;
    /// Swipe ends are taken only while set.
    bool canSwipe = false;
    /// Master switch of this screen's own drag and swipe handling.
    bool canSwipeManual = true;
    /// Screen pixels per strip unit: screen width / WW, taken on every activation.
    float coefScreen = 1;
    /// Pages, arrows, dots and the back button act only while set.
    bool canClickButton = true;

    /// Takes swipes from now on: sets canSwipe, takes coefScreen, subscribes the handlers.
    void OnEnable() override;
    void OnDisable() override;

    /// The dots and arrows for curToggle.
    void CheckToggles();
    /// Page dot `toggle` tapped.
    void BT_Toggle(int toggle);
    void BT_Left();
    void MoveLeft();
    void MoveRight();
    /// Snaps the strip back to the current page.
    void BT_Return();
    /// Tweens the strip to page curToggle, refreshes dots and arrows, starts the click guard.
    void DoTween();
    /// While canClickButton: the swipe guard, the click sound, then the curtain closes with
    /// sh_BT_Back as its completion step.
    void BT_Back();
    /// Leaves the screen once the curtain has closed behind the back button.
    virtual void sh_BT_Back() = 0;

    void On_SwipeStart(const SwipeEvent& swipe);
    void On_Swipe(const SwipeEvent& swipe);
    void On_SwipeEnd(const SwipeEvent& swipe);

    /// Starts the swipe guard: swipe ends are ignored for 0.5 s of game time.
    void StartSwipeGuard();

  protected:
    /// `pageWidth`: the default of WW, strip units.
    explicit PagedMenu(int pageWidth) : WW(pageWidth) {}

    /// The strip that carries the pages; nullptr when the scene gave none.
    virtual GameObject* Strip() const = 0;
    /// The index of the last page.
    virtual int LastPage() const = 0;

  private:
    Sequence c_SwipeGuard();
    Sequence c_ClickGuard();

    SwipePaging::Subscription swipes_;
};

}  // namespace wr
