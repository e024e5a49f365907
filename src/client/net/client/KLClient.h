#pragma once

#include <memory>
#include <string>

#include "client/net/client/BaseClient.h"

namespace client::net::client {

class IKLClientListener;
namespace handlers {
class AccountProcessor;
}

// The game's command client: one processor per server module, created with the client and
// kept for its whole life.
class KLClient : public BaseClient {
public:
    KLClient(const std::string& host, int port);
    ~KLClient() override;

    handlers::AccountProcessor& modAccount() { return *modAccount_; }

    // The base listener seen as the game's listener: null when it is not one.
    IKLClientListener* clientListener() const;
    void setClientListener(IKLClientListener* listener);

private:
    std::unique_ptr<handlers::AccountProcessor> modAccount_;
};

}  // namespace client::net::client
