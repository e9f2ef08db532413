/*
 * Passes a laugh request on to the Jenny component of an object looked up by name at creation.
 */
#include "level/JennyLaugh.h"

#include "level/Jenny.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace wr {

void JennyLaugh::Awake() {
    jenny = runtime().Find("Jenny");
}

void JennyLaugh::MakeJennyLaugh() {
    if (!jenny) return;
    if (Jenny* hero = jenny->GetComponent<Jenny>()) hero->MakeJennyLaugh();
}

}  // namespace wr
