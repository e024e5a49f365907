#pragma once

namespace client::net::client {
class KLClient;
}

namespace client::ui::data {

// The game server's command client of the session client; null, with a trace naming what
// could not be sent, before a server is entered.
net::client::KLClient* commandClient(const char* what);

}  // namespace client::ui::data
