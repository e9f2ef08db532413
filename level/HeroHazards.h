#pragma once

namespace wr {

class Animator;
class Collider;
class Rigidbody2D;

/// What the heroes (Junior, Jenny) share when they meet the level's hazards.
class HeroHazards {
  public:
    /// Upward push, in newtons for one step, that tosses a hero off a spike.
    static constexpr float kSpikePush = 25;

    /// The Alarmy sequence is running: heroes ignore the goal, spikes and the dead line.
    static bool AlarmyRunning();

    /// Handles a contact with `other`: on a spike (and no Alarmy) the outcome starts, the spike
    /// sounds, the hero stops and is tossed up, its death ("state" -1) plays, and "Yoggi" is
    /// reported the first time in the attempt (`spiked`).
    static void OnContact(const Collider& other, Rigidbody2D* body, Animator* animator,
                          bool& spiked);
};

}  // namespace wr
