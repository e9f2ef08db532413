#pragma once

#include "flow/Menu.h"

namespace wr {

class Animator;
class Text;

/// The screen over a story cartoon: the tale's title, shown when the cartoon's animation
/// asks for it, and a skip button that leaves the cartoon for the tale's first level.
class CartoonMenu : public Menu {
  public:
    Animator* ani = nullptr;
    /// The tale title; its object is hidden while the cartoon has not shown it yet.
    Text* tileName = nullptr;

    /// Hides the title, then shows the screen.
    void Show() override;
    /// Shows the localised title "part_1".."part_5" of GameManager::currentStage (another stage
    /// keeps the text it has).
    void ShowText();
    /// Leaves the cartoon for level 1 of the tale.
    void BT_Skip();
    void A_Hide();

    /// What the cartoon's close and skip buttons do: level 1 of the current tale behind the
    /// curtain, the game music, the click sound.
    static void StartFirstLevel();
};

}  // namespace wr
