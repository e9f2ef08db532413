/*
 * Runs the clocks of the playing sources and keeps the backend's voices in step with them. Play
 * puts a source on the active list with its clip's length, and StartVoice gives it a voice at once
 * or leaves it waiting for samples. Advance then starts waiting voices, moves positions, sends
 * changed gains and releases what has ended. Every way of ending a source goes through Release,
 * except the destructor, which resets the sources itself.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/GameObject.h"

namespace wr {

namespace {
// A clip's end that falls on a frame boundary must not wait a frame for a rounding error.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

std::unique_ptr<AudioBackend> AudioSystem::MakeBackend(bool useDevice) {
    if (useDevice) {
        if (auto device = SdlAudioBackend::Open()) return device;
    }
    return std::make_unique<SilentAudioBackend>();
}

AudioSystem::AudioSystem(Runtime& runtime, std::shared_ptr<AudioClipLibrary> clips)
    : AudioSystem(runtime, std::move(clips), MakeBackend(!runtime.options().headless)) {}

AudioSystem::AudioSystem(Runtime& runtime, std::shared_ptr<AudioClipLibrary> clips,
                         std::unique_ptr<AudioBackend> backend)
    : runtime_(runtime),
      clips_(clips ? std::move(clips) : std::make_shared<AudioClipLibrary>()),
      backend_(backend ? std::move(backend) : std::make_unique<SilentAudioBackend>()) {}

AudioSystem::~AudioSystem() {
    // Release would erase from active_ during this loop, so the sources are reset by hand.
    // Clearing system_ keeps a source that outlives this system from calling into it.
    for (AudioSource* source : active_) {
        backend_->Stop(source->voice_);
        source->state_ = AudioSource::State::Stopped;
        source->system_ = nullptr;
        source->voice_ = 0;
    }
    active_.clear();
}

void AudioSystem::Play(AudioSource& source) {
    // A restart cuts the old sound before the new name is looked at, so playing an empty or
    // unknown clip leaves the source stopped.
    if (source.system_) Release(source, true);
    if (source.clip.empty()) return;
    // The length is all the clocks below need; samples not made yet are not waited for.
    auto clip = clips_->Require(source.clip, ClipDetail::Length);
    if (!clip) return;
    if (backend_->needsSamples() && !clip->HasSamples())
        if (auto made = clips_->FindMade(source.clip)) clip = std::move(made);
    source.playing_ = std::move(clip);
    source.length_ = source.playing_->Seconds();
    source.position_ = 0;
    source.looping_ = source.loop;
    // Advance skips the source while the frame count is still this one, so time that passed before
    // Play is not counted into the clip.
    source.startFrame_ = runtime_.time().frameCount;
    source.state_ = AudioSource::State::Playing;
    source.system_ = this;
    // No real gain is negative, so this stands for nothing sent yet.
    source.sentGain_ = -1;
    StartVoice(source);
    active_.push_back(&source);
}

void AudioSystem::StartVoice(AudioSource& source) {
    source.awaitingSamples_ = backend_->needsSamples() && !source.playing_->HasSamples();
    if (source.awaitingSamples_) return;
    const float gain = GainOf(source);
    source.voice_ = backend_->Start(source.playing_, source.looping_, gain);
    source.sentGain_ = gain;
    // A source paused while it waited for samples gets its voice now, but held, until UnPause
    // resumes it.
    if (source.state_ == AudioSource::State::Paused) backend_->Pause(source.voice_);
}

void AudioSystem::StartVoiceIfMade(AudioSource& source) {
    auto made = clips_->FindMade(source.clip);
    if (!made) return;
    source.playing_ = std::move(made);
    StartVoice(source);
}

void AudioSystem::Pause(AudioSource& source) {
    if (source.state_ != AudioSource::State::Playing) return;
    source.state_ = AudioSource::State::Paused;
    backend_->Pause(source.voice_);
}

void AudioSystem::UnPause(AudioSource& source) {
    if (source.state_ != AudioSource::State::Paused) return;
    source.state_ = AudioSource::State::Playing;
    backend_->Resume(source.voice_);
}

void AudioSystem::Stop(AudioSource& source) {
    Release(source, true);
}

void AudioSystem::Release(AudioSource& source, bool cut) {
    // Makes a second Release harmless, as when a source is switched off and then destroyed.
    if (source.system_ != this) return;
    if (cut) {
        // A cut ends a sound early; the other branch tells the backend that the clip has run its
        // full length.
        backend_->Stop(source.voice_);
    } else {
        backend_->Finished(source.voice_);
    }
    source.state_ = AudioSource::State::Stopped;
    source.system_ = nullptr;
    source.voice_ = 0;
    source.position_ = 0;
    source.playing_.reset();
    source.awaitingSamples_ = false;
    // Changes the list, so callers that walk active_ must collect their sources first and release
    // them afterwards.
    std::erase(active_, &source);
}

float AudioSystem::GainOf(AudioSource& source) {
    // The group is looked up by name again only after a mixer change or a new group name. The
    // source's own volume is left out of the cache, so it is read afresh on each call.
    if (!source.gainKnown_ || source.mixerVersion_ != mixer_.version() ||
        source.gainGroup_ != source.mixerGroup) {
        if (!source.mixerGroup.empty() && !mixer_.HasGroup(source.mixerGroup) &&
            unknownGroups_.insert(source.mixerGroup).second)
            spdlog::warn("audio: no mixer group '{}'; its sources play through '{}'",
                         source.mixerGroup, AudioMixer::kMaster);
        source.groupGain_ = mixer_.GroupGain(source.mixerGroup);
        source.gainGroup_ = source.mixerGroup;
        source.mixerVersion_ = mixer_.version();
        source.gainKnown_ = true;
    }
    return std::clamp(source.volume, 0.0f, 1.0f) * source.groupGain_;
}

void AudioSystem::SendGain(AudioSource& source) {
    if (source.awaitingSamples_) return;  // its voice starts with the gain of that moment
    const float gain = GainOf(source);
    if (gain == source.sentGain_) return;
    source.sentGain_ = gain;
    backend_->SetGain(source.voice_, gain);
}

void AudioSystem::Advance(double /*gameDelta*/, double realDelta) {
    const long long frame = runtime_.time().frameCount;
    std::vector<AudioSource*> ended;
    for (AudioSource* source : active_) {
        // The clock below runs for a waiting source too, so its position can be ahead of the voice
        // that starts here, and a short clip may end before it is heard.
        if (source->awaitingSamples_) StartVoiceIfMade(*source);
        if (source->state_ == AudioSource::State::Playing && source->startFrame_ != frame) {
            source->position_ += realDelta;
            // Ten steps of 0.1 s add up to just under 1.0 in doubles; the epsilon still ends a
            // clip of one second on the tenth.
            if (source->position_ + kTimeEpsilon >= source->length_) {
                if (!source->looping_) {
                    ended.push_back(source);
                    continue;
                }
                // The remainder copes with a frame longer than the clip: position 4.5 in a clip of
                // 2 s becomes 0.5. A looping clip of length zero stays at 0, as fmod by zero would
                // give NaN.
                source->position_ =
                    source->length_ > 0 ? std::fmod(source->position_, source->length_) : 0;
            }
        }
        SendGain(*source);
    }
    for (AudioSource* source : ended) Release(*source, false);
}

void AudioSystem::OnObjectDestroyed(GameObject& object) {
    // Several sources may sit on one object, so all of them are gathered before Release shortens
    // active_.
    std::vector<AudioSource*> going;
    for (AudioSource* source : active_)
        if (&source->gameObject() == &object) going.push_back(source);
    for (AudioSource* source : going) Release(*source, true);
}

}  // namespace wr
