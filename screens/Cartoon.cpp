/*
 * Both story roots start through the static takeover here, while the close and title calls pass
 * straight on to the cartoon screen.
 */
#include "screens/Cartoon.h"

#include "flow/GameManager.h"
#include "flow/MenuManager.h"
#include "screens/CartoonMenu.h"
#include "screens/SelectionFlow.h"

namespace wr {

void Cartoon::Start() {
    TakeOverScene();
}

void Cartoon::TakeOverScene() {
    if (!GameManager::instance) return;
    GameManager::instance->SetActiveScene();
    SelectionFlow::OpenCurtain(0);
}

void Cartoon::BT_Close() {
    CartoonMenu::StartFirstLevel();
}

void Cartoon::ShowText() {
    if (!MenuManager::instance) return;
    // Any other screen type in that slot yields null and nothing is shown.
    if (auto* screen = dynamic_cast<CartoonMenu*>(MenuManager::instance->cartoonMenu))
        screen->ShowText();
}

}  // namespace wr
