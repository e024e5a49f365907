/*
 * Builds a popup titled with the enemy's name, empty when he has none, and hands its base three
 * button looks paired with handlers.
 */
#include "client/ui/displays/friend/EnemyInfoWindow.h"

#include "client/net/data/sns/FriendInfo.h"
#include "client/ui/displays/friend/PlayerActions.h"

namespace client::ui::displays::friends {

// The arena handler is a plain function that needs no player, while the follow handler keeps its
// own reference.
EnemyInfoWindow::EnemyInfoWindow(const net::data::sns::FriendInfo& player)
    : PlayerPopWindow(player.name.value_or(""),
                      {{kit::looks::redBig("text_fanji"), &actions::toArena},
                       {kit::looks::redBig("text_messege"), actions::message(actions::refOf(player))},
                       {kit::looks::redBig("text_guanzhu"), [ref = actions::refOf(player)] {
                            actions::friends().requestFollowPlayer(ref.serverId, ref.playerId);
                        }}}) {}

EnemyInfoWindow::~EnemyInfoWindow() = default;

}  // namespace client::ui::displays::friends
