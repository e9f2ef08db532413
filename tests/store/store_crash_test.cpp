// Kills a writer process at random moments, hundreds of times over the same store, and checks
// after each kill that every acknowledged write survived, that every transaction is all or
// nothing and that the store opens cleanly, never moved aside.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/store/SqliteStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

// Starts the writer program with its stdout on a pipe, waits for a randomly chosen moment, kills
// it and parses its lines into a WriterRun of single writes and transactions. The test then opens
// the same file itself, compares it with that run and adds what must now last to a list that later
// rounds check again. Key names and values are recomputed here from the indexes, so they must stay
// in step with the writer's formulas. A counter carried from round to round ties the transactions
// into one sequence.
extern char** environ;

namespace fs = std::filesystem;

namespace wr {
namespace {

constexpr int kRounds = 200;
// Fixes the writer seeds and kill delays, not the scheduling, so a rerun follows a similar plan
// but may kill at another write.
constexpr unsigned kSeed = 20261223;

struct Single {
    std::string key;
    bool isInt;
    int index;
};

// Its keys are prefix plus 0 to keys - 1, and each holds counter. A unit whose start line arrived
// without its end line stays unacknowledged.
struct Unit {
    std::string prefix;
    int keys;
    int32_t counter;
    bool acknowledged;
};

struct WriterRun {
    bool opened = false;
    std::vector<Single> singles;
    std::vector<Unit> units;
    int signal = 0;
    int exitCode = -1;
};

class Writer {
  public:
    Writer(const fs::path& file, int round, unsigned seed, const fs::path& errors) {
        int fds[2] = {-1, -1};
        // Close-on-exec keeps both original descriptors out of the writer; the copy made by dup2
        // as its stdout stays open.
        EXPECT_EQ(pipe2(fds, O_CLOEXEC), 0);
        readEnd = fds[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0644);
        const std::string fileArg = file.string();
        const std::string roundArg = std::to_string(round);
        const std::string seedArg = std::to_string(seed);
        char* argv[] = {const_cast<char*>(WR_STORE_CRASH_WRITER),
                        const_cast<char*>(fileArg.c_str()), const_cast<char*>(roundArg.c_str()),
                        const_cast<char*>(seedArg.c_str()), nullptr};
        if (posix_spawn(&pid, WR_STORE_CRASH_WRITER, &actions, nullptr, argv, environ) != 0) {
            pid = -1;
            ADD_FAILURE() << "cannot start " << WR_STORE_CRASH_WRITER;
        }
        posix_spawn_file_actions_destroy(&actions);
        // Without this the parent would hold a write end itself, and reading after the kill would
        // block instead of reaching end of file.
        close(fds[1]);
    }
    // Matters when a failed assertion leaves the round before Kill; after Kill pid is -1 and only
    // the pipe is closed.
    ~Writer() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (readEnd >= 0) close(readEnd);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    /// Reads what arrives until `deadline`; returns false at end of output.
    bool ReadUntil(std::chrono::steady_clock::time_point deadline) {
        for (;;) {
            const auto left = deadline - std::chrono::steady_clock::now();
            if (left <= std::chrono::nanoseconds(0)) return true;
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
            // The nanosecond part must stay below one second: 1,500,000,000 splits into 1 s and
            // 500,000,000 ns.
            timespec wait{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
            pollfd poll{readEnd, POLLIN, 0};
            // ppoll takes nanoseconds, where poll could not express the microsecond delays. A
            // timeout or an interruption goes back to the deadline check.
            if (ppoll(&poll, 1, &wait, nullptr) <= 0) continue;
            if (!ReadSome()) return false;
        }
    }
    bool Opened() const { return output.find("open\n") != std::string::npos; }
    /// The writer confirmed a single write or a whole unit.
    bool Writing() const {
        return output.find("\nS ") != std::string::npos || output.find("\nT ") != std::string::npos;
    }

    /// Kills the writer and collects everything it acknowledged.
    WriterRun Kill() {
        WriterRun run;
        // Never signal a pid we do not own: kill(-1, ...) would reach every process.
        if (pid <= 0) return run;
        // Kill first, then drain: acknowledgements already in the pipe outlive the writer, and its
        // death gives the loop an end of file to stop at.
        kill(pid, SIGKILL);
        while (ReadSome()) {
        }
        int status = 0;
        waitpid(pid, &status, 0);
        // The pid has been reaped and may be reused, so the destructor must not signal it.
        pid = -1;
        if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
        if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
        Parse(run);
        return run;
    }

  private:
    bool ReadSome() {
        char buffer[4096];
        const ssize_t got = read(readEnd, buffer, sizeof(buffer));
        if (got <= 0) return false;
        output.append(buffer, static_cast<size_t>(got));
        return true;
    }

    void Parse(WriterRun& run) const {
        std::istringstream lines(output);
        // Lines arrive whole, since the writer sends each with one short write, which a pipe does
        // not split.
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string tag;
            words >> tag;
            if (tag == "open") {
                run.opened = true;
            } else if (tag == "S") {
                int index = 0;
                std::string kind;
                words >> index >> kind;
                run.singles.push_back({"_s" + std::to_string(index), kind == "int", index});
            } else if (tag == "B") {
                int index = 0;
                Unit unit{};
                words >> index >> unit.keys >> unit.counter;
                unit.prefix = "_t" + std::to_string(index) + "_";
                run.units.push_back(unit);
            } else if (tag == "T") {
                ASSERT_FALSE(run.units.empty());
                // Transactions do not overlap, so an end line belongs to the latest start line and
                // its index is not needed.
                run.units.back().acknowledged = true;
            }
        }
    }

