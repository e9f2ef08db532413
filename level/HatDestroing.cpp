#include "level/HatDestroing.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace wr {

void HatDestroing::Start() {
    // The push follows the effect's forward axis taken in the plane. A 2D object only turns
    // about z, so its forward axis is z itself and the push in x and y is zero; the fragments
    // fly apart by their spin and gravity alone.
    const Vec2 forwardInPlane{0, 0};
    for (GameObject* part : partsOfHat) {
        if (!part) continue;
        if (auto* body = part->GetComponent<Rigidbody2D>()) {
            body->AddTorque(
                static_cast<float>(runtime().random().Range(kMinTorque, kMaxTorque + 1)));
            body->AddForce(forwardInPlane * 2);
        }
    }
    StartSequence(c_Fade());
}

Sequence HatDestroing::c_Fade() {
    for (int step = 0; step < kFadeSteps; ++step) {
        for (GameObject* part : partsOfHat)
            if (part)
                if (auto* sprite = part->GetComponent<SpriteRenderer>())
                    sprite->color.a -= kFadePerStep;
        co_await NextPhysicsStep();
    }
    gameObject().SetActive(false);
}

}  // namespace wr
