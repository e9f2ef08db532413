/*
 * Stores rendered pictures on disk by content hash and screen size. Load reads and checks an entry
 * on the caller's thread, while Save only queues the raster for one background writer, which
 * writes the files and prunes the folder. The queue and the writer's flags are guarded by mutex_;
 * disk work is done without it. Flush waits until the writer has nothing left, and the destructor
 * lets it finish the queue before joining.
 */
#include "platform/render/RasterCache.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "platform/core/CacheFiles.h"
#include "platform/core/ContentHash.h"

namespace wr {

namespace {

// The layout of an entry: this header, then width × height ARGB8888 pixels (straight alpha) in
// the machine's byte order, row after row. A change of layout changes the magic.
constexpr char kMagic[8] = {'W', 'R', 'R', 'A', 'S', 'T', '0', '2'};
constexpr uint32_t kFormatArgb8888 = 0x41524742;  ///< "ARGB" read in this machine's order
// Bounds what a header can make Load allocate: 16384 x 16384 pixels of 4 bytes are 1 GiB.
constexpr int kMaxSide = 16384;

struct Header {
    char magic[8];
    uint32_t width;
    uint32_t height;
    uint64_t contentHash;
    uint32_t format;
    uint32_t screenWidth;
    uint32_t screenHeight;
    uint32_t reserved;
};
// The struct goes to disk as it lies in memory, so padding or a changed field would alter the
// format: 8 + 4 + 4 + 8 + 4 * 4 = 40.
static_assert(sizeof(Header) == 40);

size_t PixelBytes(int width, int height) {
    return static_cast<size_t>(width) * static_cast<size_t>(height) * sizeof(uint32_t);
}

}  // namespace

RasterCache::RasterCache(std::filesystem::path dir) : dir_(std::move(dir)) {}

RasterCache::~RasterCache() {
    {
        // Set under the mutex, or the writer could test the flag, miss the notification and then
        // sleep for good while join waits.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (writer_.joinable()) writer_.join();
}

std::filesystem::path RasterCache::DefaultDir() {
    return CacheFolder("raster");
}

uint64_t RasterCache::ContentHash(std::string_view bytes) {
    // Without the leading :: the name would find this member and call itself without end.
    return ::wr::ContentHash(bytes);
}

std::filesystem::path RasterCache::EntryPath(uint64_t contentHash, int screenWidth,
                                             int screenHeight) const {
    // Hash 0x1f on a 1920 x 1080 screen gives 000000000000001f-1920x1080.argb, so the same content
    // has one entry per screen size.
    return dir_ / fmt::format("{:016x}-{}x{}.argb", contentHash, screenWidth, screenHeight);
}

std::optional<Raster> RasterCache::Load(uint64_t contentHash, int screenWidth,
                                        int screenHeight) const {
    if (screenWidth <= 0 || screenHeight <= 0) return std::nullopt;
    const std::filesystem::path path = EntryPath(contentHash, screenWidth, screenHeight);
    CacheFile file(std::fopen(path.c_str(), "rb"));
    // A missing entry is an ordinary miss and is not logged, unlike a damaged one.
    if (!file) return std::nullopt;
    Header header{};
    // The key is compared with the header as well as the name, so a file under the wrong name is
    // refused. The sides are bounded here because the resize below relies on them.
    const bool headerOk = std::fread(&header, sizeof header, 1, file.get()) == 1 &&
                          std::memcmp(header.magic, kMagic, sizeof kMagic) == 0 &&
                          header.width > 0 && header.height > 0 && header.width <= kMaxSide &&
                          header.height <= kMaxSide &&
                          header.screenWidth == static_cast<uint32_t>(screenWidth) &&
                          header.screenHeight == static_cast<uint32_t>(screenHeight) &&
                          header.contentHash == contentHash && header.format == kFormatArgb8888;
    Raster raster;
    if (headerOk) {
        const int width = static_cast<int>(header.width);
        const int height = static_cast<int>(header.height);
        const size_t bytes = PixelBytes(width, height);
        raster.width = width;
        raster.height = height;
        raster.pixels.resize(bytes / sizeof(uint32_t));
        // One byte more than expected must not be there either: the entry is exactly its size.
        unsigned char extra = 0;
        if (std::fread(raster.pixels.data(), 1, bytes, file.get()) == bytes &&
            std::fread(&extra, 1, 1, file.get()) == 0)
            return raster;
    }
    spdlog::debug("raster cache: {} is damaged; it will be rendered again", path.string());
    return std::nullopt;
}

void RasterCache::Save(uint64_t contentHash, int screenWidth, int screenHeight, Raster raster) {
    // An unusable raster is dropped silently. The pixel count must match the sides, since Write
    // takes the byte length from the sides alone.
    if (raster.width <= 0 || raster.height <= 0 || raster.width > kMaxSide ||
        raster.height > kMaxSide || screenWidth <= 0 || screenHeight <= 0 ||
        raster.pixels.size() != PixelBytes(raster.width, raster.height) / sizeof(uint32_t))
        return;
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        queue_.push_back({contentHash, screenWidth, screenHeight, std::move(raster)});
        // The thread starts with the first accepted raster, so a cache that only loads has none.
        // It blocks on mutex_ until this scope ends.
        if (!writer_.joinable()) writer_ = std::thread([this] { WriterLoop(); });
    }
    wake_.notify_one();
}

void RasterCache::Flush() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough, as the last job may still be on its way to disk. If nothing
    // was ever saved, both conditions hold and this returns at once.
    idle_.wait(lock, [&] { return queue_.empty() && !writing_; });
}

