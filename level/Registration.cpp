/*
 * Ties the level's component types to the names scene files use for them, along with the fields a
 * file may set and the methods that can be called by name. Plain members are bound by member
 * pointer, some with a permitted range. Values that need more checking go through a custom reader,
 * which reports bad input to the LoadContext; Colour and PrefabName build such readers for members
 * of any component type. The registry passed in receives all of it, and nothing is kept here.
 */
#include "level/Registration.h"

#include <string>

#include "level/Attachment.h"
#include "level/BColor.h"
#include "level/Background.h"
#include "level/ButtonPhysic.h"
#include "level/CheckStates.h"
#include "level/Cookie.h"
#include "level/CountOfPops.h"
#include "level/DeadLine.h"
#include "level/DoorPhysic.h"
#include "level/Elevator.h"
#include "level/FixedLook.h"
#include "level/Hat.h"
#include "level/HatDestroing.h"
#include "level/Jenny.h"
#include "level/JennyLaugh.h"
#include "level/JumperChecker.h"
#include "level/Junior.h"
#include "level/KidsMode.h"
#include "level/LevelCamera.h"
#include "level/Monocle.h"
#include "level/Monster.h"
#include "level/MoveObjectByPoints.h"
#include "level/Portal.h"
#include "level/Senior.h"
#include "level/Spike.h"
#include "level/Stone.h"
#include "level/Tutorial.h"
#include "level/TutorialHand.h"
#include "level/Universe.h"
#include "level/UnscaledTimeParticle.h"
#include "platform/anim/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"

