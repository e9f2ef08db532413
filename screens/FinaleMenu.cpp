/*
 * Runs the finale from loading its scene to returning to the menus. Show loads the story and hides
 * the level's screens, ShowCard replaces the skip button with the closing card, and BT_Continue
 * closes the curtain so that t_Leave can unload everything. The replay flag, set by Replay and
 * used up in t_Leave, chooses between the level list and the next stage. The leaving flag lets one
 * departure through per showing.
 */
#include "screens/FinaleMenu.h"

#include <string>

#include <spdlog/spdlog.h>

#include "audio/SoundManager.h"
#include "flow/GameManager.h"
#include "flow/MenuManager.h"
#include "flow/TaleContent.h"
#include "i18n/LocalisationManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Text.h"
#include "progress/Progress.h"
#include "screens/SelectionFlow.h"

namespace wr {

namespace {

constexpr const char* kFinaleMusic = "musicGame";
constexpr const char* kCardSound = "winFanfare";

void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetNumber(Text* text, const std::string& value) {
    if (!text) return;
    text->text = value;
    text->font = LocalisationManager::Font();
}

}  // namespace

FinaleMenu* FinaleMenu::Find() {
    MenuManager* menus = MenuManager::instance;
    if (!menus) return nullptr;
    const auto found = menus->screens.find(GameManager::kFinaleScreen);
    // A screen of another type under that name gives null, the same as no screen at all.
    return found == menus->screens.end() ? nullptr : dynamic_cast<FinaleMenu*>(found->second);
}

int FinaleMenu::MaxStars() {
    int levels = 0;
    for (int tale = 1; tale <= TaleContent::kTales; ++tale) levels += TaleContent::LevelCount(tale);
    // Three stars a level: 50 levels would give 150.
    return 3 * levels;
}

void FinaleMenu::Show() {
    leaving_ = false;
    Progress::SetFinaleSeen(true);
    SceneManager& scenes = runtime().scenes();
    Scene* story = scenes.GetSceneByName(kSceneName);
    // Loaded only when it is not there yet, so a second Show does not add another copy.
    if (!story) story = scenes.LoadScene(kSceneName);
    if (!story) spdlog::error("finale: {}", scenes.lastError());
    // Becomes null when loading failed, so no earlier scene stays recorded as active.
    if (GameManager::instance) GameManager::instance->activeScene = story;
    SelectionFlow::HideStatusBar();
    if (MenuManager::instance) SelectionFlow::Hide(MenuManager::instance->gameMenu);
    if (SoundManager::instance) SoundManager::instance->PlayMusic(kFinaleMusic, true);
    if (ani) ani->SetInteger("state", 0);
    Menu::Show();
    SetActive(card, false);
    SetActive(skipButton, true);
    // With a story loaded, the curtain is left to the finale scene's own start.
    if (story) return;
    ShowCard();  // no story to tell: the card at once, or the player would wait behind the curtain
    SelectionFlow::OpenCurtain(0);
}

void FinaleMenu::Replay() {
    // Set before Show, which leaves the flag alone.
    replay_ = true;
    Show();
}

void FinaleMenu::ShowCard() {
    // The card's own active state is the guard: a skip followed by the director's event fills it
    // and plays the fanfare once.
    if (!card || card->activeSelf()) return;
    SetNumber(starsText,
              std::to_string(Progress::TotalStars(0)) + "/" + std::to_string(MaxStars()));
    SetNumber(candiesText, std::to_string(Progress::Coins()));
    SetActive(skipButton, false);
    card->SetActive(true);
    SoundManager::PlayEffect(kCardSound);
}

void FinaleMenu::BT_Skip() {
    // With the card already up, a skip means going on.
    if (card && card->activeSelf()) {
        BT_Continue();
        return;
    }
    SelectionFlow::Click();
    ShowCard();
}

void FinaleMenu::BT_Continue() {
    // A second press while the curtain closes would otherwise queue another t_Leave.
    if (leaving_) return;
    leaving_ = true;
    SelectionFlow::Click();
    SelectionFlow::CloseCurtain([this] { t_Leave(); });
}

void FinaleMenu::t_Leave() {
    SceneManager& scenes = runtime().scenes();
    GameManager* manager = GameManager::instance;
    // Cleared before the unload so the manager keeps no pointer to the departing scene; a
    // different active scene is left alone.
    if (manager && manager->activeScene && manager->activeScene->name() == kSceneName)
        manager->activeScene = nullptr;
    if (scenes.GetSceneByName(kSceneName)) scenes.UnloadSceneAsync(kSceneName);
    Menu::Hide();
    if (manager) manager->ExitLevel();  // the sounds cleared, normal time, the menu music
    // Copied and cleared before the early return, so the next ordinary finale is not taken for a
    // replay.
    const bool replay = replay_;
    replay_ = false;
    MenuManager* menus = MenuManager::instance;
    if (!menus) return;
    if (replay) {
        SelectionFlow::Show(menus->GetLevelMenu());
    } else {
        menus->GoToNextStage();
    }
}

void FinaleMenu::A_Hide() {
    Menu::Hide();
}

}  // namespace wr
