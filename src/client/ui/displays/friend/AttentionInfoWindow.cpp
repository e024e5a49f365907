/*
 * Builds a popup titled with the player's name, empty when he has none, and hands its base two
 * button looks paired with handlers.
 */
#include "client/ui/displays/friend/AttentionInfoWindow.h"

#include "client/net/data/sns/FriendInfo.h"
#include "client/ui/displays/friend/PlayerActions.h"

namespace client::ui::displays::friends {

// Each handler keeps its own reference to the player, so nothing reads the record after
// construction.
AttentionInfoWindow::AttentionInfoWindow(const net::data::sns::FriendInfo& player)
    : PlayerPopWindow(
          player.name.value_or(""),
          {{kit::looks::yellowBig("text_quxiaoguanzhu"),
            [ref = actions::refOf(player)] { actions::friends().requestRemoveFollow(ref.serverId, ref.playerId); }},
           {kit::looks::redBig("text_messege"), actions::message(actions::refOf(player))}}) {}

AttentionInfoWindow::~AttentionInfoWindow() = default;

}  // namespace client::ui::displays::friends
