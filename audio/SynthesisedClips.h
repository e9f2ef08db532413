#pragma once

#include <filesystem>
#include <memory>

namespace wr {

class AudioClipLibrary;

/// The clip library of the game's sounds: each clip is rendered by the synthesiser from
/// `soundsDir`/NAME.json the first time it is asked for (an alias file names another sound and
/// shares its samples). A name without a file, or a file that cannot be rendered (logged), has
/// no clip.
///
/// One library per folder and process, shared by every game that asks for it, so each clip is
/// rendered once per process. The music ("musicMenu", then "musicGame") starts rendering on a
/// background thread as soon as the library is made; asking for a clip that is still being
/// rendered waits for it. Every other clip is rendered on the thread that first asks. Either
/// way the samples are the same. Give it to the runtime's AudioSystem.
std::shared_ptr<AudioClipLibrary> SynthesisedClips(const std::filesystem::path& soundsDir);

}  // namespace wr
