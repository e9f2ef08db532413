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
/// rendered once per process; rendering happens on the thread that first asks. Give it to the
/// runtime's AudioSystem.
std::shared_ptr<AudioClipLibrary> SynthesisedClips(const std::filesystem::path& soundsDir);

}  // namespace wr
