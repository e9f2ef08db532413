/*
 * Switches a screen's object on or off together with its onScene flag.
 */
#include "flow/Menu.h"

#include "platform/core/GameObject.h"

namespace wr {

void Menu::Show() {
    onScene = true;
    gameObject().SetActive(true);
}

void Menu::Hide() {
    onScene = false;
    gameObject().SetActive(false);
}

}  // namespace wr
