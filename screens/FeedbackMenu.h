#pragma once

#include "screens/PromptMenu.h"

namespace wr {

class Text;

/// The feedback prompt: the rate question in its own words with a third answer, never, which
/// counts as rated. It has an automatic timer like the rate prompt (its interval comes with
/// the scene) but nothing in the game opens it yet. It does not freeze the game.
///
/// Animation "state": 0 open, 1 closing (ends in A_Hide).
class FeedbackMenu : public PromptMenu {
  public:
    Text* question = nullptr;

    static constexpr const char* kQuestion =
        "Do you like Wobbleroot?\nCould you please rate it in Store? It will help us to make more "
        "quality games!";

    /// Opening animation, shown, question written, level taps off, time scale 1.
    void Show() override;
    /// When due: shown and the next interval started.
    void CheckTimer() override;
    /// Writes the question.
    void ManualUpdate();
    /// The store page, with the store-away rule armed, then closed.
    void BT_Ok();
    /// Closed, and counted as rated without a store visit.
    void BT_Never();
    /// Closed; nothing recorded.
    void BT_Close();
};

}  // namespace wr
