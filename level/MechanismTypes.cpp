/*
 * Tells the component registry how scene files name and fill the level's mechanisms.
 * RegisterMechanismTypes adds one entry per type: plain fields use the registry's own reading,
 * fields with limits go through the helpers Ranged, Colour and PrefabName or a local lambda, and
 * operations expose methods by name. The helpers return readers that check a JSON value and report
 * a bad one through the load context.
 */
#include "level/MechanismTypes.h"

#include <cmath>
#include <string>

#include "level/Attachment.h"
#include "level/BColor.h"
#include "level/Background.h"
#include "level/ButtonPhysic.h"
#include "level/Cookie.h"
#include "level/DeadLine.h"
#include "level/DoorPhysic.h"
#include "level/Elevator.h"
#include "level/JumperChecker.h"
#include "level/KidsMode.h"
#include "level/LevelCamera.h"
#include "level/Monster.h"
#include "level/MoveObjectByPoints.h"
#include "level/Portal.h"
#include "level/Spike.h"
#include "level/Stone.h"
#include "level/Tutorial.h"
#include "level/TutorialHand.h"
#include "level/UnscaledTimeParticle.h"
#include "platform/anim/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"

namespace wr {

namespace {

/// A number field that must lie in [min, max].
template <class T, class N>
auto Ranged(N T::*member, N min, N max) {
    // The member pointer and both limits are captured by value, because the reader outlives this
    // call.
    return [member, min, max](T& component, const Json& j, LoadContext& ctx) {
        N v{};
        FieldCodec<N>::Read(j, v, ctx);
        // Both ends are allowed. The negated form also refuses NaN, for which every comparison is
        // false; testing v < min || v > max would let it through.
        if (!(v >= min && v <= max))
            ctx.Fail("must lie in " + std::to_string(min) + ".." + std::to_string(max));
        component.*member = v;
    };
}

/// "Red", "Blue", "Green" or 0, 1, 2.
template <class T>
auto Colour(BColor T::*member) {
    return [member](T& component, const Json& j, LoadContext& ctx) {
        // Names must match exactly, including case: "Red" is accepted, "red" fails.
        if (j.is_string()) {
            const std::string name = j.get<std::string>();
            if (name == "Red") {
                component.*member = BColor::Red;
            } else if (name == "Blue") {
                component.*member = BColor::Blue;
            } else if (name == "Green") {
                component.*member = BColor::Green;
            } else {
                ctx.Fail("expected \"Red\", \"Blue\" or \"Green\"");
            }
            return;
        }
        int v = 0;
        FieldCodec<int>::Read(j, v, ctx);
        if (v < 0 || v > 2) ctx.Fail("expected 0 (Red), 1 (Blue) or 2 (Green)");
        // The cast ties scene files to the numeric order of BColor, so reordering the enumerators
        // would change the colours of scenes that use numbers.
        component.*member = static_cast<BColor>(v);
    };
}

/// The name of a prefab that exists under assets/prefabs ("" for none).
template <class T>
auto PrefabName(std::string T::*member) {
    return [member](T& component, const Json& j, LoadContext& ctx) {
        std::string name;
        FieldCodec<std::string>::Read(j, name, ctx);
        if (!name.empty()) {
            // Without a current runtime there are no resources to ask, and the name is stored
            // unchecked. With one, a name such as "puff" must exist as prefabs/puff.json.
            Runtime* runtime = Runtime::CurrentOrNull();
            if (runtime && !runtime->resources().Exists("prefabs/" + name + ".json"))
                ctx.Fail("no prefab '" + name + "'");
        }
        component.*member = name;
    };
}

}  // namespace

// The strings are what scene files must spell. Renaming a C++ member leaves scenes valid as long
// as its string stays the same; changing a string breaks every scene that uses it.
void RegisterMechanismTypes(ComponentRegistry& registry) {
    registry.Add<Monster>("Monster")
        .Field("isIce", &Monster::isIce)
        .Field("animator", &Monster::animator)
        .Custom("burst_fx", PrefabName(&Monster::burst_fx))
        .Field("iceMaterial", &Monster::iceMaterial)
        .Field("dynamicMaterial", &Monster::dynamicMaterial)
        .Field("tutorial", &Monster::tutorial)
        .Field("tutorialQue", &Monster::tutorialQue)
        .Op("DoJump", &Monster::DoJump)
        .Op("DoBurst", &Monster::DoBurst)
        .Op("ReturnDefaultState", &Monster::ReturnDefaultState)
        .Op("DoCloud", &Monster::DoCloud)
        .Op("CheckIce", &Monster::CheckIce)
        .Op("ChangeToIce", &Monster::ChangeToIce);

    registry.Add<Stone>("Stone").Field("animator", &Stone::animator);

    // The count is checked before the entries, so four pictures fail, and so do five with one left
    // blank.
    registry.Add<Cookie>("Cookie")
        .Field("animator", &Cookie::animator)
        .Custom("cookies", [](Cookie& cookie, const Json& j, LoadContext& ctx) {
            FieldCodec<std::vector<std::string>>::Read(j, cookie.cookies, ctx);
            if (cookie.cookies.size() != 5)
                ctx.Fail("expected one picture for each of the 5 tales");
            for (const std::string& picture : cookie.cookies)
                if (picture.empty()) ctx.Fail("a tale's picture is empty");
        });

    registry.Add<Portal>("Portal").Custom(
        "nextPortal", [](Portal& portal, const Json& j, LoadContext& ctx) {
            // Null and the empty string are refused before the reference is read, so a portal
            // cannot be written with an explicitly blank partner.
            if (j.is_null() || (j.is_string() && j.get<std::string>().empty()))
                ctx.Fail("a portal needs its partner");
            FieldCodec<GameObject*>::Read(j, portal.nextPortal, ctx);
        });

    // A speed of 0 is accepted and a negative one is refused.
    registry.Add<Elevator>("Elevator")
        .Field("animator", &Elevator::animator)
        .Field("isLeft", &Elevator::isLeft)
        .Custom("speed", Ranged(&Elevator::speed, 0.0f, Elevator::kMaxSpeed))
        .Field("tutorial", &Elevator::tutorial)
        .Field("tutorialQue", &Elevator::tutorialQue)
        .Op("CheckElevator", &Elevator::CheckElevator);

    // Buttons and doors share the Colour reader, so both accept the same names and numbers.
    registry.Add<ButtonPhysic>("ButtonPhysic")
        .Custom("colorButton", Colour(&ButtonPhysic::colorButton));

    registry.Add<DoorPhysic>("DoorPhysic")
        .Custom("colorDoor", Colour(&DoorPhysic::colorDoor))
        .Op("ChangeState", &DoorPhysic::ChangeState);

    // Ranged deduces one number type from the member and both limits. powerOfJump is an int, so
    // its limits must be ints too; a lower limit of 0.0f would not compile.
    registry.Add<JumperChecker>("JumperChecker")
        .Custom("powerOfJump",
                Ranged(&JumperChecker::powerOfJump, 0, JumperChecker::kMaxPowerOfJump))
        .Op("DoJump", &JumperChecker::DoJump)
        .Op("CheckJumper", &JumperChecker::CheckJumper);

    // These members are floats, hence the 0.0f limits.
    registry.Add<MoveObjectByPoints>("MoveObjectByPoints")
        .Field("points", &MoveObjectByPoints::points)
        .Custom("speed", Ranged(&MoveObjectByPoints::speed, 0.0f, MoveObjectByPoints::kMaxSpeed))
        .Custom("delayInPoint",
                Ranged(&MoveObjectByPoints::delayInPoint, 0.0f, MoveObjectByPoints::kMaxDelay));

    // Types without fields are still registered, so that scene files can name them.
    registry.Add<Spike>("Spike");
    registry.Add<DeadLine>("DeadLine");

    // The field and operation names keep the spelling "attachement", which scene files have to
    // match.
    registry.Add<Attachment>("Attachment")
        .Custom("attachement", PrefabName(&Attachment::attachement))
        .Op("AddAttachementOnScene", &Attachment::AddAttachementOnScene);

    registry.Add<UnscaledTimeParticle>("UnscaledTimeParticle");

    registry.Add<Tutorial>("Tutorial").Field("sprites", &Tutorial::sprites);

    registry.Add<TutorialHand>("TutorialHand")
        .Field("animator", &TutorialHand::animator)
        .Op("NextState", &TutorialHand::NextState);

    registry.Add<LevelCamera>("LevelCamera");
    registry.Add<KidsMode>("KidsMode");

    registry.Add<Background>("Background").Field("backgrounds", &Background::backgrounds);
}

}  // namespace wr
