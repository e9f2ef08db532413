/*
 * Ties one button of a level list to a level number, to that level's saved flags and to the launch
 * of its scene. Awake reads the number from the object's name, and LevelsMenu may replace it
 * through SetNumber. ManualUpdate looks progress up by stage and numberOfLevel, so both must be
 * set before it runs. A tap enters BT_StartLevel, which closes the curtain and leaves the loading
 * to t_StartLevel as the curtain's callback.
 */
#include "screens/LevelButton.h"

#include <cctype>

#include <spdlog/spdlog.h>

#include "audio/SoundManager.h"
#include "flow/GameManager.h"
#include "flow/InformMenu.h"
#include "flow/MenuManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/Progress.h"
#include "screens/LevelsMenu.h"
#include "screens/SelectionFlow.h"

namespace wr {

// All digits are joined, not just the first group: "Page 2 (7)" gives "27". The cast is needed
// because std::isdigit is undefined for negative char values.
std::string LevelButton::Digits(const std::string& name) {
    std::string digits;
    for (char c : name)
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    return digits;
}

void LevelButton::Awake() {
    // The name's digits are appended, so digits already in overText come first: "1" and "Level
    // (7)" make 17.
    overText += Digits(gameObject().name);
    const std::string digits = Digits(overText);
    // More digits than a level number can have would overflow; such a name is a scene error.
    if (digits.empty() || digits.size() > 6) {
        spdlog::error("level button '{}': its name holds no level number", gameObject().Path());
    } else {
        SetNumber(std::stoi(digits));
    }
    button = gameObject().GetComponent<Button>();
}

void LevelButton::SetNumber(int number) {
    numberOfLevel = number;
    if (!levelText) return;
    if (auto* label = levelText->GetComponent<Text>()) label->text = std::to_string(number);
}

void LevelButton::ManualUpdate() {
    if (Progress::LoadLevel(stage, numberOfLevel, "open") == 1) {
        if (plateStars) plateStars->SetActive(true);
        if (levelText) levelText->SetActive(true);
        if (button) button->interactable = true;
        GameObject* stars[] = {star1, star2, star3};
        for (int k = 0; k < 3; ++k)
            if (stars[k])
                stars[k]->SetActive(
                    Progress::LoadLevel(stage, numberOfLevel, "star" + std::to_string(k + 1)) == 1);
        return;
    }
    if (!button) return;
    if (levelText) levelText->SetActive(false);
    button->interactable = false;
    if (plateStars) plateStars->SetActive(false);
}

void LevelButton::BT_StartLevel() {
    auto* list = MenuManager::instance
                     ? dynamic_cast<LevelsMenu*>(MenuManager::instance->GetLevelMenu())
                     : nullptr;
    // Drops a tap while the list blocks its buttons, as it does during a drag. With no list found
    // the tap goes through.
    if (list && !list->canClickButton) return;
    if (list) list->StartSwipeGuard();
    // Tested before the curtain and the music are touched, so a missing scene leaves the list as
    // it was.
    if (!runtime().scenes().Exists(GameManager::LevelSceneName(stage, numberOfLevel))) {
        spdlog::error("level {}-{}: no scene to load, the list stays", stage, numberOfLevel);
        SelectionFlow::Click();
        TellLevelMissing();
        return;
    }
    SelectionFlow::CloseCurtain([this] { t_StartLevel(); });
    if (SoundManager::instance) SoundManager::instance->PlayMusic("musicGame", true);
    SelectionFlow::Click();
}

void LevelButton::t_StartLevel() {
    GameManager* manager = GameManager::instance;
    if (manager) manager->LoadLevel(numberOfLevel);
    // Success is judged by activeScene after the load; having no manager takes the same way back.
    if (!manager || !manager->activeScene) {
        // The scene refused to build (the log says why): back to the list it was chosen on.
        if (manager) {
            manager->inLevel = false;
            // BT_StartLevel has already switched to "musicGame", so the manager is asked for its
            // music again.
            manager->PlayMusic();
        }
        SelectionFlow::OpenCurtain(0);
        TellLevelMissing();
        return;
    }
    SelectionFlow::HideStatusBar();
    if (MenuManager::instance) {
        SelectionFlow::Hide(MenuManager::instance->GetLevelMenu());
        SelectionFlow::Show(MenuManager::instance->gameMenu);
    }
}

void LevelButton::TellLevelMissing() {
    auto* inform = MenuManager::instance
                       ? dynamic_cast<InformMenu*>(MenuManager::instance->informMenu)
                       : nullptr;
    if (inform) inform->ShowMessage(kLevelMissingText);
}

}  // namespace wr
