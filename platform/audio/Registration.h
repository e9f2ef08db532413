#pragma once

namespace wr {

class ComponentRegistry;

/// Registers the audio components of platform/audio for scene files: "AudioSource". Needs no
/// base type.
void RegisterAudioTypes(ComponentRegistry& registry);

}  // namespace wr
