#pragma once

#include <string>

#include "platform/core/Component.h"

namespace wr {

/// Plays a named effect when its object starts, or when an animation event or a scene-wired
/// button asks, optionally one of several numbered variants picked at random. Every effect goes
/// through SoundManager::PlayFX on channel First, ID "sound", at the origin, at volume 1.
class SoundPlay : public Component {
  public:
    /// Played at start and by PlaySound with an empty name.
    std::string soundName;
    bool playOnAwake = false;
    /// Loop the effect played at start.
    bool loop = false;

    void Start() override;

    /// Plays `name` (soundName when empty), not looping.
    void PlaySound(const std::string& name);
    /// Plays `name` + "1", "2" or "3" (draws 0..99: below 34, below 67, the rest).
    void PlaySoundRnd(const std::string& name);
    /// Plays `name` + "1" (draws 0..15), "3" (34..45), "4" (46..60), "5" (61..75) or "6"
    /// (16..33 and 76..99); never "2".
    void PlaySoundRnd2(const std::string& name);

    /// The variant PlaySoundRnd and PlaySoundRnd2 append for a draw `r` of 0..99.
    static int RndVariant(int r);
    static int Rnd2Variant(int r);

  private:
    void Play(const std::string& name, bool looping);
    int Draw();
};

}  // namespace wr
