#include "audio/SynthesisedClips.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/ClipCache.h"
#include "platform/audio/SoundDescription.h"
#include "platform/audio/Synth.h"

namespace wr {

namespace {

/// Made ahead, in this order: the menu's music plays first.
constexpr const char* kMusic[] = {"musicMenu", "musicGame"};

/// The disk cache of one folder's clips, set by the first game that names one.
class CacheSlot {
  public:
    void Use(const std::filesystem::path& dir) {
        std::lock_guard lock(mutex_);
        if (!cache_ && !dir.empty()) cache_ = std::make_shared<ClipCache>(dir);
    }
    std::shared_ptr<ClipCache> Get() {
        std::lock_guard lock(mutex_);
        return cache_;
    }

  private:
    std::mutex mutex_;
    std::shared_ptr<ClipCache> cache_;
};

std::shared_ptr<const AudioClip> Make(AudioClipLibrary& library, const std::filesystem::path& dir,
                                      CacheSlot& cacheSlot, const std::string& name,
                                      ClipDetail detail) {
    const std::filesystem::path file = dir / (name + ".json");
    std::error_code ec;
    if (name.empty() || name.find('/') != std::string::npos ||
        !std::filesystem::is_regular_file(file, ec))
        return nullptr;
    std::string text;
    const SoundDescription description = LoadSoundDescription(file.string(), &text);
    if (description.type == SoundType::Alias) {
        // Aliases name sounds directly, so a chain (or a loop) of them is refused.
        const std::filesystem::path target = dir / (description.aliasOf + ".json");
        if (std::filesystem::is_regular_file(target, ec) &&
            LoadSoundDescription(target.string()).type == SoundType::Alias)
            throw SoundDescriptionError(file.filename().string() + ": of: \"" +
                                        description.aliasOf +
                                        "\" is an alias itself; name the sound directly");
        // The library asks again for the sound it names, which makes it once for both.
        return library.Find(description.aliasOf, detail);
    }
    // A game that closes does not wait for the rest of a long render.
    Synth synth;
    synth.SetCancelFlag(&library.stopping());
    if (detail == ClipDetail::Length) {
        if (const auto frames = synth.KnownFrames(description)) {
            AudioClip clip;
            clip.sampleRate = synth.SampleRate();
            clip.lengthFrames = static_cast<std::size_t>(*frames);
            return std::make_shared<const AudioClip>(std::move(clip));
        }
    }
    const std::shared_ptr<ClipCache> cache = cacheSlot.Get();
    const uint64_t key = ClipCache::Key(text);
    if (cache) {
        if (auto kept = cache->Load(key))
            return std::make_shared<const AudioClip>(std::move(*kept));
    }
    try {
        auto clip = std::make_shared<const AudioClip>(synth.Render(description));
        if (cache) cache->Save(key, *clip);
        return clip;
    } catch (const RenderCancelled&) {
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<AudioClipLibrary> SynthesisedClips(const std::filesystem::path& soundsDir,
                                                   const std::filesystem::path& cacheDir,
                                                   bool renderMusicAhead) {
    struct Folder {
        std::shared_ptr<AudioClipLibrary> library;
        std::shared_ptr<CacheSlot> cache;
    };
    static std::mutex mutex;
    // Kept for the life of the process: a game that ends must not take its clips with it, or
    // the next one (the solver runs thousands) would make them all again.
    static std::map<std::filesystem::path, Folder> folders;
    std::lock_guard lock(mutex);
    std::filesystem::path dir = soundsDir.lexically_normal();
    if (dir.has_relative_path() && dir.filename().empty()) dir = dir.parent_path();
    Folder& folder = folders[dir];
    if (!folder.library) {
        folder.library = std::make_shared<AudioClipLibrary>();
        folder.cache = std::make_shared<CacheSlot>();
        // The library owns its loader and only calls it while alive, so a plain pointer is
        // safe, and unlike a shared one it does not keep the library alive.
        AudioClipLibrary* self = folder.library.get();
        folder.library->SetSharedLoader(
            [self, dir, cache = folder.cache](const std::string& name, ClipDetail detail) {
                return Make(*self, dir, *cache, name, detail);
            });
    }
    folder.cache->Use(cacheDir);
    if (renderMusicAhead) {
        // The music is long enough to render for a quarter of a second; doing it ahead spares
        // the first screen that plays it the wait.
        std::vector<std::string> ahead;
        std::error_code ec;
        for (const char* name : kMusic)
            if (std::filesystem::is_regular_file(dir / (std::string(name) + ".json"), ec))
                ahead.emplace_back(name);
        folder.library->Prefetch(std::move(ahead));
    }
    return folder.library;
}

}  // namespace wr
