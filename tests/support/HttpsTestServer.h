#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "support/TempDir.h"

namespace wr::testing {

/// A certificate and its key for 127.0.0.1, made with the openssl command in a folder of their
/// own: valid for a day, self-signed, so a client trusts it only when told to.
struct TestCertificate {
    TempDir dir;
    std::filesystem::path cert = dir.Path() / "cert.pem";
    std::filesystem::path key = dir.Path() / "key.pem";

    TestCertificate() {
        const std::string command =
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
            "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
            key.string() + "' -out '" + cert.string() + "' 2>/dev/null";
        if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl req failed");
    }
};

/// An HTTPS server on 127.0.0.1 and a port of its own, serving on a thread of its own from
/// construction to destruction. Handlers go on `server` before Start. A handler that stalls
/// should wait on `stopping` so the server can end.
class HttpsTestServer {
  public:
    explicit HttpsTestServer(const TestCertificate& identity)
        : server(identity.cert.c_str(), identity.key.c_str()) {}
    ~HttpsTestServer() { Stop(); }
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    /// Listens on `wanted`, or a free port when 0; the port taken.
    int Start(int wanted = 0) {
        port = wanted ? (server.bind_to_port("127.0.0.1", wanted) ? wanted : -1)
                      : server.bind_to_any_port("127.0.0.1");
        if (port <= 0) throw std::runtime_error("the test server found no port");
        thread = std::thread([this] { server.listen_after_bind(); });
        return port;
    }
    void Stop() {
        stopping = true;
        server.stop();
        if (thread.joinable()) thread.join();
    }
    std::string Url(const std::string& path) const {
        return "https://127.0.0.1:" + std::to_string(port) + path;
    }
    /// Waits (up to 30 s) until `stopping`: the body of a handler that never answers.
    void Stall() const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!stopping && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    httplib::SSLServer server;
    std::atomic<bool> stopping{false};
    int port = 0;

  private:
    std::thread thread;
};

}  // namespace wr::testing
