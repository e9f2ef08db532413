/*
 * Turns named reports into step counts in the store, and opens and announces an achievement when
 * its count is reached. Awake fills the table and subscribes to game events, and Start then
 * compares that table with the stored counts, so the table has to be loaded first. Later reports
 * arrive through the static Report or the delayed coroutine, and both end in ReportAchievemnt.
 * IsSignedIn is constantly false, so the platform branches go no further than a log line or a
 * sign-in attempt.
 */
#include "services/SocialManager.h"

#include <stdexcept>

#include <spdlog/spdlog.h>

#include "flow/GameManager.h"
#include "flow/MainMenu.h"
#include "flow/MenuManager.h"
#include "i18n/LocalisationManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/store/Store.h"
#include "services/AwardPopup.h"

namespace wr {

thread_local SocialManager* SocialManager::instance = nullptr;

namespace {

// A missing field gives an empty string, but a present one of another type is refused, and that
// includes an explicit null.
std::string OptionalString(const nlohmann::json& j, const char* field) {
    const auto it = j.find(field);
    if (it == j.end()) return {};
    if (!it->is_string()) throw std::invalid_argument(std::string(field) + " must be a string");
    return it->get<std::string>();
}

}  // namespace

AchievementEntry ReadAchievementEntry(const nlohmann::json& j) {
    if (!j.is_object()) throw std::invalid_argument("an achievement must be an object");
    AchievementEntry e;
    e.Name = OptionalString(j, "Name");
    // Catches both a missing Name and an empty one, since OptionalString returns the same for the
    // two. The name doubles as a store key, so it cannot be blank.
    if (e.Name.empty()) throw std::invalid_argument("Name must be a non-empty string");
    e.localImage = OptionalString(j, "localImage");
    e.localName = OptionalString(j, "localName");
    e.localDescription = OptionalString(j, "localDescription");
    e.localised_Name = OptionalString(j, "localised_Name");
    e.localised_Description = OptionalString(j, "localised_Description");
    e.ID_ios = OptionalString(j, "ID_ios");
    e.ID_android = OptionalString(j, "ID_android");
    e.ID_amazon = OptionalString(j, "ID_amazon");
    const auto steps = j.find("countOfSteps");
    if (steps != j.end()) {
        // A missing count keeps the default of 1. A value written as 2.0 is refused, because the
        // JSON parser holds it as a floating-point number.
        if (!steps->is_number_integer())
            throw std::invalid_argument("countOfSteps must be an integer");
        e.countOfSteps = steps->get<int32_t>();
    }
    // A count of 0 would open the entry without any report and announce it on the first one.
    if (e.countOfSteps < 1) throw std::invalid_argument("countOfSteps must be 1 or more");
    return e;
}

// Entries are collected in a local vector that replaces `achievements` only after the last one has
// been read, so a single bad entry rejects the whole asset and leaves the table as it was.
void SocialManager::LoadTable(const std::string& asset) {
    try {
        const Json* doc = runtime().resources().FindJson(asset);
        if (!doc) {
            spdlog::error("SocialManager: no achievement table {}", asset);
            return;
        }
        // The order of the tests matters: value() throws on anything but an object, and operator[]
        // on a const document needs the key to exist, which contains() has just established. A
        // "format" of the wrong type throws too and ends in the outer catch.
        if (!doc->is_object() || doc->value("format", 0) != 1 || !doc->contains("achievements") ||
            !(*doc)["achievements"].is_array())
            throw std::invalid_argument("expected {\"format\":1,\"achievements\":[...]}");
        std::vector<AchievementEntry> table;
        int index = 0;
        for (const auto& item : (*doc)["achievements"]) {
            try {
                table.push_back(ReadAchievementEntry(item));
            } catch (const std::invalid_argument& e) {
                // Adds the position, counted from 1, to the message: a fault in the first entry
                // reads "achievement 1: ...".
                throw std::invalid_argument("achievement " + std::to_string(index + 1) + ": " +
                                            e.what());
            }
            ++index;
        }
        achievements = std::move(table);
    } catch (const std::exception& e) {
        spdlog::error("SocialManager: {}: {}", asset, e.what());
    }
}

void SocialManager::Awake() {
    instance = this;
    // A table already supplied by the scene wins over the asset.
    if (achievements.empty() && !achievementMap.empty()) LoadTable(achievementMap);
    // Only `instance` answers, as a later manager takes over from an earlier one.
    if (GameManager* game = GameManager::instance) {
        subscriptions_.To(game->onClearProgress, [this] {
            if (instance == this) Reset();
        });
    }
    if (MainMenu* menu = MainMenu::Current()) {
        // Subscriptions are made once, here. A menu or game manager that does not exist yet at
        // this moment is not picked up later.
        subscriptions_.To(menu->onLeaderboard, [this] {
            if (instance == this) BT_ShowLiderboard("");
        });
        subscriptions_.To(menu->onSocialPage, [this] {
            if (instance == this) ReportDelayedAchievement("Follower");
        });
    }
    if (verbose) spdlog::info("Game has {} achievements", achievements.size());
}

void SocialManager::Start() {
    Store& store = runtime().store();
    if (isLocal) {
        for (AchievementEntry& e : achievements)
            if (store.GetInt(e.Name) >= e.countOfSteps) e.isOpen = true;
    } else if (store.GetInt("GameCenter") == 1) {
        LogIn();
    }
}

void SocialManager::Update() {
    // The platform's list is loaded once the local user is signed in, which never happens on
    // this desktop; the step is kept so the flags mean what they mean on a phone.
    if (isLocal || !IsSignedIn() || !_update) return;
    // Lowered first, so the step runs once per manager. The "GameCenter" value written next is the
    // one Start checks before signing in unprompted.
    _update = false;
    runtime().store().SetInt("GameCenter", 1);
    spdlog::info("Error: no achievements found");
}

void SocialManager::OnDestroy() {
    // Leaves `instance` alone when a later manager has already taken it over.
    if (instance == this) instance = nullptr;
}

void SocialManager::Report(const std::string& name) {
    if (instance) instance->ReportAchievemnt(name);
}

void SocialManager::ReportAchievemnt(const std::string& name) {
    if (!isLocal) {
        // May be null for an unknown name, which the log line below allows for.
        const AchievementEntry* entry = getAchievementByName(name);
        // The platform service has no progress path yet: the id is looked up and nothing sent.
        if (verbose)
            spdlog::info("SocialManager: {} ({}) not sent, no platform service", name,
                         entry ? entry->ID_android : std::string("unknown"));
        return;
    }
    Store& store = runtime().store();
    for (AchievementEntry& e : achievements) {
        // An opened entry is skipped, so it is neither counted further nor announced twice.
        if (e.Name != name || e.isOpen) continue;
        const int32_t steps = store.GetInt(name) + 1;
        // Stored before the announcement, so the step is kept even when no pop-up can be found.
        // With countOfSteps 3 and a stored 2, this report writes 3, opens the entry and announces
        // it.
        store.SetInt(name, steps);
        if (steps >= e.countOfSteps) {
            e.isOpen = true;
            Announce(e);
        }
    }
}

// Prefers the pop-up that MenuManager points to and searches the whole runtime only when that
// gives none. Without any, the award stays open and just a warning is logged.
void SocialManager::Announce(const AchievementEntry& entry) {
    AwardPopup* gui = nullptr;
    if (MenuManager::instance && MenuManager::instance->awardGUI)
        gui = MenuManager::instance->awardGUI->GetComponent<AwardPopup>();
    if (!gui) gui = runtime().FindObjectOfType<AwardPopup>();
    if (!gui) {
        spdlog::warn("SocialManager: award {} opened with no award pop-up to show it", entry.Name);
        return;
    }
    const std::string description =
        isLocalised ? LocalisationManager::GetValue(entry.localised_Name) : entry.localName;
    gui->ShowAward(LocalisationManager::GetValue("got_award"), description, entry.localImage);
}

void SocialManager::ReportDelayedAchievement(const std::string& name) {
    StartSequence(c_Delayed(name));
}

// The name is taken by value because the coroutine outlives its caller: a reference to the
// temporary made from "Follower" would dangle after the wait.
Sequence SocialManager::c_Delayed(std::string name) {
    co_await WaitSeconds(2);
    ReportAchievemnt(name);
}

AchievementEntry* SocialManager::getAchievementByNumber(int number) {
    // With 5 entries, 1 to 5 map to indices 0 to 4, while 0 and 6 give null. The pointer goes into
    // the vector, so a LoadTable that replaces the table invalidates it.
    if (number < 1 || number > static_cast<int>(achievements.size())) return nullptr;
    return &achievements[static_cast<size_t>(number - 1)];
}

AchievementEntry* SocialManager::getAchievementByName(const std::string& name) {
    AchievementEntry* found = nullptr;
    // Runs to the end without a break, which is what makes the last of several equal names win.
    for (AchievementEntry& e : achievements)
        if (e.Name == name) found = &e;
    return found;
}

void SocialManager::BT_ShowLiderboard(const std::string& /*board*/) {
    spdlog::info("SocialManager: no platform leaderboard on this device");
}

void SocialManager::BT_ShowAchievements() {
    if (!instance) return;
    if (instance->IsSignedIn()) {
        spdlog::info("SocialManager: no platform achievements screen on this device");
        return;
    }
    // Static, so it goes through `instance`; not being signed in turns the request into a sign-in
    // attempt.
    instance->LogIn();
}

void SocialManager::LogIn() {
    StartSequence(c_SignIn());
}

void SocialManager::BT_Authenticate() {
    LogIn();
}

Sequence SocialManager::c_SignIn() {
    co_await WaitSeconds(0.1);
    // There is no platform service to sign in to: the answer is always a refusal.
    spdlog::info("OnProcessAuthentication: {}", IsSignedIn() ? "True" : "False");
}

void SocialManager::ReportScore(int64_t score, const std::string& board) {
    // An empty board falls back to the configured id. The score is only logged, not stored.
    const std::string& id = board.empty() ? bestScore_android : board;
    spdlog::info("SocialManager: score {} to {}: failed", score, id);
}

void SocialManager::Reset() {}

}  // namespace wr
