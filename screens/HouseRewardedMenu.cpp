/*
 * Runs a fixed-length animated card on unscaled time. Play resets the clock and draws the first
 * pose, Update advances the clock and redraws, and Pose derives every position from elapsed_, so
 * rounding does not build up in the positions. Both ways out hide the card before telling the
 * provider, and the timed end alone reports VideoWatched.
 */
#include "screens/HouseRewardedMenu.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Text.h"
#include "screens/HouseAdProvider.h"

namespace wr {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr float kBobHeight = 12;  ///< canvas units
constexpr double kBobsPerSecond = 0.8;
constexpr float kRollRadius = 50;  ///< canvas units: the hero's roll turns as a wheel this big
}  // namespace

void HouseRewardedMenu::OnRegistered(MenuManager& /*menus*/) {
    Attach();
}

void HouseRewardedMenu::Attach() {
    provider_ = runtime().GetSystem<HouseAdProvider>();
    if (provider_) provider_->Attach(this);
}

void HouseRewardedMenu::Awake() {
    Attach();
    // The bob is added to this rest position in Pose, so the monsters swing around it instead of
    // drifting.
    if (monsters) monstersHome_ = monsters->local.position;
}

void HouseRewardedMenu::OnDestroy() {
    if (provider_) provider_->Detach(this);
}

void HouseRewardedMenu::Play() {
    elapsed_ = 0;
    Menu::Show();
    Pose();
}

void HouseRewardedMenu::Pose() {
    const double left = std::max(0.0, kLength - elapsed_);
    // Rounding up shows 15 at the start and still 1 at 14.2 s (0.8 left).
    if (countdown) countdown->text = std::to_string(static_cast<int>(std::ceil(left)));
    const float t = static_cast<float>(std::min(1.0, elapsed_ / kLength));
    if (hero) {
        hero->local.position = from + (to - from) * t;
        const float distance = (to.x - from.x) * t;
        // Arc length over radius gives radians: the default path of 510 units is 10.2 rad, about
        // -584 degrees at the end.
        hero->local.rotation = -distance / kRollRadius * static_cast<float>(180 / kPi);
    }
    if (monsters)
        monsters->local.position =
            monstersHome_ +
            Vec2{0, kBobHeight * static_cast<float>(std::sin(elapsed_ * kBobsPerSecond * 2 * kPi))};
}

void HouseRewardedMenu::Update() {
    elapsed_ += runtime().time().unscaledDeltaTime;
    Pose();
    // The tolerance accepts a sum of frame times that rounds just below kLength.
    if (elapsed_ + 1e-9 < kLength) return;
    Menu::Hide();
    if (provider_) {
        provider_->VideoWatched();
        provider_->VideoClosed();
    }
}

void HouseRewardedMenu::BT_Close() {
    SoundManager::Click();
    Menu::Hide();
    if (provider_) provider_->VideoClosed();
}

}  // namespace wr
