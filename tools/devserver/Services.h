#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "devserver/world/TesterOptions.h"

namespace devserver {

class DevServer;

// Where the services keep what they keep, and what seeds them.
struct ServiceOptions {
    // The server's own state folder (the account file and the world's players); empty keeps
    // them in memory for the run.
    std::filesystem::path stateDir{};
    // The world starts afresh: its stored players are deleted (accounts stay).
    bool resetWorld = false;
    // The game world's seed: servers, new players, mail, chat (assets/devworld/world.json).
    std::filesystem::path worldSeed = defaultWorldSeed();
    // The charge signing key the payment scripts check (32 hex digits). Empty: one made at
    // random for the run, which nobody else knows, so no direct recharge is accepted.
    std::string chargeSignKey{};
    // The game world's wall clock (milliseconds since 1970); empty: the system clock. A test
    // sets its own to move the world's days on; it is read on the server's thread.
    std::function<std::int64_t()> worldClock{};
    // What a tester asked of the world: a new player's start, a founded guild's level, the timed
    // activities' clock.
    world::TesterOptions tester{};

    static std::filesystem::path defaultWorldSeed();
};

// Installs the routes of every service the development server stands in for. Each service has
// its own registration function, called from here.
void registerServices(DevServer& server, const ServiceOptions& options = {});

}  // namespace devserver
