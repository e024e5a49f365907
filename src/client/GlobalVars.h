#pragma once

#include <string>

namespace client {

// The values of the running login. An empty text means "not set".
class GlobalVars {
public:
    GlobalVars() = delete;

    // The session token from the account login reply; sent only to the game server.
    static std::string token;
    // The account's open id, from the account service or the channel SDK.
    static std::string openId;
    // Sent as "version" when set; nothing sets it.
    static std::string verison;
    // The picked server entry.
    static std::string serverId;
    static std::string serverName;
    // The serial of the last payment order.
    static std::string cooOrderSerial;

    // Back to the state before any login (tests).
    static void reset();
};

}  // namespace client
