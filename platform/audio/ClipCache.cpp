/*
 * Stores rendered clips as one file per key and reads them back. Key hashes a description together
 * with the synthesiser version, and EntryPath turns the result into a file name that Load and Save
 * share. Load trusts nothing it has not compared with the header, and Save writes header and
 * samples in a single WriteWhole call.
 */
#include "platform/audio/ClipCache.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "platform/audio/Synth.h"
#include "platform/core/CacheFiles.h"
#include "platform/core/ContentHash.h"

namespace wr {

namespace {

// The layout of an entry: this header, then frames × channels signed 16-bit samples in the
// machine's byte order, interleaved by frame. A change of layout changes the magic.
constexpr char kMagic[8] = {'W', 'R', 'P', 'C', 'M', '1', '6', 'a'};
constexpr uint32_t kMaxChannels = 8;
constexpr uint64_t kMaxFrames = uint64_t{48000} * 60 * 10;

struct Header {
    char magic[8];
    uint64_t key;
    uint64_t frames;
    uint32_t sampleRate;
    uint32_t channels;
};
// The struct goes to disk as raw bytes, so its size must hold: 8 + 8 + 8 + 4 + 4 = 32, with no
// padding.
static_assert(sizeof(Header) == 32);

}  // namespace

ClipCache::ClipCache(std::filesystem::path dir) : dir_(std::move(dir)) {}

std::filesystem::path ClipCache::DefaultDir() {
    return CacheFolder("sound");
}

uint64_t ClipCache::Key(std::string_view description) {
    const std::string version = fmt::format("synth {}\n", Synth::kVersion);
    return ContentHash(description, ContentHash(version));
}

std::filesystem::path ClipCache::EntryPath(uint64_t key) const {
    // Sixteen zero-padded hex digits keep names equal in length: key 255 gives
    // 00000000000000ff.pcm16.
    return dir_ / fmt::format("{:016x}.pcm16", key);
}

std::optional<AudioClip> ClipCache::Load(uint64_t key) const {
    const std::filesystem::path path = EntryPath(key);
    CacheFile file(std::fopen(path.c_str(), "rb"));
    // A file that will not open is an ordinary miss and returns without the log line below.
    if (!file) return std::nullopt;
    Header header{};
    // The stored key must match too, so an entry copied under another name is rejected. The frame
    // and channel limits come before the resize below, so a corrupt header cannot demand an
    // unbounded allocation.
    const bool headerOk = std::fread(&header, sizeof header, 1, file.get()) == 1 &&
                          std::memcmp(header.magic, kMagic, sizeof kMagic) == 0 &&
                          header.key == key && header.channels > 0 &&
                          header.channels <= kMaxChannels && header.sampleRate > 0 &&
                          header.frames > 0 && header.frames <= kMaxFrames;
    if (headerOk) {
        AudioClip clip;
        clip.sampleRate = static_cast<int>(header.sampleRate);
        clip.channels = static_cast<int>(header.channels);
        // Counts samples, not frames: 1000 stereo frames make 2000 samples, or 4000 bytes.
        const size_t count = static_cast<size_t>(header.frames) * header.channels;
        clip.samples.resize(count);
        // One byte more than expected must not be there either: the entry is exactly its size.
        unsigned char extra = 0;
        if (std::fread(clip.samples.data(), sizeof(int16_t), count, file.get()) == count &&
            std::fread(&extra, 1, 1, file.get()) == 0)
            return clip;
    }
    spdlog::debug("clip cache: {} is damaged; it will be rendered again", path.string());
    return std::nullopt;
}

void ClipCache::Save(uint64_t key, const AudioClip& clip) {
    // A clip known only by its length has nothing to store, and Load would refuse zero channels or
    // rate.
    if (clip.channels <= 0 || clip.sampleRate <= 0 || !clip.HasSamples()) return;
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.key = key;
    header.frames = clip.Frames();
    header.sampleRate = static_cast<uint32_t>(clip.sampleRate);
    header.channels = static_cast<uint32_t>(clip.channels);
    // Both views only borrow memory; the header and the clip outlive the WriteWhole call.
    const std::string_view head(reinterpret_cast<const char*>(&header), sizeof header);
    const std::string_view samples(reinterpret_cast<const char*>(clip.samples.data()),
                                   clip.samples.size() * sizeof(int16_t));
    if (auto failure = WriteWhole(EntryPath(key), {head, samples}))
        std::call_once(reported_, [&] {
            spdlog::warn("clip cache: {}; sounds are synthesised afresh", *failure);
        });
}

}  // namespace wr
