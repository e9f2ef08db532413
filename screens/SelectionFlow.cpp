/*
 * Forwards screen changes, clicks and backdrop changes to the managers' current instances, testing
 * the pointers on each call so that a screen also works without them.
 */
#include "screens/SelectionFlow.h"

#include <spdlog/spdlog.h>

#include "flow/GameManager.h"
#include "flow/Menu.h"
#include "flow/MenuManager.h"
#include "flow/Shutter.h"
#include "level/Background.h"

namespace wr {

namespace {

// Null both when there is no MenuManager and when it has no shutter, so callers need one test
// only.
Shutter* Curtain() {
    return MenuManager::instance ? MenuManager::instance->shutter : nullptr;
}

}  // namespace

void SelectionFlow::CloseCurtain(std::function<void()> then) {
    if (Shutter* curtain = Curtain()) {
        curtain->Show(std::move(then), 0);
        return;
    }
    // Here the callback finishes before CloseCurtain returns, so callers must not rely on it
    // running later. An empty callback is skipped, because calling an empty std::function throws.
    spdlog::debug("no curtain: the screen change runs at once");
    if (then) then();
}

void SelectionFlow::OpenCurtain(float delay) {
    if (Shutter* curtain = Curtain()) curtain->Hide(delay, nullptr, 0);
}

void SelectionFlow::Click() {
    if (GameManager::instance) GameManager::instance->SoundClick();
}

void SelectionFlow::Show(Menu* screen) {
    if (screen) screen->Show();
}

void SelectionFlow::Hide(Menu* screen) {
    if (screen) screen->Hide();
}

void SelectionFlow::ShowStatusBar() {
    if (MenuManager::instance) Show(MenuManager::instance->HUDMenu);
}

void SelectionFlow::HideStatusBar() {
    if (MenuManager::instance) Hide(MenuManager::instance->HUDMenu);
}

int SelectionFlow::CurrentStage() {
    return GameManager::instance ? GameManager::instance->currentStage : 0;
}

void SelectionFlow::SetBackdrop(int stage) {
    if (Background::instance) Background::Set(stage);
}

}  // namespace wr
