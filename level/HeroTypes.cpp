/*
 * Connects scene data to the level controller, the heroes and the goal. Field binds a name to a
 * member to be filled from the data, Custom does so with its own reading code, and Op exposes a
 * method by name, as needed by clips that end in a call such as DoWin. The strings must match the
 * scenes and clips exactly. State that belongs to a running attempt, such as Universe's isWin, is
 * not registered.
 */
#include "level/HeroTypes.h"

#include "level/CheckStates.h"
#include "level/CountOfPops.h"
#include "level/Hat.h"
#include "level/HatDestroing.h"
#include "level/Jenny.h"
#include "level/JennyLaugh.h"
#include "level/Junior.h"
#include "level/Monocle.h"
#include "level/Senior.h"
#include "level/Universe.h"
#include "platform/anim/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/render/Camera.h"

namespace wr {

void RegisterHeroTypes(ComponentRegistry& registry) {
    registry.Add<Universe>("Universe").Field("mainCamera", &Universe::mainCamera);

    registry.Add<CountOfPops>("CountOfPops")
        .Custom("countOfPop", [](CountOfPops& marker, const Json& j, LoadContext& ctx) {
            FieldCodec<int>::Read(j, marker.countOfPop, ctx);
            if (marker.countOfPop < 0) ctx.Fail("an allowance of pops cannot be negative");
        });

    registry.Add<CheckStates>("CheckStates")
        .Op("DoWin", &CheckStates::DoWin)
        .Op("DoLose", &CheckStates::DoLose);

    registry.Add<Junior>("Junior")
        .Field("animator", &Junior::animator)
        .Field("burstWings_fx", &Junior::burstWings_fx)
        .Field("isFly", &Junior::isFly)
        .Field("tutorial", &Junior::tutorial)
        .Field("tutorialQue", &Junior::tutorialQue);

    // MakeJennyLaugh is registered for both Jenny and JennyLaugh, each entry bound to its own
    // class's method, so a change to one does not reach the other.
    registry.Add<Jenny>("Jenny")
        .Field("animator", &Jenny::animator)
        .Op("MakeJennyLaugh", &Jenny::MakeJennyLaugh);

    registry.Add<JennyLaugh>("JennyLaugh").Op("MakeJennyLaugh", &JennyLaugh::MakeJennyLaugh);

    registry.Add<Senior>("Senior")
        .Field("isHat", &Senior::isHat)
        .Field("animator", &Senior::animator)
        .Field("hat", &Senior::hat)
        .Field("senior", &Senior::senior)
        .Op("Win", &Senior::Win)
        .Op("CheckHat", &Senior::CheckHat);

    registry.Add<Hat>("Hat")
        .Field("hat_destroing_fx", &Hat::hat_destroing_fx)
        .Op("Destroy", &Hat::Destroy);

    // HatDestroing needs no Op: its Start begins the fade by itself once the effect is in the
    // scene.
    registry.Add<HatDestroing>("HatDestroing").Field("partsOfHat", &HatDestroing::partsOfHat);

    // Has no fields to fill, but still has to be registered for scenes to name it.
    registry.Add<Monocle>("Monocle");
}

}  // namespace wr
