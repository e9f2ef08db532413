/*
 * Forwards a source's controls to the AudioSystem, which does the work and writes the source's
 * private state. Play looks the system up in the runtime; the other controls use system_, which is
 * set only while the source is playing or paused, so on a stopped source they do nothing.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace wr {

AudioSource::~AudioSource() {
    // A source destroyed without its object's destruction hooks (a scene that failed to build)
    // must not stay listed.
    if (system_) system_->Release(*this, true);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        spdlog::warn("audio: the source on '{}' cannot play while it is switched off",
                     gameObject().Path());
        return;
    }
    AudioSystem* system = runtime().GetSystem<AudioSystem>();
    if (!system) {
        spdlog::warn("audio: no AudioSystem in this game; '{}' stays silent", gameObject().Path());
        return;
    }
    system->Play(*this);
}

void AudioSource::Pause() {
    if (system_) system_->Pause(*this);
}

void AudioSource::UnPause() {
    if (system_) system_->UnPause(*this);
}

void AudioSource::Stop() {
    if (system_) system_->Stop(*this);
}

float AudioSource::EffectiveVolume() const {
    const float own = std::clamp(volume, 0.0f, 1.0f);
    // A stopped source has no system_, so the runtime is asked. Without any audio system the
    // source's own clamped volume is the answer.
    AudioSystem* system = system_ ? system_ : runtime().GetSystem<AudioSystem>();
    return system ? own * system->mixer().GroupGain(mixerGroup) : own;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    // Harmless after OnDisable has already stopped the source, since system_ is null by then.
    Stop();
}

}  // namespace wr
