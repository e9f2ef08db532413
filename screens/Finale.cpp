/*
 * Forwards the finale scene's start and its closing event to shared screen code.
 */
#include "screens/Finale.h"

#include "screens/Cartoon.h"
#include "screens/FinaleMenu.h"

namespace wr {

void Finale::Start() {
    Cartoon::TakeOverScene();
}

void Finale::ShowEnd() {
    if (FinaleMenu* screen = FinaleMenu::Find()) screen->ShowCard();
}

}  // namespace wr
