#include "client/ui/data/InfoPopDataManager.h"

#include "client/game/GameClient.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/PlayerProcessor.h"
#include "client/net/data/player/TiliRecoverRes.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/displays/pop/InfoPopWindow.h"

namespace client::ui::data {

InfoPopDataManager::InfoPopDataManager() = default;
InfoPopDataManager::~InfoPopDataManager() = default;

displays::pop::InfoPopWindow* InfoPopDataManager::pop() const {
    displays::pop::InfoPopWindow* window = _pop.get();
    return window && window->parent() && !window->disposed() ? window : nullptr;
}

void InfoPopDataManager::requestTiliRecoverQuery() {
    if (net::client::KLClient* client = game::GameClient::inst().client())
        client->modPlayer().requestTiliRecoverQuery();
}

void InfoPopDataManager::onTiliRecoverRes(std::shared_ptr<net::data::player::TiliRecoverRes> res) {
    if (pop() || !res) return;
    auto* shown = components::KLPopUpManager::addPopUp(std::make_unique<displays::pop::InfoPopWindow>(_atlas, *res));
    _pop = dynamic_cast<displays::pop::InfoPopWindow*>(shown);
}

}  // namespace client::ui::data
