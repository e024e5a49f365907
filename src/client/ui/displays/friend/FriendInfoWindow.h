#pragma once

#include "client/ui/displays/friend/PlayerPopWindow.h"

namespace client::net::data::sns {
class FriendInfo;
}  // namespace client::net::data::sns

namespace client::ui::displays::friends {

// A friend's window: remove him (at once, without asking), leave him a message, look at his line-up.
class FriendInfoWindow : public PlayerPopWindow {
public:
    explicit FriendInfoWindow(const net::data::sns::FriendInfo& player);
    ~FriendInfoWindow() override;
};

}  // namespace client::ui::displays::friends
