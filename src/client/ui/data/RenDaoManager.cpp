#include "client/ui/data/RenDaoManager.h"

#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/SpiritProcessor.h"
#include "client/ui/data/CommandClient.h"

namespace client::ui::data {

void RenDaoManager::requestOpenPanel() {
    if (auto* client = commandClient("shell panel")) client->modSpirit().requestOpenPanel();
}

}  // namespace client::ui::data
