#pragma once

#include <functional>

namespace client::net::client {
class KLClient;
}  // namespace client::net::client

namespace client::ui::data {

// How the home's windows reach the session client: the command client their requests go
// through, and the reconnect that the connection-lost window asks for. The launcher binds
// them to the game client; a test binds its own command client. Unbound, requests are
// dropped and nothing reconnects.
class GameLink {
public:
    struct Binding {
        std::function<net::client::KLClient*()> client;
        // Makes the command client when needed and connects it, which sends the login command.
        std::function<void()> reconnect;
        // Whether a lost connection reconnects from the connection-lost window.
        std::function<bool()> isAutoConnected;
    };

    // Replaces the binding; returns the previous one.
    static Binding bind(Binding binding);
    // Null while unbound or before the command client exists.
    static net::client::KLClient* client();
    static bool isAutoConnected();
    static void reconnect();
};

}  // namespace client::ui::data
