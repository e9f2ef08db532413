#pragma once

namespace wr {

class Monster;
class Runtime;

/// Whether a running level is still going somewhere: the game's own tests, which the
/// undecided-rest offer of a restart and the tools (solver, level runner) share.
class LevelRest {
  public:
    /// Slowest spin that still counts as moving, degrees per second.
    static constexpr float kRestSpin = 0.5f;

    /// Nothing is about to change by itself: every dynamic body in the simulation is asleep or
    /// slower than the heroes' rest speed (UprightCheck::kRestSpeed) and spin, no monster is
    /// bursting and no path mover is travelling. Other kinematic bodies (hovering heroes,
    /// doors) do not count.
    static bool AtRest(const Runtime& runtime);

    /// An outcome is on its way and no tap can change it: a hero has settled on the goal, met
    /// a spike or the dead line (Universe::isDoings), Jenny has started her win jump or laughs
    /// after it (her win does not raise isDoings), or an outcome flag is already up.
    static bool OutcomeUnderWay(const Runtime& runtime);

    /// The monster plays its burst ("state" 3); a second tap then only costs another pop.
    static bool IsBursting(const Monster& monster);
};

}  // namespace wr
