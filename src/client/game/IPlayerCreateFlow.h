#pragma once

#include <string>

namespace client::net::data::account {
class ErrorCode;
}  // namespace client::net::data::account

namespace client::game {

// What the account and player reply listeners need of the new-player flow (the lead-character
// choice and the crew-name window). The flow's manager implements it and is kept by the data
// centre as `playerCreateData`; with none installed the listeners skip these calls.
class IPlayerCreateFlow {
public:
    virtual ~IPlayerCreateFlow() = default;
    // Login result 1003, after the player id is stored.
    virtual void showCreatePlayerView() = 0;
    // The random-name reply.
    virtual void onRandomName(const std::string& name) = 0;
    // Create result 2001, after enter-game was sent.
    virtual void onCreatePlayerSuccess() = 0;
    // The crew-rename reply.
    virtual void onPlayerRename(const net::data::account::ErrorCode& reply) = 0;
    // Logout: the next account on this run may create its player.
    virtual void reset() = 0;
};

}  // namespace client::game
