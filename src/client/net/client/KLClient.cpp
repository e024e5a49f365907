#include "client/net/client/KLClient.h"

#include "client/net/client/IKLClientListener.h"
#include "client/net/client/handlers/AccountProcessor.h"

namespace client::net::client {

KLClient::KLClient(const std::string& host, int port)
    : BaseClient(host, port), modAccount_(std::make_unique<handlers::AccountProcessor>()) {
    registerProcessors({modAccount_.get()});
}

KLClient::~KLClient() = default;

IKLClientListener* KLClient::clientListener() const { return dynamic_cast<IKLClientListener*>(baseListener()); }

void KLClient::setClientListener(IKLClientListener* listener) { setBaseListener(listener); }

}  // namespace client::net::client
