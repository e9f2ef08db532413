/*
 * Keeps the saved progress in a SQLite file behind an in-memory cache: reads come from the cache
 * alone, and writes change it first and then the database. Open locks the file, checks and loads
 * it through ConnectFile, moves an unusable one aside, and falls back to a memory database when
 * the file cannot be written. A write the database refuses stays in the cache and is remembered in
 * pendingKeys and pendingClear, which the next unit carries along until a commit succeeds. depth,
 * unitBroken and the cache's marks keep nested transactions in step on both sides.
 */
#include "platform/store/SqliteStore.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>

#include <ctime>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace wr {

namespace {

// A second copy of the game holding the file gets this long before we give up on it.
constexpr int kBusyTimeoutMs = 1000;
// What the journal may keep of its size after a checkpoint; beyond this it is truncated.
constexpr const char* kJournalSizeLimit = "PRAGMA journal_size_limit=4194304";

constexpr const char* kSidecars[] = {"-wal", "-shm", "-journal"};

// `value` has no declared type, so integers and strings come back as the type they were bound
// with.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

std::string LocalStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof(text), "%Y%m%d-%H%M%S", &local);
    return text;
}

bool PathTaken(const std::string& name) {
    std::error_code error;
    // symlink_status: a dangling link still occupies the name.
    if (fs::exists(fs::symlink_status(name, error))) return true;
    // A leftover sidecar alone also makes the name taken, since a rename would silently replace
    // it.
    for (const char* sidecar : kSidecars) {
        if (fs::exists(fs::symlink_status(name + sidecar, error))) return true;
    }
    return false;
}

/// Renames `file` and its sidecar files to a free "<file>.corrupt-<stamp>[-N]" name.
std::optional<fs::path> MoveAside(const fs::path& file, const std::string& stamp,
                                  std::string& failure) {
    const std::string base = file.string() + ".corrupt-" + stamp;
    std::string target = base;
    // With stamp S the names tried end in .corrupt-S, .corrupt-S-2, .corrupt-S-3 and so on, up to
    // the first where neither the file nor a sidecar exists.
    for (int counter = 2; PathTaken(target); ++counter) {
        target = base + "-" + std::to_string(counter);
    }
    std::error_code error;
    fs::rename(file, target, error);
    if (error) {
        failure = "renaming it to " + target + " failed: " + error.message();
        return std::nullopt;
    }
    // A journal left behind would be replayed into the fresh database, so it goes too.
    for (const char* sidecar : kSidecars) {
        const std::string from = file.string() + sidecar;
        if (!fs::exists(fs::symlink_status(from, error))) continue;
        fs::rename(from, target + sidecar, error);
        if (error) {
            failure = "renaming " + from + " failed: " + error.message();
            return std::nullopt;
        }
    }
    return fs::path(target);
}

/// `path` as the path of a SQLite URI: the characters that end or escape a path are escaped.
std::string UriPath(const std::string& path) {
    // A file named a?b#c becomes a%3Fb%23c; unescaped, SQLite would take everything from the
    // question mark on as parameters.
    std::string escaped;
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#')
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            escaped += c;
    }
    return escaped;
}

/// Why `file` cannot be written, as the player is told it: the lock, the folder or the file;
/// "" when none of them explains it.
std::string WhyReadOnly(const fs::path& file, const StoreLock& lock) {
    // The order decides which reason is given. A taken lock comes first, and the folder comes
    // before the file because SQLite creates the journal files beside the database.
    if (lock.state() == StoreLock::State::Taken) return lock.reason();
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (::access(folder.c_str(), W_OK) != 0)
        return "its folder " + folder.string() + " cannot be written";
    if (::access(file.c_str(), W_OK) != 0) return "the file is read-only";
    return lock.state() == StoreLock::State::Held ? std::string() : lock.reason();
}

/// Runs `sql` and collects the first column of every row.
int Query(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    rows.clear();
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code != SQLITE_OK) return code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        rows.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_finalize(statement);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

// SQLITE_STATIC means SQLite keeps the pointer and makes no copy, so the text must outlive the
// step. Upsert binds both parameters anew before each run, so a pointer from an earlier call is
// not read again.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // An empty view may carry a null pointer, which SQLite would store as NULL.
    sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(),
                      static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace

void SqliteStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteStore::SqliteStore(fs::path file) : file(std::move(file)) {}

std::unique_ptr<SqliteStore> SqliteStore::Open(const fs::path& file, std::string asideStamp) {
    std::unique_ptr<SqliteStore> store(new SqliteStore(file));
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    store->lock = StoreLock::Acquire(file);
    const bool mayWrite = store->lock->state() == StoreLock::State::Held;

    StoreCache::Map loaded;
    Attempt attempt = store->ConnectFile(mayWrite, loaded);
    // Only a file found damaged or foreign is moved, and only while this store holds the lock. A
    // busy or unreadable file comes back as Unavailable and stays where it is.
    if (attempt.outcome == Outcome::Unusable && mayWrite) {
        std::string failure;
        const std::optional<fs::path> aside =
            MoveAside(file, asideStamp.empty() ? LocalStamp() : asideStamp, failure);
        if (aside) {
            spdlog::warn(
                "Saved progress store {} could not be used ({}); moved it to {} and started a "
                "fresh store",
                file.string(), attempt.reason, aside->string());
            // The name is free now, so this second attempt starts an empty store; if it fails too,
            // the memory database takes over.
            attempt = store->ConnectFile(mayWrite, loaded);
        } else {
            attempt = {Outcome::Unavailable, attempt.reason + "; " + failure};
        }
    }
    if (attempt.outcome == Outcome::Ok) {
        store->persistent = true;
        return store;
    }

    // Both outcomes arise after Load, so `loaded` holds the whole progress and the game continues
    // from it. In the other branch it is emptied, as a load that failed midway may have left part
    // of it.
    if (attempt.outcome == Outcome::ReadOnly || attempt.outcome == Outcome::Refused) {
        const bool inUse = store->lock->state() == StoreLock::State::Taken;
        const bool refused = attempt.outcome == Outcome::Refused;
        store->problem = {inUse     ? SaveProblem::Kind::InUse
                          : refused ? SaveProblem::Kind::Refused
                                    : SaveProblem::Kind::ReadOnly,
                          file.string() + ": " + attempt.reason};
        spdlog::error(
            "Saved progress store {} cannot be written ({}); the game plays from what it holds "
            "and saves nothing this session",
            file.string(), attempt.reason);
    } else {
        loaded.clear();
        store->problem = {SaveProblem::Kind::Unusable, file.string() + ": " + attempt.reason};
        spdlog::error(
            "Saved progress store {} cannot be used ({}); this session's progress is kept in "
            "memory only",
            file.string(), attempt.reason);
    }
    // The loaded values go into the cache only, where all reads are answered; the memory database
    // receives just the writes that follow.
    store->ConnectMemory();
    store->cache.Reset(std::move(loaded));
    return store;
}

SqliteStore::~SqliteStore() {
    // The last attempt to save. The flush comes before the checkpoint so that its commit is moved
    // into the main file too, and TRUNCATE then cuts the journal to nothing.
    if (db != nullptr) {
        if (!FlushPending()) {
            spdlog::error("Saved progress store {}: {} unsaved changes are lost", file.string(),
                          UnsavedWrites());
        }
        Checkpoint(SQLITE_CHECKPOINT_TRUNCATE);
    }
    Disconnect();
}

// A problem set by Open or CheckFileStillThere lasts for the session and wins. A refused write
// counts only until NoteSaved empties reportedFailures.
SaveProblem SqliteStore::Problem() const {
    if (problem) return problem;
    if (!reportedFailures.empty())
        return {SaveProblem::Kind::Refused, file.string() + ": " + lastFailure};
    return {};
}

SqliteStore::Attempt SqliteStore::Classify(int code, std::string_view what) const {
    std::string reason(what);
    reason += ": ";
    reason += db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    // With extended codes on, the low byte holds the primary code: 267, a corrupt virtual table,
    // gives 267 & 255 = 11, which is SQLITE_CORRUPT.
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return {Outcome::Unusable, OneLine(std::move(reason))};
        default:
            // Unreadable, busy, locked, I/O errors, no memory: the file may be fine, so it
            // stays untouched.
            return {Outcome::Unavailable, OneLine(std::move(reason))};
    }
}

