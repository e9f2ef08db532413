#pragma once

namespace wr {

class ComponentRegistry;

/// Declares the audio components (AudioSource) for scene files.
void RegisterAudioTypes(ComponentRegistry& registry);

}  // namespace wr
