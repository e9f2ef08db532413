#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wr {

class GameObject;
class Image;

/// One candy of the candy fly, a child of the CoinsAnimation's object. It bursts out of the
/// controller's origin to its own place around it, then flies to the candy counter and vanishes.
/// Everything runs on real time: the win screen freezes the game.
class Coin : public Component {
  public:
    /// The flight target (the candy counter), copied from the controller.
    GameObject* moveToObject = nullptr;
    /// Its place in the burst, in the controller's local space.
    Vec2 moveToPosition;
    /// Seconds of the final flight, copied from the controller.
    float time = 1;
    /// Its world position when it was created.
    Vec2 startPosition;
    /// Seconds it waits before it bursts out.
    float delay = 0;
    /// The controller's object: the space of `moveToPosition`.
    GameObject* parentObject = nullptr;

    /// Seconds of the burst step, and of the fade in that starts with it.
    static constexpr double kBurstSeconds = 0.5;
    static constexpr double kFadeInSeconds = 0.2;

    void Awake() override;

    /// Back to `startPosition`, invisible at once.
    void Reset();
    /// Jumps to the controller's origin and starts the burst.
    void MoveToPosition();
    /// The final flight to `moveToObject`, eased in; invisible on arrival, where it tells the
    /// controller (CoinsAnimation::CoinLanded).
    void MoveToObject();
    /// Cancels the pending burst.
    void Destroy();

  private:
    Sequence c_Burst();
    void SetAlpha(float alpha);
    Image* image() const;
    bool hasStart_ = false;
};

}  // namespace wr
