#pragma once

#include "platform/core/Event.h"

namespace wr {

/// Where the running level and the menu system meet (the level's code lives in a folder above
/// this one). The level's controller registers its tap gate here and raises its events here,
/// each only in the cases it documents; the screens subscribe to the events when the menu
/// manager registers them, and the dialogs of this folder set the gate. Owned by MenuManager:
/// one per game, as long as the main scene. Main thread only.
class LevelLink {
  public:
    /// A level's controller was created, before the level's first frame: the HUD refreshes.
    Event onCreated;
    /// A pop was counted, so the pops left changed.
    Event onPop;
    /// The hero collected the level's cookie (over the main scene).
    Event onCookie;
    /// The level was won over the main scene: the win screen fills itself in from the live
    /// level and shows. An empty event means there is no win screen.
    Event onWin;
    /// 2 s of game time after a level started over the main scene: the rate prompt shows if
    /// it is due.
    Event onUnderway;

    /// The live level's tap gate (Universe::canTap), registered by the level while it is the
    /// live one; nullptr without a level.
    bool* taps = nullptr;

    /// Opens or closes the live level's tap gate; nothing without a level.
    void SetTaps(bool allowed) {
        if (taps) *taps = allowed;
    }
};

}  // namespace wr
