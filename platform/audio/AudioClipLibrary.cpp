/*
 * Keeps one map of shared clips by name, in which a null entry marks a name known to be missing,
 * and fills it on demand. Find is the one path that runs the loader: it claims the name in making_
 * under the mutex, makes the clip unlocked, then stores the result and wakes the waiters. FindMade
 * and Prefetch never run the loader themselves but queue names, which the worker thread hands to
 * Find. The one mutex guards the maps, the sets, the queue and the loader.
 */
#include "platform/audio/AudioClipLibrary.h"

#include <algorithm>
#include <exception>

#include <spdlog/spdlog.h>

namespace wr {

void AudioClipLibrary::SetLoader(Loader loader) {
    SharedLoader shared;
    if (loader) {
        // The detail is ignored because a plain Loader has just one way to make a clip. An empty
        // Loader never gets here and leaves `shared` empty, which Find takes as no loader at all.
        shared = [loader = std::move(loader)](const std::string& name, ClipDetail) {
            std::shared_ptr<const AudioClip> made;
            if (auto clip = loader(name))
                made = std::make_shared<const AudioClip>(std::move(*clip));
            return made;
        };
    }
    SetSharedLoader(std::move(shared));
}

void AudioClipLibrary::SetSharedLoader(SharedLoader loader) {
    std::lock_guard lock(mutex_);
    // Names already held or remembered as missing stay as they are, and a Find under way finishes
    // with the copy of the loader it took.
    loader_ = std::move(loader);
}

void AudioClipLibrary::Add(const std::string& name, AudioClip clip) {
    Add(name, std::make_shared<const AudioClip>(std::move(clip)));
}

void AudioClipLibrary::Add(const std::string& name, std::shared_ptr<const AudioClip> clip) {
    std::lock_guard lock(mutex_);
    clips_[name] = std::move(clip);
}

AudioClipLibrary::~AudioClipLibrary() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the worker cannot check its wait condition, miss the change and
        // then sleep through the notify. Names still queued are dropped.
        stopping_ = true;
    }
    queued_.notify_all();
    if (worker_.joinable()) worker_.join();
}

bool AudioClipLibrary::Enough(const std::shared_ptr<const AudioClip>& held, ClipDetail detail) {
    // A null entry is enough for either detail: the name is known to be missing, and asking the
    // loader again is what this avoids.
    return !held || detail == ClipDetail::Length || held->HasSamples();
}

void AudioClipLibrary::Prefetch(std::vector<std::string> names) {
    std::lock_guard lock(mutex_);
    if (prefetched_ || names.empty()) return;
    prefetched_ = true;
    for (const std::string& name : names) Queue(name);
}

void AudioClipLibrary::Queue(const std::string& name) {
    if (stopping_) return;
    queue_.push_back(name);
    // A new worker blocks on the mutex the caller holds, so it first sees the queue once the
    // caller is done.
    if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
    queued_.notify_one();
}

void AudioClipLibrary::Work() {
    for (;;) {
        std::string name;
        {
            std::unique_lock lock(mutex_);
            queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            name = std::move(queue_.front());
            queue_.pop_front();
        }
        // Find locks the mutex itself, so the lock above must be gone by now. The result is
        // dropped here because the map keeps it.
        Find(name, ClipDetail::Samples);
    }
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Find(const std::string& name,
                                                        ClipDetail detail) {
    SharedLoader loader;
    {
        std::unique_lock lock(mutex_);
        // Only a making of the same detail is waited for: an ask for the length does not wait
        // for a long render of the samples.
        made_.wait(lock, [&] { return !making_[Index(detail)].contains(name); });
        if (auto it = clips_.find(name); it != clips_.end() && Enough(it->second, detail))
            return it->second;
        loader = loader_;
        making_[Index(detail)].insert(name);
    }
    // Made outside the lock: synthesis takes a while and other games should not wait for a
    // clip they do not need. One asking for the same clip meanwhile waits for this one.
    std::shared_ptr<const AudioClip> made;
    if (loader) {
        try {
            made = loader(name, detail);
        } catch (const std::exception& e) {
            spdlog::error("audio clip '{}' could not be made: {}", name, e.what());
        }
    }
    std::shared_ptr<const AudioClip> kept;
    {
        std::lock_guard lock(mutex_);
        // Another thread may have filled the entry meanwhile. If a samples clip lands while a
        // length is being made, the length clip arriving later does not replace it.
        auto [it, added] = clips_.try_emplace(name, made);
        // What was held already stays, unless it lacks the samples asked for: a clip whose
        // samples cannot be made then counts as missing.
        if (!added && !Enough(it->second, detail)) it->second = made;
        kept = it->second;
        making_[Index(detail)].erase(name);
    }
    made_.notify_all();
    return kept;
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Require(const std::string& name,
                                                           ClipDetail detail) {
    auto clip = Find(name, detail);
    if (!clip) {
        std::lock_guard lock(mutex_);
        if (reported_.insert(name).second) spdlog::warn("audio: no clip named '{}'", name);
    }
    return clip;
}

std::shared_ptr<const AudioClip> AudioClipLibrary::FindMade(const std::string& name) {
    std::lock_guard lock(mutex_);
    if (auto it = clips_.find(name); it != clips_.end() && Enough(it->second, ClipDetail::Samples))
        return it->second;
    // A name being made or already waiting is not queued again, so a caller may ask every frame.
    if (!making_[Index(ClipDetail::Samples)].contains(name) &&
        std::find(queue_.begin(), queue_.end(), name) == queue_.end())
        Queue(name);
    return nullptr;
}

std::vector<std::string> AudioClipLibrary::Names() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const auto& [name, clip] : clips_)
        if (clip) names.push_back(name);
    return names;
}

}  // namespace wr
