#pragma once

#include "engine/net/HttpClient.h"

#include <chrono>
#include <functional>
#include <optional>

namespace testing_support {

// Polls `client` until `done` answers true or `seconds` of wall-clock time
// passed; answers `done()`.
inline bool PollUntil(eng::HttpClient& client, const std::function<bool()>& done,
                      double seconds = 20) {
    auto deadline = std::chrono::steady_clock::now() +
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double>(seconds));
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        if (!done()) client.WaitForActivity(5);
    }
    return done();
}

// One exchange, waited for; nullopt when it did not end in time.
inline std::optional<eng::HttpResponse> Fetch(eng::HttpClient& client, eng::HttpRequest request) {
    std::optional<eng::HttpResponse> result;
    client.Send(std::move(request), [&](const eng::HttpResponse& r) { result = r; });
    PollUntil(client, [&] { return result.has_value(); });
    return result;
}

// Zero-length frames of `engine` (game time stands still) until `done`
// answers true or `seconds` of wall-clock time passed; then one more frame,
// so that sequences resumed by a delivery have run. Answers `done()`.
template <class Engine>
bool StepUntilDone(Engine& engine, const std::function<bool()>& done, double seconds = 15) {
    auto deadline = std::chrono::steady_clock::now() +
                    std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        engine.Step(0);
        if (!done()) engine->http().WaitForActivity(5);
    }
    engine.Step(0);
    return done();
}

}  // namespace testing_support
