// "wobbleroot play --remote-config URL": the level loads after the game's one fetch and plays
// with the fetched A/B switches, each adding 2 to its pop allowance.
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <sstream>

#include "devtools/LevelCommands.h"
#include "devtools/LevelFixtures.h"
#include "support/HttpsTestServer.h"
#include "support/LogCapture.h"

namespace wr {
namespace {

// One served document and its effect. The allowance is 1 plus 2 for each switch that is on, so
// "both" gives 1 + 2 + 2 = 5. In "bad_value" the text "yes" is refused with a warning and ab2 is
// false, which leaves 1.
struct SwitchCase {
    const char* name;
    const char* document;
    int allowance;  ///< monster_drop's is 1
    int warnings;   ///< lines naming a refused key
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures, in
// place of the struct's raw bytes.
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayRemoteConfig : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(PlayRemoteConfig, TheLevelWaitsForTheFetchAndPlaysWithItsSwitches) {
    const SwitchCase& c = GetParam();
    testing::TestCertificate identity;
    testing::HttpsTestServer server{identity};
    // Atomic because the handler runs on the server's side while the test reads the count from its
    // own thread.
    std::atomic<int> asked{0};
    server.server.Get("/config", [&](const httplib::Request&, httplib::Response& res) {
        ++asked;
        res.set_content(c.document, "application/json");
    });
    server.Start();

    test::EnsureLevelTypes();
    std::vector<std::string> words{"wobbleroot",
                                   "play",
                                   "--taps",
                                   test::FixtureSolution("monster_drop").string(),
                                   "--json",
                                   "--remote-config",
                                   server.Url("/config"),
                                   "--ca-file",
                                   identity.cert.string()};
    // Holds pointers into the strings of words, so words must not change until parsing is done.
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    CLI::App app{"wobbleroot"};
    LevelCommands commands(app);
    ASSERT_NO_THROW(app.parse(static_cast<int>(argv.size()), argv.data()));
    std::ostringstream out, err;
    testing::LogCapture log;
    ASSERT_EQ(commands.Run(out, err), 0) << err.str();

    // With --json the output has to be one JSON value and nothing else; anything extra would make
    // the parse throw.
    const Json line = Json::parse(out.str());
    EXPECT_EQ(asked, 1) << "one fetch";
    EXPECT_EQ(line["outcome"], "won");
    EXPECT_EQ(line["allowance"], c.allowance);
    int named = 0;
    for (const std::string& warning : log.Lines("warning"))
        named += warning.find("remote configuration: \"ab") != std::string::npos;
    EXPECT_EQ(named, c.warnings) << log.All();
}

// The name becomes part of the test's name, so it must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Switches, PlayRemoteConfig,
    ::testing::Values(SwitchCase{"ab1", R"({"ab1": true})", 3, 0},
                      SwitchCase{"both", R"({"ab1": true, "ab2": true})", 5, 0},
                      SwitchCase{"bad_value", R"({"ab1": "yes", "ab2": false})", 1, 1}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wr
