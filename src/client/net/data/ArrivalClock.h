#pragma once

#include <functional>

namespace client::net::data {

// The client's millisecond clock as records that stamp their arrival read it. By default
// it counts from the first reading; the game (or a test) can point it at its own clock.
class ArrivalClock {
public:
    ArrivalClock() = delete;

    static int nowMs();
    // Replaces the source; an empty function goes back to the default.
    static void setSource(std::function<int()> source);
};

}  // namespace client::net::data
