/*
 * Keeps the register of screens and runs the end-of-tale sequence. Awake publishes the instance,
 * switches the curtain on, then registers and switches off the screens it finds; from then on
 * other code reaches them through the pointers set with the scene or by object name. GoToNextStage
 * moves on to the next tale by pressing the screens' own buttons between timed waits, through
 * protected virtual steps that a subclass can replace.
 */
#include "flow/MenuManager.h"

#include <spdlog/spdlog.h>

#include "flow/GameManager.h"
#include "flow/Menu.h"
#include "flow/Shutter.h"
#include "flow/TaleContent.h"
#include "flow/TaleLocks.h"
#include "platform/anim/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "progress/Progress.h"

namespace wr {

thread_local MenuManager* MenuManager::instance = nullptr;

void MenuManager::Awake() {
    instance = this;
    if (shutter) shutter->gameObject().SetActive(true);
    for (Menu* menu : runtime().FindObjectsOfType<Menu>()) {
        screens[menu->gameObject().name] = menu;
        menu->OnRegistered(*this);
        // The object is switched off directly, not through Hide, so no screen's own Hide runs and
        // no closing animation starts here.
        menu->gameObject().SetActive(false);
    }
}

void MenuManager::OnDestroy() {
    // Another manager may have taken the slot since; only the one still in it clears it.
    if (instance == this) instance = nullptr;
}

Menu* MenuManager::GetLevelMenu() const {
    switch (GameManager::instance ? GameManager::instance->currentStage : 0) {
        case 2:
            return levels2Menu;
        case 3:
            return levels3Menu;
        case 4:
            return levels4Menu;
        case 5:
            return levels5Menu;
        default:
            return levels1Menu;
    }
}

void MenuManager::ShowMainMenu() {
    if (mainMenu) mainMenu->Show();
}

void MenuManager::SetLevelTaps(bool allowed) {
    if (instance) instance->level.SetTaps(allowed);
}

Menu* MenuManager::GetScreen(std::string_view name) const {
    auto it = screens.find(name);
    if (it != screens.end()) return it->second;
    spdlog::error("no screen named '{}'", name);
    return nullptr;
}

void MenuManager::GoToNextStage() {
    StartSequence(c_GoToNextStage());
}

Sequence MenuManager::c_GoToNextStage() {
    Menu* levels = GetLevelMenu();
    if (levels) levels->Show();
    // Read before the waits, so the later steps keep to the finished tale even if currentStage
    // changes meanwhile.
    const int finishedTale = GameManager::instance ? GameManager::instance->currentStage : 0;
    co_await WaitSeconds(1);
    if (levels) PressLevelsBack(*levels);
    co_await WaitSeconds(1);
    if (stageMenu) PressStageRight(*stageMenu);
    co_await WaitSeconds(0.5);
    if (Progress::GetTale(finishedTale)) co_return;
    // A next tale still to come keeps its lock.
    if (!TaleContent::LevelsPresent(runtime().scenes(), finishedTale + 1)) co_return;
    // Tales count from 1 and lock entries from 0, so the finished tale's number is also the next
    // tale's entry: after tale 2, entry 2 is the lock of tale 3.
    if (Animator* locker = TaleLocker(finishedTale)) locker->SetInteger("state", 1);
}

// The level lists and the tale screen register their buttons as operations for the scene's
// wiring; pressing them by name keeps this sequence independent of those screens' classes.
void MenuManager::PressLevelsBack(Menu& levelsMenu) {
    if (!levelsMenu.CallOperation("BT_Back", OperationArg::None()))
        spdlog::warn("end of tale: '{}' has no BT_Back", levelsMenu.gameObject().Path());
}

void MenuManager::PressStageRight(Menu& stage) {
    if (!stage.CallOperation("BT_Right", OperationArg::None()))
        spdlog::warn("end of tale: '{}' has no BT_Right", stage.gameObject().Path());
}

Animator* MenuManager::TaleLocker(int entry) {
    const auto* tales = dynamic_cast<const TaleLocks*>(stageMenu);
    Animator* locker = tales ? tales->LockerAnimator(entry) : nullptr;
    if (!locker) spdlog::debug("end of tale: no lock to open for tale entry {}", entry);
    return locker;
}

}  // namespace wr
