/*
 * Sends the recovery query and turns its reply into a window, using the atlas stored beforehand.
 */
#include "client/ui/data/InfoPopDataManager.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/PlayerProcessor.h"
#include "client/net/data/player/TiliRecoverRes.h"
#include "client/ui/components/VJBaseControl.h"
#include "client/ui/data/OpenWindow.h"
#include "client/ui/data/CommandClient.h"
#include "engine/display/DisplayObject.h"

namespace client::ui::data {

InfoPopDataManager::InfoPopDataManager() = default;

// Defaulted here, where VJBaseControl is a complete type; the header only forward-declares it.
InfoPopDataManager::~InfoPopDataManager() = default;

void InfoPopDataManager::requestTiliRecoverQuery() {
    if (net::client::KLClient* client = commandClient("recovery query")) client->modPlayer().requestTiliRecoverQuery();
}

engine::display::DisplayObject* InfoPopDataManager::pop() const {
    components::VJBaseControl* window = _pop.get();
    // A window without a parent or already disposed counts as gone, so the next reply can open a
    // new one.
    return window && window->parent() && !window->disposed() ? window : nullptr;
}

void InfoPopDataManager::onTiliRecoverRes(std::shared_ptr<net::data::player::TiliRecoverRes> res) {
    if (!res || pop()) return;
    // The atlas is copied and stays set; the reply is handed over.
    _pop = openWindow(INFO_WINDOW, {_atlas, std::move(res)});
}

}  // namespace client::ui::data
