#pragma once

#include "flow/Menu.h"
#include "platform/core/Math.h"

namespace wr {

class GameObject;
class HouseAdProvider;
class Text;

/// The house rewarded video: a kLength-second animation on real time (Junior rolls across the
/// card to sleepy Senior while the monsters bob) with a countdown of whole seconds. Watched to
/// its end it reports the reward and closes; the close button ends it early and grants
/// nothing. It attaches itself to the runtime's HouseAdProvider and stays off until the
/// provider plays it.
///
/// Main thread only.
class HouseRewardedMenu : public Menu {
  public:
    static constexpr double kLength = 15;  ///< seconds, real time

    /// Set with the scene.
    Text* countdown = nullptr;
    /// Rolls from `from` to `to` (canvas units, in its parent) over the video.
    GameObject* hero = nullptr;
    /// Bob up and down.
    GameObject* monsters = nullptr;
    Vec2 from{-300, -60};
    Vec2 to{210, -60};

    /// The screen attaches itself to the house ads as it is registered (before its creation)
    /// and again at its creation, for a screen outside the menu manager.
    void OnRegistered(MenuManager& menus) override;
    void Awake() override;
    void OnDestroy() override;
    /// Starts the video from its beginning.
    void Play();
    /// Ends the video early: no reward.
    void BT_Close();
    /// Moves the animation on by this frame's real time; the end grants the reward.
    void Update() override;

    /// Seconds of the video played.
    double elapsed() const { return elapsed_; }

  private:
    void Attach();
    void Pose();
    HouseAdProvider* provider_ = nullptr;
    double elapsed_ = 0;
    Vec2 monstersHome_;
};

}  // namespace wr
