// What the database store does with files: bad files moved aside, unusable folders, commits
// seen from another connection, checkpoints, and writes the disk refuses.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/store/SqliteStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace wr {
namespace {

// Drives the store through its public calls in a temporary folder, then judges it from three
// sides: the values it returns, the log lines captured by level, and the bytes or rows on disk. A
// fixed stamp makes the name of a moved file known beforehand. Reader looks through a second
// SQLite connection, while FileSizeLimit has the kernel refuse growth, so a full disk can be
// staged and ended. A store is closed, by scope or reset(), before its file is reopened or copied,
// because closing also moves journal content into the database file.
constexpr const char* kStamp = "20261223-064700";

// A file that cannot be opened yields an empty string rather than an error, which is why
// HoldsBytes tests for existence first.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// Compares a file with the bytes it must hold without printing kilobytes of binary on failure.
::testing::AssertionResult HoldsBytes(const fs::path& path, const std::string& bytes) {
    if (!fs::exists(path)) return ::testing::AssertionFailure() << path << " does not exist";
    const std::string actual = ReadBytes(path);
    if (actual == bytes) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << path << " holds " << actual.size() << " bytes that differ from the " << bytes.size()
           << " expected";
}

std::string RandomBytes(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xff);
    return bytes;
}

/// The file of a healthy store with enough keys to span many pages.
std::string HealthyDatabaseBytes() {
    testing::TempDir dir;
    {
        auto store = SqliteStore::Open(dir.Path() / "w.db");
        store->Transaction([&] {
            for (int i = 0; i < 2000; ++i) {
                // 2000 values of 100 bytes are 200,000 bytes, at least 49 pages of 4096. The
                // letter cycles with the index, so key27 holds 100 times 'b'.
                store->SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
            }
        });
    }
    return ReadBytes(dir.Path() / "w.db");
}

/// A second, plain connection to the same file, to see what has really been committed.
class Reader {
  public:
    explicit Reader(const fs::path& file) {
        // Without SQLITE_OPEN_CREATE a missing file fails the test instead of appearing as a new,
        // empty database.
        EXPECT_EQ(sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr),
                  SQLITE_OK);
    }
    ~Reader() { sqlite3_close(db); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    /// The value under `key` as text, or nothing when the key is not in the table.
    std::optional<std::string> Value(const std::string& key) {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(
            sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &statement, nullptr),
            SQLITE_OK);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::optional<std::string> value;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            // SQLite converts to text, so a stored 40 reads as "40". A NULL value becomes an empty
            // string, which keeps it apart from the missing row that leaves nullopt.
            const unsigned char* text = sqlite3_column_text(statement, 0);
            value = text != nullptr ? reinterpret_cast<const char*>(text) : "";
        }
        // Finalizing ends this connection's read, so the next call sees newer commits. A statement
        // left open would hold the old snapshot.
        sqlite3_finalize(statement);
        return value;
    }

    std::string FirstRow(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), SQLITE_OK);
        std::string row;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            row = text != nullptr ? reinterpret_cast<const char*>(text) : "";
        }
        sqlite3_finalize(statement);
        return row;
    }

  private:
    sqlite3* db = nullptr;
};

uintmax_t SizeOf(const fs::path& path) {
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    return error ? 0 : size;
}

class SqliteStoreTest : public ::testing::Test {
  protected:
    fs::path File() const { return dir.Path() / "wobbleroot.db"; }
    // With the suffix "-2" this gives wobbleroot.db.corrupt-20261223-064700-2, the name for a
    // second move under the same stamp.
    fs::path Aside(const std::string& suffix = "") const {
        return File().string() + ".corrupt-" + kStamp + suffix;
    }
    std::unique_ptr<SqliteStore> Open() { return SqliteStore::Open(File(), kStamp); }

    testing::TempDir dir;
    testing::LogCapture log;
};

struct BadFile {
    const char* name;
    /// Puts the bad file in place; returns the bytes that must survive in the moved file.
    std::function<std::optional<std::string>(const fs::path&)> make;
};

