#pragma once

namespace wr {

class ComponentRegistry;

/// Registers the sound components of audio/ for scene files: "SoundManager", "SoundCell",
/// "SoundPlay", "SoundButton". Needs no base type.
void RegisterSoundTypes(ComponentRegistry& registry);

}  // namespace wr
