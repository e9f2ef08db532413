#pragma once

#include "flow/Menu.h"
#include "flow/Subscriptions.h"

namespace wr {

class Animator;
class Text;

/// The screen that tells the player the game sends reminders. Its two buttons do the same:
/// they close it and give the level its taps back; the answer is not kept.
///
/// As MenuManager's notificationMenu it opens itself once: 2 s into the first level started
/// after the first win of this run (LevelLink::onUnderway, the moment the rate prompt also
/// uses, so it never covers the win screen), when the store has never shown it
/// (Progress::Notification is 0) and the level runs freely (taking taps, not frozen by another
/// dialog; otherwise it waits for the next level). It freezes the level while it is up and
/// counts itself in Progress::Notification.
///
/// Animation "state": 0 open, 1 closing (ends in A_Hide). Main thread only.
class NotificationMenu : public Menu {
  public:
    Animator* ani = nullptr;
    /// The header, the message and the captions of the two buttons, set with the scene.
    Text* handler = nullptr;
    Text* description = nullptr;
    Text* buttonOk = nullptr;
    Text* buttonCancel = nullptr;

    /// Opening animation, shown, texts filled in.
    void Show() override;
    /// Writes the header, message and captions.
    void ManualUpdate();
    /// As BT_Close.
    void BT_Ok();
    /// Click sound, closing animation, level taps on, time scale 1.
    void BT_Close();
    /// End of the closing animation.
    void A_Hide();

    /// Shows the screen over the running level if it is due (see above).
    void ShowOverLevel();
    void OnRegistered(MenuManager& menus) override;

  private:
    Subscriptions levelEvents_;
    /// A level was won in this run.
    bool won_ = false;
};

}  // namespace wr
