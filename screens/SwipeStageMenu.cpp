/*
 * Takes the tale screen's paging values once in Awake, but asks it for the current page each time.
 */
#include "screens/SwipeStageMenu.h"

#include "screens/StageMenu.h"

namespace wr {

void SwipeStageMenu::Awake() {
    if (!scriptMenu) return;
    WW = scriptMenu->WW;
    countOfStages = scriptMenu->countOfStages;
    time = scriptMenu->time;
}

int SwipeStageMenu::CurrentPage() const {
    return scriptMenu ? scriptMenu->curToggle : 0;
}

}  // namespace wr
