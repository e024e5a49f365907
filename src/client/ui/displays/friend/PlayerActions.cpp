/*
 * Turns a player's record into the reference that the friends manager uses, and supplies the
 * actions that open the message window and the arena page.
 */
#include "client/ui/displays/friend/PlayerActions.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/sns/FriendInfo.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/KLUiType.h"

namespace client::ui::displays::friends::actions {

data::EnYuanDataManager::PlayerRef refOf(const net::data::sns::FriendInfo& player) {
    return {player.server_id, player.player_id, player.name.value_or("")};
}

data::EnYuanDataManager& friends() { return croe::GameHandle::getInstance().data().manager<data::EnYuanDataManager>(); }

std::function<void()> message(const data::EnYuanDataManager::PlayerRef& player) {
    // The reference is captured by value, so the function can run after the caller's player object
    // is gone.
    return [player] { GameUI::showLeaveMSGWindow(player.serverId, player.playerId, player.name); };
}

void toArena() {
    if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::PK_PAGE);
}

}  // namespace client::ui::displays::friends::actions
