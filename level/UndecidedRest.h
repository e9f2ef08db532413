#pragma once

namespace wr {

class Runtime;

/// Tells when a level has come to rest undecided: after its first pop, no outcome under way
/// and nothing moving (LevelRest) for kSeconds of game time, counted in physics steps, with no
/// tap on the level meanwhile. The player is then offered the restart (the HUD's restart control
/// pulses), so nobody sits in a dead level without knowing it. Owned by the level's Universe, which
/// steps it.
class UndecidedRest {
  public:
    /// Game seconds of undecided rest before the restart is offered.
    static constexpr double kSeconds = 3;

    /// One physics step: counts on while the level rests undecided and nothing tapped it;
    /// starts again from zero otherwise.
    void Step(Runtime& runtime);
    /// The level has rested undecided for kSeconds since the last tap.
    bool reached() const;

  private:
    int steps_ = 0;
    int seenTaps_ = -1;  ///< the input's count of taps on the level at the last step
};

}  // namespace wr
