#pragma once

namespace wr {

class ComponentRegistry;

/// Registers the level's blocks, monsters, mechanisms and presentation pieces for scene files:
/// Monster, Stone, Cookie, Portal, Elevator, ButtonPhysic, DoorPhysic, JumperChecker,
/// MoveObjectByPoints, Spike, DeadLine, Attachment, UnscaledTimeParticle, Tutorial,
/// TutorialHand, LevelCamera, KidsMode and Background. Needs the engine's types registered
/// first (physics materials, animators).
void RegisterMechanismTypes(ComponentRegistry& registry);

}  // namespace wr
