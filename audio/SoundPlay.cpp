/*
 * Plays named effects on channel First through the SoundManager, at the start or on request. The
 * random operations draw a number, turn it into a variant and append that to the name.
 */
#include "audio/SoundPlay.h"

#include "audio/SoundManager.h"
#include "platform/core/Runtime.h"

namespace wr {

void SoundPlay::Start() {
    if (!soundName.empty() && playOnAwake) Play(soundName, loop);
}

void SoundPlay::Play(const std::string& name, bool looping) {
    if (SoundManager::instance)
        SoundManager::instance->PlayFX(name, SoundFXChannel::First, looping, "sound", {}, 1);
}

int SoundPlay::Draw() {
    return runtime().random().Range(0, 100);
}

void SoundPlay::PlaySound(const std::string& name) {
    Play(name.empty() ? soundName : name, false);
}

int SoundPlay::RndVariant(int r) {
    // For example, 33 gives 1, 34 gives 2 and 67 gives 3.
    if (r < 34) return 1;
    if (r < 67) return 2;
    return 3;
}

int SoundPlay::Rnd2Variant(int r) {
    if (r <= 15) return 1;
    if (r >= 34 && r <= 45) return 3;
    if (r >= 46 && r <= 60) return 4;
    if (r >= 61 && r <= 75) return 5;
    return 6;
}

void SoundPlay::PlaySoundRnd(const std::string& name) {
    // A draw of 50 turns "hit" into "hit2", which must be listed in the manager's `sounds` to be
    // heard.
    Play(name + std::to_string(RndVariant(Draw())), false);
}

void SoundPlay::PlaySoundRnd2(const std::string& name) {
    Play(name + std::to_string(Rnd2Variant(Draw())), false);
}

}  // namespace wr
