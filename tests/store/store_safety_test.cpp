// What the database store tells apart at open: a store it may not write (another game's lock,
// a read-only file, folder or journal), one it cannot read, one that is not ours, an older
// store of ours; and a file lost while the game runs.

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/store/SqliteStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace wr {
namespace {

constexpr const char* kStamp = "20261225-070000";
/// The account a root test run gives its player: file permissions bind it as they bind a user.
constexpr uid_t kNobody = 65534;

uid_t PlayerId() {
    return geteuid() == 0 ? kNobody : geteuid();
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Runs `body` in a child process that plays as PlayerId() and returns what it returned: as
/// root, file permissions would not apply.
std::string AsPlayer(const std::function<std::string()>& body) {
    // The answer comes back through a pipe because the child's memory, and with it a failed
    // EXPECT, never reaches the parent; bodies therefore return text for the caller to check.
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        // Groups go first and the user id last, because a process that has given up root may no
        // longer change its groups.
        const bool dropped = geteuid() != 0 || (setgroups(0, nullptr) == 0 &&
                                                setresgid(kNobody, kNobody, kNobody) == 0 &&
                                                setresuid(kNobody, kNobody, kNobody) == 0);
        const std::string answer = dropped ? body() : "cannot drop root";
        [[maybe_unused]] const ssize_t written = write(pipeEnds[1], answer.data(), answer.size());
        // Skips exit handlers, static destructors and the stdio buffers copied from the parent; a
        // plain return would run the remaining tests a second time.
        _exit(0);
    }
    // The parent's own copy of the write end must go, or the read loop would never see end of
    // file.
    close(pipeEnds[1]);
    std::string answer;
    char buffer[512];
    // Reading comes before waitpid, since a child blocked on a full pipe would never exit.
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    // Reaps the child; its status is not needed, as a crash before the write gives an empty answer
    // that fails the caller's comparison.
    waitpid(child, &status, 0);
    return answer;
}

/// The store's problem, its detail and what it holds, as one line.
std::string Describe(SqliteStore& store) {
    const SaveProblem problem = store.Problem();
    return "kind " + std::to_string(static_cast<int>(problem.kind)) + ", coins " +
           std::to_string(store.GetInt("coins")) + ", " + problem.detail;
}

// Builds the line Describe gives, so one EXPECT_EQ covers kind, coins and detail together; the two
// formats must stay identical.
std::string Expect(SaveProblem::Kind kind, int coins, const std::string& detail) {
    return "kind " + std::to_string(static_cast<int>(kind)) + ", coins " + std::to_string(coins) +
           ", " + detail;
}

/// Runs `sql` on a plain connection to `file`.
void Sql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
    sqlite3_close(db);
}

/// The first column of the first row of `sql` on a plain connection to `file`.
std::string FirstValue(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // Read-only, so looking neither creates nor alters the file. If opening or preparing fails
    // there is no row to step to, and the answer is empty.
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    std::string value;
    if (sqlite3_step(statement) == SQLITE_ROW)
        value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

bool AnythingAside(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    return false;
}

/// A data folder of its own with a healthy store holding 40 candies.
struct DataFolder {
    // The store from Open is a temporary, closed at the end of its statement, so tests find the
    // file unlocked. Folder and file belong to the account running the tests until GiveToPlayer
    // hands each over.
    DataFolder() {
        fs::create_directories(Path());
        SqliteStore::Open(File(), kStamp)->SetInt("coins", 40);
    }
    fs::path Path() const { return dir.Path() / "data"; }
    fs::path File() const { return Path() / "wobbleroot.db"; }
    std::string Journal(const char* suffix) const { return File().string() + suffix; }
    void GiveToPlayer(const fs::path& path) const {
        ASSERT_EQ(chown(path.c_str(), PlayerId(), PlayerId()), 0);
    }

    testing::TempDir dir;
};

TEST(StoreSafety, ASecondGameOnTheSameProgressReadsItAndNeverWritesIt) {
    testing::LogCapture log;
    DataFolder folder;
    auto first = SqliteStore::Open(folder.File(), kStamp);
    first->SetInt("coins", 10);
    {
        auto second = SqliteStore::Open(folder.File(), kStamp);
        EXPECT_EQ(Describe(*second),
                  Expect(SaveProblem::Kind::InUse, 10,
                         folder.File().string() + ": another game is using this progress"));
        second->SetInt("coins", 20);
        second->SetInt("energy", 4);
        EXPECT_EQ(second->GetInt("coins"), 20);  // its session goes on in memory
    }
    first->SetInt("coins", 30);
    // Must be closed before the next open, which would otherwise report InUse instead of None.
    first.reset();
    // The second game wrote nothing: the first one's total stands, and the lock went with it.
    auto after = SqliteStore::Open(folder.File(), kStamp);
    EXPECT_EQ(Describe(*after), Expect(SaveProblem::Kind::None, 30, ""));
    EXPECT_EQ(after->GetInt("energy"), 0);
}

TEST(StoreSafety, AStoreThatCannotBeWrittenIsPlayedFromWhatItHoldsAndNeverMovedAside) {
    struct Case {
        const char* name;
        std::function<void(const DataFolder&)> arrange;
        SaveProblem::Kind kind;
        int coins;
        /// The problem's detail after the file's name.
        std::function<std::string(const DataFolder&)> detail;
    };
    // In a root run, what a case does not pass to GiveToPlayer stays root's, so the first case
    // needs no arranging. The next two hand over just enough to leave the obstacle they name.
    const Case cases[] = {
        {"a read-only folder", [](const DataFolder&) {}, SaveProblem::Kind::ReadOnly, 40,
         [](const DataFolder& f) {
             return "its folder " + f.Path().string() + " cannot be written";
         }},
        {"a read-only file",
         [](const DataFolder& f) {
             f.GiveToPlayer(f.Path());
             chmod(f.File().c_str(), 0444);
         },
         SaveProblem::Kind::ReadOnly, 40,
         [](const DataFolder&) { return std::string("the file is read-only"); }},
        {"a journal owned by someone else",
         [](const DataFolder& f) {
             f.GiveToPlayer(f.Path());
             f.GiveToPlayer(f.File());
             // Created empty and closed at once, after the hand-over, so both journals stay with
             // the account running the tests. The expected detail names only -shm.
             std::ofstream(f.Journal("-wal"));
             std::ofstream(f.Journal("-shm"));
         },
         SaveProblem::Kind::ReadOnly, 40,
         [](const DataFolder& f) {
             return "its journal " + f.Journal("-shm") + " cannot be written";
         }},
        // Nothing can be read: an empty session, and the file is left for the player to mend.
        {"an unreadable file", [](const DataFolder& f) { chmod(f.File().c_str(), 0); },
         SaveProblem::Kind::Unusable, 0,
         [](const DataFolder&) { return std::string("opening: unable to open database file"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DataFolder folder;
        c.arrange(folder);
        const std::string before = ReadBytes(folder.File());
        // Opens the store twice: 99 goes through the first, and the second shows what reached the
        // file, such as the old 40. The first must be closed in between, or the second would find
        // it in use.
        const std::string seen = AsPlayer([&] {
            auto store = SqliteStore::Open(folder.File(), kStamp);
            store->SetInt("coins", 99);
            store.reset();
            return Describe(*SqliteStore::Open(folder.File(), kStamp));
        });
        EXPECT_EQ(seen, Expect(c.kind, c.coins, folder.File().string() + ": " + c.detail(folder)));
        EXPECT_EQ(ReadBytes(folder.File()), before);
        EXPECT_FALSE(AnythingAside(folder.Path()));
    }
}

TEST(StoreSafety, AFullDiskAtOpenIsPlayedFromWhatTheStoreHolds) {
    const DataFolder folder;
    folder.GiveToPlayer(folder.Path());
    folder.GiveToPlayer(folder.File());
    const std::string before = ReadBytes(folder.File());
    const std::string seen = AsPlayer([&] {
        // Nothing more fits: the journal cannot grow past 0 bytes.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit full{0, 0};
        // Past the limit a write raises SIGXFSZ, which kills the process by default; ignored, it
        // lets the write fail with an error SQLite can report. The limit covers regular files in
        // this child alone, so the answer still gets through the pipe.
        setrlimit(RLIMIT_FSIZE, &full);
        return Describe(*SqliteStore::Open(folder.File(), kStamp));
    });
    // With position 0, rfind can match only at the very start, so this tests for the prefix with
    // kind and coins. The wording that follows "reading: " is left open.
    EXPECT_EQ(seen.rfind(Expect(SaveProblem::Kind::Refused, 40, ""), 0), 0u) << seen;
    EXPECT_NE(seen.find(folder.File().string() + ": reading: "), std::string::npos) << seen;
    EXPECT_EQ(ReadBytes(folder.File()), before);
    EXPECT_FALSE(AnythingAside(folder.Path()));
}

TEST(StoreSafety, AFileDeletedDuringPlayIsNoticedAtTheNextWrite) {
    testing::LogCapture log;
    const DataFolder folder;
    auto store = SqliteStore::Open(folder.File(), kStamp);
    // The open store keeps its handle on the deleted file, and the check below finds no problem
    // until something is written.
    fs::remove_all(folder.Path());
    EXPECT_FALSE(store->Problem());
    store->SetInt("coins", 41);
    // A second write after the loss still changes the value in memory, and the single error line
    // expected below shows that the loss is logged once, not per write.
    store->SetInt("coins", 42);
    EXPECT_EQ(Describe(*store),
              Expect(SaveProblem::Kind::Lost, 42,
                     folder.File().string() + ": the file was deleted or replaced"));
    ASSERT_EQ(log.Lines("error").size(), 1u) << log.All();
    EXPECT_NE(log.Lines("error").front().find(folder.File().string()), std::string::npos);
}

TEST(StoreSafety, AFileThatIsNotOursIsMovedAsideByteForByteBeforeAnythingIsWritten) {
    struct Case {
        const char* name;
        const char* sql;
        const char* reason;
    };
    // Each sql makes a valid database, so only its tables or its application id can give it away.
    // Reasons list the tables by name: extra comes before kv although kv is created first.
    const Case cases[] = {
        {"another program's database",
         "CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT);"
         "INSERT INTO notes(body) VALUES('milk')",
         "not a store of this game (it holds notes)"},
        {"a kv table of another shape",
         "CREATE TABLE kv(k TEXT, v TEXT); INSERT INTO kv VALUES('coins', 'x')",
         "not a store of this game (it holds kv)"},
        {"our table beside others",
         "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
         "CREATE TABLE extra(a)",
         "not a store of this game (it holds extra, kv)"},
        {"another application's mark",
         "PRAGMA application_id=1234; CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value) "
         "WITHOUT ROWID",
         "not a store of this game (application id 1234)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir dir;
        testing::LogCapture log;
        const fs::path file = dir.Path() / "wobbleroot.db";
        Sql(file, c.sql);
        const std::string original = ReadBytes(file);
        {
            // A new store takes the foreign file's place at the same path, so there is no problem
            // to report and 5 can be saved. The block closes it before the files are inspected.
            auto store = SqliteStore::Open(file, kStamp);
            EXPECT_FALSE(store->Problem());
            store->SetInt("coins", 5);
        }
        const fs::path aside = file.string() + ".corrupt-" + kStamp;
        EXPECT_EQ(ReadBytes(aside), original);  // not even switched to another journal
        EXPECT_FALSE(fs::exists(aside.string() + "-wal"));
        EXPECT_FALSE(fs::exists(aside.string() + "-shm"));
        ASSERT_EQ(log.Lines("warning").size(), 1u) << log.All();
        EXPECT_NE(log.Lines("warning").front().find(c.reason), std::string::npos) << log.All();
        EXPECT_EQ(SqliteStore::Open(file, kStamp)->GetInt("coins"), 5);
    }
}

TEST(StoreSafety, AnOlderUnmarkedStoreOfOursIsAdoptedAndMarked) {
    testing::TempDir dir;
    testing::LogCapture log;
    const fs::path file = dir.Path() / "wobbleroot.db";
    Sql(file,
        "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
        "INSERT INTO kv VALUES('coins', 40), ('started', 1)");
    // The temporary store is closed at the end of this statement, before FirstValue reads the
    // marks that Open left.
    EXPECT_EQ(SqliteStore::Open(file, kStamp)->GetInt("coins"), 40);
    EXPECT_EQ(FirstValue(file, "PRAGMA application_id"),
              std::to_string(SqliteStore::kApplicationId));
    EXPECT_EQ(FirstValue(file, "PRAGMA user_version"), std::to_string(SqliteStore::kFormat));
    EXPECT_FALSE(AnythingAside(dir.Path()));
    EXPECT_TRUE(log.Lines("warning").empty()) << log.All();
}

TEST(StoreSafety, NumbersThatAreNotThirtyTwoBitIntegersAreKeptAsTheirText) {
    testing::TempDir dir;
    const fs::path file = dir.Path() / "wobbleroot.db";
    // Opened once to create the kv table; the rows go in over a plain connection, because SetInt
    // could not write 5000000000 or 2.5.
    SqliteStore::Open(file, kStamp).reset();
    Sql(file,
        "INSERT INTO kv VALUES('big', 5000000000), ('inf', 9e999), ('half', 2.5), "
        "('whole', 7.0), ('low', -2147483648)");
    auto store = SqliteStore::Open(file, kStamp);
    // 5000000000 - 4294967296 = 705032704 is what the low 32 bits alone would give. Out of range,
    // the number reads as 0 and stays available as text.
    EXPECT_EQ(store->GetInt("big"), 0);  // once cut to 705032704
    EXPECT_EQ(store->GetString("big"), "5000000000");
    EXPECT_EQ(store->GetInt("inf"), 0);  // once -1
    EXPECT_EQ(store->GetString("inf"), "Inf");
    EXPECT_EQ(store->GetString("half"), "2.5");
    // A real number with no fraction reads as an integer: 7.0 gives 7.
    EXPECT_EQ(store->GetInt("whole"), 7);
    EXPECT_EQ(store->GetInt("low"), INT32_MIN);
}

}  // namespace
}  // namespace wr
