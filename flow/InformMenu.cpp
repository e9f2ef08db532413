#include "flow/InformMenu.h"

#include "audio/SoundManager.h"
#include "flow/MenuManager.h"
#include "i18n/LocalisedText.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Text.h"

namespace wr {

void InformMenu::Awake() {
    message_ = info ? info->gameObject().GetComponent<LocalisedText>() : nullptr;
    if (message_) sceneMessage_ = message_->ID;
}

void InformMenu::Show() {
    ShowMessage("");
}

void InformMenu::ShowMessage(const std::string& textId) {
    if (ani) ani->SetInteger("state", 0);
    Menu::Show();  // the first showing creates the screen's components: message_ is known after
    if (message_) message_->ID = textId.empty() ? sceneMessage_ : textId;
    MenuManager::SetLevelTaps(false);
    runtime().SetTimeScale(0);
}

void InformMenu::BT_Close() {
    SoundManager::Click();
    if (ani) ani->SetInteger("state", 1);
    MenuManager::SetLevelTaps(true);
    runtime().SetTimeScale(1);
}

void InformMenu::A_Hide() {
    Menu::Hide();
    if (message_) message_->ID = sceneMessage_;  // a message given for one showing ends with it
}

}  // namespace wr
