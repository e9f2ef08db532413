#pragma once

#include "flow/Menu.h"

namespace wr {

class Animator;
class GameObject;
class Text;

/// The screen over the game's finale: a skip button while the story of the scene "Finale"
/// plays, then the closing card ("The End", the player's totals from the saved progress and a
/// button that goes on). GameManager::sh_Finale shows it, behind the closed curtain, the first
/// time the game is completed; the tale-5 level list's finale button shows it again (Replay).
/// Going on leaves behind the curtain for the end-of-tale sequence, or after a replay for the
/// tale-5 level list.
///
/// Lives in the main canvas as GameManager::kFinaleScreen; the finale scene lives from Show to
/// t_Leave. Main thread only.
class FinaleMenu : public Menu {
  public:
    /// The scene the finale plays in.
    static constexpr const char* kSceneName = "Finale";

    Animator* ani = nullptr;
    /// Shown while the story plays, hidden with the card.
    GameObject* skipButton = nullptr;
    /// The closing card; hidden until the story ends or is skipped.
    GameObject* card = nullptr;
    /// The stars won against the stars of the whole game ("321/405").
    Text* starsText = nullptr;
    /// The candies the player holds.
    Text* candiesText = nullptr;

    /// With the curtain closed: records that the finale has played, loads its scene, puts away
    /// the status bar and the in-level HUD, starts the music and shows the screen, card hidden
    /// (the scene opens the curtain). A scene that cannot be built: the card at once, curtain
    /// opened.
    void Show() override;
    /// Show, for a finale watched again: going on returns to the tale-5 level list.
    void Replay();
    /// The closing card with the totals, the skip button away; again does nothing.
    void ShowCard();
    /// The skip button and the back key: during the story the card at once, on the card
    /// BT_Continue.
    void BT_Skip();
    /// The card's button: closes the curtain, then t_Leave (once).
    void BT_Continue();
    /// Unloads the finale, hides this screen, plays the menu music and goes on: after a replay
    /// to the tale-5 level list, else to the end-of-tale sequence.
    void t_Leave();
    void A_Hide();

    /// This thread's finale screen in the main canvas; nullptr without one.
    static FinaleMenu* Find();
    /// The stars of the whole game: three a level of every tale.
    static int MaxStars();

  private:
    bool replay_ = false;
    bool leaving_ = false;
};

}  // namespace wr
