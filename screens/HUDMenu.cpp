/*
 * Fills the status bar from the saved progress at two different rates. Stars and energy are
 * written from Update every frame, while the candy label is set by ManualUpdate and then counted
 * up by ManualUpdateCoins, so it can differ from the stored balance for a time.
 */
#include "screens/HUDMenu.h"

#include <charconv>
#include <string>

#include <spdlog/spdlog.h>

#include "audio/SoundManager.h"
#include "flow/GameManager.h"
#include "flow/MenuManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "progress/Progress.h"
#include "screens/EnergyMenu.h"

namespace wr {

void HUDMenu::Show() {
    Menu::Show();
    if (ani) ani->SetInteger("state", 0);
    ManualUpdate();
}

void HUDMenu::Hide() {
    if (ani) ani->SetInteger("state", 1);
}

void HUDMenu::A_Hide() {
    Menu::Hide();
}

void HUDMenu::Update() {
    ManualUpdateStars();
    // The energy timer adds points while the bar is up.
    ManualUpdateEnergy();
}

void HUDMenu::ManualUpdate() {
    ManualUpdateStars();
    // The candy fly counts the label up from here (ManualUpdateCoins), so it is set only
    // when the bar is refreshed, never every frame.
    if (countOfCoins) countOfCoins->text = std::to_string(Progress::Coins());
    ManualUpdateEnergy();
}

void HUDMenu::ManualUpdateStars() {
    if (countOfStars) countOfStars->text = std::to_string(Progress::TotalStars(0));
}

void HUDMenu::BT_AddEnergy() {
    SoundManager::Click();
    Menu* screen = MenuManager::instance ? MenuManager::instance->energyMenu : nullptr;
    if (!screen) return;
    // Set before Show so that the mode is in place when the screen opens. A screen of another type
    // is shown as it is.
    if (auto* energy = dynamic_cast<EnergyMenu*>(screen)) energy->typeOfMenu = 0;
    screen->Show();
}

// The label itself is the counter: its text is parsed, raised by one and written back, so "41"
// becomes "42" whatever the store holds.
void HUDMenu::ManualUpdateCoins() {
    if (!countOfCoins) return;
    const std::string& shown = countOfCoins->text;
    int value = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
    // from_chars stops at the first character that does not fit, so "12x" parses as 12 without an
    // error; comparing `end` with the end of the text catches that.
    if (error != std::errc() || end != shown.data() + shown.size()) {
        spdlog::warn("'{}': candy label '{}' is not a whole number; showing the balance",
                     gameObject().Path(), shown);
        // One less than the balance because the line below adds one: with 50 candies stored the
        // label reads 50.
        value = Progress::Coins() - 1;
    }
    countOfCoins->text = std::to_string(value + 1);
}

void HUDMenu::ManualUpdateEnergy() {
    const int energy = Progress::Energy();
    // Without a GameManager the full amount counts as 0, and the label then ends in "/0".
    const int full = GameManager::instance ? GameManager::instance->countOfEnergy : 0;
    if (timerOfEnergy) timerOfEnergy->gameObject().SetActive(energy != full);
    const std::string label = std::to_string(energy) + "/" + std::to_string(full);
    // Called every frame from Update, so the text is assigned only when it has changed.
    if (countOfEnergy && countOfEnergy->text != label) countOfEnergy->text = label;
}

}  // namespace wr
