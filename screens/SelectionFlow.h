#pragma once

#include <functional>

namespace wr {

class Menu;

/// The calls the selection and cartoon screens make on the main scene's managers, each
/// answering sensibly when its manager is absent (a screen tested on its own, a cartoon scene
/// opened without the main scene). Main thread only.
class SelectionFlow {
  public:
    SelectionFlow() = delete;

    /// Closes the curtain, then runs `then`; without a curtain `then` runs at once.
    static void CloseCurtain(std::function<void()> then);
    /// Opens the curtain after `delay` seconds of real time; nothing without a curtain.
    static void OpenCurtain(float delay);
    /// The game manager's click sound.
    static void Click();
    /// Show and Hide of a screen that may be absent.
    static void Show(Menu* screen);
    static void Hide(Menu* screen);
    /// The status bar (MenuManager::HUDMenu).
    static void ShowStatusBar();
    static void HideStatusBar();
    /// GameManager::currentStage; 0 without a game manager.
    static int CurrentStage();
    /// The backdrop of `stage` (0: the menus').
    static void SetBackdrop(int stage);
};

}  // namespace wr
