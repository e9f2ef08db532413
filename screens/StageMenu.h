#pragma once

#include <string>
#include <vector>

#include "flow/TaleLocks.h"
#include "screens/PagedMenu.h"

namespace wr {

class Animator;
class GameObject;

/// The tale screen: the tales side by side on one horizontal strip of pages, paged with the
/// arrows, the page dots or a swipe, and a last page that is always open (the sibling game's
/// page once level 10 of tale 1 is open, tale 5 before).
///
/// Page `i` shows tale i + 1 on every page but the sibling game's; tale i + 1 reads "Coming
/// soon" while its levels are not all there, and else is open when the player's stars over all
/// tales reach entry i of GameManager::starsForOpenStage, or when it was unlocked with candies
/// (TaleContent decides). The number of pages is fixed when the screen is first created.
///
/// Paging, drags and the two guards are PagedMenu's; the locks are offered to the end-of-tale
/// sequence as TaleLocks. Main thread only.
class StageMenu : public PagedMenu, public TaleLocks {
  public:
    /// The store id of the maker's sibling game, opened by the last page's button.
    static constexpr const char* kSiblingGameId = "com.tessoringames.wobblerootfriends";

    /// The screen's animator; this screen never drives it (its show clip plays on activation).
    Animator* ani = nullptr;
    /// The strip that carries the pages.
    GameObject* stageMenu = nullptr;
    /// Pages in page order, each with a Stage, a Button and an Image.
    std::vector<GameObject*> stages;
    /// The index of the LAST page (not the number of pages).
    int countOfStages = 0;

    StageMenu() : PagedMenu(800) {}

    void Awake() override;
    void Start() override;

    /// Shows the screen with its pages refreshed, opens the curtain after 0.2 s, shows the
    /// status bar.
    void Show() override;
    void ManualUpdate();
    /// Refreshes every page's state from the saved progress.
    void InitStages();
    /// The next page, the click sound after the move.
    void BT_Right();
    /// Tale `stage` (1..5) chosen, or 6: the sibling game's page.
    void BT_Stage(int stage);
    /// Closes the curtain for the current tale's cartoon and stops the music.
    void BT_Cartoon();
    void t_StartCartoon();
    void sh_BT_Stage();
    void sh_BT_Back() override;
    /// The maker's pages on the two social networks.
    void BT_FirstSocialPage();
    void BT_SecondSocialPage();
    /// The unlock widget of locked tale `tale`: opens the tale-unlock dialog, the one named
    /// "unblockTale" + tale + "Menu" when the main scene has one, else MenuManager's
    /// unblockTaleMenu.
    void BT_UnlockTale(int tale);
    /// End of the closing animation.
    void A_Hide();

    /// The animator of the lock of page `entry` (0-based); nullptr when there is none.
    Animator* LockerAnimator(int entry) const override;

  protected:
    GameObject* Strip() const override { return stageMenu; }
    int LastPage() const override { return countOfStages; }

  private:
    /// Entry `i` of GameManager::starsForOpenStage; 0 when it lacks one.
    int StarsToOpen(size_t i) const;
};

}  // namespace wr
