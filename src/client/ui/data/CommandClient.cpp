#include "client/ui/data/CommandClient.h"

#include <string>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "engine/core/Trace.h"

namespace client::ui::data {

net::client::KLClient* commandClient(const char* what) {
    const auto& hooks = croe::GameHandle::getInstance().data().hooks;
    net::client::KLClient* client = hooks.commandClient ? hooks.commandClient() : nullptr;
    if (!client) engine::core::Trace::write(std::string("no command client: ") + what + " not sent");
    return client;
}

}  // namespace client::ui::data
