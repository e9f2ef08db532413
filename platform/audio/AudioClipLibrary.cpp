#include "platform/audio/AudioClipLibrary.h"

#include <exception>

#include <spdlog/spdlog.h>

namespace wr {

void AudioClipLibrary::SetLoader(Loader loader) {
    SharedLoader shared;
    if (loader) {
        shared = [loader = std::move(loader)](const std::string& name) {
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
    stopping_ = true;
    if (prefetch_.joinable()) prefetch_.join();
}

void AudioClipLibrary::Prefetch(std::vector<std::string> names) {
    std::lock_guard lock(mutex_);
    if (prefetch_.joinable() || names.empty()) return;
    prefetch_ = std::thread([this, names = std::move(names)] {
        for (const auto& name : names) {
            if (stopping_) return;
            Find(name);
        }
    });
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Find(const std::string& name) {
    SharedLoader loader;
    {
        std::unique_lock lock(mutex_);
        made_.wait(lock, [&] { return !making_.contains(name); });
        if (auto it = clips_.find(name); it != clips_.end()) return it->second;
        loader = loader_;
        making_.insert(name);
    }
    // Made outside the lock: synthesis takes a while and other games should not wait for a
    // clip they do not need. One asking for the same clip meanwhile waits for this one.
    std::shared_ptr<const AudioClip> made;
    if (loader) {
        try {
            made = loader(name);
        } catch (const std::exception& e) {
            spdlog::error("audio clip '{}' could not be made: {}", name, e.what());
        }
    }
    std::shared_ptr<const AudioClip> kept;
    {
        std::lock_guard lock(mutex_);
        kept = clips_.try_emplace(name, std::move(made)).first->second;
        making_.erase(name);
    }
    made_.notify_all();
    return kept;
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Require(const std::string& name) {
    auto clip = Find(name);
    if (!clip) {
        std::lock_guard lock(mutex_);
        if (reported_.insert(name).second) spdlog::warn("audio: no clip named '{}'", name);
    }
    return clip;
}

std::vector<std::string> AudioClipLibrary::Names() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const auto& [name, clip] : clips_)
        if (clip) names.push_back(name);
    return names;
}

}  // namespace wr