namespace wr {

namespace {

/// "Red", "Blue", "Green" or 0, 1, 2.
template <class T>
auto Colour(BColor T::*member) {
    // Only the member pointer is captured, so one reader serves every instance of T; the component
    // to fill comes in with the call.
    return [member](T& component, const Json& j, LoadContext& ctx) {
        // Text is matched exactly, capitals included: "Red" is taken, "red" fails. Text never
        // reaches the integer path below.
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
        // The range is tested on the int, before the cast, because a cast alone would let a number
        // such as 3 through as a colour without a name. The cast also relies on BColor numbering
        // its values as the message says.
        if (v < 0 || v > 2) ctx.Fail("expected 0 (Red), 1 (Blue) or 2 (Green)");
        component.*member = static_cast<BColor>(v);
    };
}

/// The name of a prefab that exists under assets/prefabs ("" for none).
template <class T>
auto PrefabName(std::string T::*member) {
    // The prefab is looked up while the scene loads, so a misspelt name shows up here and not when
    // the effect is first needed.
    return [member](T& component, const Json& j, LoadContext& ctx) {
        std::string name;
        FieldCodec<std::string>::Read(j, name, ctx);
        // An empty name means no prefab and is stored without a lookup.
        if (!name.empty()) {
            Runtime* runtime = Runtime::CurrentOrNull();
            // The name is given without folder or extension: "puff" is looked up as
            // "prefabs/puff.json". With no current Runtime there are no resources to ask, and the
            // name is stored unchecked.
            if (runtime && !runtime->resources().Exists("prefabs/" + name + ".json"))
                ctx.Fail("no prefab '" + name + "'");
        }
        component.*member = name;
    };
}

}  // namespace

// The quoted names are what scene files refer to, so they have to stay as they are, odd spellings
// included, even if the C++ member is renamed.
void RegisterLevelTypes(ComponentRegistry& registry) {
    registry.Add<Universe>("Universe").Field("mainCamera", &Universe::mainCamera);

    // This is the base allowance: Universe::Awake copies it and may add 2 for each of two remote
    // switches, so 3 becomes 5 with one of them on.
    registry.Add<CountOfPops>("CountOfPops")
        .Field("countOfPop", &CountOfPops::countOfPop, Range::NonNegative);

    registry.Add<CheckStates>("CheckStates")
        .Op("DoWin", &CheckStates::DoWin)
        .Op("DoLose", &CheckStates::DoLose);

    registry.Add<Junior>("Junior")
        .Field("animator", &Junior::animator)
        .Field("burstWings_fx", &Junior::burstWings_fx)
        .Field("isFly", &Junior::isFly)
        .Field("tutorial", &Junior::tutorial)
        .Field("tutorialQue", &Junior::tutorialQue);

    registry.Add<Jenny>("Jenny")
        .Field("animator", &Jenny::animator)
        .Op("MakeJennyLaugh", &Jenny::MakeJennyLaugh);

    registry.Add<JennyLaugh>("JennyLaugh").Op("MakeJennyLaugh", &JennyLaugh::MakeJennyLaugh);

    // Awake applies isHat to the hat object through CheckHat. A later change of isHat shows only
    // once CheckHat runs again, which is why it can be called by name.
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

    registry.Add<HatDestroing>("HatDestroing").Field("partsOfHat", &HatDestroing::partsOfHat);

    registry.Add<Monocle>("Monocle");

    // burst_fx is a prefab's name and not an object reference, hence the checked reader.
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

    registry.Add<FixedLook>("FixedLook").Field("look", &FixedLook::look);

    registry.Add<Stone>("Stone").Field("animator", &Stone::animator);

    // The list is read straight into the component and then checked as a whole, since the number
    // of pictures matters as well as each entry.
    registry.Add<Cookie>("Cookie")
        .Field("animator", &Cookie::animator)
        .Custom("cookies", [](Cookie& cookie, const Json& j, LoadContext& ctx) {
            FieldCodec<std::vector<std::string>>::Read(j, cookie.cookies, ctx);
            // Exactly 5 entries pass; 4 or 6 are both refused.
            if (cookie.cookies.size() != 5)
                ctx.Fail("expected one picture for each of the 5 tales");
            for (const std::string& picture : cookie.cookies)
                if (picture.empty()) ctx.Fail("a tale's picture is empty");
        });

    // A custom reader makes the partner mandatory: Portal cannot teleport anything while
    // nextPortal is null.
    registry.Add<Portal>("Portal").Custom(
        "nextPortal", [](Portal& portal, const Json& j, LoadContext& ctx) {
            // Null and "" both count as no partner. The is_string test has to come before get,
            // which is meant for text values only.
            if (j.is_null() || (j.is_string() && j.get<std::string>().empty()))
                ctx.Fail("a portal needs its partner");
            FieldCodec<GameObject*>::Read(j, portal.nextPortal, ctx);
        });

    // Speed is a magnitude from 0 up, because isLeft alone gives the direction: RideRule::Carry
    // turns speed 3 with isLeft into a velocity of -3.
    registry.Add<Elevator>("Elevator")
        .Field("animator", &Elevator::animator)
        .Field("isLeft", &Elevator::isLeft)
        .Field("speed", &Elevator::speed, Range{0, Elevator::kMaxSpeed})
        .Field("tutorial", &Elevator::tutorial)
        .Field("tutorialQue", &Elevator::tutorialQue)
        .Op("CheckElevator", &Elevator::CheckElevator);

    // Button and door colours share one reader, so both accept the same spellings and numbers.
    registry.Add<ButtonPhysic>("ButtonPhysic")
        .Custom("colorButton", Colour(&ButtonPhysic::colorButton));

    registry.Add<DoorPhysic>("DoorPhysic")
        .Custom("colorDoor", Colour(&DoorPhysic::colorDoor))
        .Op("ChangeState", &DoorPhysic::ChangeState);

    registry.Add<JumperChecker>("JumperChecker")
        .Field("powerOfJump", &JumperChecker::powerOfJump, Range{0, JumperChecker::kMaxPowerOfJump})
        .Op("DoJump", &JumperChecker::DoJump)
        .Op("CheckJumper", &JumperChecker::CheckJumper);

    // The order of points is the order of travel. A negative speed would drive the mover away from
    // its target, so the range starts at 0; a delay of 0 gives a wait of no steps.
    registry.Add<MoveObjectByPoints>("MoveObjectByPoints")
        .Field("points", &MoveObjectByPoints::points)
        .Field("speed", &MoveObjectByPoints::speed, Range{0, MoveObjectByPoints::kMaxSpeed})
        .Field("delayInPoint", &MoveObjectByPoints::delayInPoint,
               Range{0, MoveObjectByPoints::kMaxDelay});

    // Spike has no settings: having the component is the whole message.
    registry.Add<Spike>("Spike");
    registry.Add<DeadLine>("DeadLine");

    registry.Add<Attachment>("Attachment")
        .Custom("attachement", PrefabName(&Attachment::attachement))
        .Op("AddAttachementOnScene", &Attachment::AddAttachementOnScene);

    registry.Add<UnscaledTimeParticle>("UnscaledTimeParticle");

    // Only the pictures can be set; done and countOfSteps are not bound here and start from their
    // defaults, which gives a fade of 10 steps.
    registry.Add<Tutorial>("Tutorial").Field("sprites", &Tutorial::sprites);

    // The hand's animation clips call NextState by this name, so the two must match.
    registry.Add<TutorialHand>("TutorialHand")
        .Field("animator", &TutorialHand::animator)
        .Op("NextState", &TutorialHand::NextState);

    registry.Add<LevelCamera>("LevelCamera");
    registry.Add<KidsMode>("KidsMode");

    registry.Add<Background>("Background").Field("backgrounds", &Background::backgrounds);
}

}  // namespace wr
