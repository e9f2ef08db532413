/*
 * Turns one page of the strip into one of four looks by switching its widgets on and off. Each
 * Present method sets the lock, the shop widget and the star plate explicitly, so a page can go
 * from locked to open on a refresh without leftovers. Missing widgets are tolerated by the two
 * Show helpers.
 */
#include "screens/Stage.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wr {

namespace {

void Show(GameObject* object, bool visible) {
    if (object) object->SetActive(visible);
}

// Switches the whole object the widget sits on, not just the component.
void Show(Component* widget, bool visible) {
    if (widget) widget->gameObject().SetActive(visible);
}

}  // namespace

void Stage::PresentAsLastPage() {
    SetSelectable(true);
    if (auto* image = gameObject().GetComponent<Image>()) image->enabled = true;
    Show(comingSoon, false);
    Show(Header, true);
    Show(countOfStars, false);
    Show(plateStars, false);
    Show(locker, false);
    Show(comics, true);
    Show(buttonShop, false);
}

void Stage::PresentOpen() {
    Show(comingSoon, false);
    Show(locker, false);
    Show(buttonShop, false);
    SetSelectable(true);
    Show(comics, true);
    Show(plateStars, false);
}

void Stage::PresentLocked(int stars, int needed, int price) {
    Show(comingSoon, false);
    SetSelectable(false);
    Show(plateStars, true);
    Show(comics, true);
    Show(locker, true);
    Show(buttonShop, true);
    // With 12 stars held and 40 needed the label reads "12/40".
    if (countOfStars) countOfStars->text = std::to_string(stars) + "/" + std::to_string(needed);
    if (unlockPrice) unlockPrice->text = std::to_string(price);
}

void Stage::PresentComingSoon() {
    SetSelectable(false);
    Show(comingSoon, true);
    Show(plateStars, false);
    Show(comics, true);
    Show(locker, true);
    Show(buttonShop, false);
}

Animator* Stage::LockerAnimator() const {
    return locker ? locker->GetComponent<Animator>() : nullptr;
}

void Stage::SetSelectable(bool selectable) {
    // Only the button's response changes; the page stays visible, so a locked tale can still be
    // seen.
    if (auto* button = gameObject().GetComponent<Button>()) button->interactable = selectable;
}

}  // namespace wr
