/*
 * Shows and steps the sound switches held by the SoundManager. ManualUpdate turns the switches
 * into an icon, BT_Click changes them and then the icon, and both end in SetMute, which only
 * touches the icons.
 */
#include "audio/SoundButton.h"

#include "audio/SoundManager.h"
#include "platform/core/GameObject.h"

namespace wr {

namespace {
constexpr int kIconMute = 0;
constexpr int kIconSound = 1;
constexpr int kIconMusic = 2;

void Show(GameObject* icon, bool on) {
    if (icon) icon->SetActive(on);
}
}  // namespace

void SoundButton::OnEnable() {
    ManualUpdate();
}

void SoundButton::Start() {
    ManualUpdate();
}

void SoundButton::ManualUpdate() {
    SoundManager* sound = SoundManager::instance;
    if (!sound) return;
    if (!sound->musicMute && !sound->sfxMute) {
        SetMute(kIconMusic);
    } else if (sound->musicMute && !sound->sfxMute) {
        SetMute(kIconSound);
    } else if (sound->musicMute && sound->sfxMute) {
        SetMute(kIconMute);
    }
}

void SoundButton::BT_Click() {
    SoundManager* sound = SoundManager::instance;
    if (!sound) return;
    if (!sound->musicMute) {
        sound->MuteMusic();
        SetMute(kIconSound);
    } else if (sound->sfxMute) {
        sound->UnMuteSFX();
        sound->UnMuteMusic();
        SetMute(kIconMusic);
    } else {
        sound->MuteSFX();
        SetMute(kIconMute);
    }
    // Comes after the switches change, so the click follows the new state: silent on the step to
    // all off, heard on the step back to all on.
    SoundManager::Click();
}

void SoundButton::SetMute(int type) {
    // Without this check an unknown type would hide all three icons.
    if (type != kIconMute && type != kIconSound && type != kIconMusic) return;
    Show(iconMute, type == kIconMute);
    Show(iconSound, type == kIconSound);
    Show(iconMusic, type == kIconMusic);
}

}  // namespace wr
