#pragma once

#include "client/ui/displays/friend/PlayerPopWindow.h"

namespace client::net::data::sns {
class FriendInfo;
}  // namespace client::net::data::sns

namespace client::ui::displays::friends {

// An enemy's window: fight back (the arena page, whatever kind of enemy he is), leave him a message, follow him.
class EnemyInfoWindow : public PlayerPopWindow {
public:
    explicit EnemyInfoWindow(const net::data::sns::FriendInfo& player);
    ~EnemyInfoWindow() override;
};

}  // namespace client::ui::displays::friends
