#pragma once

#include "client/ui/displays/friend/PlayerPopWindow.h"

namespace client::net::data::sns {
class FriendInfo;
}  // namespace client::net::data::sns

namespace client::ui::displays::friends {

// A followed player's window: stop following him, leave him a message.
class AttentionInfoWindow : public PlayerPopWindow {
public:
    explicit AttentionInfoWindow(const net::data::sns::FriendInfo& player);
    ~AttentionInfoWindow() override;
};

}  // namespace client::ui::displays::friends
