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
#include "platform/store/StoreLock.h"

struct sqlite3;
struct sqlite3_stmt;

namespace wr {

/// The saved progress on disk: one SQLite database in WAL mode with synchronous=FULL, reached
/// through one connection, marked as ours by its application id and format (user_version).
///
/// - One game per file: a lock file beside it (StoreLock) is held for the store's life. A
///   second game on the same file reads the progress and never writes it (Problem: InUse).
/// - Every write outside a Transaction is a committed transaction of its own and is durable
///   when it returns; a Transaction is one BEGIN IMMEDIATE..COMMIT (inner units are savepoints,
///   so a unit whose function throws takes back its own writes only, then rethrows).
/// - Reads come from a full in-memory copy of the table that follows every write and every
///   rollback, so a read never touches the disk. A stored number that is not a 32-bit integer
///   (a larger one, a fraction, an infinity) is kept as its text, so no integer read takes a
///   cut or wrapped number for it.
/// - The journal is never checkpointed automatically: only on open, in Maintain() and on close,
///   so no checkpoint can land inside a frame of play. Callers must call Maintain() now and
///   then (between levels) or the journal keeps growing.
/// - Opening reads before it writes anything: only a file that is not a database, fails the
///   quick check or is not a store of ours (another application id, other tables, a kv table
///   of another shape) is damaged. Such a file is closed unchanged and renamed, with its
///   -wal/-shm/-journal files, to "<file>.corrupt-<stamp>" (a counter is appended when that
///   name is taken; nothing is deleted or overwritten); one warning names it and a fresh store
///   starts in its place. An unmarked file holding only our kv table is an older store of ours:
///   it is adopted and marked.
/// - A sound store that cannot be written (read-only file, folder or mount, a journal owned by
///   someone else, a full disk at open, another game's lock) is played from what it holds, in
///   memory, with one error line and Problem() saying why. When no file can be read at all
///   (unreadable file, a folder that cannot be made) the store runs on an empty in-memory
///   database for the session and logs an error; the file is left alone.
/// - A write the disk refuses (full disk, I/O error) is logged once per kind of failure until
///   writes succeed again. Reads keep returning what was last written, so the session stays
///   consistent; the refused writes are retried, together in one transaction, with every later
///   write, in Maintain() and on close, and are lost only if the process ends before a retry
///   succeeds. A Transaction that cannot be committed is retried as a whole, never in part.
/// - A file deleted or replaced while the game runs is noticed at the next write: one error
///   line and Problem() Lost.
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

    /// The application id that marks a store of this game ("WbRt").
    static constexpr int32_t kApplicationId = 0x57625274;
    /// The format of the stores this build writes (user_version).
    static constexpr int32_t kFormat = 1;

    /// False when the store runs on an in-memory database because no file could be written
    /// (see Problem() for why).
    bool IsPersistent() const { return persistent; }
    SaveProblem Problem() const override;
    /// How many keys hold a value the disk has not accepted yet (0 while healthy).
    size_t UnsavedWrites() const { return pendingKeys.size() + (pendingClear ? 1 : 0); }
    const std::filesystem::path& File() const { return file; }

  private:
    /// Ok: the file is open for writing. ReadOnly: the file was read into `loaded` but may not
    /// be written; Refused: likewise, but the disk refused the first write (full, failing).
    /// Unusable: damaged or not ours. Unavailable: it cannot be read at all.
    enum class Outcome { Ok, ReadOnly, Refused, Unusable, Unavailable };
    struct Attempt {
        Outcome outcome = Outcome::Ok;
        std::string reason;
    };
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    explicit SqliteStore(std::filesystem::path file);

    /// Opens the file, checks it and reads it; writes to it only when `mayWrite` and it
    /// proved sound. Leaves the connection open only on Ok.
    Attempt ConnectFile(bool mayWrite, StoreCache::Map& loaded);
    /// Checks that the open database is a sound store of ours, reading only.
    Attempt CheckOurs();
    /// Reads the kv table into `loaded`.
    int Load(StoreCache::Map& loaded);
    /// Switches the open file to the write-ahead journal and marks it, as one write; the
    /// first write of a session, so it shows whether the file can be written at all
    /// (ReadOnly when the permissions say no, Refused when the disk does).
    Attempt MarkAndJournal();
    /// Opens the in-memory database the session runs on when the file cannot be written.
    void ConnectMemory();
    /// Creates the table when missing and prepares the statements.
    int Setup();
    Attempt Classify(int code, std::string_view what) const;
    /// Notices a file deleted or replaced under the open connection (once).
    void CheckFileStillThere();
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
    std::unique_ptr<StoreLock> lock;
    SaveProblem problem;
    /// The file's identity when opened, to notice a deleted or replaced file.
    unsigned long long fileDevice = 0;
    unsigned long long fileInode = 0;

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
    /// Failure codes already logged since writes last succeeded, and the last of them.
    std::set<int> reportedFailures;
    std::string lastFailure;
};

}  // namespace wr
