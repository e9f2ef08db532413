/*
 * Turns a set of page objects into one continuously numbered level list and leads from it to the
 * cartoon or back to the tale screen. Awake numbers the buttons and sets the page count on which
 * OnEnable and the inherited paging rely; each activation then rereads the saved progress. Screens
 * are swapped behind the curtain, in the callbacks t_StartCartoon and sh_BT_Back.
 */
#include "screens/LevelsMenu.h"

#include <spdlog/spdlog.h>

#include "audio/SoundManager.h"
#include "flow/GameManager.h"
#include "flow/MenuManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "screens/LevelButton.h"
#include "screens/SelectionFlow.h"

namespace wr {

void LevelsMenu::Awake() {
    NumberButtons();
}

void LevelsMenu::NumberButtons() {
    countOfStages = static_cast<int>(levelPlates.size());
    // Dots beyond the page count are switched off: with two pages only toggles 0 and 1 stay.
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
            // A button above the page's capacity, such as 16 with 15 a page, is hidden and keeps
            // its name and number.
            if (b > countOfLevels) {
                child->SetActive(false);
                continue;
            }
            // With 15 a page, button 7 on page 1 becomes 22. The name is rewritten as well, so a
            // second pass would read 22, find it above 15 and hide the button: the numbering must
            // run once per list.
            const int number = b + static_cast<int>(page) * countOfLevels;
            child->name = std::to_string(number);
            button->stage = stage;
            button->SetNumber(number);
        }
    }
}

void LevelsMenu::OnEnable() {
    InitLevelButtons();
    // A single page has nothing to swipe to.
    if (countOfStages >= 2) PagedMenu::OnEnable();
}

void LevelsMenu::Start() {
    CheckToggles();
    InitLevelButtons();
}

void LevelsMenu::Show() {
    SelectionFlow::SetBackdrop(SelectionFlow::CurrentStage());
    Menu::Show();
    SelectionFlow::OpenCurtain(0.2f);
    // A drag clears this flag, and leaving it false would make the button handlers ignore every
    // tap.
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

void LevelsMenu::BT_Right() {
    if (!canClickButton) return;
    SelectionFlow::Click();
    MoveRight();
}

void LevelsMenu::BT_Cartoon() {
    if (!canClickButton) return;
    // The callback holds `this`, so the screen must outlive the closing of the curtain.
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

void LevelsMenu::sh_BT_Back() {
    Hide();
    if (MenuManager::instance) SelectionFlow::Show(MenuManager::instance->stageMenu);
    SelectionFlow::SetBackdrop(0);
}

void LevelsMenu::A_Hide() {
    Menu::Hide();
}

}  // namespace wr
