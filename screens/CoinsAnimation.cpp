/*
 * Launches a group of candies and counts their arrivals. Awake records the layout, Reset arms as
 * many candies as countOfCoins asks for, and ManualStart waits and then releases the armed ones
 * together with one sound. Each candy comes back through CoinLanded, which feeds the counter
 * event.
 */
#include "screens/CoinsAnimation.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/tween/TweenSystem.h"
#include "screens/Coin.h"

namespace wr {

void CoinsAnimation::Awake() {
    countOfCoins = 0;
    for (GameObject* object : coins) {
        Coin* coin = object ? object->GetComponent<Coin>() : nullptr;
        if (!coin) continue;
        // The place laid out in the scene becomes the burst target; it has to be read before Reset
        // moves the candies to the burst point.
        coin->moveToPosition = object->local.position;
        coin->parentObject = &gameObject();
    }
    Reset();
}

void CoinsAnimation::Reset() {
    landed_ = 0;
    float nextDelay = 0;
    for (size_t i = 0; i < coins.size(); ++i) {
        GameObject* object = coins[i];
        Coin* coin = object ? object->GetComponent<Coin>() : nullptr;
        if (!coin) continue;
        // Comes before the move below, because a candy that has no start position yet records the
        // one it has now.
        coin->Reset();
        if (static_cast<int>(i) >= countOfCoins) {
            object->SetActive(false);
            continue;
        }
        object->SetActive(true);
        // Grows per shown candy: three candies wait 0.03, 0.06 and 0.09 seconds.
        nextDelay += kStepDelay;
        coin->delay = nextDelay;
        coin->time = time;
        coin->moveToObject = moveToObject;
        object->SetWorldPosition(gameObject().WorldPosition());
    }
}

void CoinsAnimation::ManualStart() {
    StartSequence(c_Fly());
}

Sequence CoinsAnimation::c_Fly() {
    co_await WaitRealSeconds(delay);
    for (GameObject* object : coins) {
        // Reset switched off the candies beyond the count, so being active marks the ones to fly.
        if (!object || !object->activeSelf()) continue;
        if (Coin* coin = object->GetComponent<Coin>()) coin->MoveToPosition();
    }
    const std::string sound = SoundFor(countOfCoins);
    if (!sound.empty() && SoundManager::instance)
        SoundManager::instance->PlayFX(sound, SoundFXChannel::First, false, "sound", {}, 1);
}

void CoinsAnimation::Destroy() {
    StopAllSequences();
    for (GameObject* object : coins) {
        if (!object || !object->activeSelf()) continue;
        if (Coin* coin = object->GetComponent<Coin>()) coin->Destroy();
    }
    if (TweenSystem* tweens = runtime().GetSystem<TweenSystem>()) tweens->KillAll(TweenKind::Move);
}

void CoinsAnimation::CoinLanded() {
    ++landed_;
    onCoinLanded.Fire();
}

int CoinsAnimation::flying() const {
    // With 10 candies in the list, a count of 12 gives 10 and a count of -1 gives 0.
    return std::clamp(countOfCoins, 0, static_cast<int>(coins.size()));
}

std::string CoinsAnimation::SoundFor(int count) {
    if (count >= 1 && count <= 4) return "candy_1";
    if (count >= 5 && count <= 9) return "candy_2";
    if (count == 10) return "candy_3";
    return {};
}

}  // namespace wr
