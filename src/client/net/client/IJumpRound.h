#pragma once

namespace client::net::client {

// The skip mode of the next fight playback, which the fight requests set before they send:
// 0 offers the skip button at once, 1 only after a while.
class IJumpRound {
public:
    virtual ~IJumpRound() = default;
    virtual void setJumpRound(int jumpRound) = 0;
};

}  // namespace client::net::client
