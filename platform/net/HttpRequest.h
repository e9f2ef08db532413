#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace wr {

/// One HTTP request for HttpClient: what to fetch or post, and the limits it runs under.
struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    /// Schemes the address and every redirect may use ("https", and "http" only where a
    /// document is served over plain HTTP). A redirect to any other scheme fails the request.
    std::vector<std::string> schemes = {"https"};
    /// Most bytes of the body, after gzip or deflate decoding, checked while receiving.
    size_t maxBytes = 64 * 1024;
    /// Seconds to connect, and for the whole exchange.
    double connectTimeout = 5;
    double totalTimeout = 10;
    /// Sent with a POST.
    std::string body;
    /// Extra header lines, such as "Content-Type: application/json".
    std::vector<std::string> headers;
};

/// What came of an HttpRequest. `ok` only for a 2xx answer received whole within the limits.
struct HttpResponse {
    bool ok = false;
    long status = 0;  ///< the HTTP status, 0 when none arrived
    std::string body;
    /// Why it failed ("" when ok): the reason, for the one log line of a failure.
    std::string error;
};

}  // namespace wr
