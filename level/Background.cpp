/*
 * Keeps one live background set per thread and switches its entries through the static Set, which
 * does nothing while no set is alive.
 */
#include "level/Background.h"

#include <spdlog/spdlog.h>

#include "platform/core/GameObject.h"

namespace wr {

thread_local Background* Background::instance = nullptr;

void Background::Awake() {
    instance = this;
    // Set works through `instance`, so this has to follow the assignment above.
    Set(0);
}

void Background::OnDestroy() {
    // A newer set may already have taken over `instance`; destroying the old one must not clear
    // it.
    if (instance == this) instance = nullptr;
}

void Background::Set(int stage) {
    if (!instance) return;
    auto& list = instance->backgrounds;
    for (GameObject* background : list)
        if (background) background->SetActive(false);
    if (stage < 0 || stage >= static_cast<int>(list.size()) || !list[stage]) {
        spdlog::error("Background::Set({}): no such background ({} entries)", stage, list.size());
        return;
    }
    list[stage]->SetActive(true);
}

}  // namespace wr
