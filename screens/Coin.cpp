/*
 * Moves one candy through its fly as a chain: MoveToPosition starts c_Burst, whose tween ends in
 * MoveToObject, whose tween ends by reporting to the controller. The controller must have filled
 * in the delay, time and targets before the chain starts. Waits and tweens use real time, so a
 * time scale of 0 does not hold them.
 */
#include "screens/Coin.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Image.h"
#include "screens/CoinsAnimation.h"

namespace wr {

void Coin::Awake() {
    // The controller may have reset this candy before its own creation ran.
    if (hasStart_) return;
    startPosition = gameObject().WorldPosition();
    hasStart_ = true;
}

Image* Coin::image() const {
    return gameObject().GetComponent<Image>();
}

void Coin::SetAlpha(float alpha) {
    if (Image* img = image()) img->color.a = alpha;
}

void Coin::Reset() {
    // Covers a reset that comes before Awake; without it the candy would jump to an unset
    // position.
    if (!hasStart_) Awake();
    gameObject().SetWorldPosition(startPosition);
    gameObject().MarkTransformChanged();
    SetAlpha(0);
}

void Coin::MoveToPosition() {
    // For a direct child of the controller, local zero is the controller's origin.
    if (parentObject && gameObject().parent() == parentObject) {
        gameObject().local.position = {};
        gameObject().MarkTransformChanged();
    } else if (parentObject) {
        gameObject().SetWorldPosition(parentObject->WorldPosition());
    }
    StartSequence(c_Burst());
}

Sequence Coin::c_Burst() {
    co_await WaitRealSeconds(delay);
    TweenSystem* tweens = runtime().GetSystem<TweenSystem>();
    if (!tweens) co_return;
    // Converted only after the wait, so the burst follows the controller's position at that
    // moment.
    const Vec2 target =
        parentObject ? parentObject->TransformPoint(moveToPosition) : moveToPosition;
    tweens->Move(gameObject(), target, kBurstSeconds,
                 {.useRealTime = true,
                  .onStart =
                      [this, tweens] {
                          if (Image* img = image())
                              tweens->FadeAlpha(*img, 1, kFadeInSeconds, {.useRealTime = true});
                      },
                  .onComplete = [this] { MoveToObject(); }});
}

void Coin::MoveToObject() {
    TweenSystem* tweens = runtime().GetSystem<TweenSystem>();
    if (!tweens || !moveToObject) return;
    tweens->Move(
        gameObject(), moveToObject->WorldPosition(), time,
        {.ease = Ease::SineIn, .useRealTime = true, .onComplete = [this] {
             SetAlpha(0);
             // Reported after the candy has turned invisible, once per completed flight.
             if (auto* fly = parentObject ? parentObject->GetComponent<CoinsAnimation>() : nullptr)
                 fly->CoinLanded();
         }});
}

void Coin::Destroy() {
    StopAllSequences();
}

}  // namespace wr
