#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/anim/AnimController.h"
#include "platform/core/Component.h"

namespace wr {

class AnimationSystem;

/// Plays the clips of a controller (assets/anim/CONTROLLER.json) on its object and children,
/// chosen by integer and boolean parameters. The integer "state" is what the game sets:
/// setting it to a new value starts the matching clip from its beginning at the animator's next
/// update; setting the value it already has changes nothing.
///
/// Advanced by the runtime's AnimationSystem in phase 4 of the frame, on game time or on real
/// time (`useRealTime`, or the controller's own "useRealTime"), only while the object is active
/// and the component enabled. Each update first picks the clip from the parameters, then moves
/// the clip's time, writes the sampled values to the targets, then fires the events passed.
///
/// When the object is switched off, the parameters return to their initial values and the
/// machine to its start (unless `keepStateOnDisable`), so a screen shown again plays its opening
/// clip afresh; values set while it is off are kept.
///
/// A controller that is missing or invalid is logged once; the animator then plays nothing but
/// still keeps its parameters.
class Animator : public Component {
  public:
    Animator() = default;
    /// An animator built in code, playing assets/anim/CONTROLLER.json.
    explicit Animator(std::string controllerName) : controller(std::move(controllerName)) {}
    ~Animator() override;

    /// Controller name: "monster" reads assets/anim/monster.json. Changing it reloads.
    std::string controller;
    /// Follow real time instead of game time (screens that run while the time scale is 0).
    bool useRealTime = false;
    /// Multiplies the time the clips advance by; 0 or more.
    float speed = 1;
    /// Keep parameters and the playing clip when the object is switched off and on again.
    bool keepStateOnDisable = false;
    /// Initial values set with the scene, over the controller's own.
    AnimIntegers initialIntegers;
    AnimBools initialBools;

    void SetInteger(std::string_view name, int value);
    /// 0 for a parameter never declared nor set.
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    /// Starts clip `name` from its beginning at the next update, whatever the parameters say
    /// (until they choose another table row).
    void Play(std::string_view clip);
    /// Halts the current clip where it is: no more values, no more events, until the parameters
    /// choose another table row or Play is called.
    void Stop();

    /// Name of the clip playing or last played; empty when none.
    const std::string& currentClip() const;
    /// Seconds into the current clip (within the current pass of a looping clip).
    double time() const { return time_; }
    /// Position in the current pass of the clip, 0..1 (1 once a one-shot clip has ended).
    double normalizedTime() const;
    /// A clip is running: not ended, not stopped.
    bool isPlaying() const;
    /// This animator follows real time.
    bool usesRealTime() const;
    /// The controller loaded; nullptr when it is missing or invalid.
    const AnimController* controllerData() const;

    /// Moves the animation by `seconds` of its clock (before `speed`). Called by
    /// AnimationSystem; runs whatever the object's activity. Events may destroy or switch off
    /// the object, change parameters or play clips: the rest of this update then stops short.
    void Advance(double seconds);

    void Awake() override;
    void OnDisable() override;

  private:
    friend class AnimationSystem;
    bool EnsureLoaded() const;
    void ResetMachine() const;
    AnimationSystem* System() const;
    void SelectByParameters();
    void StartClip(int clip);
    /// Moves time_ through `clip` by `delta`, collecting the events passed; returns the time
    /// left over beyond the end of a one-shot clip.
    double MoveTime(const AnimClip& clip, double delta, std::vector<const AnimEvent*>& crossed);
    /// Writes the clip's values at time_; false when a write interrupted this update.
    bool ApplyPose(const AnimClip& clip, unsigned play, const std::weak_ptr<char>& life);
    void ApplyTrack(const AnimClip& clip, const AnimTrack& track);
    void WarnOnce(const std::string& key, const std::string& message, bool debugOnly = false);

    // The machine. Mutable because a parameter read before the first update loads the
    // controller to learn the initial values.
    mutable std::shared_ptr<const AnimController> controller_;
    mutable std::string loadedName_;
    mutable bool loadTried_ = false;
    mutable AnimIntegers integers_;
    mutable AnimBools bools_;
    mutable int selected_ = -1;  ///< table row chosen last; -1 none
    mutable int clip_ = -1;      ///< clip playing; -1 none
    mutable double time_ = 0;
    mutable bool fresh_ = false;  ///< events at time_ itself have not fired yet
    mutable bool finished_ = false;
    mutable bool stopped_ = false;
    mutable unsigned playId_ = 0;  ///< changes whenever playback is restarted, stopped or reset

    mutable AnimationSystem* system_ = nullptr;
    size_t systemSlot_ = 0;
    bool registered_ = false;
    /// Expires with the animator, so an update can tell that an event destroyed it.
    std::shared_ptr<char> life_ = std::make_shared<char>();
    std::set<std::string> warned_;
};

}  // namespace wr
