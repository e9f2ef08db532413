/*
 * Runs the game's executable as a child process and judges it by its exit code, its printed text
 * and the event log it leaves. One run is offline but is given the addresses of a live local
 * server, which counts whatever reaches it. The other is given a link of a foreign scheme and must
 * end with the code for wrong usage.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/FieldCodec.h"
#include "support/HttpsTestServer.h"
#include "support/TempDir.h"

namespace wr {
namespace {

/// Runs the game's executable with `arguments` (and the environment settings before them),
/// returning its exit code and putting what it printed into `output`.
int RunGame(const std::string& environment, const std::string& arguments, std::string& output) {
    // Errors are merged into the same pipe, so a failed check can print all the game said.
    const std::string command = environment + " '" WR_GAME_EXE "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    return WEXITSTATUS(pclose(pipe));
}

TEST(OfflineRun, LogsTheLoginAndTheActivationAndAsksNoServerAnything) {
    testing::TestCertificate identity;
    testing::HttpsTestServer server(identity);
    // The handler runs on the server's own threads, so the count is atomic.
    std::atomic<int> requests{0};
    // This handler comes before route matching, so a request to an unexpected path is counted as
    // well.
    server.server.set_pre_routing_handler([&](const httplib::Request&, httplib::Response& res) {
        ++requests;
        res.set_content("{}", "application/json");
        return httplib::Server::HandlerResponse::Handled;
    });
    server.Start();
    // Fresh folders keep events of earlier runs out of the log that is compared in full below.
    testing::TempDir data, state;
    std::string output;
    const int code = RunGame("XDG_STATE_HOME='" + state.Path().string() + "'",
                             "--headless --seconds 15 --offline --data-dir '" +
                                 data.Path().string() + "' --remote-config " +
                                 server.Url("/config") + " --collector " + server.Url("") +
                                 " --ca-file '" + identity.cert.string() + "' wobbleroot://tale/2",
                             output);
    ASSERT_EQ(code, 0) << output;
    std::vector<std::string> events;
    std::ifstream log(state.Path() / "wobbleroot" / "events.jsonl");
    for (std::string line; std::getline(log, line);)
        events.push_back(Json::parse(line)["event"].get<std::string>());
    EXPECT_EQ(events, (std::vector<std::string>{"activate_app", "login"})) << output;
    EXPECT_EQ(requests, 0) << "offline: not even to the addresses given";
    EXPECT_NE(output.find("deep link: wobbleroot://tale/2"), std::string::npos) << output;
}

TEST(OfflineRun, AnAddressOfAnotherSchemeIsAUsageError) {
    std::string output;
    EXPECT_EQ(RunGame("", "--headless --seconds 0.1 https://example.com/", output), 2) << output;
}

}  // namespace
}  // namespace wr
