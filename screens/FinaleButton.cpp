/*
 * Offers a replay of the finale and swaps the level list for it while the curtain is closed.
 */
#include "screens/FinaleButton.h"

#include <spdlog/spdlog.h>

#include "audio/SoundManager.h"
#include "flow/MenuManager.h"
#include "platform/core/GameObject.h"
#include "progress/Progress.h"
#include "screens/FinaleMenu.h"
#include "screens/SelectionFlow.h"

namespace wr {

void FinaleButton::OnEnable() {
    if (button) button->SetActive(Progress::FinaleSeen());
}

void FinaleButton::BT_Finale() {
    // The swap waits for the curtain's callback, while the music stops and the click sounds
    // straight away.
    SelectionFlow::CloseCurtain([this] { t_StartFinale(); });
    if (SoundManager::instance) SoundManager::instance->StopMusic();
    SelectionFlow::Click();
}

void FinaleButton::t_StartFinale() {
    FinaleMenu* finale = FinaleMenu::Find();
    if (!finale) {
        spdlog::warn("finale: the main scene has no finale screen");
        // The curtain is already closed here, so it must be reopened or the list would stay
        // covered.
        SelectionFlow::OpenCurtain(0);
        return;
    }
    finale->Replay();
    if (MenuManager::instance) SelectionFlow::Hide(MenuManager::instance->GetLevelMenu());
}

}  // namespace wr
