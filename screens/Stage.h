#pragma once

#include "platform/core/Component.h"

namespace wr {

class Animator;
class GameObject;
class Text;

/// The widgets of one page of the tale screen. The page's object also carries the button
/// that selects it and the image of its frame; StageMenu decides which state the page shows.
///
/// Every widget may be left empty by the scene; an empty one is skipped.
class Stage : public Component {
  public:
    /// The page title; the refresh only ever shows it (on the last page).
    Text* Header = nullptr;
    /// The star plate's label: the player's total stars, "/", the stars the tale needs.
    Text* countOfStars = nullptr;
    /// The star plate, shown while the tale is locked.
    GameObject* plateStars = nullptr;
    /// The lock, shown while the tale is locked; its animator's "state" 1 plays the opening
    /// of the lock at the end of the previous tale.
    GameObject* locker = nullptr;
    /// "Coming soon": shown only while the tale's levels are not all there.
    GameObject* comingSoon = nullptr;
    /// The tale's comics picture, shown in every state.
    GameObject* comics = nullptr;
    /// The unlock-with-candies widget, shown exactly while the tale is locked.
    GameObject* buttonShop = nullptr;
    /// The unlock widget's price label (candies).
    Text* unlockPrice = nullptr;

    /// The last page of the strip: selectable, its title shown, no lock, no plate.
    void PresentAsLastPage();
    /// A tale the player may open.
    void PresentOpen();
    /// A locked tale: not selectable, lock, plate reading "stars/needed", unlock widget with
    /// its price in candies.
    void PresentLocked(int stars, int needed, int price);
    /// A tale whose levels are still to come: not selectable, lock, "Coming soon", no plate and
    /// no unlock widget, whatever the player holds.
    void PresentComingSoon();

    /// The animator of `locker`; nullptr without a lock or an animator on it.
    Animator* LockerAnimator() const;

  private:
    void SetSelectable(bool selectable);
};

}  // namespace wr
