#include "flow/InformMenu.h"

#include "audio/SoundManager.h"
#include "flow/MenuManager.h"
#include "i18n/LocalisedText.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Text.h"

namespace wr {

void InformMenu::Show() {
    if (ani) ani->SetInteger("state", 0);
    Menu::Show();
    MenuManager::SetLevelTaps(false);
    runtime().SetTimeScale(0);
}

void InformMenu::ShowMessage(const std::string& textId) {
    LocalisedText* message = info ? info->gameObject().GetComponent<LocalisedText>() : nullptr;
    if (message) {
        if (sceneMessage_.empty()) sceneMessage_ = message->ID;
        message->ID = textId;
    }
    Show();
}

void InformMenu::BT_Close() {
    SoundManager::Click();
    if (ani) ani->SetInteger("state", 1);
    MenuManager::SetLevelTaps(true);
    runtime().SetTimeScale(1);
}

void InformMenu::A_Hide() {
    Menu::Hide();
    if (sceneMessage_.empty() || !info) return;
    if (auto* message = info->gameObject().GetComponent<LocalisedText>())
        message->ID = sceneMessage_;
    sceneMessage_.clear();
}

}  // namespace wr
