#include "screens/StageMenu.h"

#include <spdlog/spdlog.h>

#include "audio/SoundManager.h"
#include "flow/GameManager.h"
#include "flow/MenuManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/tween/TweenSystem.h"
#include "progress/Progress.h"
#include "screens/BToggle.h"
#include "screens/SelectionFlow.h"
#include "screens/Stage.h"
#include "services/LinksManager.h"

namespace wr {

namespace {

constexpr double kGuardSeconds = 0.5;
constexpr int kSiblingPage = 6;

}  // namespace

void StageMenu::Awake() {
    const std::vector<int> needs =
        GameManager::instance ? GameManager::instance->starsForOpenStage : std::vector<int>{};
    if (!GameManager::instance) spdlog::warn("tale screen: no game manager, no star requirements");
    // The sibling game's page joins once the player is well into tale 1; decided once per run.
    countOfStages = Progress::LoadLevel(1, 10, "open") == 1 ? static_cast<int>(needs.size()) : 4;

    const size_t pages = static_cast<size_t>(countOfStages) + 1;
    if (toggles.size() < pages || stages.size() < pages)
        spdlog::error(
            "tale screen '{}': {} pages need as many dots and pages, the scene has {} "
            "and {}",
            gameObject().Path(), pages, toggles.size(), stages.size());
    if (needs.size() < static_cast<size_t>(countOfStages))
        spdlog::error("tale screen: {} star requirements for {} tales", needs.size(),
                      countOfStages);
    for (size_t i = 0; i < toggles.size(); ++i)
        if (toggles[i]) toggles[i]->SetActive(i < pages);
    for (size_t i = 0; i < stages.size(); ++i)
        if (stages[i]) stages[i]->SetActive(i < pages);
}

void StageMenu::OnEnable() {
    canSwipe = true;
    coefScreen = SwipePaging::CoefScreen(runtime(), WW);
    swipes_.Subscribe(
        runtime(), [this](const SwipeEvent& e) { On_SwipeStart(e); },
        [this](const SwipeEvent& e) { On_Swipe(e); },
        [this](const SwipeEvent& e) { On_SwipeEnd(e); });
}

void StageMenu::OnDisable() {
    swipes_.Unsubscribe();
}

void StageMenu::Start() {
    CheckToggles();
    InitStages();
}

void StageMenu::Show() {
    Menu::Show();
    InitStages();
    SelectionFlow::OpenCurtain(0.2f);
    canClickButton = true;
    SelectionFlow::ShowStatusBar();
}

void StageMenu::ManualUpdate() {
    InitStages();
}

int StageMenu::StarsToOpen(size_t i) const {
    if (!GameManager::instance) return 0;
    const auto& needs = GameManager::instance->starsForOpenStage;
    return i < needs.size() ? needs[i] : 0;
}

void StageMenu::InitStages() {
    const int total = Progress::TotalStars(0);
    for (int i = 0; i <= countOfStages; ++i) {
        const size_t index = static_cast<size_t>(i);
        Stage* page =
            index < stages.size() && stages[index] ? stages[index]->GetComponent<Stage>() : nullptr;
        if (!page) continue;
        if (i == countOfStages) {
            page->PresentAsLastPage();
            continue;
        }
        const int needed = StarsToOpen(index);
        const bool open = total >= needed || (i >= 1 && Progress::GetTale(i + 1));
        if (open)
            page->PresentOpen();
        else
            page->PresentLocked(total, needed);
    }
}

void StageMenu::CheckToggles() {
    for (int i = 0; i <= countOfStages; ++i) {
        const size_t index = static_cast<size_t>(i);
        if (index >= toggles.size() || !toggles[index]) continue;
        if (auto* dot = toggles[index]->GetComponent<BToggle>()) dot->isOn(i == curToggle);
    }
    if (leftButton) leftButton->SetActive(curToggle != 0);
    if (rightButton) rightButton->SetActive(curToggle != countOfStages);
}

void StageMenu::BT_Toggle(int toggle) {
    if (!canClickButton) return;
    StartSwipeGuard();
    if (toggle != curToggle) SelectionFlow::Click();
    curToggle = toggle;
    DoTween();
}

void StageMenu::BT_Left() {
    if (!canClickButton) return;
    SelectionFlow::Click();
    MoveLeft();
}

void StageMenu::BT_Right() {
    if (!canClickButton) return;
    MoveRight();
    SelectionFlow::Click();
}

void StageMenu::MoveLeft() {
    StartSwipeGuard();
    if (curToggle > 0) --curToggle;
    DoTween();
}

void StageMenu::MoveRight() {
    StartSwipeGuard();
    if (curToggle < countOfStages) ++curToggle;
    DoTween();
}

void StageMenu::BT_Return() {
    DoTween();
}

void StageMenu::DoTween() {
    if (stageMenu) {
        const float target =
            gameObject().TransformPoint({static_cast<float>(-curToggle * WW), 0}).x;
        if (auto* tweens = runtime().GetSystem<TweenSystem>()) {
            tweens->MoveX(*stageMenu, target, coef * time);
        } else {
            stageMenu->SetWorldPosition({target, stageMenu->WorldPosition().y});
        }
    }
    CheckToggles();
    StartSequence(c_ClickGuard());
}

void StageMenu::BT_Stage(int stage) {
    if (!canClickButton) return;
    StartSwipeGuard();
    SelectionFlow::Click();
    if (stage == kSiblingPage) {
        if (LinksManager::instance)
            LinksManager::instance->OpenLink(std::string("market://details?id=") + kSiblingGameId);
        else
            spdlog::warn("tale screen: no links manager to open the sibling game");
        return;
    }
    if (GameManager::instance) GameManager::instance->currentStage = stage;
    if (Progress::AvailableLevel(stage) == 1) {
        BT_Cartoon();
        return;
    }
    SelectionFlow::CloseCurtain([this] { sh_BT_Stage(); });
}

void StageMenu::BT_Cartoon() {
    SelectionFlow::CloseCurtain([this] { t_StartCartoon(); });
    if (SoundManager::instance) SoundManager::instance->StopMusic();
}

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

void StageMenu::BT_Back() {
    if (!canClickButton) return;
    StartSwipeGuard();
    SelectionFlow::Click();
    SelectionFlow::CloseCurtain([this] { sh_BT_Back(); });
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

void StageMenu::On_SwipeStart(const SwipeEvent&) {}

void StageMenu::On_Swipe(const SwipeEvent& swipe) {
    if (!canSwipeManual) return;
    const float d = swipe.position.x - swipe.startPosition.x;
    time = SwipePaging::DragTime(d, WW);
    canClickButton = false;
    if (swipe.direction == SwipeDirection::Other) return;
    const float offset = d / coefScreen;
    if (offset >= static_cast<float>(WW) || !stageMenu) return;
    const float shift = SwipePaging::DragShift(offset, curToggle, countOfStages, coefScreen);
    stageMenu->local.position.x = static_cast<float>(-curToggle * WW) + shift;
    stageMenu->MarkTransformChanged();
}

void StageMenu::On_SwipeEnd(const SwipeEvent& swipe) {
    if (!canSwipe || !canSwipeManual) return;
    switch (SwipePaging::Decide(swipe, static_cast<float>(WW) / 2.5f)) {
        case SwipePaging::Turn::Next:
            MoveRight();
            break;
        case SwipePaging::Turn::Previous:
            MoveLeft();
            break;
        case SwipePaging::Turn::SnapBack:
            DoTween();
            break;
    }
    StartSwipeGuard();
}

void StageMenu::StartSwipeGuard() {
    StartSequence(c_SwipeGuard());
}

Animator* StageMenu::LockerAnimator(int entry) const {
    if (entry < 0 || static_cast<size_t>(entry) >= stages.size() || !stages[entry]) return nullptr;
    const Stage* page = stages[entry]->GetComponent<Stage>();
    return page ? page->LockerAnimator() : nullptr;
}

Sequence StageMenu::c_SwipeGuard() {
    canSwipe = false;
    co_await WaitSeconds(kGuardSeconds);
    canSwipe = true;
}

Sequence StageMenu::c_ClickGuard() {
    co_await WaitSeconds(kGuardSeconds);
    canClickButton = true;
}

}  // namespace wr
