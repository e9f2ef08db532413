#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace wr {

/// The mixer every audio source plays through: a tree of groups, each with a volume in
/// decibels, and named parameters that stand for the volume of one group each.
///
/// It starts with the groups "Master", "Music" and "SFX" (both under "Master") and exposes
/// "VolumeMusic" (the volume of "Music") and "VolumeSFX" (the volume of "SFX"). Volumes are
/// decibels: kSilentDecibels (-80) and below is silence, 0 is full volume, up to
/// kMaxDecibels is a boost. A source's gain is the product of the linear gains of its group
/// and of every group above it. One mixer per runtime; main thread only.
class AudioMixer {
  public:
    static constexpr float kSilentDecibels = -80.0f;
    static constexpr float kMaxDecibels = 20.0f;
    static constexpr const char* kMaster = "Master";
    static constexpr const char* kMusic = "Music";
    static constexpr const char* kSfx = "SFX";

    AudioMixer();

    /// Adds a group under `parent`; false when the name is taken or the parent is unknown.
    bool AddGroup(std::string name, std::string_view parent = kMaster);
    bool HasGroup(std::string_view name) const;
    /// Makes `parameter` stand for the volume of `group`; false when the group is unknown or
    /// the parameter already names another group.
    bool ExposeParameter(std::string parameter, std::string_view group);

    /// Sets an exposed parameter, in decibels (clamped to kSilentDecibels..kMaxDecibels).
    /// False, logged once per name, when the mixer has no such parameter.
    bool SetFloat(std::string_view parameter, float decibels);
    /// Reads an exposed parameter into `decibels`; false when there is none.
    bool GetFloat(std::string_view parameter, float& decibels) const;

    /// A group's own volume in decibels; false when the group is unknown.
    bool SetGroupVolume(std::string_view group, float decibels);
    float GroupVolume(std::string_view group) const;

    /// The linear gain of `group` with every group above it. An empty or unknown name means
    /// "Master" (the caller decides whether an unknown name is worth a log line).
    float GroupGain(std::string_view group) const;

    /// Changes with every volume change, so a source can keep the gain it computed last.
    unsigned version() const { return version_; }

    /// 10^(dB / 20), with kSilentDecibels and below giving exactly 0 (and NaN silence too).
    static float DecibelsToGain(float decibels);
    /// The inverse; gains of 10^-4 and below read kSilentDecibels.
    static float GainToDecibels(float gain);

  private:
    struct Group {
        std::string name;
        int parent;  ///< index, -1 for the root
        float decibels = 0;
        float gain = 1;  ///< with every group above it
    };
    struct Parameter {
        std::string name;
        int group;
    };
    int FindGroup(std::string_view name) const;
    void RecomputeGains();

    std::vector<Group> groups_;  ///< a parent always comes before its children
    std::vector<Parameter> parameters_;
    mutable std::set<std::string, std::less<>> reportedUnknown_;
    unsigned version_ = 0;
};

}  // namespace wr
