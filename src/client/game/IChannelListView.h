#pragma once

#include "engine/codec/JsonFwd.h"

namespace client::game {

// What the session client needs of the login page: the server list reply, handed over when the
// page is on the page board (the page implements this; the client finds it on the stage).
class IChannelListView {
public:
    virtual ~IChannelListView() = default;
    virtual void showChanelView(const engine::codec::Json& serverList) = 0;
};

}  // namespace client::game
