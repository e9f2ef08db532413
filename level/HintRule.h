#pragma once

namespace wr {

class GameObject;

/// The hint rule shared by the objects that carry a tutorial hint (`tutorial`, with its turn
/// `tutorialQue` and the flag `tutorialShown`). Universe::tutorialQue counts the pops of the
/// attempt, so the hints show one after another.
namespace hint_rule {

/// The per-frame step: shows the hint ("state" 0 on its animator) when its turn equals the
/// pops made so far and it has not been shown; switches it off, for good, once the pops have
/// gone past its turn. Does nothing without a hint or without a live Universe.
void Update(GameObject* tutorial, int tutorialQue, bool& tutorialShown);

/// The owner was tapped: a hint that has been shown goes at once.
void HideOnTap(GameObject* tutorial, bool tutorialShown);

}  // namespace hint_rule
}  // namespace wr
