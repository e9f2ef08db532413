#include "flow/Shutter.h"

#include <spdlog/spdlog.h>

#include "audio/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/CanvasGroup.h"

namespace wr {

void Shutter::Awake() {
    screenFade = gameObject().GetComponent<CanvasGroup>();
    if (!screenFade) {
        // A curtain built without its group still has to cover and uncover the screen.
        spdlog::debug("curtain '{}' has no CanvasGroup; adding one", gameObject().Path());
        screenFade = gameObject().AddComponent<CanvasGroup>();
    }
    screenFade->alpha = startStateIsHidden ? 0.0f : 1.0f;
}

float Shutter::opacity() const {
    return screenFade ? screenFade->alpha : 0.0f;
}

void Shutter::SetOpacity(float value) {
    if (screenFade) screenFade->alpha = value;
}

TweenSystem* Shutter::Tweens() {
    return runtime().GetSystem<TweenSystem>();
}

void Shutter::Fade(float target, float duration, float delay, std::function<void()> onComplete) {
    TweenSystem* tweens = Tweens();
    if (!tweens) {
        spdlog::error("curtain '{}': the game has no TweenSystem; it jumps instead of fading",
                      gameObject().Path());
        SetOpacity(target);
        if (onComplete) onComplete();
        return;
    }
    // Read and written through the curtain, so the fade follows the group even if the scene
    // swaps it; the tween dies with the curtain's object. The curtain is heard as it starts to
    // move, among the interface sounds, which a pause does not hold.
    tweens->Fade([this] { return opacity(); }, [this](float a) { SetOpacity(a); }, target, duration,
                 {.delay = delay,
                  .ease = Ease::CubicOut,
                  .useRealTime = true,
                  .owner = &gameObject(),
                  .onStart =
                      [target] {
                          SoundManager::PlayEffect(target > 0 ? "curtainClose" : "curtainOpen",
                                                   SoundFXChannel::Third);
                      },
                  .onComplete = std::move(onComplete)});
}

void Shutter::Show(std::function<void()> onCompletedCB, float delay) {
    if (logo) logo->SetActive(isShowLogo);
    gameObject().SetActive(true);
    SetOpacity(0);
    Fade(1, timeToShow, delay, std::move(onCompletedCB));
}

void Shutter::Hide(float delay, std::function<void()> beforeComplete, float delayBeforeStart) {
    if (beforeComplete) beforeComplete();
    if (delay > 0) {
        // The wait belongs to the curtain: it cannot start while the curtain is off, and ends
        // with it if the curtain is switched off meanwhile, as there is nothing left to open.
        if (isActiveAndEnabled()) StartSequence(c_HideAfter(delay));
        return;
    }
    if (!gameObject().activeSelf()) return;
    Fade(0, timeToHide, delayBeforeStart, [this] { gameObject().SetActive(false); });
}

Sequence Shutter::c_HideAfter(float delay) {
    co_await WaitRealSeconds(delay);
    if (!gameObject().activeSelf()) co_return;
    Fade(0, timeToHide, 0, [this] { gameObject().SetActive(false); });
}

void Shutter::Show() {
    Show(nullptr, 0);
}

void Shutter::Hide() {
    Hide(0, nullptr, 0);
}

}  // namespace wr
