/*
 * Decides from a scene's built objects alone whether the level can be played as designed. One walk
 * over the tree reports at once what a single object shows, such as a portal without a partner,
 * and notes the hats, heroes and controller for rules that need the whole level; those are settled
 * after the walk, so their violations come last. Enforce turns the list into a single exception,
 * and CheckFile does the same for a level file by building it into a temporary scene.
 */
#include "devtools/LevelRules.h"

#include <algorithm>
#include <functional>
#include <sstream>

#include "level/CheckStates.h"
#include "level/CountOfPops.h"
#include "level/DeadLine.h"
#include "level/Junior.h"
#include "level/Monster.h"
#include "level/Portal.h"
#include "level/Senior.h"
#include "level/Universe.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"

namespace wr {

namespace {

void ForEachObject(const Scene& scene, const std::function<void(GameObject&)>& visit) {
    // The lambda recurses through the std::function that holds it, captured by reference, so it
    // must not outlive this call. Parents come before children, which settles which Universe or
    // marker counts as the first.
    std::function<void(GameObject&)> walk = [&](GameObject& object) {
        visit(object);
        for (const auto& child : object.children()) walk(*child);
    };
    for (const auto& root : scene.roots()) walk(*root);
}

/// The component's scene-file type name, for a component built by the loader; "" otherwise.
std::string TypeName(const Component& component) {
    return component.typeInfo() ? component.typeInfo()->name : std::string();
}

// Only the object's own components count, not its children's, and one trigger is enough even
// beside solid colliders.
bool HasTriggerCollider(const GameObject& object) {
    for (const auto& c : object.components())
        if (auto* collider = dynamic_cast<const Collider*>(c.get());
            collider && collider->isTrigger())
            return true;
    return false;
}

bool HasCollider(const GameObject& object) {
    for (const auto& c : object.components())
        if (dynamic_cast<const Collider*>(c.get())) return true;
    return false;
}

}  // namespace

std::string LevelRuleViolation::Describe(const std::string& file) const {
    std::string out = file;
    if (!object.empty()) out += ": object '" + object + "'";
    if (!component.empty()) out += ": component '" + component + "'";
    return out + ": " + reason;
}

std::vector<LevelRuleViolation> LevelRules::Check(const Scene& scene) {
    std::vector<LevelRuleViolation> out;
    // A null object marks a rule about the whole level and leaves the path empty. Paths are stored
    // as text, so the violations stay usable after the scene is gone.
    auto refuse = [&](const GameObject* object, std::string component, std::string reason) {
        out.push_back(
            {object ? object->Path() : std::string(), std::move(component), std::move(reason)});
    };

    // The walk may meet a Senior wearing the hat before the Jenny he needs, so facts like these
    // are only gathered here and judged once the whole tree has been seen.
    const GameObject* firstUniverse = nullptr;
    const GameObject* firstMarker = nullptr;
    bool hasCheckStates = false, hasSenior = false;
    std::vector<const GameObject*> hats;
    std::vector<const GameObject*> hiddenHats;  ///< hats of a Senior who does not wear one
    const GameObject* jenny = nullptr;
    std::vector<const Senior*> hatWearers;
    std::vector<const GameObject*> juniors;

    ForEachObject(scene, [&](GameObject& object) {
        // Tested per object, outside the component loop, so a hat needs no component to count.
        if (object.name == "hat") hats.push_back(&object);
        for (const auto& owned : object.components()) {
            Component* c = owned.get();
            if (dynamic_cast<Universe*>(c)) {
                // An inactive Universe counts as well, unlike an inactive CountOfPops below.
                if (firstUniverse) {
                    refuse(&object, "Universe",
                           "a second Universe (the level's controller is on '" +
                               firstUniverse->Path() + "'); a level holds exactly one");
                } else {
                    firstUniverse = &object;
                }
            } else if (dynamic_cast<CountOfPops*>(c)) {
                // Universe takes the first active marker; a second would silently be ignored.
                if (!object.activeInHierarchy()) continue;
                if (firstMarker) {
                    refuse(&object, "CountOfPops",
                           "a second CountOfPops (the level's allowance is on '" +
                               firstMarker->Path() + "'); a level holds at most one");
                } else {
                    firstMarker = &object;
                }
            } else if (dynamic_cast<CheckStates*>(c)) {
                hasCheckStates = true;
            } else if (auto* portal = dynamic_cast<Portal*>(c)) {
                // The missing partner is ruled out first because the later tests dereference it.
                // The link is checked one way: each portal answers for its own partner, which may
                // itself point elsewhere.
                if (!portal->nextPortal) {
                    refuse(&object, "Portal", "field 'nextPortal': the portal has no partner");
                } else if (portal->nextPortal == &object) {
                    refuse(&object, "Portal", "field 'nextPortal': the portal is its own partner");
                } else if (!portal->nextPortal->GetComponent<Portal>()) {
                    refuse(&object, "Portal",
                           "field 'nextPortal': the partner '" + portal->nextPortal->Path() +
                               "' is not a portal");
                }
            } else if (auto* senior = dynamic_cast<Senior*>(c)) {
                hasSenior = true;
                // Only the first failing test is reported, so a contact object that is both
                // misnamed and without a collider is refused for its name alone.
                if (!senior->senior) {
                    refuse(&object, "Senior",
                           "field 'senior': no contact object, so Junior can never settle on him");
                } else if (senior->senior->name != "senior") {
                    refuse(&object, "Senior",
                           "field 'senior': the contact object '" + senior->senior->Path() +
                               "' must be named \"senior\" (Junior knows the goal by that name)");
                } else if (!HasCollider(*senior->senior)) {
                    refuse(&object, "Senior",
                           "field 'senior': the contact object '" + senior->senior->Path() +
                               "' has no collider");
                }
                // The hat matters in two ways: worn, it must exist and later needs a Jenny; not
                // worn, it is remembered as hidden so that it cannot serve as the hat Jenny
                // reaches.
                if (senior->isHat) {
                    hatWearers.push_back(senior);
                    if (!senior->hat)
                        refuse(&object, "Senior",
                               "field 'hat': he wears the hat (isHat) but has no hat object");
                } else if (senior->hat) {
                    hiddenHats.push_back(senior->hat);
                }
            } else if (dynamic_cast<Junior*>(c)) {
                juniors.push_back(&object);
            } else if (TypeName(*c) == "Jenny") {
                // She is told by her scene-file type name, so only a component built by the loader
                // is seen.
                if (!jenny) jenny = &object;
            } else if (auto* monster = dynamic_cast<Monster*>(c)) {
                (void)monster;
                // The body and the collider are tested separately, so a Monster lacking both gives
                // two violations.
                if (!object.GetComponent<Rigidbody2D>())
                    refuse(&object, "Monster", "has no Rigidbody2D of its own");
                if (!object.GetComponent<BoxCollider2D>() &&
                    !object.GetComponent<CircleCollider2D>())
                    refuse(&object, "Monster",
                           "has neither a BoxCollider2D nor a CircleCollider2D");
            } else if (dynamic_cast<DeadLine*>(c)) {
                if (object.name != "DeadLine")
                    refuse(&object, "DeadLine",
                           "the object must be named \"DeadLine\": heroes know the dead line by "
                           "that name");
                if (!HasTriggerCollider(object))
                    refuse(&object, "DeadLine", "has no trigger collider for the heroes to cross");
            }
        }
    });

    if (!firstUniverse) refuse(nullptr, "", "the level has no Universe (its controller)");
    if (!hasCheckStates)
        refuse(nullptr, "",
               "the level has no CheckStates: no outcome animation can end an attempt");
    // Each Senior wearing the hat gets a violation of his own, so two of them in a level without a
    // Jenny are refused twice.
    if (!jenny)
        for (const Senior* senior : hatWearers)
            refuse(&senior->gameObject(), "Senior",
                   "field 'isHat': he wears the hat, but the level has no Jenny to go after it");
    if (!hasSenior)
        for (const GameObject* junior : juniors)
            refuse(junior, "Junior", "the level has no Senior for Junior to come home to");
    // Senior shows his hat only when he wears it; a hat of his own he does not wear is hidden.
    const bool hasHat = std::any_of(hats.begin(), hats.end(), [&](const GameObject* hat) {
        // Reaching the end of the list means no Senior hides this hat. With two objects named
        // 'hat' and one of them hidden, the other satisfies Jenny; with only the hidden one she is
        // refused.
        return std::find(hiddenHats.begin(), hiddenHats.end(), hat) == hiddenHats.end();
    });
    if (jenny && !hasHat)
        refuse(jenny, "Jenny",
               "the level has no object named \"hat\" for Jenny to reach (a Senior shows his only "
               "with isHat)");
    return out;
}

void LevelRules::Enforce(const Scene& scene, const std::string& file) {
    const std::vector<LevelRuleViolation> broken = Check(scene);
    if (broken.empty()) return;
    std::ostringstream message;
    for (size_t i = 0; i < broken.size(); ++i)
        message << (i ? "\n" : "") << broken[i].Describe(file);
    throw SceneError(message.str());
}

void LevelRules::CheckFile(Runtime& runtime, const std::filesystem::path& file) {
    // An unreadable file comes back as an empty optional and is turned into the same exception
    // type as a broken rule, so callers can handle both alike.
    const std::optional<std::string> text = Resources::ReadFile(file);
    if (!text) throw SceneError(file.string() + ": cannot be read");
    // A scene of its own that is never loaded: nothing is awoken, and it goes with this frame.
    Scene scratch(runtime, file.stem().string());
    // The text must be parsed and built before the rules are looked at, since Check reads finished
    // objects and the references between them, such as nextPortal.
    SceneLoader(runtime.resources())
        .BuildScene(Resources::ParseJson(*text, file.string()), file.string(), scratch);
    Enforce(scratch, file.string());
}

}  // namespace wr
