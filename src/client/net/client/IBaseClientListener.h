#pragma once

#include <string>

namespace client::net::client {

// The connection events of the command client.
class IBaseClientListener {
public:
    virtual ~IBaseClientListener() = default;
    virtual void onConnection() = 0;
    // The flag is true when disconnect raises the event.
    virtual void onConnectionLost(bool flag = false) = 0;
    virtual void onDecodingError(const std::string& error) = 0;
};

}  // namespace client::net::client
