/*
 * Builds a popup titled with the friend's name, empty when he has none, and hands its base three
 * button looks paired with handlers.
 */
#include "client/ui/displays/friend/FriendInfoWindow.h"

#include "client/net/data/sns/FriendInfo.h"
#include "client/ui/displays/friend/PlayerActions.h"

namespace client::ui::displays::friends {

// The remove and line-up handlers each hold their own reference, so they work without the record
// passed in here.
FriendInfoWindow::FriendInfoWindow(const net::data::sns::FriendInfo& player)
    : PlayerPopWindow(
          player.name.value_or(""),
          {{kit::looks::yellowBig("text_shanchuhaoyou"),
            [ref = actions::refOf(player)] { actions::friends().requestRemoveFriend(ref.serverId, ref.playerId); }},
           {kit::looks::redBig("text_messege"), actions::message(actions::refOf(player))},
           {kit::looks::redBig("text_duixing"),
            [ref = actions::refOf(player)] { actions::friends().requestShowTeam(ref.serverId, ref.playerId); }}}) {}

FriendInfoWindow::~FriendInfoWindow() = default;

}  // namespace client::ui::displays::friends
