#pragma once

#include <functional>

#include "platform/core/Component.h"

namespace wr {

class CanvasGroup;
class GameObject;
class TweenSystem;

/// The full-screen transition curtain. Closing it (Show) fades it in over everything and then
/// calls back, so the caller swaps scenes or screens while nothing is visible; opening it
/// (Hide) runs the caller's change first and then fades it out.
///
/// Every fade and wait runs on real time, so the curtain works while the game is frozen at
/// time scale 0. Each fade eases out: after a fraction t of its time the opacity has covered
/// 1 - (1 - t)^3 of its way, starting from whatever opacity the curtain has when the fade
/// begins (Show first sets it to 0, so showing a closed curtain blinks it to transparent and
/// fades it in again).
///
/// Fades do not cancel one another: two at once both write the opacity every frame until each
/// ends. A Hide fade that ends switches the curtain off even if a Show has started since; that
/// Show's callback still runs when its own fade ends (the fades go on while the curtain is off).
///
/// States: off (open), fading, or on at opacity 1 (closed). The curtain's object is switched on
/// and off as a whole; it starts on at the opacity startStateIsHidden gives.
class Shutter : public Component {
  public:
    /// The curtain's whole-screen opacity (0 transparent, 1 opaque): the CanvasGroup on the
    /// curtain's own object, taken at creation.
    CanvasGroup* screenFade = nullptr;
    /// Opacity at creation: 0 when true, 1 when false.
    bool startStateIsHidden = false;
    /// Seconds of real time.
    float timeToShow = 0.5f;
    float timeToHide = 0.5f;
    /// Switched on by Show while isShowLogo is set, off otherwise; may be absent.
    GameObject* logo = nullptr;
    bool isShowLogo = false;
    /// Parts of the curtain's picture; nothing here touches them.
    GameObject* textField = nullptr;
    GameObject* bg = nullptr;

    void Awake() override;

    /// Closes the curtain: switches it on at opacity 0 and, after `delay` seconds, fades it to
    /// 1 over timeToShow; then calls `onCompletedCB` (may be empty). The curtain stays closed.
    void Show(std::function<void()> onCompletedCB, float delay);
    /// Opens the curtain. `beforeComplete` (may be empty) runs at once, before Hide returns,
    /// whatever the delays. With `delay` > 0 the fade to 0 over timeToHide starts `delay`
    /// seconds later if the curtain is on then (`delayBeforeStart` is not used); otherwise it
    /// starts after `delayBeforeStart` seconds, and not at all when the curtain is off now.
    /// The curtain is switched off when the fade ends.
    void Hide(float delay, std::function<void()> beforeComplete, float delayBeforeStart);

    /// Show(none, 0) and Hide(0, none, 0), for scene-wired buttons and tools.
    void Show();
    void Hide();

    /// The opacity now (0 before creation).
    float opacity() const;

  private:
    Sequence c_HideAfter(float delay);
    /// Fades the opacity from its value at the fade's start to `target`.
    void Fade(float target, float duration, float delay, std::function<void()> onComplete);
    void SetOpacity(float value);
    TweenSystem* Tweens();
};

}  // namespace wr
