/*
 * Hides the screen when its closing animation has ended.
 */
#include "screens/DeductEnergyMenu.h"

namespace wr {

void DeductEnergyMenu::A_Hide() {
    Menu::Hide();
}

}  // namespace wr
