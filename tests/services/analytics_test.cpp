/*
 * Checks the two places an analytics event goes: a rotating file of JSON lines and batches posted
 * over HTTPS to a collector. The EventLog cases need just a temporary folder. The collector cases
 * run a local server whose handler stores each batch, or refuses it while down is set, and Run
 * moves the clock, the client and the analytics forward together until a condition holds. The
 * handler works alongside the test, so the tests lock the mutex before they read what it stored.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/FieldCodec.h"
#include "platform/net/HttpClient.h"
#include "platform/services/Analytics.h"
#include "platform/services/EventLog.h"
#include "platform/services/OtlpExporter.h"
#include "support/HttpsTestServer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace wr {
namespace {

// A file that cannot be opened gives an empty list, so a missing log shows up as a wrong size or
// missing line in the caller.
std::vector<Json> ReadLines(const std::filesystem::path& file) {
    std::vector<Json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    return lines;
}

TEST(EventLogTest, WritesJsonLinesAndKeepsThreeFilesWhenItRotates) {
    testing::TempDir dir;
    EventLog log(dir.Path() / "state", 100);
    for (int i = 0; i < 10; ++i)
        log.Append(R"({"n": )" + std::to_string(i) + "}" + std::string(30, ' '));
    // Each line is 40 bytes: two fit in a file of 100.
    EXPECT_EQ(ReadLines(dir.Path() / "state" / "events.jsonl").size(), 2u);
    EXPECT_EQ(ReadLines(dir.Path() / "state" / "events.1.jsonl").size(), 2u);
    EXPECT_EQ(ReadLines(dir.Path() / "state" / "events.2.jsonl").size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "state" / "events.3.jsonl"));
    EXPECT_EQ(ReadLines(log.current()).back()["n"], 9);
    EXPECT_EQ(ReadLines(dir.Path() / "state" / "events.2.jsonl").front()["n"], 4)
        << "the oldest went";
}

TEST(EventLogTest, AFolderThatCannotBeMadeIsLoggedOnce) {
    testing::TempDir dir;
    // A plain file stands where the parent folder would have to be, so creating "state" below it
    // must fail. The temporary stream closes at the end of the statement.
    std::ofstream(dir.Path() / "file") << "x";
    testing::LogCapture capture;
    EventLog log(dir.Path() / "file" / "state");
    log.Append("{}");
    log.Append("{}");
    EXPECT_EQ(capture.Lines("error").size(), 1u);
}

/// A stand-in OpenTelemetry collector on 127.0.0.1: it keeps every batch posted to /v1/logs,
/// or answers 503 while `down`.
class CollectorTest : public ::testing::Test {
  protected:
    CollectorTest() {
        server.server.Post("/v1/logs", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            if (down) {
                res.status = 503;
                return;
            }
            contentTypes.push_back(req.get_header_value("Content-Type"));
            batches.push_back(Json::parse(req.body));
            res.set_content("{}", "application/json");
        });
        server.Start();
    }

    /// Runs frames (1/60 s of virtual real time each) until `done` or 30 s of wall time.
    template <class Done>
    void Run(Analytics& analytics, Done done) {
        // The limit is on wall time because virtual time runs on even if the server never answers.
        // Reaching it ends the loop without a failure, so callers must check the result
        // themselves.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < until) {
            clock.Advance(1.0 / 60);
            client.Advance(0, 1.0 / 60);
            analytics.Advance(0, 1.0 / 60);
            // Gives the network real time to work between the virtual frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    /// The names of every event received, in order.
    std::vector<std::string> Received() {
        std::lock_guard lock(mutex);
        std::vector<std::string> names;
        for (const Json& b : batches)
            for (const Json& r : b["resourceLogs"][0]["scopeLogs"][0]["logRecords"])
                names.push_back(r["body"]["stringValue"]);
        return names;
    }
    // Adds up the dropped-event counts that the batches carry as their first scope attribute.
    // OTLP's JSON form writes 64-bit integers as text, hence the stoll.
    int64_t DroppedReported() {
        std::lock_guard lock(mutex);
        int64_t total = 0;
        for (const Json& b : batches)
            total += std::stoll(
                b["resourceLogs"][0]["scopeLogs"][0]["scope"]["attributes"][0]["value"]["intValue"]
                    .get<std::string>());
        return total;
    }

    // The server and the client are both built from the certificate, and members are built in the
    // order they are declared, so it has to come first.
    testing::TestCertificate identity;
    testing::HttpsTestServer server{identity};
    HttpClient client{{identity.cert.string()}};
    VirtualClock clock;
    testing::TempDir dir;
    std::mutex mutex;
    bool down = false;
    std::vector<Json> batches;
    std::vector<std::string> contentTypes;
};

TEST_F(CollectorTest, ReceivesEachEventOnceAsAnOtlpLogRecordAndTheLogHasItToo) {
    Analytics analytics(clock, dir.Path(), &client, server.Url("/"));
    analytics.LogEvent("login");
    analytics.LogEvent("start_rewarded", {{"content", "skip"}});
    // Received grows as soon as the server stores a batch, but the queue empties only once the
    // exporter has handled the answer, so both are awaited.
    Run(analytics, [&] { return Received().size() == 2 && analytics.exporter()->queued() == 0; });
    ASSERT_EQ(Received(), (std::vector<std::string>{"login", "start_rewarded"}));
    // Taken only after the last call to Received, which locks the same non-recursive mutex itself.
    std::lock_guard lock(mutex);
    EXPECT_EQ(contentTypes.front(), "application/json");
    const Json& resourceLogs = batches.front()["resourceLogs"][0];
    EXPECT_EQ(resourceLogs["resource"]["attributes"][0]["key"], "service.name");
    EXPECT_EQ(resourceLogs["resource"]["attributes"][0]["value"]["stringValue"], "wobbleroot");
    // The last record of the first batch, which relies on both events travelling together; they
    // were logged before the first frame ran.
    const Json& record = resourceLogs["scopeLogs"][0]["logRecords"].back();
    EXPECT_EQ(record["severityText"], "INFO");
    EXPECT_FALSE(record["timeUnixNano"].get<std::string>().empty());
    EXPECT_EQ(record["attributes"][1]["key"], "content");
    EXPECT_EQ(record["attributes"][1]["value"]["stringValue"], "skip");
    const auto lines = ReadLines(analytics.log().current());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["event"], "start_rewarded");
    EXPECT_EQ(lines[1]["attributes"]["content"], "skip");
}

TEST_F(CollectorTest, ACollectorThatIsDownLosesNothingUpToTheBound) {
    down = true;
    Analytics analytics(clock, "", &client, server.Url(""));
    for (int i = 0; i < 1200; ++i) analytics.LogEvent("e" + std::to_string(i));
    Run(analytics, [&] { return clock.RealSeconds() > 20; });  // tries with back-off meanwhile
    // A batch answered with 503 has to stay queued, so none of the events may have left yet.
    EXPECT_EQ(analytics.exporter()->queued(), 1200u);
    {
        std::lock_guard lock(mutex);
        down = false;
    }
    Run(analytics, [&] { return analytics.exporter()->queued() == 0; });
    const auto names = Received();
    ASSERT_EQ(names.size(), 1200u);
    // Comparing by position shows that the retries neither repeated an event nor changed the
    // order.
    for (int i = 0; i < 1200; ++i) ASSERT_EQ(names[i], "e" + std::to_string(i));
    EXPECT_EQ(DroppedReported(), 0);
}

// With 25 events too many, e0 to e24 are discarded and e25 becomes the oldest. The count travels
// with a batch and goes back to 0 once it has been delivered.
TEST_F(CollectorTest, BeyondTheBoundTheOldestGoAndTheNextBatchCountsThem) {
    down = true;
    Analytics analytics(clock, "", &client, server.Url(""));
    const size_t total = OtlpExporter::kQueueBound + 25;
    for (size_t i = 0; i < total; ++i) analytics.LogEvent("e" + std::to_string(i));
    EXPECT_EQ(analytics.exporter()->queued(), OtlpExporter::kQueueBound);
    EXPECT_EQ(analytics.exporter()->dropped(), 25u);
    {
        std::lock_guard lock(mutex);
        down = false;
    }
    Run(analytics, [&] { return analytics.exporter()->queued() == 0; });
    const auto names = Received();
    ASSERT_EQ(names.size(), OtlpExporter::kQueueBound);
    EXPECT_EQ(names.front(), "e25");
    EXPECT_EQ(DroppedReported(), 25);
    EXPECT_EQ(analytics.exporter()->dropped(), 0u);
}

// No frame is run here, so the event can leave only through Flush, and it must have arrived by the
// time Flush returns.
TEST_F(CollectorTest, FlushSendsWhatIsLeftAtQuitting) {
    Analytics analytics(clock, "", &client, server.Url(""));
    analytics.LogEvent("activate_app");
    analytics.Flush(std::chrono::milliseconds(1000));
    EXPECT_EQ(Received(), (std::vector<std::string>{"activate_app"}));
}

}  // namespace
}  // namespace wr
