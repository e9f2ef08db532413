/*
 * Shows a card for one tale, holds back its close button for a while and tells the ad provider
 * when the player closes it. Play uses the current `tale` and then moves it on for the next
 * showing.
 */
#include "screens/HouseInterstitialMenu.h"

#include "audio/SoundManager.h"
#include "i18n/LocalisationManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/HouseAdProvider.h"

namespace wr {

void HouseInterstitialMenu::OnRegistered(MenuManager& /*menus*/) {
    Attach();
}

// Reached from both Awake and OnRegistered; a second call only hands the provider the same pointer
// again. Without a provider system the card stays unattached.
void HouseInterstitialMenu::Attach() {
    provider_ = runtime().GetSystem<HouseAdProvider>();
    if (provider_) provider_->Attach(this);
}

void HouseInterstitialMenu::Awake() {
    Attach();
}

void HouseInterstitialMenu::OnDestroy() {
    if (provider_) provider_->Detach(this);
}

void HouseInterstitialMenu::Play() {
    const std::string number = std::to_string(tale);
    if (picture) picture->sprite = "tales/backdrop_" + number;
    if (taleName) taleName->text = LocalisationManager::GetValue("tale_" + number + "_name");
    // Steps to the next tale and, after kTales, back to 2, so the rotation never steps to tale 1.
    tale = tale >= kTales ? 2 : tale + 1;
    Menu::Show();
    if (closeButton) closeButton->SetActive(false);
    StartSequence(c_ClosableLater());
}

Sequence HouseInterstitialMenu::c_ClosableLater() {
    // Real seconds, so the button appears even while game time is stopped.
    co_await WaitRealSeconds(kClosableAfter);
    if (closeButton) closeButton->SetActive(true);
}

void HouseInterstitialMenu::BT_Close() {
    SoundManager::Click();
    Menu::Hide();
    if (provider_) provider_->CardClosed();
}

}  // namespace wr
