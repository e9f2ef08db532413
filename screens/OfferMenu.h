#pragma once

#include <string>

#include "flow/Menu.h"
#include "platform/core/Math.h"

namespace wr {

class Animator;
class GameManager;
class GameObject;
class GiftTimer;
class Text;

/// The base of the dialogs that sell for candies and carry a free offer (the energy screen,
/// the booster dialog, the tale unlock and the shop): the opening and closing animation, the
/// price labels coloured by the balance, the free button locked by its gift timer, the
/// rewarded video behind it and the shop opened when the candies are short.
///
/// Animation "state": 0 open, 1 closing (ends in A_Hide). Main thread only.
class OfferMenu : public Menu {
  public:
    Animator* ani = nullptr;
    /// The free offer's button.
    GameObject* freeCoins = nullptr;

    /// A price the candies do not cover, and one they do.
    static constexpr Color kPriceShort{1.0f, 0.27f, 0.27f, 1};
    static constexpr Color kPriceCovered{1, 1, 1, 1};

    /// Opening animation, base Show, ManualUpdate.
    void Show() override;
    /// The widgets from the saved progress and the tuning values; nothing by default.
    virtual void ManualUpdate() {}
    /// Click sound, closing animation.
    void BT_Close();
    /// Base Hide.
    virtual void A_Hide();

    /// The text of `id` in the current language with "{0}" replaced by `value`.
    static std::string Localised(const std::string& id, const std::string& value = "");
    /// Refreshes the status bar's counters, when it is up, after candies or energy changed
    /// under it.
    static void RefreshStatusBar();

  protected:
    /// Writes `text` on `label`; nothing without a label.
    static void SetText(Text* label, const std::string& text);
    /// `label` red while the candies are short of `price`, white otherwise.
    static void ShowPrice(Text* label, int price);
    /// The free button from `lock`: while the lock runs it is not interactable and `label`
    /// counts down; otherwise it is interactable (unless `allowed` is false) and reads "Free".
    void ShowFreeOffer(Text* label, const GiftTimer* lock, bool allowed = true);
    /// Asks the ad controller for a rewarded video whose reward is the gift `gift`; logged and
    /// dropped without one.
    static void AskForVideo(const std::string& gift);
    /// Shows the shop over this dialog, which stays as it is.
    static void OpenShop();
    /// Sets `button`'s Button interactable; nothing when either is missing.
    static void SetInteractable(GameObject* button, bool interactable);
    /// The game's tuning values; nullptr without a GameManager.
    static const GameManager* Tuning();
};

}  // namespace wr