TEST_F(SqliteStoreTest, UnusableFileIsMovedAsideIntactAndAFreshStoreStarts) {
    const std::string healthy = HealthyDatabaseBytes();
    // The damage below relies on this size: the zeroed page ends at byte 16384, and the larger
    // cuts must leave several whole pages behind.
    ASSERT_GT(healthy.size(), 64u * 1024u);
    auto place = [](std::string bytes) {
        return [bytes](const fs::path& file) -> std::optional<std::string> {
            WriteBytes(file, bytes);
            return bytes;
        };
    };
    std::string zeroedPage = healthy;
    // Clears bytes 12288 to 16383, the fourth page at a page size of 4096. The file header stays
    // intact, so the damage cannot be found by looking at the start alone.
    std::fill(zeroedPage.begin() + 4096 * 3, zeroedPage.begin() + 4096 * 4, '\0');
    // The length 16 is needed to keep the null byte that ends SQLite's magic string; without it
    // the constructor would stop at 15 characters.
    std::string header = std::string("SQLite format 3\0", 16) + RandomBytes(8000, 7);

    const std::vector<BadFile> badFiles = {
        {"random bytes", place(RandomBytes(5000, 1))},
        {"a text file", place("this is not a database\n")},
        {"a database header followed by garbage", place(header)},
        {"a database cut after its first 60 bytes", place(healthy.substr(0, 60))},
        {"a database cut in half", place(healthy.substr(0, healthy.size() / 2))},
        {"a database cut one page short", place(healthy.substr(0, healthy.size() - 4096))},
        {"a database with a page of zeros", place(zeroedPage)},
        {"a folder in place of the file",
         [](const fs::path& file) -> std::optional<std::string> {
             fs::create_directory(file);
             return std::nullopt;
         }},
    };
    for (const BadFile& bad : badFiles) {
        SCOPED_TRACE(bad.name);
        testing::TempDir caseDir;
        testing::LogCapture caseLog;
        const fs::path file = caseDir.Path() / "wobbleroot.db";
        const fs::path aside = file.string() + ".corrupt-" + kStamp;
        const std::optional<std::string> bytes = bad.make(file);
        {
            auto store = SqliteStore::Open(file, kStamp);
            EXPECT_TRUE(store->IsPersistent());
            // key1 has a value in the healthy bytes, so the defaults 0 and "" show that nothing
            // was carried over from the bad file.
            EXPECT_EQ(store->GetInt("key1"), 0);
            EXPECT_EQ(store->GetString("key1"), "");
            store->SetInt("coins", 40);
        }
        ASSERT_TRUE(fs::exists(aside));
        if (bytes) {
            EXPECT_TRUE(HoldsBytes(aside, *bytes));
        }
        const auto warnings = caseLog.Lines("warning");
        ASSERT_EQ(warnings.size(), 1u) << caseLog.All();
        EXPECT_NE(warnings.front().find(aside.string()), std::string::npos) << warnings.front();
        EXPECT_TRUE(caseLog.Lines("error").empty()) << caseLog.All();

        // The fresh store is a proper one: it keeps its data and opens quietly from now on.
        auto reopened = SqliteStore::Open(file, kStamp);
        EXPECT_EQ(reopened->GetInt("coins"), 40);
        EXPECT_EQ(caseLog.Lines("warning").size(), 1u) << caseLog.All();
        EXPECT_FALSE(fs::exists(aside.string() + "-2"));
    }
}

// Both opens share one stamp, so the second move finds its name taken and has to go on to "-2".
TEST_F(SqliteStoreTest, SecondCorruptionNeverOverwritesTheFirstAsideFile) {
    const std::string first = RandomBytes(3000, 11);
    const std::string second = RandomBytes(4000, 12);
    WriteBytes(File(), first);
    // Opening moves the first file aside; reset() then closes the fresh store, so its file is not
    // in use when it is overwritten.
    Open().reset();
    WriteBytes(File(), second);
    auto store = Open();
    EXPECT_TRUE(store->IsPersistent());

    EXPECT_TRUE(HoldsBytes(Aside(), first));
    EXPECT_TRUE(HoldsBytes(Aside("-2"), second));
    const auto warnings = log.Lines("warning");
    ASSERT_EQ(warnings.size(), 2u) << log.All();
    EXPECT_NE(warnings[1].find(Aside("-2").string()), std::string::npos) << warnings[1];
}

TEST_F(SqliteStoreTest, JournalFilesMoveAsideWithTheirDatabase) {
    const std::string journal = RandomBytes(5000, 21);
    WriteBytes(File(), RandomBytes(3000, 20));
    WriteBytes(File().string() + "-wal", journal);
    // A name whose journal is taken counts as taken.
    WriteBytes(Aside().string() + "-wal", "someone else's");

    auto store = Open();
    EXPECT_TRUE(store->IsPersistent());
    // The journal must get the same suffix as its database, because SQLite finds a journal by
    // adding "-wal" to the database name.
    EXPECT_TRUE(HoldsBytes(Aside("-2").string() + "-wal", journal));
    EXPECT_EQ(ReadBytes(Aside().string() + "-wal"), "someone else's");
    store->SetInt("coins", 1);
    store.reset();
    EXPECT_EQ(Open()->GetInt("coins"), 1);
    EXPECT_EQ(log.Lines("warning").size(), 1u) << log.All();
}

