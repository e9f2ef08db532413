/*
 * Checks how the game takes its remote configuration, first fetched over HTTPS and then read from
 * bare text. The fixture's server has one path per outcome; FetchFrom builds the managers, runs
 * frames until the client has nothing outstanding and leaves both managers to be inspected. A good
 * document must change the remote manager and, through it, the ads manager. A failed fetch must
 * leave the values set beforehand and log one warning. The table at the end feeds documents
 * straight to the reader, which judges each value on its own.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "game/GameCatalog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/net/HttpClient.h"
#include "platform/services/Analytics.h"
#include "platform/services/Deployment.h"
#include "services/AdsManager.h"
#include "services/RemoteConfigDocument.h"
#include "services/RemoteConfigManager.h"
#include "support/Gzip.h"
#include "support/HttpsTestServer.h"
#include "support/LogCapture.h"
#include "support/TestRuntime.h"

namespace wr {
namespace {

const std::string kGood =
    R"({"ads": true, "ab1": true, "ab2": true, "ab3": true, "ab4": false, "typeDelay": "count",
        "delay": 45, "count": 3, "firstTimeAdsInLevel": 5, "useBanners": true})";

/// A remote configuration manager in a game whose deployment points at an HTTPS server on
/// 127.0.0.1, serving on each path a different way to get the document wrong.
class RemoteConfigFetch : public ::testing::Test {
  protected:
    RemoteConfigFetch() {
        httplib::SSLServer& s = server.server;
        s.Get("/good", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(kGood, "application/json");
        });
        s.Get("/stall", [this](const httplib::Request&, httplib::Response&) { server.Stall(); });
        s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            // This is 10485760 bytes, 160 times the limit of 65536 named in the expected warning.
            res.set_content(std::string(10 << 20, ' '), "application/octet-stream");
        });
        s.Get("/bomb", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Content-Encoding", "gzip");
            // Repeated spaces compress to a small fraction of their size, so the limit has to
            // apply to the unpacked bytes, not only to those received.
            res.set_content(testing::Gzip(std::string(10 << 20, ' ')), "application/octet-stream");
        });
        s.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            // The client must not follow a redirect out of HTTP to a local file; the warning is
            // expected to name the scheme.
            res.set_redirect("file:///etc/hostname");
        });
        s.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"ads": tru)", "application/json");
        });
        s.Get("/types", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"delay": "soon"})", "application/json");
        });
        server.Start();
        RegisterGameTypes();
        game.runtime.scenes().CreateScene("Game");
    }

    /// Builds the managers, with `path` of the server as the remote configuration (and a
    /// client that does not trust the server when `trusted` is false), and runs frames until
    /// the fetch has been answered, keeping the longest frame.
    void FetchFrom(const std::string& path, bool trusted = true) {
        Deployment* deployment = game.runtime.AddSystem<Deployment>();
        deployment->remoteConfigUrl = server.Url(path);
        // Without the test certificate the client has no reason to accept the server, so the
        // connection fails before any document arrives.
        client = game.runtime.AddSystem<HttpClient>(
            HttpClient::Options{trusted ? identity.cert.string() : std::string()});
        game.runtime.AddSystem<Analytics>(game.clock, "", nullptr, "");
        ads = game.runtime.CreateObject("AdsManager")->AddComponent<AdsManager>();
        // The starting mode differs from the "count" of the good document, so a change that came
        // through can be seen.
        ads->typeDelay = TypeDelay::Delay;
        GameObject* o = game.runtime.CreateObject("RemoteConfigManager");
        // The object stays inactive while the component is added and its fields are set, so the
        // component starts with these defaults in place.
        o->SetActive(false);
        remote = o->AddComponent<RemoteConfigManager>();
        remote->typeDelay = "delay";
        remote->delay = 60;
        remote->count = 5;
        remote->firstTimeAdsInLevel = 3;
        o->SetActive(true);
        game.Frames(61);  // the fetch goes out 1 s after start
        // This proves a request is under way. Otherwise the loop below would end at once and the
        // checks for defaults would pass without a fetch.
        ASSERT_EQ(client->outstanding(), 1u);
        // The server answers in real time, so the limit is taken from the steady clock and not
        // from the game's.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (client->outstanding() > 0 && std::chrono::steady_clock::now() < until) {
            const auto before = std::chrono::steady_clock::now();
            game.Frames(1);
            // Only the frame is timed; the short sleep after it gives the network time to work and
            // is not counted.
            longestFrame = std::max(longestFrame, std::chrono::steady_clock::now() - before);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_EQ(client->outstanding(), 0u) << "no answer within 30 s";
    }

    void ExpectDefaults() const {
        // The good document sets this flag and allows ads, so either one being true would mean
        // that a document got through.
        EXPECT_FALSE(remote->ab1);
        EXPECT_EQ(remote->delay, 60);
        EXPECT_EQ(remote->typeDelay, "delay");
        EXPECT_EQ(remote->firstTimeAdsInLevel, 3);
        EXPECT_FALSE(ads->isAdsAllowed) << "ChangeGameData did not run";
        EXPECT_EQ(ads->typeDelay, TypeDelay::Delay);
    }

    // The order of the members matters: the server is built from the certificate, and the game,
    // declared later, is destroyed before the server its client talks to.
    testing::TestCertificate identity;
    testing::HttpsTestServer server{identity};
    test::TestRuntime game;
    HttpClient* client = nullptr;
    AdsManager* ads = nullptr;
    RemoteConfigManager* remote = nullptr;
    std::chrono::steady_clock::duration longestFrame{};
};

TEST_F(RemoteConfigFetch, AGoodDocumentTunesTheGameOnce) {
    testing::LogCapture log;
    FetchFrom("/good");
    EXPECT_TRUE(remote->ads && remote->ab1 && remote->ab2 && remote->ab3 && !remote->ab4);
    EXPECT_EQ(remote->typeDelay, "count");
    EXPECT_EQ(remote->delay, 45);
    EXPECT_EQ(remote->count, 3);
    EXPECT_EQ(remote->firstTimeAdsInLevel, 5);
    EXPECT_TRUE(remote->useBanners);
    EXPECT_TRUE(ads->isAdsAllowed);
    EXPECT_EQ(ads->typeDelay, TypeDelay::Count);
    EXPECT_EQ(ads->adsCount, 3);
    EXPECT_EQ(ads->adsDelay, 45);
    EXPECT_TRUE(ads->isUseBanner);
    EXPECT_TRUE(log.Lines("warning").empty()) << log.All();
    // Five more seconds of frames would reveal a fetch that repeats.
    game.RunFor(5);
    EXPECT_EQ(client->outstanding(), 0u) << "no second fetch";
}

struct BadFetch {
    const char* path;
    const char* reason;  ///< in the one warning
    bool trusted = true;
};

class RemoteConfigKeepsItsDefaults : public RemoteConfigFetch,
                                     public ::testing::WithParamInterface<BadFetch> {};

// Each case must end in the same state whatever went wrong, with a single warning that contains
// the given reason. The frame limit of 50 ms matters most for the stalled path, where a blocking
// call would hold a frame until the timeout.
TEST_P(RemoteConfigKeepsItsDefaults, WithOneLogLineAndNoFrameWaiting) {
    testing::LogCapture log;
    FetchFrom(GetParam().path, GetParam().trusted);
    ExpectDefaults();
    const auto lines = log.Lines("warning");
    ASSERT_EQ(lines.size(), 1u) << log.All();
    EXPECT_NE(lines[0].find(GetParam().reason), std::string::npos) << lines[0];
    EXPECT_LT(longestFrame, std::chrono::milliseconds(50));
}

// The path of the good document appears here with an untrusted server, so the certificate alone is
// what makes it fail.
INSTANTIATE_TEST_SUITE_P(
    Remote, RemoteConfigKeepsItsDefaults,
    ::testing::Values(BadFetch{"/stall", "timed out"}, BadFetch{"/big", "larger than 65536"},
                      BadFetch{"/bomb", "larger than 65536"}, BadFetch{"/to-file", "file"},
                      BadFetch{"/good", "certificate", false},
                      BadFetch{"/broken", "not a JSON object"}, BadFetch{"/types", "\"delay\""}),
    [](const auto& info) {
        // The leading slash is skipped and dashes are replaced because test names may hold only
        // letters, digits and underscores: "/to-file" becomes "to_file".
        std::string name =
            std::string(info.param.path + 1) + (info.param.trusted ? "" : "_untrusted");
        for (char& c : name)
            if (c == '-') c = '_';
        return name;
    });

// The expected values list five flags, then typeDelay, delay, count and firstTimeAdsInLevel, and
// one last flag.
struct DocumentCase {
    const char* document;
    int warnings;
    RemoteValues expected;
};

class RemoteDocument : public ::testing::TestWithParam<DocumentCase> {};

TEST_P(RemoteDocument, EachBadValueKeepsItsDefaultWithALineNamingIt) {
    testing::LogCapture log;
    // Read changes this object in place, so a value it rejects shows up as the one set here.
    RemoteValues values{false, false, false, false, false, "delay", 60, 5, 3, false};
    RemoteConfigDocument::Read(GetParam().document, values);
    const RemoteValues& e = GetParam().expected;
    EXPECT_EQ(values.ads, e.ads);
    EXPECT_EQ(values.ab1, e.ab1);
    EXPECT_EQ(values.typeDelay, e.typeDelay);
    EXPECT_EQ(values.delay, e.delay);
    EXPECT_EQ(values.count, e.count);
    EXPECT_EQ(values.firstTimeAdsInLevel, e.firstTimeAdsInLevel);
    EXPECT_EQ(static_cast<int>(log.Lines("warning").size()), GetParam().warnings) << log.All();
}

// Rejected values warn one by one: -1 is negative, 5000000000 exceeds a 32-bit int and 2.5 is no
// whole number, which makes three. Missing and unknown keys pass silently, and 0 and 1000 are
// accepted. Text that is no JSON object, the empty one included, gives one warning for the whole
// document.
INSTANTIATE_TEST_SUITE_P(
    Remote, RemoteDocument,
    ::testing::Values(
        DocumentCase{R"({})", 0, {false, false, false, false, false, "delay", 60, 5, 3, false}},
        DocumentCase{R"({"ads": 1, "ab1": "true"})",
                     2,
                     {false, false, false, false, false, "delay", 60, 5, 3, false}},
        DocumentCase{R"({"delay": -1, "count": 5000000000, "firstTimeAdsInLevel": 2.5})",
                     3,
                     {false, false, false, false, false, "delay", 60, 5, 3, false}},
        DocumentCase{R"({"typeDelay": 7, "ab1": true, "unknown": []})",
                     1,
                     {false, true, false, false, false, "delay", 60, 5, 3, false}},
        DocumentCase{R"({"typeDelay": "Count", "delay": 0, "count": 1000})",
                     0,
                     {false, false, false, false, false, "Count", 0, 1000, 3, false}},
        DocumentCase{R"([1, 2])", 1, {false, false, false, false, false, "delay", 60, 5, 3, false}},
        DocumentCase{"", 1, {false, false, false, false, false, "delay", 60, 5, 3, false}}));

}  // namespace
}  // namespace wr
