#include "flow/ProcessingMenu.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace wr {

void ProcessingMenu::Show() {
    Menu::Show();
}

void ProcessingMenu::Hide() {
    // Off already, or nothing to animate: a "state" kept from now would only make the next
    // Show close the overlay again at once.
    if (!ani || !gameObject().activeInHierarchy()) {
        Menu::Hide();
        return;
    }
    ani->SetInteger("state", 1);
}

void ProcessingMenu::ManualUpdate() {
    if (processingText) processingText->text = "Processing..";
}

void ProcessingMenu::A_Hide() {
    Menu::Hide();
}

}  // namespace wr
