#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace wr {

class GameObject;

/// The candy fly of the win screen, placed on the burst point: up to `coins.size()` candies
/// (children carrying a Coin) burst out, spread around it, then fly one after another to
/// `moveToObject`, with a sound whose size follows the count. Runs on real time.
class CoinsAnimation : public Component {
  public:
    /// Where every candy finally flies (the candy counter).
    GameObject* moveToObject = nullptr;
    /// Candies to fly; the list's length caps how many are shown.
    int countOfCoins = 0;
    /// Seconds between ManualStart and the burst.
    float delay = 0;
    /// Seconds of each candy's final flight.
    float time = 1;
    /// The candy objects, each with a Coin.
    std::vector<GameObject*> coins;
    /// Fired each time a candy of the fly reaches `moveToObject` (a counter counts up with it).
    Event onCoinLanded;

    /// Seconds between two candies bursting out.
    static constexpr float kStepDelay = 0.03f;

    void Awake() override;

    /// Prepares the candies for `countOfCoins`, `delay` and `time` (set them first): the first
    /// countOfCoins candies wait at the burst point, the others are hidden.
    void Reset();
    /// Starts the fly.
    void ManualStart();
    /// Stops everything still to come: the pending fly, the pending bursts and every running
    /// move tween.
    void Destroy();

    /// The sound of a fly of `count` candies: "candy_1" for 1-4, "candy_2" for 5-9, "candy_3"
    /// for exactly 10; "" (none) for 0 or more than 10.
    static std::string SoundFor(int count);

    /// Called by a Coin on arrival: counts it and fires onCoinLanded.
    void CoinLanded();
    /// Candies that have reached the counter since the last Reset.
    int landed() const { return landed_; }
    /// Candies the last Reset set flying: countOfCoins, capped by the list.
    int flying() const;

  private:
    Sequence c_Fly();

    int landed_ = 0;
};

}  // namespace wr
