#pragma once

#include <filesystem>
#include <memory>

namespace wr {

class AudioClipLibrary;

/// The clip library of the game's sounds: each clip is rendered by the synthesiser from
/// `soundsDir`/NAME.json the first time its samples are asked for (an alias file names another
/// sound and shares its samples). A name without a file, or a file that cannot be rendered
/// (logged), has no clip.
///
/// Asked for its length only (ClipDetail::Length, what a silent backend needs), a clip whose
/// description fixes its length (the music's loops) is answered from the description, without
/// rendering. Rendered clips are kept in `cacheDir` (see ClipCache) when one is given, so a
/// later process reads them instead of rendering them again.
///
/// One library per folder and process, kept for the life of the process and shared by every
/// game that asks for it, so each clip is made once per process. The first call that names a
/// cache folder sets it. With `renderMusicAhead`, the music ("musicMenu", then "musicGame")
/// starts being made on a background thread, for a game that plays it on a sound device.
/// Either way the samples are the same. Give it to the runtime's AudioSystem.
std::shared_ptr<AudioClipLibrary> SynthesisedClips(const std::filesystem::path& soundsDir,
                                                   const std::filesystem::path& cacheDir = {},
                                                   bool renderMusicAhead = false);

}  // namespace wr
