/*
 * Fetches the session's command client for the request methods and traces a missing one, so
 * callers need just a null check before sending.
 */
#include "client/ui/data/CommandClient.h"

#include <string>

#include "client/game/GameClient.h"
#include "engine/core/Trace.h"

namespace client::ui::data {

net::client::KLClient* commandClient(const char* what) {
    net::client::KLClient* client = game::GameClient::inst().client();
    if (!client) engine::core::Trace::write(std::string("no command client: ") + what + " not sent");
    return client;
}

}  // namespace client::ui::data
