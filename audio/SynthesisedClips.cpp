#include "audio/SynthesisedClips.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/SoundDescription.h"
#include "platform/audio/Synth.h"

namespace wr {

namespace {

/// Rendered ahead, in this order: the menu's music plays first.
constexpr const char* kMusic[] = {"musicMenu", "musicGame"};

std::shared_ptr<const AudioClip> Render(AudioClipLibrary& library, const std::filesystem::path& dir,
                                        const std::string& name) {
    const std::filesystem::path file = dir / (name + ".json");
    std::error_code ec;
    if (name.empty() || name.find('/') != std::string::npos ||
        !std::filesystem::is_regular_file(file, ec))
        return nullptr;
    const SoundDescription description = LoadSoundDescription(file.string());
    if (description.type == SoundType::Alias) {
        // Aliases name sounds directly, so a chain (or a loop) of them is refused.
        const std::filesystem::path target = dir / (description.aliasOf + ".json");
        if (std::filesystem::is_regular_file(target, ec) &&
            LoadSoundDescription(target.string()).type == SoundType::Alias)
            throw SoundDescriptionError(file.filename().string() + ": of: \"" +
                                        description.aliasOf +
                                        "\" is an alias itself; name the sound directly");
        // The library asks again for the sound it names, which renders it once for both.
        return library.Find(description.aliasOf);
    }
    // A game that closes does not wait for the rest of a long render.
    Synth synth;
    synth.SetCancelFlag(&library.stopping());
    try {
        return std::make_shared<const AudioClip>(synth.Render(description));
    } catch (const RenderCancelled&) {
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<AudioClipLibrary> SynthesisedClips(const std::filesystem::path& soundsDir) {
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::weak_ptr<AudioClipLibrary>> libraries;
    std::lock_guard lock(mutex);
    std::filesystem::path dir = soundsDir.lexically_normal();
    if (dir.has_relative_path() && dir.filename().empty()) dir = dir.parent_path();
    if (auto existing = libraries[dir].lock()) return existing;
    auto library = std::make_shared<AudioClipLibrary>();
    // The library owns its loader and only calls it while alive, so a plain pointer is safe,
    // and unlike a shared one it does not keep the library alive.
    AudioClipLibrary* self = library.get();
    library->SetSharedLoader(
        [self, dir](const std::string& name) -> std::shared_ptr<const AudioClip> {
            return Render(*self, dir, name);
        });
    // The music is long enough to render for a quarter of a second; doing it ahead spares the
    // first screen that plays it the wait. Clips come out the same whichever thread makes them.
    std::vector<std::string> ahead;
    std::error_code ec;
    for (const char* name : kMusic)
        if (std::filesystem::is_regular_file(dir / (std::string(name) + ".json"), ec))
            ahead.emplace_back(name);
    library->Prefetch(std::move(ahead));
    libraries[dir] = library;
    return library;
}

}  // namespace wr
