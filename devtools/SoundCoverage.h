#pragma once

#include <set>
#include <string>
#include <vector>

namespace wr {

class AnimController;
class GameObject;
struct AnimEvent;

/// Which sound clips the game can play at all. A clip is heard when some SoundManager lists it
/// in `sounds` (the library PlayFX and PlayMusic look names up in) and something asks for its
/// name:
///
/// - the game's code (CodeSounds);
/// - a SoundPlay's `soundName`, an AudioSource's `clip`, a SoundManager's `startMusic` while
///   `playMusicOnStart` is set, in any scene, level or prefab;
/// - an animation event that calls SoundPlay's PlaySound, PlaySoundRnd or PlaySoundRnd2 with a
///   name, which asks for every variant the random pick can give.
///
/// Fed object by object and controller by controller; then UnplayedOf lists the clips nothing can
/// play. Not thread-safe; one per content check.
class SoundCoverage {
  public:
    /// Starts with CodeSounds counted.
    SoundCoverage();

    /// Clip names the code plays by name: the menu and level music, the button click, the
    /// curtain, the level objects' effects and background loops, the Alarmy clock, the award
    /// pop-up and the candy fly. Sorted, no repeats.
    static std::vector<std::string> CodeSounds();
    /// The names one animation event asks for: none unless it calls one of SoundPlay's
    /// operations with a name (without one, PlaySound plays the soundName of the SoundPlay on
    /// the animator's object, which AddObject counts with that object).
    static std::vector<std::string> EventSounds(const AnimEvent& event);
    /// Counts the names the components of `object` (not its children) ask for, and the
    /// library of its SoundManager.
    void AddObject(const GameObject& object);
    /// Counts the names every event of `controller` asks for.
    void AddController(const AnimController& controller);
    /// A clip nothing can play, and why: nothing asks for it, or no SoundManager lists it.
    struct Unplayed {
        std::string clip;
        std::string reason;
        bool operator==(const Unplayed&) const = default;
    };
    /// The clips of `clips` that nothing can play, by name. "music" is left out: it is
    /// SoundManager's default start-up music (an alias of the menu music), which the main scene
    /// leaves off because the menu music starts two seconds later anyway.
    std::vector<Unplayed> UnplayedOf(const std::set<std::string>& clips) const;

  private:
    std::set<std::string> asked_;
    std::set<std::string> library_;
};

}  // namespace wr
