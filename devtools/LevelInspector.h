#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devtools/Replay.h"
#include "platform/core/Math.h"

namespace wr {

class GameObject;
class Runtime;
class Scene;

/// An object a tap would change something on, and where to tap it.
struct TapTarget {
    GameObject* object = nullptr;
    /// How a replay names it: its name when that finds it first, else its path from the
    /// level's roots; empty when neither finds it (then only `point` can reach it).
    std::string reference;
    /// A world point whose top-most collider is the object's.
    Vec2 point;
    /// `point` is the object's own world position, so an object tap reaches it.
    bool atPosition = false;

    /// A replay tap at `step`: on the object by name when that reaches it, else at the point.
    ReplayTap ToTap(long long step) const;
};

/// Reads a running level for the tools: which objects are worth a tap and hashes of its state
/// (whether it has come to rest is the game's own LevelRest). Reads only; main thread of that game.
class LevelInspector {
  public:
    /// Objects a tap would act on now, in the level's object order: monsters that are not ice
    /// and not already bursting, elevators, and heroes still hovering on their wings; each
    /// only when some point of it is on top for a tap. Stones, ice monsters and the hat only
    /// answer with a sound and are left out.
    static std::vector<TapTarget> TapTargets(const Runtime& runtime, const Scene& level);

    /// Exact hash of the game: every object's activity and transform in every loaded scene,
    /// every body's velocity and type, every animator's "state", Universe's flags and the
    /// physics step count. Bit-for-bit: equal only for identical states.
    static uint64_t StateHash(Runtime& runtime);

    /// Exact hash of what the physics steps decide: every body's simulation, type, pose and
    /// velocities, and Universe's pops, cookie and outcome-under-way flags. Leaves out what
    /// frame-timed animations move (looks, sprites, "state"), so two runs that took the same
    /// steps give the same hash whatever their frame rate.
    static uint64_t StepHash(const Runtime& runtime);

    /// Coarse hash for the solver's memo: positions rounded to 0.02 units and rotations to
    /// whole degrees of every active body, which objects are active, each elevator's direction,
    /// each hero's wings, and whether the cookie is collected. Two states with the same key play
    /// on alike; the pops made are not part of it (the same scene with more pops is no better).
    static uint64_t SearchKey(const Runtime& runtime);

    /// The object named by a replay tap: a path from the level's roots ("A/B"), else the
    /// first active object of that name in the level (depth first), else the first inactive
    /// one, else nullptr.
    static GameObject* FindObject(const Scene& level, const std::string& nameOrPath);
};

}  // namespace wr
