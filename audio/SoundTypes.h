#pragma once

namespace wr {

class ComponentRegistry;

/// Declares the sound components for scene files: "SoundManager", "SoundCell", "SoundPlay",
/// "SoundButton".
void RegisterSoundTypes(ComponentRegistry& registry);

}  // namespace wr
