/*
 * Holds the groups as a flat list linked by parent index and keeps each group's combined linear
 * gain ready, so reading a gain is a lookup by name. Volume changes, through a parameter or
 * directly, all end in SetGroupVolume, which recomputes every gain and moves the version on.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

namespace wr {

AudioMixer::AudioMixer() {
    // The root is pushed directly because AddGroup needs a parent that exists. It stays at index
    // 0, which GroupGain relies on.
    groups_.push_back({kMaster, -1});
    AddGroup(kMusic, kMaster);
    AddGroup(kSfx, kMaster);
    ExposeParameter("VolumeMusic", kMusic);
    ExposeParameter("VolumeSFX", kSfx);
}

float AudioMixer::DecibelsToGain(float decibels) {
    // Written as a negation so that NaN, for which every comparison is false, also gives silence.
    // Otherwise -20 dB gives 0.1, 0 dB gives 1, and anything over 20 dB gives 10.
    if (!(decibels > kSilentDecibels)) return 0.0f;
    return std::pow(10.0f, std::min(decibels, kMaxDecibels) / 20.0f);
}

float AudioMixer::GainToDecibels(float gain) {
    if (!(gain > 1e-4f)) return kSilentDecibels;
    return std::min(20.0f * std::log10(gain), kMaxDecibels);
}

int AudioMixer::FindGroup(std::string_view name) const {
    for (size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool AudioMixer::AddGroup(std::string name, std::string_view parent) {
    const int p = FindGroup(parent);
    if (p < 0 || name.empty() || FindGroup(name) >= 0) return false;
    groups_.push_back({std::move(name), p});
    RecomputeGains();
    return true;
}

bool AudioMixer::HasGroup(std::string_view name) const {
    return FindGroup(name) >= 0;
}

bool AudioMixer::ExposeParameter(std::string parameter, std::string_view group) {
    const int g = FindGroup(group);
    if (g < 0) return false;
    for (const Parameter& p : parameters_)
        if (p.name == parameter) return p.group == g;
    parameters_.push_back({std::move(parameter), g});
    return true;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    for (const Parameter& p : parameters_) {
        if (p.name != parameter) continue;
        return SetGroupVolume(groups_[p.group].name, decibels);
    }
    if (reportedUnknown_.emplace(parameter).second)
        spdlog::warn("audio mixer: no exposed parameter '{}'", parameter);
    return false;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    for (const Parameter& p : parameters_) {
        if (p.name != parameter) continue;
        decibels = groups_[p.group].decibels;
        return true;
    }
    return false;
}

bool AudioMixer::SetGroupVolume(std::string_view group, float decibels) {
    const int g = FindGroup(group);
    if (g < 0) return false;
    // std::clamp would let NaN through, and it would then be stored as the group's volume.
    if (std::isnan(decibels)) decibels = kSilentDecibels;
    groups_[g].decibels = std::clamp(decibels, kSilentDecibels, kMaxDecibels);
    RecomputeGains();
    return true;
}

float AudioMixer::GroupVolume(std::string_view group) const {
    const int g = FindGroup(group);
    return g < 0 ? 0.0f : groups_[g].decibels;
}

float AudioMixer::GroupGain(std::string_view group) const {
    const int g = FindGroup(group);
    return groups_[g < 0 ? 0 : g].gain;
}

void AudioMixer::RecomputeGains() {
    // Parents come first, so one pass sees every parent's gain finished.
    for (Group& group : groups_) {
        const float own = DecibelsToGain(group.decibels);
        // With "Master" at -20 dB (0.1) and "Music" at -20 dB (0.1), the gain of "Music" is 0.01.
        group.gain = group.parent < 0 ? own : groups_[group.parent].gain * own;
    }
    // AddGroup gets here too, so a source that fell back to "Master" for an unknown name looks
    // again once that group exists.
    ++version_;
}

}  // namespace wr
