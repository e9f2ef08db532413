#pragma once

namespace wr {

class ComponentRegistry;

/// Registers the components of level/ for scene files: the level controller, the heroes and
/// the goal (Universe, CountOfPops, CheckStates, Junior, Jenny, JennyLaugh, Senior, Hat,
/// HatDestroing, Monocle) and the blocks, monsters, mechanisms and presentation pieces
/// (Monster, Stone, Cookie, Portal, Elevator, ButtonPhysic, DoorPhysic, JumperChecker,
/// MoveObjectByPoints, Spike, DeadLine, Attachment, UnscaledTimeParticle, Tutorial,
/// TutorialHand, LevelCamera, KidsMode, Background). Needs no base type.
void RegisterLevelTypes(ComponentRegistry& registry);

}  // namespace wr
