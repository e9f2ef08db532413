/*
 * Exercises HttpClient against a local HTTPS server whose routes give normal, oversized,
 * compressed, redirected, stalled and missing answers. A test builds a request with Get(), and
 * Exchange() sends it and waits for the response, giving an empty result if none comes. A refused
 * request must still produce a response, with ok false, an error text and one logged warning. The
 * fixture hands the server's certificate to its client; tests that need another client make their
 * own.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/net/HttpClient.h"
#include "support/Gzip.h"
#include "support/HttpWait.h"
#include "support/HttpsTestServer.h"
#include "support/LogCapture.h"

namespace wr {
namespace {

using testing::Exchange;

// 64 × 1024 = 65536, the number that the refusal messages for "/big" and "/bomb" are expected to
// quote. Change them together.
constexpr size_t kCap = 64 * 1024;
// 160 times the cap, so a client that reads the whole body before checking would clearly
// overshoot.
const std::string kTenMiB(10 * 1024 * 1024, 'x');

/// A server whose paths misbehave in every way a client must survive, and a client that
/// trusts its certificate.
class HttpClientTest : public ::testing::Test {
  protected:
    // The routes are registered before Start(), so no request can arrive while the table is still
    // being filled.
    HttpClientTest() {
        httplib::SSLServer& s = server.server;
        s.Get("/doc", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"ads": true})", "application/json");
        });
        s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(kTenMiB, "application/octet-stream");
        });
        // The compressed body of some 10 KiB is below the cap and only its decoded 10 MiB exceed
        // it, so this route passes only if the limit is applied to decoded bytes.
        s.Get("/bomb", [this](const httplib::Request&, httplib::Response& res) {
            res.set_header("Content-Encoding", "gzip");
            res.set_content(bomb, "application/octet-stream");
        });
        s.Get("/small-gzip", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Content-Encoding", "gzip");
            res.set_content(testing::Gzip("{\"ab1\": true}"), "application/octet-stream");
        });
        // Redirects from HTTPS to another scheme, which the client must refuse to follow.
        s.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        s.Get("/to-doc",
              [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/doc"); });
        // Holds the response back, so that a test can see a timeout or a cancelled transfer.
        s.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            server.Stall();
            res.set_content("late", "text/plain");
        });
        // Joins the content type and the body with "|", which lets one comparison check both.
        s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        server.Start();
    }

    // Only prepares the request; nothing is sent until it is passed to Exchange() or Send(). Tests
    // change the returned copy for other methods, time limits or schemes.
    HttpRequest Get(const std::string& path, size_t cap = kCap) {
        HttpRequest request;
        request.url = server.Url(path);
        request.maxBytes = cap;
        return request;
    }

    /// 10 MiB of zeros, gzipped to some 10 KiB.
    const std::string bomb = testing::Gzip(std::string(kTenMiB.size(), '\0'));
    // The order of these members matters: the certificate must exist before the server and client
    // that are built from it. Destruction runs the other way, so the client goes first, then the
    // server, then the certificate.
    testing::TestCertificate identity;
    testing::HttpsTestServer server{identity};
    HttpClient client{{identity.cert.string()}};
};

TEST_F(HttpClientTest, FetchesADocumentPlainAndGzippedAndFollowsAnHttpsRedirect) {
    testing::LogCapture log;
    for (const char* path : {"/doc", "/to-doc"}) {
        const auto answer = Exchange(client, Get(path));
        ASSERT_TRUE(answer) << path;
        EXPECT_TRUE(answer->ok) << path << ": " << answer->error;
        // For "/to-doc" this is the status of the final document, not of the redirect that led
        // there.
        EXPECT_EQ(answer->status, 200);
        EXPECT_EQ(answer->body, R"({"ads": true})");
    }
    const auto gzipped = Exchange(client, Get("/small-gzip"));
    ASSERT_TRUE(gzipped);
    EXPECT_EQ(gzipped->body, "{\"ab1\": true}") << "decoded";
    EXPECT_TRUE(log.Lines("warning").empty());
}

struct Refusal {
    const char* path;
    const char* reason;  ///< part of the logged reason
};

// HttpClientTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class HttpClientRefuses : public HttpClientTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(HttpClientRefuses, WithOneLogLineAndNoBody) {
    testing::LogCapture log;
    HttpRequest request = Get(GetParam().path);
    // The stall ends well short of the 30 s it would hold the line.
    if (std::string(GetParam().path) == "/stall") request.totalTimeout = 1;
    const auto answer = Exchange(client, request);
    ASSERT_TRUE(answer) << "no answer within 30 s";
    EXPECT_FALSE(answer->ok);
    EXPECT_TRUE(answer->body.empty());
    EXPECT_NE(answer->error.find(GetParam().reason), std::string::npos) << answer->error;
    const auto lines = log.Lines("warning");
    // Checked with an assertion because the next line reads lines[0]. Exactly one line also means
    // that a failure is not logged twice on its way up.
    ASSERT_EQ(lines.size(), 1u) << log.All();
    EXPECT_NE(lines[0].find(GetParam().path), std::string::npos) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(Http, HttpClientRefuses,
                         ::testing::Values(Refusal{"/big", "larger than 65536 bytes"},
                                           Refusal{"/bomb", "larger than 65536 bytes"},
                                           Refusal{"/to-file", "file"},
                                           Refusal{"/stall", "timed out"},
                                           Refusal{"/missing", "HTTP status 404"}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores. The
                             // leading slash is skipped and dashes are replaced, so "/to-file"
                             // becomes "to_file".
                             std::string name = info.param.path + 1;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

TEST_F(HttpClientTest, RefusesACertificateItDoesNotTrust) {
    testing::LogCapture log;
    // Built without the extra certificate, so the server that `client` accepts must be rejected
    // here.
    HttpClient systemTrust;
    const auto answer = Exchange(systemTrust, Get("/doc"));
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ok);
    EXPECT_NE(answer->error.find("certificate"), std::string::npos) << answer->error;
    EXPECT_EQ(log.Lines("warning").size(), 1u);
}

TEST_F(HttpClientTest, RefusesASchemeTheRequestDoesNotAllow) {
    testing::LogCapture log;
    HttpRequest request = Get("/doc");
    // The address and port are those of the running server and only the scheme differs, so the
    // refusal must come from the scheme check and not from a missing host.
    request.url = "http://127.0.0.1:" + std::to_string(server.port) + "/doc";
    const auto answer = Exchange(client, request);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ok);
    EXPECT_NE(answer->error.find("'http' is not allowed"), std::string::npos) << answer->error;
    EXPECT_EQ(log.Lines("warning").size(), 1u);
}

TEST_F(HttpClientTest, PostsABodyWithItsHeaders) {
    HttpRequest request = Get("/echo");
    request.method = HttpRequest::Method::Post;
    request.body = R"({"resourceLogs": []})";
    request.headers = {"Content-Type: application/json"};
    const auto answer = Exchange(client, request);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->ok) << answer->error;
    EXPECT_EQ(answer->body, R"(application/json|{"resourceLogs": []})");
}

TEST_F(HttpClientTest, AnswersComeOnlyFromAdvanceAndNeverAfterTheClientIsGone) {
    int answers = 0;
    {
        HttpClient leaving{{identity.cert.string()}};
        // The callback refers to `answers`, which is declared outside the block and so outlives
        // the client that holds the callback.
        leaving.Send(Get("/stall"), [&](const HttpResponse&) { ++answers; });
        EXPECT_EQ(leaving.outstanding(), 1u);
    }  // cancels the stalled transfer instead of waiting for it
    EXPECT_EQ(answers, 0);
    // Shows that the server and the other client still work after a transfer was dropped halfway.
    const auto answer = Exchange(client, Get("/doc"));
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->ok);
    EXPECT_EQ(client.outstanding(), 0u);
}

}  // namespace
}  // namespace wr
