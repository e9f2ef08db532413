#pragma once

#include <chrono>
#include <optional>
#include <thread>

#include "platform/net/HttpClient.h"

namespace wr::testing {

/// Sends `request` and hands back answers until its own arrives (or 30 s of real time pass,
/// when the answer is nullopt).
inline std::optional<HttpResponse> Exchange(HttpClient& client, HttpRequest request) {
    std::optional<HttpResponse> answer;
    client.Send(std::move(request), [&](const HttpResponse& r) { answer = r; });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!answer && std::chrono::steady_clock::now() < until) {
        client.Advance(0, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return answer;
}

}  // namespace wr::testing
