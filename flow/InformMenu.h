#pragma once

#include <string>

#include "flow/Menu.h"

namespace wr {

class Animator;
class Button;
class Text;

/// The information screen: a message with one button. While it is up the game is frozen (time
/// scale 0) and a running level takes no taps.
class InformMenu : public Menu {
  public:
    Animator* ani = nullptr;
    /// The message, set with the scene.
    Text* info = nullptr;
    Button* buttonOk = nullptr;

    /// Opening animation, shown, level taps off, time scale 0.
    void Show() override;
    /// Shows the dialog with the text of `textId` in place of the scene's message, which comes
    /// back when the dialog has closed.
    void ShowMessage(const std::string& textId);
    /// Click sound, closing animation, level taps on, time scale 1.
    void BT_Close();
    /// End of the closing animation.
    void A_Hide();

  private:
    /// The scene's text id of the message while another one is shown; empty otherwise.
    std::string sceneMessage_;
};

}  // namespace wr
