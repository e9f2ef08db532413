#include "level/Portal.h"
#include "audio/SoundManager.h"

#include <spdlog/spdlog.h>

#include "level/Jenny.h"
#include "level/Junior.h"
#include "level/Monocle.h"
#include "level/Monster.h"
#include "level/StepClock.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"

namespace wr {

namespace {

/// Calls `f(component, isTeleporting)` for each teleportable component of `object`, in the
/// order the portal examines them: Monster, Monocle, Junior, Jenny.
template <class F>
void ForEachTeleportable(GameObject& object, F&& f) {
    if (auto* c = object.GetComponent<Monster>()) f(*c, c->isTeleporting);
    if (auto* c = object.GetComponent<Monocle>()) f(*c, c->isTeleporting);
    if (auto* c = object.GetComponent<Junior>()) f(*c, c->isTeleporting);
    if (auto* c = object.GetComponent<Jenny>()) f(*c, c->isTeleporting);
}

/// The release: kReleaseSeconds after the teleport every portal may take the object again.
/// The teleported component owns it, so it cannot outlive the object (nor stop with a portal
/// that is switched off meanwhile, which would leave the body unteleportable for good).
Sequence c_Release(GameObject* object) {
    co_await StepClock::Wait(Portal::kReleaseSeconds);
    ForEachTeleportable(*object, [](Component&, bool& isTeleporting) { isTeleporting = false; });
}

}  // namespace

void Portal::Awake() {
    if (!nextPortal)
        spdlog::error("'{}': Portal without a partner (nextPortal)", gameObject().Path());
}

void Portal::OnTriggerEnter(Collider& /*mine*/, Collider& other) {
    DoTeleport(other);
}

void Portal::DoTeleport(Collider& coll) {
    GameObject& object = coll.gameObject();
    ForEachTeleportable(object, [&](Component& teleported, bool& isTeleporting) {
        if (isTeleporting) return;
        if (!nextPortal) {
            if (!warnedNoPartner_)
                spdlog::error("'{}': no partner portal to send '{}' to", gameObject().Path(),
                              object.Path());
            warnedNoPartner_ = true;
            return;
        }
        SoundManager::PlayEffect("portal");
        const Vec2 target = nextPortal->WorldPosition();
        if (auto* rb = object.GetComponent<Rigidbody2D>()) {
            rb->SetPosition(target);  // a teleport: the velocity stays as it was
        } else {
            object.SetWorldPosition(target);
        }
        isTeleporting = true;
        teleported.StartSequence(c_Release(&object));
    });
}

}  // namespace wr
