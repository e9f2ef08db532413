#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/store/Store.h"
#include "platform/store/StoreCache.h"

struct sqlite3;
struct sqlite3_stmt;

namespace wr {

/// The saved progress on disk: one SQLite database in WAL mode with synchronous=FULL, reached
/// through one connection.
///
/// - Every write outside a Transaction is a committed transaction of its own and is durable
///   when it returns; a Transaction is one BEGIN IMMEDIATE..COMMIT (inner units are savepoints,
///   so a unit whose function throws takes back its own writes only, then rethrows).
/// - Reads come from a full in-memory copy of the table that follows every write and every
///   rollback, so a read never touches the disk.
/// - The journal is never checkpointed automatically: only on open, in Maintain() and on close,
///   so no checkpoint can land inside a frame of play. Callers must call Maintain() now and
///   then (between levels) or the journal keeps growing.
/// - A file that is not a database, is damaged or fails the quick check when opened is closed
///   and renamed, with its -wal/-shm/-journal files, to "<file>.corrupt-<stamp>" (a counter
///   is appended when that name is taken; nothing is deleted or overwritten); one warning names
///   it and a fresh store starts in its place. When no file can be used at all (read-only
///   folder, file locked by another process, I/O error) the store runs on an in-memory
///   database for the session and logs an error.
/// - A write the disk refuses (full disk, I/O error) is logged once per kind of failure until
///   writes succeed again. Reads keep returning what was last written, so the session stays
///   consistent; the refused writes are retried, together in one transaction, with every later
///   write, in Maintain() and on close, and are lost only if the process ends before a retry
///   succeeds. A Transaction that cannot be committed is retried as a whole, never in part.
///
/// Main thread only (one store per game instance; several stores may live in one process,
/// each on its own thread, as long as they use different files).
class SqliteStore final : public Store {
  public:
    /// Opens the store in `file`, creating it and its parent folders when missing. Never fails
    /// and never throws for a bad or missing file (see the class comment for what happens).
    /// `asideStamp` is the date text in the name of a file moved aside; empty means the
    /// current local time as "YYYYMMDD-HHMMSS".
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& file,
                                             std::string asideStamp = {});

    /// Retries unsaved writes, checkpoints the journal into the database and closes it.
    ~SqliteStore() override;

    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int32_t GetInt(std::string_view key) override;
    void SetInt(std::string_view key, int32_t value) override;
    std::string GetString(std::string_view key) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteAll() override;
    void Transaction(const std::function<void()>& writes) override;
    /// Retries unsaved writes, then checkpoints the journal (passive: it never waits). Does
    /// nothing inside a Transaction.
    void Maintain() override;

    /// False when the store runs on an in-memory database because no file could be used.
    bool IsPersistent() const { return persistent; }
    /// How many keys hold a value the disk has not accepted yet (0 while healthy).
    size_t UnsavedWrites() const { return pendingKeys.size() + (pendingClear ? 1 : 0); }
    const std::filesystem::path& File() const { return file; }

  private:
    enum class Outcome { Ok, Unusable, Unavailable };
    struct Attempt {
        Outcome outcome = Outcome::Ok;
        std::string reason;
    };
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    explicit SqliteStore(std::filesystem::path file);

    Attempt Connect(const std::string& name, bool inMemory);
    Attempt Classify(int code, std::string_view what, bool fileExists) const;
    void Disconnect();
    int Prepare(Statement& statement, const char* sql);
    void Checkpoint(int mode);

    void Write(std::string_view key, StoreCache::Value value);
    bool Upsert(std::string_view key, const StoreCache::Value& value);
    /// Steps a statement that returns no rows and resets it; reports a failure as `what`.
    bool Run(sqlite3_stmt* statement, std::string_view what);
    bool InDatabaseTransaction() const;
    bool BeginOutermost();
    void Rollback();
    /// Saves every pending key (and a pending DeleteAll) in one transaction.
    bool FlushPending();
    void ReportFailure(int code, std::string_view what);
    void NoteSaved();

    std::filesystem::path file;
    sqlite3* db = nullptr;
    bool persistent = false;

    Statement upsert;
    Statement deleteAll;
    Statement begin;
    Statement commit;
    Statement rollback;
    Statement savepoint;
    Statement release;
    Statement rollbackTo;

    StoreCache cache;
    /// Open Transaction levels.
    int depth = 0;
    /// The current outermost Transaction can no longer be committed in the database; its
    /// writes go to the cache and are saved afterwards as pending writes.
    bool unitBroken = false;

    /// Keys whose cached value the database has not accepted yet, and whether a DeleteAll
    /// has to run before them.
    std::unordered_set<std::string, StoreCache::KeyHash, std::equal_to<>> pendingKeys;
    bool pendingClear = false;
    /// Failure codes already logged since writes last succeeded.
    std::set<int> reportedFailures;
};

}  // namespace wr
