/*
 * Keeps the timer and the store-away check for the prompts. ShowAuto starts the timer on its first
 * call and then leaves the decision to the derived CheckTimer. A trip to the store is judged in
 * OnApplicationPause, which stamps the time on pause and compares it on resume. Prompts under one
 * parent share a relay, so one of them does not wipe another's stamp.
 */
#include "screens/PromptMenu.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "level/Universe.h"
#include "platform/anim/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/store/Store.h"
#include "progress/Progress.h"
#include "screens/PromptPauseRelay.h"
#include "services/LinksManager.h"

namespace wr {

void PromptMenu::Awake() {
    GameObject* parent = gameObject().parent();
    if (!parent) return;
    // The first prompt under a parent adds the relay; later ones find it.
    relay_ = parent->GetComponent<PromptPauseRelay>();
    if (!relay_) relay_ = parent->AddComponent<PromptPauseRelay>();
    relay_->prompts.push_back(this);
}

void PromptMenu::OnDestroy() {
    if (!relay_) return;
    auto& list = relay_->prompts;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    relay_ = nullptr;
}

std::chrono::system_clock::time_point PromptMenu::Now() const {
    return runtime().clock().Now();
}

void PromptMenu::ShowAuto() {
    if (Progress::Rated()) return;
    if (!timerWorks) ResetTimer();
    CheckTimer();
}

void PromptMenu::ResetTimer() {
    timerWorks = true;
    // Counted in minutes as a double, so 0.5 becomes 30 seconds instead of being cut to 0.
    const auto interval =
        std::chrono::duration<double, std::ratio<60>>(minutesBeforeAutoShow * countOfShows);
    startTime = Now() + std::chrono::duration_cast<std::chrono::system_clock::duration>(interval);
    countOfShows += 1;
}

void PromptMenu::A_Hide() {
    Menu::Hide();
}

void PromptMenu::OpenStorePage() {
    if (LinksManager::instance)
        LinksManager::instance->RateIt();
    else
        spdlog::warn("'{}': no LinksManager to open the store page", gameObject().Path());
}

void PromptMenu::Close() {
    if (ani) ani->SetInteger("state", 1);
    if (Universe::instance) Universe::instance->canTap = true;
    runtime().SetTimeScale(1);
}

void PromptMenu::OnApplicationPause(bool paused) {
    Store& store = runtime().store();
    // A prompt without a parent has no relay and so shares the stamp with no other prompt.
    if (paused) {
        if (goToRateIt) {
            store.SetString(kRateTimeKey, FormatLocalDateTime(Now()));
            if (relay_) relay_->awayStamped = true;
        } else if (!relay_ || !relay_->awayStamped) {
            store.SetString(kRateTimeKey, "");
        }
        return;
    }
    // Cleared before the early return, so any prompt's resume readies the relay for the next
    // pause.
    if (relay_) relay_->awayStamped = false;
    if (!goToRateIt) return;
    const std::string left = store.GetString(kRateTimeKey);
    std::chrono::system_clock::time_point leftAt;
    if (!left.empty()) {
        if (!ParseLocalDateTime(left, leftAt)) {
            spdlog::warn("'{}' holds '{}', not a date-time", kRateTimeKey, left);
        } else if (std::chrono::duration<double>(Now() - leftAt).count() > kAwaySeconds) {
            // Exactly 10 seconds away does not get here; 10.5 does.
            Progress::SetRated(true);
        }
    }
    // One trip, one verdict: a later pause without a new store link is not judged.
    goToRateIt = false;
}

}  // namespace wr
