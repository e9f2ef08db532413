#include "screens/AwardGUI.h"

#include "audio/SoundManager.h"
#include "i18n/LocalisationManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/store/Store.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wr {

void AwardGUI::Awake() {
    ani = gameObject().GetComponent<Animator>();
}

void AwardGUI::ShowAward(const std::string& name, const std::string& description,
                         const std::string& iconSprite) {
    runtime().store().SetInt("newItem", 1);
    StartSequence(c_ShowAward(name, description, iconSprite));
}

bool AwardGUI::isShowing() const {
    return (ani ? ani->GetInteger("state") : state_) == 1;
}

void AwardGUI::Hide() {
    state_ = 0;
    if (ani) ani->SetInteger("state", 0);
}

Sequence AwardGUI::c_ShowAward(std::string name, std::string description, std::string iconSprite) {
    const std::string font = LocalisationManager::Font();
    if (awardName) awardName->font = font;
    if (awardDescription) awardDescription->font = font;

    if (isShowing()) {
        co_await WaitRealSeconds(1);
        StartSequence(c_ShowAward(std::move(name), std::move(description), std::move(iconSprite)));
        co_return;
    }
    if (SoundManager::instance)
        SoundManager::instance->PlayFX("ui_award", SoundFXChannel::First, false, "sound", {}, 1);
    if (icon) icon->sprite = iconSprite;
    if (awardName) awardName->text = name;
    if (awardDescription) awardDescription->text = description;
    state_ = 1;
    if (ani) ani->SetInteger("state", 1);
}

}  // namespace wr
