/*
 * Forwards pause and resume to switched-off prompts and cuts their back pointers when it is
 * destroyed.
 */
#include "screens/PromptPauseRelay.h"

#include "screens/PromptMenu.h"

namespace wr {

void PromptPauseRelay::OnApplicationPause(bool paused) {
    // A copy, so the loop holds even if a prompt leaves the list meanwhile.
    const std::vector<PromptMenu*> listening = prompts;
    for (PromptMenu* prompt : listening)
        if (!prompt->isActiveAndEnabled()) prompt->OnApplicationPause(paused);
}

void PromptPauseRelay::OnDestroy() {
    for (PromptMenu* prompt : prompts) prompt->relay_ = nullptr;
    prompts.clear();
}

}  // namespace wr
