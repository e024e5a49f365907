#pragma once

#include <functional>

#include "client/ui/data/EnYuanDataManager.h"

namespace client::net::data::sns {
class FriendInfo;
}  // namespace client::net::data::sns

namespace client::ui::displays::friends {

// What the social windows and rows do for one player, through the friends manager.
namespace actions {

data::EnYuanDataManager::PlayerRef refOf(const net::data::sns::FriendInfo& player);
data::EnYuanDataManager& friends();
// The leave-a-message window for the player.
std::function<void()> message(const data::EnYuanDataManager::PlayerRef& player);
// The arena page, with its level gate.
void toArena();

}  // namespace actions

}  // namespace client::ui::displays::friends
