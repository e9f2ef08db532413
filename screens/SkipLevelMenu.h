#pragma once

#include <string>

#include "flow/Menu.h"

namespace wr {

class Animator;
class Text;

/// The dialog that offers to skip a level for a rewarded video. It comes up over a frozen
/// level (GameMenu::BT_SkipLevel); either button unfreezes it, OK also asks for the video,
/// whose gift "skip" runs the Alarmy sequence.
///
/// Animation "state": 0 open, 1 closing (ends in A_Hide). Main thread only.
class SkipLevelMenu : public Menu {
  public:
    Animator* ani = nullptr;
    /// Texts set with the scene.
    Text* description = nullptr;
    Text* buttonOk = nullptr;
    Text* buttonCancel = nullptr;

    void Show() override;
    /// Closes the dialog, then asks for the "skip" video.
    void BT_Ok();
    /// Click sound, closing animation, level taps on, time scale 1.
    void BT_Close();
    void A_Hide();

  protected:
    /// ShowRewardedVideo of the ad controller; logged and dropped without one.
    virtual void ShowRewardedVideo(const std::string& gift);
};

}  // namespace wr
