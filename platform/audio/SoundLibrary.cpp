/*
 * Turns a folder of JSON sound descriptions into named, shared clips. Load lists the files as
 * jobs, lets several threads parse and render them, then gathers the results on the calling
 * thread, where aliases are tied to clips already rendered. A file that fails leaves an error line
 * instead of a clip, so the rest still load.
 */
#include "platform/audio/SoundLibrary.h"

#include <spdlog/spdlog.h>
#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>

#include "platform/audio/SoundDescription.h"
#include "platform/audio/Synth.h"

namespace wr {

namespace {

struct Job {
    std::string name;
    std::filesystem::path path;
    std::optional<SoundDescription> description;
    std::shared_ptr<const AudioClip> clip;
    std::string error;
};

// Both outcomes are kept in the job, because an exception leaving a std::thread would end the
// program. If rendering throws, the description stays set, so a failed job is recognised by its
// error text.
void RunJob(Job& job, const Synth& synth) {
    try {
        job.description = LoadSoundDescription(job.path.string());
        if (job.description->type != SoundType::Alias) {
            job.clip = std::make_shared<const AudioClip>(synth.Render(*job.description));
        }
    } catch (const SoundDescriptionError& e) {
        job.error = e.what();
    } catch (const std::exception& e) {
        // Other exceptions need not say which file they concern, so its name is put in front.
        job.error = job.path.filename().string() + ": " + e.what();
    }
}

}  // namespace

SoundLibrary SoundLibrary::Load(const std::filesystem::path& dir, unsigned threads) {
    SoundLibrary library;
    std::vector<Job> jobs;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            jobs.push_back(Job{entry.path().stem().string(), entry.path(), {}, {}, {}});
        }
    }
    if (ec) {
        library.errors_.push_back(dir.string() + ": cannot be read: " + ec.message());
    }
    // Directory order is unspecified; sorting keeps the order of the error lines stable.
    std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.name < b.name; });

    const Synth synth;
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    // The calling thread works too: 3 files on 8 cores give 3 threads, of which 2 are started
    // below. With no files nothing is started and work() returns at once.
    threads = std::min<unsigned>(threads, static_cast<unsigned>(jobs.size()));
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // The atomic counter hands each index to one thread, and jobs is not resized meanwhile, so
        // the jobs need no lock.
        for (std::size_t i = next++; i < jobs.size(); i = next++) RunJob(jobs[i], synth);
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();

    // Rendered clips go in before any alias is looked up, so "biscuit" can name "cookie" although
    // it sorts first.
    for (const Job& job : jobs) {
        if (job.clip) library.clips_[job.name] = job.clip;
    }
    for (const Job& job : jobs) {
        if (job.error.empty() && job.description && job.description->type == SoundType::Alias) {
            const std::string& target = job.description->aliasOf;
            auto found = library.clips_.find(target);
            const bool targetIsAlias = std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) {
                return j.name == target && j.description && j.description->type == SoundType::Alias;
            });
            if (found != library.clips_.end()) {
                library.clips_[job.name] = found->second;
            } else if (targetIsAlias) {
                library.errors_.push_back(job.path.filename().string() + ": of: \"" + target +
                                          "\" is an alias itself; name the sound directly");
            } else {
                library.errors_.push_back(job.path.filename().string() + ": of: no sound named \"" +
                                          target + "\"");
            }
        }
        if (!job.error.empty()) library.errors_.push_back(job.error);
    }
    for (const std::string& error : library.errors_) spdlog::error("sounds: {}", error);
    return library;
}

std::shared_ptr<const AudioClip> SoundLibrary::Find(std::string_view name) const {
    auto found = clips_.find(name);
    return found == clips_.end() ? nullptr : found->second;
}

std::vector<std::string> SoundLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(clips_.size());
    for (const auto& [name, clip] : clips_) names.push_back(name);
    return names;
}

// Replaces a clip of the same name, but aliases made earlier keep the old one. Nothing locks the
// map, so this must not overlap with reads from other threads.
void SoundLibrary::Add(std::string name, std::shared_ptr<const AudioClip> clip) {
    clips_[std::move(name)] = std::move(clip);
}

}  // namespace wr
