#include "audio/SynthesisedClips.h"

#include <map>
#include <mutex>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/SoundDescription.h"
#include "platform/audio/Synth.h"

namespace wr {

namespace {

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
    return std::make_shared<const AudioClip>(Synth().Render(description));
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
    // The loader must not keep its own library alive.
    std::weak_ptr<AudioClipLibrary> weak = library;
    library->SetSharedLoader(
        [weak, dir](const std::string& name) -> std::shared_ptr<const AudioClip> {
            auto self = weak.lock();
            return self ? Render(*self, dir, name) : nullptr;
        });
    libraries[dir] = library;
    return library;
}

}  // namespace wr