TEST_F(SqliteStoreTest, GarbageJournalBesideAHealthyDatabaseIsIgnored) {
    // The temporary store closes at the end of this statement, so 40 is in the database file
    // before the journal is replaced. SQLite verifies a journal's header and checksums, so the
    // random bytes written next hold no valid frame.
    Open()->SetInt("coins", 40);
    WriteBytes(File().string() + "-wal", RandomBytes(9000, 31));
    auto store = Open();
    EXPECT_EQ(store->GetInt("coins"), 40);
    EXPECT_TRUE(log.Lines("warning").empty()) << log.All();
    EXPECT_FALSE(fs::exists(Aside()));
}

TEST_F(SqliteStoreTest, FolderThatCannotHoldTheFileFallsBackToMemory) {
    WriteBytes(dir.Path() / "plain-file", "x");
    // A plain file stands where a folder is needed, so creating the path fails even for a user
    // whom permissions would not stop.
    const fs::path impossible = dir.Path() / "plain-file" / "saves" / "wobbleroot.db";
    auto store = SqliteStore::Open(impossible, kStamp);
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_EQ(log.Lines("error").size(), 1u) << log.All();
    EXPECT_TRUE(log.Lines("warning").empty()) << log.All();

    store->SetInt("coins", 40);
    // The memory fallback has to roll back as well: coins goes to 0 inside the unit and must read
    // 40 afterwards.
    EXPECT_THROW(store->Transaction([&] {
        store->SetInt("coins", 0);
        throw std::runtime_error("spent");
    }),
                 std::runtime_error);
    store->Maintain();
    EXPECT_EQ(store->GetInt("coins"), 40);
    EXPECT_EQ(ReadBytes(dir.Path() / "plain-file"), "x");
}

TEST_F(SqliteStoreTest, EveryWriteOutsideATransactionIsCommittedWhenItReturns) {
    auto store = Open();
    // Opened after the store, since the reader creates no file and its queries need the kv table.
    Reader reader(File());
    store->SetInt("coins", 40);
    EXPECT_EQ(reader.Value("coins"), "40");
    store->SetString("lang", "de");
    EXPECT_EQ(reader.Value("lang"), "de");
    store->DeleteAll();
    EXPECT_EQ(reader.Value("coins"), std::nullopt);
}

TEST_F(SqliteStoreTest, NestedTransactionsCommitOnlyWhenTheOutermostEnds) {
    auto store = Open();
    Reader reader(File());
    store->Transaction([&] {
        store->SetInt("a", 1);
        store->Transaction([&] { store->SetInt("b", 2); });
        // The inner call has returned by now; had it committed by itself, b would be visible to
        // the reader here.
        EXPECT_EQ(reader.Value("a"), std::nullopt);
        EXPECT_EQ(reader.Value("b"), std::nullopt);
    });
    EXPECT_EQ(reader.Value("a"), "1");
    EXPECT_EQ(reader.Value("b"), "2");
}

TEST_F(SqliteStoreTest, JournalIsCheckpointedOnlyByMaintainAndOnClose) {
    auto store = Open();
    store->SetInt("first", 1);
    const uintmax_t before = SizeOf(File());
    // Well beyond SQLite's automatic checkpoint threshold of 1000 pages.
    for (int i = 0; i < 1500; ++i)
        store->SetString("key" + std::to_string(i), std::string(200, 'v'));
    // An unchanged database file shows that the 1500 commits triggered no checkpoint.
    EXPECT_EQ(SizeOf(File()), before);
    // Each commit appends at least one page to the journal: 1500 x 4096 = 6,144,000 bytes, above
    // the 4,096,000 asked for.
    EXPECT_GT(SizeOf(File().string() + "-wal"), 1000u * 4096u);

    store->Maintain();
    // The values alone take 200 x 1500 = 300,000 bytes, so this growth means they have reached the
    // database file.
    EXPECT_GT(SizeOf(File()), before + 200u * 1500u);
    store->SetInt("last", 2);
    store.reset();

    // The database file alone, without its journal, holds everything after the close.
    testing::TempDir copy;
    fs::copy_file(File(), copy.Path() / "alone.db");
    Reader alone(copy.Path() / "alone.db");
    EXPECT_EQ(alone.Value("last"), "2");
    // 1500 numbered keys plus first and last.
    EXPECT_EQ(alone.FirstRow("SELECT count(*) FROM kv"), "1502");
    EXPECT_EQ(alone.FirstRow("PRAGMA integrity_check"), "ok");
}

