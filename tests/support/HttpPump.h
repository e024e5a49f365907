#pragma once

#include <chrono>
#include <functional>

#include "engine/net/HttpClient.h"

namespace testsupport {

// Pumps a real HTTP client until the condition holds or the time runs out. Only for tests that
// talk to the local development server: there the wait is real network time.
inline bool pumpUntil(engine::net::HttpClient& client, const std::function<bool()>& done, int maxMs = 5000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        client.waitAndPump(10);
    }
    return true;
}

}  // namespace testsupport
