#pragma once

#include <string>

#include "flow/Menu.h"

namespace wr {

class Animator;
class Button;
class LocalisedText;
class Text;

/// The information screen: a message with one button. While it is up the game is frozen (time
/// scale 0) and a running level takes no taps.
class InformMenu : public Menu {
  public:
    Animator* ani = nullptr;
    /// The message, set with the scene.
    Text* info = nullptr;
    Button* buttonOk = nullptr;

    void Awake() override;
    /// Opening animation, shown with the scene's message, level taps off, time scale 0.
    void Show() override;
    /// As Show, with the text of id `textId` as the message ("" for the scene's) for as long as
    /// this showing lasts.
    void ShowMessage(const std::string& textId);
    /// Click sound, closing animation, level taps on, time scale 1.
    void BT_Close();
    /// End of the closing animation.
    void A_Hide();

  private:
    /// The message's LocalisedText on `info`; nullptr when it has none.
    LocalisedText* message_ = nullptr;
    /// The message id the scene gave, shown by Show.
    std::string sceneMessage_;
};

}  // namespace wr
