#include "screens/LevelsMenu.h"

#include <spdlog/spdlog.h>

#include "audio/SoundManager.h"
#include "flow/GameManager.h"
#include "flow/MenuManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/tween/TweenSystem.h"
#include "screens/BToggle.h"
#include "screens/LevelButton.h"
#include "screens/SelectionFlow.h"

namespace wr {

namespace {

constexpr double kGuardSeconds = 0.5;

}  // namespace

void LevelsMenu::Awake() {
    NumberButtons();
}

void LevelsMenu::NumberButtons() {
    countOfStages = static_cast<int>(levelPlates.size());
    for (size_t i = 0; i < toggles.size(); ++i)
        if (toggles[i]) toggles[i]->SetActive(static_cast<int>(i) < countOfStages);

    for (size_t page = 0; page < levelPlates.size(); ++page) {
        if (!levelPlates[page]) continue;
        for (const auto& child : levelPlates[page]->children()) {
            const std::string digits = LevelButton::Digits(child->name);
            auto* button = child->GetComponent<LevelButton>();
            if (digits.empty() || digits.size() > 6 || !button) {
                spdlog::error("level list '{}': '{}' is no numbered level button",
                              gameObject().Path(), child->Path());
                continue;
            }
            const int b = std::stoi(digits);
            if (b > countOfLevels) {
                child->SetActive(false);
                continue;
            }
            const int number = b + static_cast<int>(page) * countOfLevels;
            child->name = std::to_string(number);
            button->stage = stage;
            button->SetNumber(number);
        }
    }
}

void LevelsMenu::OnEnable() {
    InitLevelButtons();
    if (countOfStages < 2) return;
    canSwipe = true;
    coefScreen = SwipePaging::CoefScreen(runtime(), WW);
    swipes_.Subscribe(
        runtime(), [this](const SwipeEvent& e) { On_SwipeStart(e); },
        [this](const SwipeEvent& e) { On_Swipe(e); },
        [this](const SwipeEvent& e) { On_SwipeEnd(e); });
}

void LevelsMenu::OnDisable() {
    swipes_.Unsubscribe();
}

void LevelsMenu::Start() {
    CheckToggles();
    InitLevelButtons();
}

void LevelsMenu::Show() {
    SelectionFlow::SetBackdrop(SelectionFlow::CurrentStage());
    Menu::Show();
    SelectionFlow::OpenCurtain(0.2f);
    canClickButton = true;
    SelectionFlow::ShowStatusBar();
}

void LevelsMenu::InitLevelButtons() {
    for (GameObject* page : levelPlates) {
        if (!page) continue;
        for (const auto& child : page->children())
            if (auto* button = child->GetComponent<LevelButton>()) button->ManualUpdate();
    }
}

void LevelsMenu::CheckToggles() {
    for (int i = 0; i < countOfStages; ++i) {
        const size_t index = static_cast<size_t>(i);
        if (index >= toggles.size() || !toggles[index]) continue;
        if (auto* dot = toggles[index]->GetComponent<BToggle>()) dot->isOn(i == curToggle);
    }
    if (leftButton) leftButton->SetActive(curToggle != 0);
    if (rightButton) rightButton->SetActive(curToggle + 1 != countOfStages);
}

void LevelsMenu::BT_Toggle(int toggle) {
    if (!canClickButton) return;
    StartSwipeGuard();
    if (toggle != curToggle) SelectionFlow::Click();
    curToggle = toggle;
    DoTween();
}

void LevelsMenu::BT_Left() {
    if (!canClickButton) return;
    SelectionFlow::Click();
    MoveLeft();
}

void LevelsMenu::BT_Right() {
    if (!canClickButton) return;
    SelectionFlow::Click();
    MoveRight();
}

void LevelsMenu::MoveLeft() {
    StartSwipeGuard();
    if (curToggle > 0) --curToggle;
    DoTween();
}

void LevelsMenu::MoveRight() {
    StartSwipeGuard();
    if (curToggle < countOfStages - 1) ++curToggle;
    DoTween();
}

void LevelsMenu::BT_Return() {
    DoTween();
}

void LevelsMenu::DoTween() {
    if (levelsMenu) {
        const float target =
            gameObject().TransformPoint({static_cast<float>(-curToggle * WW), 0}).x;
        if (auto* tweens = runtime().GetSystem<TweenSystem>()) {
            tweens->MoveX(*levelsMenu, target, coef * time);
        } else {
            levelsMenu->SetWorldPosition({target, levelsMenu->WorldPosition().y});
        }
    }
    CheckToggles();
    StartSequence(c_ClickGuard());
}

void LevelsMenu::BT_Cartoon() {
    if (!canClickButton) return;
    SelectionFlow::CloseCurtain([this] { t_StartCartoon(); });
    if (SoundManager::instance) SoundManager::instance->StopMusic();
    SelectionFlow::Click();
}

void LevelsMenu::t_StartCartoon() {
    if (GameManager::instance) GameManager::instance->LoadCartoon();
    if (MenuManager::instance) SelectionFlow::Show(MenuManager::instance->cartoonMenu);
    SelectionFlow::HideStatusBar();
    if (MenuManager::instance) SelectionFlow::Hide(MenuManager::instance->GetLevelMenu());
}

void LevelsMenu::BT_Back() {
    if (!canClickButton) return;
    StartSwipeGuard();
    SelectionFlow::Click();
    SelectionFlow::CloseCurtain([this] { sh_BT_Back(); });
}

void LevelsMenu::sh_BT_Back() {
    Hide();
    if (MenuManager::instance) SelectionFlow::Show(MenuManager::instance->stageMenu);
    SelectionFlow::SetBackdrop(0);
}

void LevelsMenu::A_Hide() {
    Menu::Hide();
}

void LevelsMenu::On_SwipeStart(const SwipeEvent&) {}

void LevelsMenu::On_Swipe(const SwipeEvent& swipe) {
    if (!canSwipeManual) return;
    const float d = swipe.position.x - swipe.startPosition.x;
    time = SwipePaging::DragTime(d, WW);
    canClickButton = false;
    if (swipe.direction == SwipeDirection::Other) return;
    const float offset = d / coefScreen;
    if (offset >= static_cast<float>(WW) || !levelsMenu) return;
    const float shift = SwipePaging::DragShift(offset, curToggle, countOfStages - 1, coefScreen);
    levelsMenu->local.position.x = static_cast<float>(-curToggle * WW) + shift;
    levelsMenu->MarkTransformChanged();
}

void LevelsMenu::On_SwipeEnd(const SwipeEvent& swipe) {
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

void LevelsMenu::StartSwipeGuard() {
    StartSequence(c_SwipeGuard());
}

Sequence LevelsMenu::c_SwipeGuard() {
    canSwipe = false;
    co_await WaitSeconds(kGuardSeconds);
    canSwipe = true;
}

Sequence LevelsMenu::c_ClickGuard() {
    co_await WaitSeconds(kGuardSeconds);
    canClickButton = true;
}

}  // namespace wr
