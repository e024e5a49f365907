/*
 * Milliseconds come from an installed function when there is one, otherwise from a steady clock;
 * setSource and nowMs meet in one function-local static.
 */
#include "client/net/data/ArrivalClock.h"

#include <chrono>

namespace client::net::data {

namespace {
std::function<int()>& source() {
    static std::function<int()> current;
    return current;
}

// Steady, so a change of the system's wall time cannot move it backwards.
int steadyMs() {
    static const auto START = std::chrono::steady_clock::now();
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - START).count());
}
}  // namespace

int ArrivalClock::nowMs() { return source() ? source()() : steadyMs(); }

void ArrivalClock::setSource(std::function<int()> replacement) { source() = std::move(replacement); }

}  // namespace client::net::data
