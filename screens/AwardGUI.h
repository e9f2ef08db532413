#pragma once

#include <string>

#include "platform/core/Component.h"
#include "services/AwardPopup.h"

namespace wr {

class Animator;
class GameObject;
class Image;
class Text;

/// The award pop-up: announces a newly granted award over whatever is on screen. Not a screen
/// of the menu system: it stays on for the whole run and shows itself through its animator's
/// "state" (1 showing, 0 hidden). Everything it waits for runs on real time, so it also works
/// while the game is frozen. The achievements manager reaches it as its AwardPopup.
class AwardGUI : public Component, public AwardPopup {
  public:
    GameObject* award = nullptr;
    Image* icon = nullptr;
    Text* awardName = nullptr;
    Text* awardDescription = nullptr;
    /// Taken from this object at creation.
    Animator* ani = nullptr;

    void Awake() override;

    /// Real seconds of a win screen's showing during which no pop-up comes: its title, stars
    /// and candies are read first.
    static constexpr double kWinScreenReadSeconds = 3.5;

    /// Lights the "newItem" badge in the store and shows the pop-up; while another award is on
    /// screen it retries once a second of real time until the pop-up is hidden, and over a win
    /// screen it waits until kWinScreenReadSeconds of its showing have passed.
    void ShowAward(const std::string& name, const std::string& description,
                   const std::string& iconSprite) override;
    /// "state" 0: the pop-up animates out.
    void Hide();
    /// The pop-up is on screen ("state" 1).
    bool isShowing() const;

  private:
    /// Real seconds until a win screen on scene has been read; 0 without one.
    double WinScreenStillReading() const;
    Sequence c_ShowAward(std::string name, std::string description, std::string iconSprite);
    /// Without an animator the pop-up still keeps its state here.
    int state_ = 0;
};

}  // namespace wr
