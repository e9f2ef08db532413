#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Component.h"

namespace wr {

class AudioSystem;

/// Plays one clip of the runtime's AudioSystem through a group of its mixer.
///
/// States: stopped, playing, paused. Play starts the clip from its beginning (also while
/// playing or paused); Pause holds a playing source (it then reports !isPlaying() and
/// isPaused()); UnPause goes on from where it was held; Stop ends it. UnPause of a source that
/// is not paused and Pause of one that is not playing do nothing, so a finished sound never
/// comes back.
///
/// Time: a playing source moves through its clip on the runtime's REAL time, as a sound device
/// does, so sounds go on at time scale 0 (the sound manager pauses what must stand still); the
/// clip's time starts counting in the frame after Play. A source that does not loop stops
/// playing once its clip's length has passed. This holds with and without a sound device.
///
/// A clip name the library does not have (logged once per name) or an empty one plays nothing
/// and the source stays stopped. The source stops when its object is switched off or
/// destroyed, and cannot start while off. Its position in space is its object's; the 2D mix
/// does not use it.
class AudioSource : public Component {
  public:
    AudioSource() = default;
    ~AudioSource() override;

    /// Name of the clip in the AudioSystem's clip library; read by Play.
    std::string clip;
    /// Read by Play: a change takes effect at the next Play.
    bool loop = false;
    /// Linear, 0..1; changes are heard from the next frame.
    float volume = 1;
    /// Play every time the source is switched on (also when it is created on).
    bool playOnAwake = false;
    /// Mixer group ("Music", "SFX", or one added to the mixer); empty or unknown: "Master".
    std::string mixerGroup;

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    /// Seconds into the clip (0 when stopped).
    double time() const { return position_; }
    /// Length in seconds of the clip last started (0 before).
    double clipLength() const { return length_; }
    /// volume × the gain of its mixer group (with the groups above it): what the output gets.
    float EffectiveVolume() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class AudioSystem;
    enum class State { Stopped, Playing, Paused };

    State state_ = State::Stopped;
    AudioSystem* system_ = nullptr;  ///< set while playing or paused
    std::shared_ptr<const AudioClip> playing_;
    double position_ = 0;
    double length_ = 0;
    bool looping_ = false;
    long long startFrame_ = -1;
    AudioBackend::Voice voice_ = 0;
    bool awaitingSamples_ = false;  ///< playing, with no voice until the samples are made
    float sentGain_ = -1;
    // The group gain, kept while the mixer and the group name stay as they were.
    unsigned mixerVersion_ = 0;
    std::string gainGroup_;
    float groupGain_ = 1;
    bool gainKnown_ = false;
};

}  // namespace wr
