#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace wr {

/// Why the progress is not being saved, as the player is told it.
struct SaveProblem {
    enum class Kind {
        None,      ///< every write reaches the disk
        InUse,     ///< another game holds this progress: it is read, never written
        ReadOnly,  ///< the file, its folder or its journal cannot be written: it is read only
        Unusable,  ///< no file can be read or made: the progress lives in memory
        Lost,      ///< the file went away (its folder deleted) while the game ran
        Refused,   ///< the disk refuses writes (full, I/O errors); they are retried
    };
    Kind kind = Kind::None;
    /// One line for the log and the curious: the file and the system's reason.
    std::string detail;

    explicit operator bool() const { return kind != Kind::None; }
};

/// The persistent key-value store: 32-bit integers and strings by case-sensitive key.
///
/// A key never written reads 0 or "". A write is durable when it returns and every later read
/// sees it. Failures (a full disk, a lost file) are logged by the implementation; callers never
/// see an error and the game goes on. Main thread only.
class Store {
  public:
    virtual ~Store() = default;

    virtual int32_t GetInt(std::string_view key) = 0;
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual std::string GetString(std::string_view key) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    /// Removes every key.
    virtual void DeleteAll() = 0;

    /// Runs `writes` as one all-or-nothing unit: after a crash either all of its writes are in
    /// the store or none is. Nests: only the outermost unit commits. Reads inside see the
    /// unit's own writes.
    virtual void Transaction(const std::function<void()>& writes) = 0;

    /// Why writes do not reach the disk now; none for a healthy store, or one kept in memory
    /// on purpose (tests, tools).
    virtual SaveProblem Problem() const { return {}; }

    /// Housekeeping that may take a while (the journal's checkpoint). Called behind the
    /// curtain or between levels, never during play.
    virtual void Maintain() {}
};

}  // namespace wr
