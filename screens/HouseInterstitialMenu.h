#pragma once

#include "flow/Menu.h"

namespace wr {

class GameObject;
class HouseAdProvider;
class Image;
class Text;

/// The house interstitial: a full-screen card that shows another tale of the game (its
/// backdrop and its name), with a close button that appears after kClosableAfter seconds of
/// real time (the game is frozen meanwhile). It attaches itself to the runtime's
/// HouseAdProvider and stays off until the provider plays it.
///
/// Main thread only.
class HouseInterstitialMenu : public Menu {
  public:
    static constexpr double kClosableAfter = 3;  ///< seconds, real time
    static constexpr int kTales = 5;

    /// Set with the scene.
    Image* picture = nullptr;
    Text* taleName = nullptr;
    GameObject* closeButton = nullptr;
    /// The tale the card shows next, 2..5 (then round again); tale 1 is every player's first.
    int tale = 2;

    /// The screen attaches itself to the house ads as it is registered (before its creation)
    /// and again at its creation, for a screen outside the menu manager.
    void OnRegistered(MenuManager& menus) override;
    void Awake() override;
    void OnDestroy() override;
    /// Shows the card for `tale` and starts the wait for its close button.
    void Play();
    /// The close button: the card goes and the provider reports it closed.
    void BT_Close();

  private:
    void Attach();
    Sequence c_ClosableLater();
    HouseAdProvider* provider_ = nullptr;
};

}  // namespace wr
