/*
 * Takes the level list's paging values once in Awake, but asks it for the current page at each
 * call.
 */
#include "screens/SwipeLevelsMenu.h"

#include "screens/LevelsMenu.h"

namespace wr {

void SwipeLevelsMenu::Awake() {
    if (!scriptMenu) return;
    WW = scriptMenu->WW;
    countOfStages = scriptMenu->countOfStages;
    time = scriptMenu->time;
}

int SwipeLevelsMenu::CurrentPage() const {
    return scriptMenu ? scriptMenu->curToggle : 0;
}

}  // namespace wr