/// Makes every file of this process unable to grow beyond `bytes` while it lives.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        // By default SIGXFSZ ends the process. When it is ignored, the write fails with EFBIG
        // instead, which the store can handle as a disk error.
        previousHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        // Lowers the soft limit alone; the untouched hard limit is what lets Lift raise it again
        // without privileges.
        limit.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit() { Lift(); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // Takes effect once, so a test may lift the limit early and the destructor then does nothing.
    // The limit is restored before the handler, so no write can meet the low limit with the
    // default action back in place.
    void Lift() {
        if (lifted) return;
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, previousHandler);
        lifted = true;
    }

  private:
    rlimit saved{};
    sighandler_t previousHandler = SIG_DFL;
    bool lifted = false;
};

TEST_F(SqliteStoreTest, RefusedWritesAreLoggedOnceKeptInMemoryAndSavedLater) {
    auto store = Open();
    store->SetInt("before", 1);
    // The limit equals the journal's present size, so the next commit, which has to append, is
    // refused.
    FileSizeLimit full(SizeOf(File().string() + "-wal"));

    store->SetInt("coins", 40);
    EXPECT_EQ(store->GetInt("coins"), 40);
    EXPECT_EQ(store->UnsavedWrites(), 1u);
    const size_t errorsAfterFirst = log.Lines("error").size();
    EXPECT_EQ(errorsAfterFirst, 1u) << log.All();

    // The last pass has i = 19 and leaves coins 60, lang fr19, t1 19 and t2 -19, the values
    // expected further down.
    for (int i = 0; i < 20; ++i) {
        store->SetInt("coins", 41 + i);
        store->SetString("lang", "fr" + std::to_string(i));
        store->Transaction([&] {
            store->SetInt("t1", i);
            store->SetInt("t2", -i);
        });
        store->Maintain();
    }
    // A unit that throws while the disk refuses still takes back only its own writes.
    EXPECT_THROW(store->Transaction([&] {
        store->SetInt("coins", 0);
        store->SetInt("t1", 0);
        throw std::runtime_error("cancelled");
    }),
                 std::runtime_error);
    EXPECT_EQ(store->GetInt("coins"), 60);
    EXPECT_EQ(store->GetInt("t1"), 19);
    EXPECT_EQ(store->GetString("lang"), "fr19");
    // Counted by key, not by write: the loop wrote 80 times, but just to coins, lang, t1 and t2.
    EXPECT_EQ(store->UnsavedWrites(), 4u);
    // One line per kind of failure, not one per write.
    EXPECT_LE(log.Lines("error").size(), 2u) << log.All();

    full.Lift();
    // This write also has to carry the four waiting keys to disk; the test calls nothing else for
    // that before closing.
    store->SetInt("after", 1);
    EXPECT_EQ(store->UnsavedWrites(), 0u);
    EXPECT_EQ(log.Lines("info").size(), 1u) << log.All();
    store.reset();

    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("before"), 1);
    EXPECT_EQ(reopened->GetInt("coins"), 60);
    EXPECT_EQ(reopened->GetString("lang"), "fr19");
    EXPECT_EQ(reopened->GetInt("t1"), 19);
    EXPECT_EQ(reopened->GetInt("t2"), -19);
    EXPECT_EQ(reopened->GetInt("after"), 1);
}

TEST_F(SqliteStoreTest, DeleteAllRefusedByTheDiskIsCarriedOutLater) {
    auto store = Open();
    store->SetInt("coins", 40);
    store->SetInt("tale3", 1);
    {
        FileSizeLimit full(SizeOf(File().string() + "-wal"));
        store->DeleteAll();
        // Order matters when the waiting work is carried out: the deletion must come before this
        // write, or tale3 would vanish, and dropping the deletion would bring coins back as 40.
        store->SetInt("tale3", 1);
        EXPECT_EQ(store->GetInt("coins"), 0);
    }
    // The limit ended with the scope above. No further write follows, so Maintain by itself has to
    // save what is waiting.
    store->Maintain();
    EXPECT_EQ(store->UnsavedWrites(), 0u);
    store.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("coins"), 0);
    EXPECT_EQ(reopened->GetInt("tale3"), 1);
}

}  // namespace
}  // namespace wr
