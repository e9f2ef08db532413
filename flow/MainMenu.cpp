/*
 * Runs the main menu's buttons. Several of them look up a screen through MenuManager::instance at
 * the moment of the click and call its virtual Show; without a manager or that screen they only
 * log a warning. Play is the one path that closes the curtain: the menu goes off first, the
 * curtain closes, and its callback shows the tale screen. Two counters, shared by BT_Trick and
 * PressTrick, track the hidden gesture.
 */
#include "flow/MainMenu.h"

#include <spdlog/spdlog.h>

#include "audio/SoundManager.h"
#include "flow/MenuManager.h"
#include "flow/Shutter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/services/LinkOpener.h"

namespace wr {

namespace {
constexpr float kOpenCurtainAfterSeconds = 0.2f;  ///< real time

Shutter* Curtain() {
    return MenuManager::instance ? MenuManager::instance->shutter : nullptr;
}

void Click() {
    SoundManager::Click();
}

/// Shows the screen of MenuManager named by `field`; a screen the game does not have yet is
/// logged and skipped.
void ShowScreen(Menu* MenuManager::*field, const char* name) {
    Menu* screen = MenuManager::instance ? MenuManager::instance->*field : nullptr;
    if (screen) {
        screen->Show();
    } else {
        spdlog::warn("main menu: there is no {} to show", name);
    }
}
}  // namespace

MainMenu* MainMenu::Current() {
    // The manager holds a plain Menu pointer, so a main screen of another class also gives null.
    return MenuManager::instance ? dynamic_cast<MainMenu*>(MenuManager::instance->mainMenu)
                                 : nullptr;
}

void MainMenu::Show() {
    Menu::Show();
    if (Shutter* curtain = Curtain()) curtain->Hide(kOpenCurtainAfterSeconds, nullptr, 0);
}

void MainMenu::BT_Play() {
    Menu::Hide();
    Click();
    if (Shutter* curtain = Curtain()) {
        // The callback keeps a bare pointer to this menu, so the menu must still exist when the
        // curtain has closed.
        curtain->Show([this] { sh_BT_Play(); }, 0);
    } else {
        sh_BT_Play();
    }
}

void MainMenu::sh_BT_Play() {
    ShowScreen(&MenuManager::stageMenu, "tale screen");
}

void MainMenu::BT_Liderboard() {
    Click();
    onLeaderboard.Fire();
}

void MainMenu::BT_Awards() {
    Click();
    ShowScreen(&MenuManager::awardsMenu, "awards list");
}

void MainMenu::BT_RateMe() {
    Click();
    ShowScreen(&MenuManager::rateMenu, "rating prompt");
}

void MainMenu::BT_SocialPage() {
    Click();
    onSocialPage.Fire();
}

void MainMenu::BT_MoreGames() {
    if (auto* opener = runtime().GetSystem<LinkOpener>()) {
        opener->Open(kMoreGamesAddress);
    } else {
        spdlog::warn("main menu: no link opener for {}", kMoreGamesAddress);
    }
}

void MainMenu::BT_Credits() {
    ShowScreen(&MenuManager::creditsMenu, "credits screen");
}

void MainMenu::BT_Settings() {
    Click();
    ShowScreen(&MenuManager::gameSettingsMenu, "settings screen");
}

void MainMenu::BT_Ads() {
    ShowScreen(&MenuManager::debugMenu, "developer menu");
}

void MainMenu::BT_Trick() {
    const int series = pressedTrick2;
    pressedTrick += 1;
    if (series >= kTrickSeries) {
        Click();
        if (trickButton) trickButton->SetActive(true);
    }
}

void MainMenu::PressTrick() {
    // Only an exact 3 counts. Three taps and this call take pressedTrick back to 0 and
    // pressedTrick2 to 1; a second round makes it 2, and the next BT_Trick shows the button. After
    // 2 taps the call changes nothing, and the third tap can still follow.
    if (pressedTrick == kTrickTaps) {
        pressedTrick = 0;
        pressedTrick2 += 1;
    }
}

void MainMenu::A_Hide() {
    Menu::Hide();
}

}  // namespace wr
