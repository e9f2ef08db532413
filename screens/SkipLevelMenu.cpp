/*
 * Opening blocks taps on the level and closing allows them again; BT_Close starts the closing
 * animation, and the screen itself is hidden later by A_Hide.
 */
#include "screens/SkipLevelMenu.h"

#include <spdlog/spdlog.h>

#include "audio/SoundManager.h"
#include "level/Universe.h"
#include "platform/anim/Animator.h"
#include "platform/core/Runtime.h"
#include "services/AdsManager.h"

namespace wr {

void SkipLevelMenu::Show() {
    if (ani) ani->SetInteger("state", 0);
    Menu::Show();
    if (Universe::instance) Universe::instance->canTap = false;
}

void SkipLevelMenu::BT_Close() {
    SoundManager::Click();
    if (ani) ani->SetInteger("state", 1);
    if (Universe::instance) Universe::instance->canTap = true;
    runtime().SetTimeScale(1);
}

void SkipLevelMenu::BT_Ok() {
    // Closing comes first, so taps and time scale are restored even when no ad controller takes
    // the request.
    BT_Close();
    ShowRewardedVideo("skip");
}

void SkipLevelMenu::A_Hide() {
    Menu::Hide();
}

void SkipLevelMenu::ShowRewardedVideo(const std::string& gift) {
    if (AdsManager::instance)
        AdsManager::instance->ShowRewardedVideo(gift);
    else
        spdlog::info("no rewarded video for '{}': no ad controller", gift);
}

}  // namespace wr
