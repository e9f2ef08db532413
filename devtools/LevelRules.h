#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace wr {

class Resources;
class Runtime;
class Scene;

/// One broken rule: where (the object's path, the component) and why.
struct LevelRuleViolation {
    /// Path of the object from the scene's roots; empty for a rule about the whole level.
    std::string object;
    /// Component type the rule is about ("Portal"); empty for the level as a whole.
    std::string component;
    std::string reason;

    /// "file: object 'A/B': component 'Portal': reason" (the loader's own style).
    std::string Describe(const std::string& file) const;
    bool operator==(const LevelRuleViolation&) const = default;
};

/// The rules a level scene must keep beyond what the scene loader checks (well-formed JSON,
/// known prefabs, types and fields, sane numbers, the field readers' own checks such as a
/// cookie's five pictures). They catch levels that would load but could
/// never play as designed:
///
/// - exactly one Universe, at most one CountOfPops, at least one CheckStates (the outcome
///   animations end there);
/// - every Portal has a partner (`nextPortal`) that is another portal;
/// - a Senior has his contact object, named "senior" and carrying a collider; a Senior wearing
///   the hat (`isHat`) has his hat object and a Jenny in the level;
/// - a Junior has a Senior to come home to; a Jenny has an object named "hat" that is not the
///   hidden hat of a Senior who does not wear it;
/// - a Monster has its body and a box or circle collider;
/// - a DeadLine sits on an object named "DeadLine" with a trigger collider (the heroes know it
///   by that name and meet it as a trigger).
///
/// The checks read the built objects, before anything is awoken: they run on a scene fresh
/// from the loader, so a refused level never starts.
class LevelRules {
  public:
    /// Every rule the scene breaks, in the order of its objects.
    static std::vector<LevelRuleViolation> Check(const Scene& scene);
    /// Throws SceneError listing every broken rule, one per line, each naming `file`.
    static void Enforce(const Scene& scene, const std::string& file);
    /// Builds the level file into a scratch scene of `runtime` (nothing is awoken or kept) and
    /// enforces the rules; throws SceneError for a bad file or a broken rule.
    static void CheckFile(Runtime& runtime, const std::filesystem::path& file);
};

}  // namespace wr