void RasterCache::WriterLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Stopping still writes what was handed over: those rasters are the next start's.
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        // Waking with an empty queue means stopping_ is set, so the loop ends only after the last
        // job.
        if (queue_.empty()) break;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // Set before the lock is released, so that Flush cannot take the emptied queue for
        // finished work.
        writing_ = true;
        // Pruning happens once per cache object, after its first write and off the caller's
        // thread.
        const bool prune = !pruned_;
        pruned_ = true;
        // Save can go on queueing during the disk work. Write also needs the mutex free, because
        // ReportOnce locks it and it is not recursive.
        lock.unlock();
        Write(job);
        if (prune) Prune();
        lock.lock();
        writing_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
    idle_.notify_all();
}

void RasterCache::Write(const Job& job) {
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.width = static_cast<uint32_t>(job.raster.width);
    header.height = static_cast<uint32_t>(job.raster.height);
    header.contentHash = job.contentHash;
    header.format = kFormatArgb8888;
    header.screenWidth = static_cast<uint32_t>(job.screenWidth);
    header.screenHeight = static_cast<uint32_t>(job.screenHeight);
    // Both views borrow, from the local header and from the job, which must outlive the WriteWhole
    // call.
    const std::string_view head(reinterpret_cast<const char*>(&header), sizeof header);
    const std::string_view pixels(reinterpret_cast<const char*>(job.raster.pixels.data()),
                                  PixelBytes(job.raster.width, job.raster.height));
    const auto path = EntryPath(job.contentHash, job.screenWidth, job.screenHeight);
    if (auto failure = WriteWhole(path, {head, pixels})) ReportOnce(*failure);
}

void RasterCache::Prune() {
    struct Entry {
        std::filesystem::path path;
        std::filesystem::file_time_type written;
        std::uintmax_t size;
    };
    std::vector<Entry> entries;
    std::uintmax_t total = 0;
    std::error_code ec;
    const auto staleTemp = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (std::filesystem::directory_iterator it(dir_, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code entryError;
        const auto size = it->file_size(entryError);
        const auto written = it->last_write_time(entryError);
        // An entry that cannot be examined, perhaps removed meanwhile, is skipped without ending
        // the scan.
        if (entryError) continue;
        // What a writer killed halfway left behind.
        if (it->path().filename().string().find(".tmp-") != std::string::npos) {
            // A younger temporary file may belong to another process that is still writing it.
            if (written < staleTemp) std::filesystem::remove(it->path(), entryError);
            continue;
        }
        if (it->path().extension() != ".argb") continue;
        entries.push_back({it->path(), written, size});
        total += size;
    }
    if (total <= budgetBytes) return;
    // Oldest written first. Load does not renew the time, so age counts from writing and not from
    // last use.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.written < b.written; });
    // Down to three quarters, so the next few starts need not prune again.
    for (const Entry& e : entries) {
        // With a budget of 100 and entries of 40, 40 and 30, the total of 110 drops to 70 after
        // one removal, which is below 75, and the loop stops.
        if (total <= budgetBytes / 4 * 3) break;
        // Only a file really removed lowers the total; otherwise the next oldest is tried.
        if (std::filesystem::remove(e.path, ec)) total -= e.size;
    }
}

void RasterCache::ReportOnce(const std::string& message) {
    {
        std::lock_guard lock(mutex_);
        // A disk that keeps failing thus gives one warning per cache object, not one per raster.
        // The lock ends before the logging.
        if (reported_) return;
        reported_ = true;
    }
    spdlog::warn("raster cache: {}; pictures are rendered afresh", message);
}

}  // namespace wr
