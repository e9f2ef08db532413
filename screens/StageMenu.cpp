/*
 * Fixes the number of pages in Awake, then redraws each page from saved progress whenever
 * InitStages runs. Choosing a tale stores it in GameManager and closes the curtain; the callback
 * given to the curtain shows the cartoon or the level list and hides this screen. BT_Right,
 * BT_Stage and BT_UnlockTale do nothing while canClickButton is false. Awake has to run before
 * InitStages, whose loop depends on countOfStages.
 */
#include "screens/StageMenu.h"

#include <spdlog/spdlog.h>

#include "audio/SoundManager.h"
#include "flow/GameManager.h"
#include "flow/MenuManager.h"
#include "flow/TaleContent.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "progress/Progress.h"
#include "screens/SelectionFlow.h"
#include "screens/Stage.h"
#include "services/LinksManager.h"

namespace wr {

namespace {

constexpr int kSiblingPage = 6;

}  // namespace

void StageMenu::Awake() {
    const std::vector<int> needs =
        GameManager::instance ? GameManager::instance->starsForOpenStage : std::vector<int>{};
    if (!GameManager::instance) spdlog::warn("tale screen: no game manager, no star requirements");
    // The sibling game's page joins once the player is well into tale 1; decided once per run.
    countOfStages = Progress::LoadLevel(1, 10, "open") == 1 ? static_cast<int>(needs.size()) : 4;

    // countOfStages is the last index, hence the extra one: 4 gives five pages, and five star
    // requirements give six.
    const size_t pages = static_cast<size_t>(countOfStages) + 1;
    // A mismatch is only logged; the loops below work with whatever entries exist.
    if (toggles.size() < pages || stages.size() < pages)
        spdlog::error(
            "tale screen '{}': {} pages need as many dots and pages, the scene has {} "
            "and {}",
            gameObject().Path(), pages, toggles.size(), stages.size());
    if (needs.size() < static_cast<size_t>(countOfStages))
        spdlog::error("tale screen: {} star requirements for {} tales", needs.size(),
                      countOfStages);
    // Dots and pages past the page count are switched off, so a scene built for six pages also
    // serves five.
    for (size_t i = 0; i < toggles.size(); ++i)
        if (toggles[i]) toggles[i]->SetActive(i < pages);
    for (size_t i = 0; i < stages.size(); ++i)
        if (stages[i]) stages[i]->SetActive(i < pages);
}

void StageMenu::Start() {
    CheckToggles();
    InitStages();
}

void StageMenu::Show() {
    Menu::Show();
    InitStages();
    SelectionFlow::OpenCurtain(0.2f);
    // Takes presses again; if the flag were left false, the paging, tale and unlock buttons would
    // stay dead on the reopened screen.
    canClickButton = true;
    SelectionFlow::ShowStatusBar();
}

void StageMenu::ManualUpdate() {
    InitStages();
}

// Takes the page index, not the tale number: index 2 is the requirement of tale 3.
int StageMenu::StarsToOpen(size_t i) const {
    if (!GameManager::instance) return 0;
    const auto& needs = GameManager::instance->starsForOpenStage;
    return i < needs.size() ? needs[i] : 0;
}

void StageMenu::InitStages() {
    // The argument 0 asks for the stars of all tales together; WinMenu passes a tale number to get
    // one tale's stars.
    const int total = Progress::TotalStars(0);
    const int price = GameManager::instance ? GameManager::instance->priceOfUnlockStage : 0;
    // The bound is inclusive because countOfStages is an index. Pages missing from the scene, or
    // without a Stage, are skipped.
    for (int i = 0; i <= countOfStages; ++i) {
        const size_t index = static_cast<size_t>(i);
        Stage* page =
            index < stages.size() && stages[index] ? stages[index]->GetComponent<Stage>() : nullptr;
        if (!page) continue;
        const int tale = i + 1;
        // The sibling game's page is always open. Before it joins, the last page is tale 5's,
        // which opens by its stars (or candies) like any other tale, never for free.
        if (tale > TaleContent::kTales) {
            page->PresentAsLastPage();
            continue;
        }
        // Checked before the stars and the candy unlock, so a tale without its levels reads
        // "Coming soon" however many stars the player has.
        const bool levelsPresent = TaleContent::LevelsPresent(runtime().scenes(), tale);
        const int needed = StarsToOpen(index);
        if (!levelsPresent)
            page->PresentComingSoon();
        else if (TaleContent::IsOpen(runtime().scenes(), tale, total, needed))
            page->PresentOpen();
        else
            page->PresentLocked(total, needed, price);
    }
}

void StageMenu::BT_Right() {
    if (!canClickButton) return;
    MoveRight();
    SelectionFlow::Click();
}

void StageMenu::BT_Stage(int stage) {
    if (!canClickButton) return;
    StartSwipeGuard();
    SelectionFlow::Click();
    // Leaves before currentStage is touched, so visiting the sibling game keeps the tale chosen
    // earlier.
    if (stage == kSiblingPage) {
        if (LinksManager::instance)
            LinksManager::instance->OpenLink(std::string("market://details?id=") + kSiblingGameId);
        else
            spdlog::warn("tale screen: no links manager to open the sibling game");
        return;
    }
    // Stored before either branch, so the steps run from the curtain callback already find the new
    // tale selected.
    if (GameManager::instance) GameManager::instance->currentStage = stage;
    // While level 1 is the one available, the tale starts with its cartoon; after that the button
    // leads to the level list.
    if (Progress::AvailableLevel(stage) == 1) {
        BT_Cartoon();
        return;
    }
    // The callback holds a plain pointer to this screen, which must still exist when the curtain
    // calls it.
    SelectionFlow::CloseCurtain([this] { sh_BT_Stage(); });
}

void StageMenu::BT_Cartoon() {
    SelectionFlow::CloseCurtain([this] { t_StartCartoon(); });
    if (SoundManager::instance) SoundManager::instance->StopMusic();
}

// Runs as the curtain's callback from BT_Cartoon. The backdrop and the cartoon are prepared before
// the cartoon screen is shown, and this screen is hidden last.
void StageMenu::t_StartCartoon() {
    SelectionFlow::SetBackdrop(SelectionFlow::CurrentStage());
    if (GameManager::instance) GameManager::instance->LoadCartoon();
    if (MenuManager::instance) SelectionFlow::Show(MenuManager::instance->cartoonMenu);
    SelectionFlow::HideStatusBar();
    Hide();
}

void StageMenu::sh_BT_Stage() {
    if (MenuManager::instance) SelectionFlow::Show(MenuManager::instance->GetLevelMenu());
    Hide();
}

void StageMenu::sh_BT_Back() {
    Hide();
    SelectionFlow::HideStatusBar();
    if (MenuManager::instance) SelectionFlow::Show(MenuManager::instance->mainMenu);
}

void StageMenu::BT_FirstSocialPage() {
    SelectionFlow::Click();
    if (LinksManager::instance) LinksManager::instance->FirstSocialPage();
}

void StageMenu::BT_SecondSocialPage() {
    SelectionFlow::Click();
    if (LinksManager::instance) LinksManager::instance->SecondSocialPage();
}

void StageMenu::BT_UnlockTale(int tale) {
    if (!canClickButton) return;
    SelectionFlow::Click();
    MenuManager* menus = MenuManager::instance;
    if (!menus) return;
    Menu* dialog = nullptr;
    // Tale 3 looks for "unblockTale3Menu". A name that is absent or registered with a null pointer
    // falls through to the shared dialog, and without that one the press is only logged.
    const std::string name = "unblockTale" + std::to_string(tale) + "Menu";
    if (auto it = menus->screens.find(name); it != menus->screens.end()) dialog = it->second;
    if (!dialog) dialog = menus->unblockTaleMenu;
    if (!dialog) {
        spdlog::info("tale screen: no dialog to unlock tale {} yet", tale);
        return;
    }
    dialog->Show();
}

void StageMenu::A_Hide() {
    Menu::Hide();
}

Animator* StageMenu::LockerAnimator(int entry) const {
    // Covers a negative entry, one past the end and an empty slot, so callers may pass a page the
    // scene lacks.
    if (entry < 0 || static_cast<size_t>(entry) >= stages.size() || !stages[entry]) return nullptr;
    const Stage* page = stages[entry]->GetComponent<Stage>();
    return page ? page->LockerAnimator() : nullptr;
}

}  // namespace wr