    pid_t pid = -1;
    int readEnd = -1;
    std::string output;
};

// Returns "ok" for a sound database, otherwise the first problem SQLite reports, or "cannot open"
// when no answer could be had.
std::string IntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

/// What must be in the store from now on: acknowledged single writes and committed units.
struct Expected {
    std::string key;
    bool isInt;
    int32_t number;
    std::string text;
};

void CheckExpected(Store& store, const std::vector<Expected>& expected) {
    for (const Expected& e : expected) {
        if (e.isInt) {
            ASSERT_EQ(store.GetInt(e.key), e.number) << e.key;
        } else {
            ASSERT_EQ(store.GetString(e.key), e.text) << e.key;
        }
    }
}

TEST(StoreCrashTest, KilledWriterNeverLosesAcknowledgedWritesOrCorruptsTheStore) {
    testing::TempDir dir;
    const fs::path file = dir.Path() / "saves" / "wobbleroot.db";
    const fs::path errors = dir.Path() / "writer.log";
    std::mt19937 random(kSeed);
    std::vector<Expected> expected;
    int32_t counter = 0;
    int acknowledged = 0;

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round) + ", seed " + std::to_string(kSeed));
        Writer writer(file, round, random(), errors);
        const auto start = std::chrono::steady_clock::now();
        // About one round in five is killed within roughly 40 ms of the start; the others up to
        // about 12 ms after the first acknowledgement is seen.
        if (random() % 5 == 0) {
            // Somewhere inside start-up: opening, the quick check, the first checkpoint.
            writer.ReadUntil(start + std::chrono::microseconds(random() % 40000));
        } else {
            const auto limit = start + std::chrono::seconds(20);
            // Among the writes: a loaded machine can take longer than the kill delay to open.
            while (
                !writer.Writing() && std::chrono::steady_clock::now() < limit &&
                writer.ReadUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(1))) {
            }
            ASSERT_TRUE(writer.Opened()) << "the writer never opened its store";
            ASSERT_TRUE(writer.Writing()) << "the writer never wrote";
            writer.ReadUntil(std::chrono::steady_clock::now() +
                             std::chrono::microseconds(random() % 12000));
        }
        const WriterRun run = writer.Kill();
        // A writer that exits by itself, for example with 3 when its store is not persistent,
        // would make the round prove nothing.
        ASSERT_EQ(run.signal, SIGKILL) << "writer ended by itself with " << run.exitCode;

        testing::LogCapture log;
        {
            auto store = SqliteStore::Open(file, "crash");
            ASSERT_TRUE(store->IsPersistent());
            ASSERT_TRUE(log.Lines("warning").empty()) << log.All();
            ASSERT_TRUE(log.Lines("error").empty()) << log.All();

            const std::string roundKey = "r" + std::to_string(round);
            for (const Single& single : run.singles) {
                // Same formulas as the writer: index 4 gives 4 x 7 + 1 = 29, index 3 gives the
                // text v3 with a two-byte UTF-8 letter. The + 1 keeps index 0 from storing 0,
                // which is also what a missing key returns.
                Expected e{roundKey + single.key, single.isInt, single.index * 7 + 1,
                           "v" + std::to_string(single.index) + " \xC3\xBC"};
                expected.push_back(e);
                ++acknowledged;
            }
            for (const Unit& unit : run.units) {
                int present = 0;
                for (int j = 0; j < unit.keys; ++j) {
                    const int32_t value = store->GetInt(roundKey + unit.prefix + std::to_string(j));
                    // Counters start at 1, so 0 means that the key is missing.
                    if (value != 0) {
                        ASSERT_EQ(value, unit.counter);
                        ++present;
                    }
                }
                // The kill may fall between the commit and its acknowledgement, so an
                // unacknowledged unit may be wholly there or wholly absent, but not in part.
                ASSERT_TRUE(present == 0 || present == unit.keys)
                    << present << " of " << unit.keys << " keys of unit " << unit.prefix;
                if (unit.acknowledged) {
                    ASSERT_EQ(present, unit.keys) << "acknowledged unit " << unit.prefix << " lost";
                    ++acknowledged;
                }
                if (present == unit.keys) {
                    // Units run one after the other, so each one follows the previous count.
                    ASSERT_EQ(unit.counter, counter + 1);
                    counter = unit.counter;
                    for (int j = 0; j < unit.keys; ++j) {
                        expected.push_back(
                            {roundKey + unit.prefix + std::to_string(j), true, unit.counter, ""});
                    }
                }
            }
            // The writer raises the counter in the same transaction as the unit's keys, so it must
            // match the last unit found whole.
            ASSERT_EQ(store->GetInt("counter"), counter);
            // Covers earlier rounds too, so a later kill or recovery that loses old data is
            // noticed.
            CheckExpected(*store, expected);
        }
        for (const auto& entry : fs::directory_iterator(file.parent_path())) {
            ASSERT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos)
                << entry.path();
        }
        ASSERT_EQ(IntegrityCheck(file), "ok");
    }

    auto store = SqliteStore::Open(file, "crash");
    CheckExpected(*store, expected);
    // The kills must have landed among writes, not only during start-up.
    EXPECT_GT(acknowledged, kRounds);
}

}  // namespace
}  // namespace wr
