#pragma once

#include "flow/Menu.h"

namespace wr {

class Animator;
class Text;

/// The "Processing.." overlay shown while an ad decision is pending. Hiding it from outside
/// plays its closing animation, whose end switches it off.
class ProcessingMenu : public Menu {
  public:
    Animator* ani = nullptr;
    Text* processingText = nullptr;

    void Show() override;
    /// Starts the closing animation ("state" 1); its end calls A_Hide. Without an animator, or
    /// when the overlay is off already, it is simply Menu::Hide.
    void Hide() override;
    /// Writes "Processing.." into processingText.
    void ManualUpdate();
    /// End of the closing animation: Menu::Hide.
    void A_Hide();
};

}  // namespace wr