// Opens, checks and loads the file, then readies it for writing. Ok is the only outcome that
// leaves db open and the cache filled; after ReadOnly and Refused the connection is closed, but
// `loaded` keeps what was read for Open to use.
SqliteStore::Attempt SqliteStore::ConnectFile(bool mayWrite, StoreCache::Map& loaded) {
    Disconnect();
    loaded.clear();
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    const bool fileExists = fs::exists(status);
    // As Unusable, a folder under this name is moved aside like a damaged file.
    if (fileExists && fs::is_directory(status)) return {Outcome::Unusable, "a folder, not a file"};
    if (!fileExists && !mayWrite) return {Outcome::Unavailable, lock->reason()};

    // Classify runs before Disconnect because it takes the message from the open connection.
    const auto fail = [&](int code, std::string_view what) {
        Attempt attempt = Classify(code, what);
        Disconnect();
        return attempt;
    };
    // A file that can only be read is opened read-only: then nothing, not even the journal's
    // recovery, can change it.
    bool writable = mayWrite && (!fileExists || ::access(file.c_str(), W_OK) == 0);
    const int flags = writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    // NOMUTEX switches off SQLite's own locking of the connection, so the store must be used by
    // one thread at a time.
    int code = sqlite3_open_v2(file.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) return fail(code, "opening");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // SQLite may open a file read-only even when asked to write, so it has the last word.
    writable = writable && sqlite3_db_readonly(db, "main") == 0;
    // Closing the last connection checkpoints the journal and deletes it, even when the database
    // turned out to be unusable. Until the file has proven sound nothing may change it, so that
    // a file moved aside keeps every byte.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    Attempt check = CheckOurs();
    // Why the file could be read only as it lies on disk; empty when it was read normally.
    std::string indexFailure;
    if (check.outcome == Outcome::Unavailable) {
        indexFailure = check.reason;
        // A store in WAL mode in a folder that cannot be written: its -shm index cannot be
        // made, so it is read as it lies on disk (the journal is emptied on every close).
        Disconnect();
        writable = false;
        const std::string uri = "file:" + UriPath(file.string()) + "?mode=ro&immutable=1";
        code =
            sqlite3_open_v2(uri.c_str(), &db,
                            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
        if (code != SQLITE_OK) return fail(code, "opening");
        sqlite3_extended_result_codes(db, 1);
        check = CheckOurs();
    }
    if (check.outcome != Outcome::Ok) {
        Disconnect();
        return check;
    }
    code = Load(loaded);
    if (code != SQLITE_OK) return fail(code, "loading");

    std::string cannotWrite = WhyReadOnly(file, *lock);
    if (cannotWrite.empty()) cannotWrite = "the file cannot be written";
    if (writable) {
        const Attempt marked = MarkAndJournal();
        if (marked.outcome == Outcome::Ok) {
            // The file is now known to be ours and writable, so closing may checkpoint again. The
            // truncating checkpoint moves the new marks, and anything an earlier run left in the
            // journal, into the main file, which is all an immutable read sees.
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
            Checkpoint(SQLITE_CHECKPOINT_TRUNCATE);
            code = Setup();
            if (code != SQLITE_OK) return fail(code, "preparing");
            struct stat info {};
            if (::stat(file.c_str(), &info) == 0) {
                fileDevice = info.st_dev;
                fileInode = info.st_ino;
            }
            cache.Reset(std::move(loaded));
            pendingKeys.clear();
            pendingClear = false;
            return {};
        }
        Disconnect();
        return marked;
    }
    Disconnect();
    // Allowed to write and nothing forbids it, yet even the index could not be made: the disk.
    if (mayWrite && !indexFailure.empty() && WhyReadOnly(file, *lock).empty())
        return {Outcome::Refused, indexFailure};
    return {Outcome::ReadOnly, cannotWrite};
}

// Decides, without changing the file, whether it is sound and a store of this game. An application
// id of 0 passes because a fresh database has it; the table check then decides.
SqliteStore::Attempt SqliteStore::CheckOurs() {
    std::vector<std::string> rows;
    int code = Query(db, "PRAGMA quick_check", rows);
    if (code != SQLITE_OK) return Classify(code, "reading");
    // quick_check answers with the single row ok, or with a row for each problem found.
    if (rows.size() != 1 || rows.front() != "ok") {
        const std::string first = rows.empty() ? std::string("no answer") : rows.front();
        return {Outcome::Unusable, OneLine("damaged: " + first)};
    }
    code = Query(db, "PRAGMA application_id", rows);
    if (code != SQLITE_OK) return Classify(code, "reading");
    const std::string id = rows.empty() ? "0" : rows.front();
    if (id != "0" && id != std::to_string(kApplicationId))
        return {Outcome::Unusable, "not a store of this game (application id " + id + ")"};
    // The escape makes the underscore literal, so only SQLite's own sqlite_ names are left out.
    code = Query(db,
                 "SELECT name FROM sqlite_schema WHERE name NOT LIKE 'sqlite!_%' ESCAPE '!' "
                 "ORDER BY name",
                 rows);
    if (code != SQLITE_OK) return Classify(code, "reading");
    if (rows.empty()) return {};  // a new file, or one marked before its table was made
    std::vector<std::string> columns;
    code = Query(db, "SELECT name || ':' || pk FROM pragma_table_info('kv') ORDER BY cid", columns);
    if (code != SQLITE_OK) return Classify(code, "reading");
    // Each column reads as its name and its place in the primary key: key:1 is the key's first
    // column, value:0 is outside it. One extra table, index or column makes the file foreign.
    const bool ourTable = rows == std::vector<std::string>{"kv"} &&
                          columns == std::vector<std::string>{"key:1", "value:0"};
    if (ourTable) return {};
    std::string names;
    for (const std::string& row : rows) names += (names.empty() ? "" : ", ") + row;
    return {Outcome::Unusable, OneLine("not a store of this game (it holds " + names + ")")};
}

int SqliteStore::Load(StoreCache::Map& loaded) {
    std::vector<std::string> rows;
    int code = Query(db, "SELECT name FROM sqlite_schema WHERE name = 'kv'", rows);
    // With no kv table yet the code is SQLITE_OK and `loaded` stays empty.
    if (code != SQLITE_OK || rows.empty()) return code;
    Statement select;
    code = Prepare(select, "SELECT key, value FROM kv");
    if (code != SQLITE_OK) return code;
    sqlite3_stmt* row = select.get();
    while ((code = sqlite3_step(row)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        if (key == nullptr) continue;
        std::string keyText(key, static_cast<size_t>(sqlite3_column_bytes(row, 0)));
        // The type is read before the value is asked for, since SQLite leaves it undefined after a
        // conversion.
        const int type = sqlite3_column_type(row, 1);
        const double real = type == SQLITE_FLOAT ? sqlite3_column_double(row, 1) : 0;
        const sqlite3_int64 whole = sqlite3_column_int64(row, 1);
        // Whole numbers within 32 bits become integers even when stored as floats: 3.0 loads as 3,
        // while 2.5 and 3000000000 load as strings. The range test must stay ahead of the cast,
        // since casting a double beyond int32_t is undefined. A NULL value is not loaded at all.
        const bool int32 = (type == SQLITE_INTEGER && whole >= INT32_MIN && whole <= INT32_MAX) ||
                           (type == SQLITE_FLOAT && real >= INT32_MIN && real <= INT32_MAX &&
                            real == static_cast<double>(static_cast<int32_t>(real)));
        if (int32) {
            loaded.insert_or_assign(std::move(keyText),
                                    static_cast<int32_t>(type == SQLITE_FLOAT ? real : whole));
        } else if (type != SQLITE_NULL) {
            // Any other number is kept as its text: a reader of integers sees none.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
            // Asked after sqlite3_column_text, so it counts the bytes of the converted text;
            // passing it on also keeps zero bytes inside a string.
            const auto size = static_cast<size_t>(sqlite3_column_bytes(row, 1));
            loaded.insert_or_assign(std::move(keyText),
                                    std::string(text != nullptr ? text : "", size));
        }
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

SqliteStore::Attempt SqliteStore::MarkAndJournal() {
    // A write refused here is the disk's doing (full, failing) unless the permissions of the
    // folder, the file or its journal explain it.
    const auto refused = [&](int code, std::string_view what) {
        // The message is taken before ROLLBACK, which would overwrite it. When no transaction is
        // open, that ROLLBACK just fails and its result is ignored.
        Attempt attempt{Outcome::Refused, Classify(code, what).reason};
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        std::string why = WhyReadOnly(file, *lock);
        for (const char* sidecar : {"-wal", "-shm"}) {
            const std::string journal = file.string() + sidecar;
            if (fs::exists(journal) && ::access(journal.c_str(), W_OK) != 0)
                why = "its journal " + journal + " cannot be written";
        }
        if (!why.empty()) attempt = {Outcome::ReadOnly, std::move(why)};
        return attempt;
    };
    std::vector<std::string> rows;
    // The journal mode comes before the marks because SQLite cannot switch to WAL inside a
    // transaction.
    int code = Query(db, "PRAGMA journal_mode=WAL", rows);
    if (code != SQLITE_OK) return refused(code, "switching to the write-ahead journal");
    if (rows.empty() || rows.front() != "wal") {
        spdlog::warn("Saved progress store {} runs without a write-ahead journal (mode {})",
                     file.string(), rows.empty() ? std::string("unknown") : rows.front());
    }
    // FULL syncs the journal on each commit, so that a saved change survives a power cut. With
    // automatic checkpoints off, the journal reaches the main file through ConnectFile, Maintain
    // and closing.
    for (const char* pragma :
         {"PRAGMA synchronous=FULL", "PRAGMA wal_autocheckpoint=0", kJournalSizeLimit}) {
        code = Query(db, pragma, rows);
        if (code != SQLITE_OK) return refused(code, "configuring");
    }
    // One transaction makes the table and both marks appear together or not at all, and IMMEDIATE
    // takes the write lock at the start instead of at the first change.
    const std::string mark = "BEGIN IMMEDIATE; " + std::string(kCreateTable) +
                             "; PRAGMA application_id=" + std::to_string(kApplicationId) +
                             "; PRAGMA user_version=" + std::to_string(kFormat) + "; COMMIT";
    code = sqlite3_exec(db, mark.c_str(), nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return refused(code, "marking the store");
    return {};
}

// If even this fails, db and the statements stay null: Upsert and Run then return false, and the
// session lives in the cache alone.
void SqliteStore::ConnectMemory() {
    Disconnect();
    persistent = false;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) ==
            SQLITE_OK &&
        Setup() == SQLITE_OK)
        return;
    spdlog::error("In-memory progress store failed too ({}); nothing is saved this session",
                  db != nullptr ? sqlite3_errmsg(db) : "no memory");
    Disconnect();
}

int SqliteStore::Setup() {
    std::vector<std::string> rows;
    int code = Query(db, kCreateTable, rows);
    if (code != SQLITE_OK) return code;
    // The table has to exist by now, since preparing the upsert compiles against it. All
    // savepoints share the name unit; SQLite resolves it to the innermost one, which is the level
    // that is ending.
    const std::pair<Statement*, const char*> statements[] = {
        {&upsert,
         "INSERT INTO kv(key, value) VALUES(?1, ?2) "
         "ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {&deleteAll, "DELETE FROM kv"},
        {&begin, "BEGIN IMMEDIATE"},
        {&commit, "COMMIT"},
        {&rollback, "ROLLBACK"},
        {&savepoint, "SAVEPOINT unit"},
        {&release, "RELEASE unit"},
        {&rollbackTo, "ROLLBACK TO unit"},
    };
    for (const auto& [statement, sql] : statements) {
        code = Prepare(*statement, sql);
        if (code != SQLITE_OK) return code;
    }
    return SQLITE_OK;
}

// On Unix an open file lives on after being deleted or replaced, so writes would go on succeeding
// unnoticed. Comparing device and inode with those kept by ConnectFile reveals it. The first
// mismatch sets `problem`, which also stops further checks.
void SqliteStore::CheckFileStillThere() {
    if (!persistent || problem) return;
    struct stat info {};
    const bool same =
        ::stat(file.c_str(), &info) == 0 && info.st_dev == fileDevice && info.st_ino == fileInode;
    if (same) return;
    problem = {SaveProblem::Kind::Lost, file.string() + ": the file was deleted or replaced"};
    spdlog::error(
        "Saved progress store {} was deleted or replaced while the game ran; what is saved from "
        "now on goes to the old file and is lost when the game ends",
        file.string());
}

// The statements go first, because sqlite3_close refuses to close a connection that still has any.
// With nothing open this does nothing, so it may be called at any stage.
void SqliteStore::Disconnect() {
    upsert.reset();
    deleteAll.reset();
    begin.reset();
    commit.reset();
    rollback.reset();
    savepoint.reset();
    release.reset();
    rollbackTo.reset();
    if (db != nullptr) {
        sqlite3_close(db);
        db = nullptr;
    }
}

int SqliteStore::Prepare(Statement& statement, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement.reset(raw);
    return code;
}

void SqliteStore::Checkpoint(int mode) {
    if (db == nullptr) return;
    const int code = sqlite3_wal_checkpoint_v2(db, nullptr, mode, nullptr, nullptr);
    if (code != SQLITE_OK) ReportFailure(code, "checkpointing the journal");
}

int32_t SqliteStore::GetInt(std::string_view key) {
    return cache.GetInt(key);
}

std::string SqliteStore::GetString(std::string_view key) {
    return cache.GetString(key);
}

void SqliteStore::SetInt(std::string_view key, int32_t value) {
    Write(key, value);
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

void SqliteStore::Write(std::string_view key, StoreCache::Value value) {
    // An unchanged value is already on disk or already waiting to be saved.
    if (!cache.Set(key, std::move(value))) return;
    CheckFileStillThere();
    const StoreCache::Value& stored = *cache.Find(key);
    if (depth > 0) {
        // Once a statement of the unit fails, the rest are skipped. SQLite may have rolled the
        // transaction back by itself, and a later upsert would then commit alone; Transaction
        // queues the whole unit again at its end.
        if (!unitBroken && !Upsert(key, stored)) unitBroken = true;
        return;
    }
    // With nothing waiting, the upsert commits by itself. Otherwise the key joins the waiting ones
    // and all are tried in one transaction: if a is pending and b is written, the file gets both
    // or neither.
    if (pendingKeys.empty() && !pendingClear) {
        if (Upsert(key, stored)) return;
        if (InDatabaseTransaction()) Rollback();
        pendingKeys.emplace(key);
        return;
    }
    pendingKeys.emplace(key);
    FlushPending();
}

void SqliteStore::DeleteAll() {
    cache.Clear();
    if (depth > 0) {
        if (!unitBroken && !Run(deleteAll.get(), "deleting every key")) unitBroken = true;
        return;
    }
    // Keys waiting from before need no saving once everything is deleted. If a clear was already
    // waiting, FlushPending below tries it again.
    pendingKeys.clear();
    if (!pendingClear) {
        if (Run(deleteAll.get(), "deleting every key")) return;
        if (InDatabaseTransaction()) Rollback();
        pendingClear = true;
        return;
    }
    FlushPending();
}

// Runs `writes` as one unit in both the cache and the database. The outermost call opens a
// transaction, inner ones a savepoint, and only the outermost commits. A database failure is not
// passed to the caller: it sets unitBroken, the cache keeps the changes, and the end of the
// outermost unit queues them. An exception from `writes` takes the changes back.
void SqliteStore::Transaction(const std::function<void()>& writes) {
    const bool outermost = depth == 0;
    if (outermost) {
        unitBroken = !BeginOutermost();
    } else if (!unitBroken && !Run(savepoint.get(), "starting a nested transaction")) {
        unitBroken = true;
    }
    cache.Mark();
    ++depth;
    try {
        writes();
    } catch (...) {
        --depth;
        cache.RollbackToMark();
        if (outermost) {
            // This also undoes the waiting writes that BeginOutermost carried along; they are
            // still listed as pending, so the next unit takes them again.
            if (InDatabaseTransaction()) Rollback();
            unitBroken = false;
        } else if (!unitBroken) {
            // ROLLBACK TO undoes the changes but keeps the savepoint open, so RELEASE has to
            // follow to close it.
            if (!Run(rollbackTo.get(), "taking back a nested transaction") ||
                !Run(release.get(), "ending a nested transaction")) {
                unitBroken = true;
            }
        }
        throw;
    }
    --depth;

    if (!outermost) {
        if (!unitBroken && !Run(release.get(), "ending a nested transaction")) unitBroken = true;
        cache.ReleaseMark();
        return;
    }
    if (!unitBroken && Run(commit.get(), "saving a transaction")) {
        cache.ReleaseMark();
        if (!pendingKeys.empty() || pendingClear) {
            pendingKeys.clear();
            pendingClear = false;
            NoteSaved();
        }
        return;
    }

    // The unit did not reach the disk: all of it waits to be saved again, as one unit.
    if (InDatabaseTransaction()) Rollback();
    // If the unit deletes everything and then sets a, pendingClear is set and pendingKeys holds
    // just a: a flush deletes all rows, then writes a. Without a clear, the changed keys join
    // those already waiting. The cache is asked before ReleaseMark ends the unit there.
    if (cache.ClearedInUnits()) {
        pendingClear = true;
        pendingKeys.clear();
        for (const auto& entry : cache.Entries()) pendingKeys.insert(entry.first);
    } else {
        for (std::string& key : cache.KeysChangedInUnits()) pendingKeys.insert(std::move(key));
    }
    cache.ReleaseMark();
    unitBroken = false;
    FlushPending();
}

void SqliteStore::Maintain() {
    // Inside a unit the flush could not start its own transaction, and the checkpoint would meet
    // the open one.
    if (depth > 0) return;
    FlushPending();
    Checkpoint(SQLITE_CHECKPOINT_PASSIVE);
}

bool SqliteStore::Upsert(std::string_view key, const StoreCache::Value& value) {
    sqlite3_stmt* statement = upsert.get();
    if (statement == nullptr) return false;
    BindText(statement, 1, key);
    if (const int32_t* number = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(statement, 2, *number);
    } else {
        BindText(statement, 2, std::get<std::string>(value));
    }
    return Run(statement, "saving a value");
}

bool SqliteStore::Run(sqlite3_stmt* statement, std::string_view what) {
    if (statement == nullptr) return false;
    const int code = sqlite3_step(statement);
    // The reset readies the statement for its next use and ends its hold on the database; the code
    // from the step is the one judged.
    sqlite3_reset(statement);
    if (code == SQLITE_DONE || code == SQLITE_ROW) return true;
    ReportFailure(code, what);
    return false;
}

// SQLite leaves autocommit mode while a transaction is open. Callers ask because some errors, such
// as a full disk, may already have ended it, and a ROLLBACK without one would be reported as a
// failure of its own.
bool SqliteStore::InDatabaseTransaction() const {
    return db != nullptr && sqlite3_get_autocommit(db) == 0;
}

bool SqliteStore::BeginOutermost() {
    if (!Run(begin.get(), "starting a transaction")) {
        if (InDatabaseTransaction()) Rollback();
        return false;
    }
    // Writes refused earlier ride along; they stay pending until this unit commits.
    bool saved = !pendingClear || Run(deleteAll.get(), "deleting every key");
    // Values come from the cache, so a key set to 1, 2 and then 3 while waiting is written once,
    // as 3. The clear has to run before this loop, or it would delete these rows.
    for (auto it = pendingKeys.begin(); saved && it != pendingKeys.end(); ++it) {
        if (const StoreCache::Value* value = cache.Find(*it)) saved = Upsert(*it, *value);
    }
    if (!saved) Rollback();
    return saved;
}

void SqliteStore::Rollback() {
    Run(rollback.get(), "taking back a transaction");
}

// True when nothing is left to save. The pending sets are emptied only after the commit, so a
// failure at any step leaves them whole for the next try.
bool SqliteStore::FlushPending() {
    if (pendingKeys.empty() && !pendingClear) return true;
    if (db == nullptr || depth > 0) return false;
    bool saved = BeginOutermost() && Run(commit.get(), "saving unsaved changes");
    if (!saved) {
        if (InDatabaseTransaction()) Rollback();
        return false;
    }
    pendingKeys.clear();
    pendingClear = false;
    NoteSaved();
    return true;
}

void SqliteStore::ReportFailure(int code, std::string_view what) {
    // Each code is logged once until NoteSaved, so a full disk does not add a line for every
    // write; a different code is logged anew and becomes lastFailure.
    if (!reportedFailures.insert(code).second) return;
    lastFailure =
        std::string(what) + ": " + (db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    spdlog::error(
        "Saved progress store {}: {} failed: {} (SQLite code {}); the game goes on with its "
        "progress in memory and saving is retried with later writes",
        file.string(), what, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code), code);
}

void SqliteStore::NoteSaved() {
    if (reportedFailures.empty()) return;
    // Emptying the set makes Problem stop reporting Refused and lets the same code be logged again
    // if it returns.
    reportedFailures.clear();
    spdlog::info("Saved progress store {}: saving works again and every change is on disk",
                 file.string());
}

}  // namespace wr
