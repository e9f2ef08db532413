/*
 * Picks the cookie's picture for the current tale, then waits for one of two endings: a hero
 * enters the trigger, or the level reaches preWin. Both set the animator's state and stop the path
 * mover. Collecting also raises cookieCollected on the live Universe, fires the menu's onCookie
 * event and plays a sound.
 */
#include "level/Cookie.h"

#include <spdlog/spdlog.h>

#include "audio/SoundManager.h"
#include "flow/GameManager.h"
#include "flow/MenuManager.h"
#include "level/MoveObjectByPoints.h"
#include "level/Universe.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"

namespace wr {

void Cookie::Awake() {
    // currentStage counts from 1, so tale 3 takes cookies[2]. Without a GameManager the first
    // picture is used.
    const int entry = GameManager::instance ? GameManager::instance->currentStage - 1 : 0;
    if (entry < 0 || entry >= static_cast<int>(cookies.size())) {
        spdlog::error("'{}': Cookie has no picture for tale {} ({} given)", gameObject().Path(),
                      entry + 1, cookies.size());
        return;
    }
    if (auto* sprite = gameObject().GetComponent<SpriteRenderer>()) sprite->sprite = cookies[entry];
}

void Cookie::OnTriggerEnter(Collider& /*mine*/, Collider& other) {
    const std::string& name = other.gameObject().name;
    // Heroes are recognised by object name, so renaming them in a scene stops collection.
    // `collected` keeps a second entry from firing the event and the sound again.
    if ((name != "Junior" && name != "Jenny") || collected) return;
    collected = true;
    if (animator) animator->SetInteger("state", 1);
    StopMover();
    if (Universe::instance) Universe::instance->cookieCollected = true;
    if (GameManager::instance && MenuManager::instance)
        MenuManager::instance->level.onCookie.Fire();
    SoundManager::PlayEffect("cookie");
}

void Cookie::FixedUpdate() {
    // Runs on every step while preWin holds, which is harmless because it sets the same values
    // again. It also replaces state 1 on a cookie already collected.
    if (!Universe::instance || !Universe::instance->preWin) return;
    if (animator) animator->SetInteger("state", -1);
    StopMover();
}

void Cookie::StopMover() {
    // Disables the mover and keeps the component; a cookie that has none simply stays where it is.
    if (auto* mover = gameObject().GetComponent<MoveObjectByPoints>()) mover->enabled = false;
}

}  // namespace wr
