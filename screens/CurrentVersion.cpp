/*
 * Composes the notice and version text each frame and puts it on the label beside it, doing
 * nothing when there is no label.
 */
#include "screens/CurrentVersion.h"

#include <ctime>

#include "flow/GameManager.h"
#include "flow/Preloader.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Text.h"

namespace wr {

void CurrentVersion::Update() {
    Text* label = gameObject().GetComponent<Text>();
    if (!label) return;
    const std::time_t now = std::chrono::system_clock::to_time_t(runtime().clock().Now());
    std::tm local{};
    localtime_r(&now, &local);
    const std::string version = GameManager::instance ? GameManager::instance->version : "";
    // tm_year counts from 1900, so 124 becomes 2024.
    std::string text = Notice(local.tm_year + 1900, version);
    // Assigned only on a difference, so an unchanged label is left untouched.
    if (label->text != text) label->text = std::move(text);
}

std::string CurrentVersion::Notice(int year, const std::string& version) {
    return Preloader::LegalNotice(year) + "\nVer. " + version;
}

}  // namespace wr
